#pragma once

#include <QStringList>

/// The one script that the arguments name together, as a full path; empty when there are none.
[[nodiscard]] QString CommandLinePath(const QStringList& arguments);

/// Runs the program, from its splash until the main window is closed. Gives the exit code.
[[nodiscard]] int RunProgram(const QStringList& arguments);
