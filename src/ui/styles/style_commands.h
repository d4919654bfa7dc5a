#pragma once

#include <QObject>

struct EventRow;
struct Workspace;

/// The Styles menu, and the edit panel's buttons for overrides and effects.
class StyleCommands : public QObject {
public:
    explicit StyleCommands(Workspace& workspace);

private:
    void mnuDefineStyles_Click();
    void btnOverride_Click();
    void btnNoOverride_Click();
    void btnEffect_Click();
    void btnCancelEffect_Click();

    /// After a change to the current row's text and effect: shows those, and keeps the rest of what was
    /// typed.
    void showRestyled(EventRow typed);

    Workspace& workspace_;
};
