#pragma once

#include "platform/app_folders.h"
#include "platform/processes.h"

/// One run of the converter.
struct Conversion {
    QString format; ///< The target's, as the converter names it: "mql", "js" and so on.
    QString source;
    QString output; ///< Without its extension; the converter appends "." and the format.
    QStringList options = {"-nobanner"};
};

/// xlatr.exe, the outside program that reads and writes the scripts of other programs. Exit code 0 is
/// success.
class Converter {
public:
    explicit Converter(const AppFolders& folders) : folders_(folders) {}

    /// Fails, under this title, when it is not in the program folder.
    [[nodiscard]] Result<void> checkInstalled(const QString& title) const;

    [[nodiscard]] ProgramCall call(const Conversion& conversion) const;

    /// The file that the conversion writes. A relative output lies in the folder that the converter runs in.
    [[nodiscard]] QString writtenFile(const Conversion& conversion) const;

    /// Where it writes its complaints.
    [[nodiscard]] QString errorLog() const;
    void deleteErrorLog() const;

private:
    const AppFolders& folders_;
};

/// Into an own script beside the source, under a name that no file has in any letter case.
[[nodiscard]] Conversion ConversionToOpen(const QString& source);

[[nodiscard]] Failure FailedConversion();
