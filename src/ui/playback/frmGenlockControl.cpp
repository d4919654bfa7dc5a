#include "ui/playback/frmGenlockControl.h"

#include "core/playback/genlock.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

/// The actions come in groups of four that belong together.
constexpr int ButtonsInRow = 4;

} // namespace

frmGenlockControl::frmGenlockControl(QWidget* parent, Devices& devices) : QDialog(parent)
{
    setObjectName("frmGenlockControl");
    setWindowTitle("Direct Genlock Control");

    auto* layout = new QGridLayout(this);
    for (const GenlockCommand& command : GenlockCommands) {
        auto* button = new QPushButton(command.action);
        button->setObjectName(QString("btn") + command.action);
        layout->addWidget(button, layout->count() / ButtonsInRow, layout->count() % ButtonsInRow);
        connect(button, &QPushButton::clicked, this,
                [this, &devices, command] { Report(this, SendGenlockCommand(devices, command)); });
    }

    auto* close = Named<QPushButton>("btnClose", "&Close");
    layout->setRowMinimumHeight(layout->rowCount(), layout->verticalSpacing());
    layout->addWidget(close, layout->rowCount(), ButtonsInRow - 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}
