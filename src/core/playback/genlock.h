#pragma once

#include "platform/result.h"

#include <array>
#include <optional>

struct Devices;

/// One action of the genlock, and the number by which its support program knows it.
struct GenlockCommand {
    const char* action;
    int number;
};

inline constexpr std::array<GenlockCommand, 20> GenlockCommands = {{
    {"Comp", 0},      {"Overlay", 1},    {"Keyer", 2},     {"Filter", 3},    {"KeyLevel-", 4},
    {"KeyLevel+", 5}, {"FadeTime-", 6},  {"FadeTime+", 7}, {"SizeLeft", 8},  {"SizeRight", 9},
    {"MoveLeft", 10}, {"MoveRight", 11}, {"SizeUp", 12},   {"SizeDown", 13}, {"MoveUp", 14},
    {"MoveDown", 15}, {"Fade", 16},      {"Freeze", 17},   {"Zoom", 18},     {"A/B", 20},
}};

/// The text of its Command event, such as "Multigen2:Comp".
[[nodiscard]] QString GenlockEventText(const GenlockCommand& command);

/// The action that a Command event's text names, in any letter case and between any blanks.
[[nodiscard]] std::optional<GenlockCommand> FindGenlockCommand(QStringView text);

/// Starts the support program in the program folder, and does not wait for it.
[[nodiscard]] Result<void> SendGenlockCommand(Devices& devices, const GenlockCommand& command);
