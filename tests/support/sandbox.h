#pragma once

#include <QTemporaryDir>

/// Cuts this process, and those it starts, off from the user's folders, display and sound server.
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir home_;
};

/// A file of the checkout, such as "examples/tour.mql".
[[nodiscard]] QString SourcePath(const QString& name);

/// A file that was built, such as "bin/marqui32".
[[nodiscard]] QString BuildPath(const QString& name);
