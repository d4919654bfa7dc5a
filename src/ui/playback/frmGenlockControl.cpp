#include "ui/playback/frmGenlockControl.h"

#include "core/playback/genlock.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"

#include <QDialogButtonBox>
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

    // In a box of its own, which stays in sight where the actions must scroll.
    auto* answers = new QDialogButtonBox;
    QPushButton* close = answers->addButton("&Close", QDialogButtonBox::RejectRole);
    close->setObjectName("btnClose");
    layout->setRowMinimumHeight(layout->rowCount(), layout->verticalSpacing());
    layout->addWidget(answers, layout->rowCount(), 0, 1, ButtonsInRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(answers, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
