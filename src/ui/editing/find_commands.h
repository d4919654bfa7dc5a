#pragma once

#include "core/editing/find.h"

#include <QObject>

struct Workspace;

/// Find, Find Next and Replace, which remember one search between them.
class FindCommands : public QObject {
public:
    explicit FindCommands(Workspace& workspace);

private:
    void mnuFind_Click();
    void mnuFindNext_Click();
    void mnuReplace_Click();
    void goToNextMatch();

    Workspace& workspace_;
    FindState state_;
};
