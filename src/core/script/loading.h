#pragma once

#include "core/document/script.h"
#include "core/script/reading.h"
#include "platform/app_folders.h"
#include "platform/files.h"

// From a file to the open script.

enum class ScriptKind { Own, Foreign, PlainText };

/// By the extension, in any letter case.
[[nodiscard]] Result<ScriptKind> ScriptKindOf(const QString& path);

[[nodiscard]] bool HasOwnExtension(const QString& path);

/// Up to the last "."; all of a path that has none.
[[nodiscard]] QString WithoutExtension(const QString& path);

/// What is said of a script that was there once.
[[nodiscard]] Failure VanishedScript();

/// ReadFile, with a failure that is fit to be shown.
[[nodiscard]] Result<QByteArray> LoadBytes(const QString& path);

/// An empty, untitled script takes the place of the open one.
void StartNewScript(Script& script, const Settings& settings);

/// What the user is to be told of a script that was loaded or inserted all the same.
using Notices = std::vector<Failure>;

/// That a save into the file itself was cut short, and where the old text is.
[[nodiscard]] Failure CutShortNotice(const CutShortWrite& write);

/// Those of the saves into the file at the path that were cut short, or of every file without one; each is
/// told once.
[[nodiscard]] Notices CutShortNotices(const QString& path = {});

/// Brings files of the own formats and of plain text into the script. A failure leaves it as it was.
struct ScriptLoader {
    Script& script;
    Settings& settings; ///< A script may choose the play resolution.
    const AppFolders& folders;
    Progress& progress;

    [[nodiscard]] Result<Notices> open(const QString& path) const;
    [[nodiscard]] Result<Notices> importText(const QString& path) const;

    /// Puts the file's events before the current row, as one undo step, and adds the styles that are new.
    /// Unless `insertStart` is 0 they are moved so that the first starts then; times stop at zero.
    [[nodiscard]] Result<Notices> insert(const QString& path, Hundredths insertStart) const;
};
