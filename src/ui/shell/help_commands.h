#pragma once

#include <QObject>

class frmHelp;
struct Workspace;

/// The Help menu, and the Options menu's file association.
class HelpCommands : public QObject {
public:
    explicit HelpCommands(Workspace& workspace);

private:
    void mnuHelpIntro_Click();
    void mnuHelpContents_Click();
    void mnuHelpOptimise_Click();
    void mnuAbout_Click();
    void mnuAssociate_Click();
    frmHelp& viewer();

    Workspace& workspace_;
    frmHelp* viewer_ = nullptr; ///< Made when first needed; the main window owns it.
};
