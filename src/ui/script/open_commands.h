#pragma once

#include "core/script/loading.h"

#include <QObject>

#include <functional>

class SaveCommands;
struct Workspace;

/// The File menu's ways to another script: New, Open, the recent files, Insert Script and Convert File to
/// PC Format. When one is given up or fails, the open script stays as it was.
class OpenCommands : public QObject {
    Q_OBJECT

public:
    OpenCommands(Workspace& workspace, SaveCommands& saving);

    /// Opens a file of any known type in place of the script, without asking about that. Reports by itself.
    void OpenScript(const QString& path);

signals:
    /// For the status panel. The event loop does not run while a file is read, so paint it at once.
    void statusChanged(const QString& status);

    /// A script has chosen another play resolution.
    void playFrameChanged();

private:
    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuHistory_Click(int index);
    void mnuInsertScript_Click();
    void mnuConvToDOS_Click();

    /// The path of the own script that the converter made of it.
    [[nodiscard]] std::optional<QString> convertToOwn(const QString& source);

    /// Shows the progress and what there is to say. Returns whether the file was read.
    bool load(const std::function<Result<Notices>(const ScriptLoader&)>& read);

    void showRecentFiles();

    Workspace& workspace_;
    SaveCommands& saving_;
    bool retainInsertedTimes_ = false; ///< What a cancelled Insert Script had chosen.
};
