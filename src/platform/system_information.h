#pragma once

class Processes;

/// Starts the first system-information program of the common desktops that is on PATH. False when there is
/// none, or it cannot be started.
[[nodiscard]] bool StartSystemInformation(Processes& processes);
