#include "ui/playback/frmGenlockCommand.h"

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>

frmGenlockCommand::frmGenlockCommand(QWidget* parent, std::optional<GenlockCommand> preset)
    : QDialog(parent),
      lstCommands_(Named<QListWidget>("lstCommands"))
{
    setObjectName("frmGenlockCommand");
    setWindowTitle("Insert Genlock Command");
    for (const GenlockCommand& command : GenlockCommands) {
        lstCommands_->addItem(command.action);
        if (command.number == preset.value_or(GenlockCommands.front()).number)
            lstCommands_->setCurrentRow(lstCommands_->count() - 1);
    }
    // Twenty fit on any screen, so none is hidden below the fold.
    lstCommands_->setMinimumHeight(lstCommands_->sizeHintForRow(0) * lstCommands_->count() +
                                   2 * lstCommands_->frameWidth());
    lstCommands_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelFor(lstCommands_, "&Action:"));
    layout->addWidget(lstCommands_);
    auto* buttons = OkCancelButtons(this);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(lstCommands_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

const GenlockCommand& frmGenlockCommand::chosen() const
{
    return GenlockCommands.at(lstCommands_->currentRow());
}
