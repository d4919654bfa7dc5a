#include "ui/shell/frmMain.h"

#include "ui/grid/edit_panel.h"
#include "ui/grid/event_grid.h"
#include "ui/grid/workspace.h"
#include "ui/shell/menus.h"

#include <QBoxLayout>

/// Made in this order and destroyed in the reverse, so each may hold on to those above it.
struct frmMain::Members {
    Members(frmMain& window, Settings& settings, Script& script, Devices& devices)
        : grid(settings, script),
          panel(settings, script, grid),
          workspace{window, Commands(window), settings, script, devices, panel, grid}
    {
    }

    EventGrid grid;
    EditPanel panel;
    Workspace workspace;
};

frmMain::frmMain(Settings& settings, Script& script, Devices& devices)
{
    setObjectName("frmMain");
    BuildMenus(*this);
    script.setUndoEnabled(settings.UndoEnabled);
    members_ = std::make_unique<Members>(*this, settings, script, devices);

    setCentralWidget(new QWidget);
    auto* regions = new QVBoxLayout(centralWidget());
    regions->addWidget(&members_->panel);
    regions->addWidget(&members_->grid);
}

frmMain::~frmMain() = default;
