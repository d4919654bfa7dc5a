#include "core/settings/window_size.h"

#include <array>

namespace {

constexpr std::array Sizes = {QSize(640, 480), QSize(800, 600), QSize(1024, 768)};

struct ModeBits {
    WindowMode mode;
    int modeBit;
    int firstSizeBit;
};

/// The first whose bit is set counts.
constexpr std::array Modes = {ModeBits{WindowMode::FullHeight, 2, 4}, ModeBits{WindowMode::Windowed, 1, 32}};

std::optional<int> SizeOf(int ScrnSize, int firstSizeBit)
{
    for (int size = 0; size < std::ssize(Sizes); ++size)
        if (ScrnSize & (firstSizeBit << size))
            return size;
    return std::nullopt;
}

} // namespace

WindowChoice WindowChoiceOf(int ScrnSize)
{
    for (const ModeBits& bits : Modes)
        if (ScrnSize & bits.modeBit)
            return {bits.mode, SizeOf(ScrnSize, bits.firstSizeBit)};
    return {};
}

int ScrnSizeOf(WindowChoice choice)
{
    for (const ModeBits& bits : Modes)
        if (bits.mode == choice.mode)
            return bits.modeBit | (choice.size ? bits.firstSizeBit << *choice.size : 0);
    return 0;
}

QRect WindowFrame(WindowChoice choice, QRect workArea, QSize screen)
{
    if (choice.mode == WindowMode::Maximised)
        return workArea;
    QRect frame(workArea.topLeft(), choice.size ? Sizes.at(*choice.size) : screen);
    if (choice.mode == WindowMode::FullHeight)
        frame.setHeight(workArea.height());
    return frame;
}
