#pragma once

#include "ui/common/questions.h"

#include <QObject>

struct Workspace;

/// File > Save, Save As and Script Credits, and Options > Default Credits. What is typed in the edit panel
/// and not yet entered is entered before the script is looked at, so that it is saved, and counts as a
/// change.
class SaveCommands : public QObject {
    Q_OBJECT

public:
    explicit SaveCommands(Workspace& workspace);

    /// Asks whether a changed script is to be saved, and saves it. False when the script must not be thrown
    /// away: the user cancelled, or the save was given up or failed. When the script's own file is `notInto`,
    /// which holds something else now, the script is saved under a name that the user chooses.
    [[nodiscard]] bool offerToSave(const Question& question = Questions::SaveChanges,
                                   const QString& notInto = {});

signals:
    void recentFilesChanged();

private:
    // These return whether the script was saved.
    bool mnuSave_Click();
    bool mnuSaveAs_Click();
    bool saveAsOwn(const QString& chosen);
    bool saveAsForeign(const QString& chosen, const QString& format);

    void mnuScriptCredits_Click();
    void mnuDefCredits_Click();

    Workspace& workspace_;
};
