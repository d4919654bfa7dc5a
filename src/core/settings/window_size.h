#pragma once

#include <QRect>

#include <optional>

enum class WindowMode { Maximised, FullHeight, Windowed };

/// What the bits of Settings::ScrnSize ask of the main window.
struct WindowChoice {
    WindowMode mode = WindowMode::Maximised;
    std::optional<int> size; ///< 0 to 2, for 640 by 480, 800 by 600 and 1024 by 768; none for the screen's.
};

[[nodiscard]] WindowChoice WindowChoiceOf(int ScrnSize);
[[nodiscard]] int ScrnSizeOf(WindowChoice choice);

/// Where the window stands, with its title bar and borders.
[[nodiscard]] QRect WindowFrame(WindowChoice choice, QRect workArea, QSize screen);
