#include "ui/script/frmConverting.h"

#include "platform/devices.h"
#include "platform/files.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

frmConverting::frmConverting(QWidget* parent, Devices& devices)
    : QWidget(parent, Qt::Dialog),
      converter_(devices.folders),
      processes_(*devices.processes),
      lblSource(Named<QLabel>("lblSource"))
{
    setObjectName("frmConverting");
    setWindowTitle(ProgramTitle);
    setWindowModality(Qt::ApplicationModal);
    lblSource->setTextFormat(Qt::PlainText);
    auto* busy = new QProgressBar;
    busy->setRange(0, 0);
    auto* btnCancel = Named<QPushButton>("btnCancel", "Cancel");
    btnCancel->setShortcut(Qt::Key_Escape);
    connect(btnCancel, &QPushButton::clicked, this, &frmConverting::cancelled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSource);
    layout->addWidget(busy);
    layout->addWidget(btnCancel, 0, Qt::AlignRight);
    constexpr QSize designedSize(320, 90);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, sizeHint().expandedTo(designedSize),
                                    parent->window()->geometry()));
    converter_.deleteErrorLog();
}

frmConverting::Outcome frmConverting::ExecCommand(const Conversion& conversion)
{
    lblSource->setText("Converting " + FileNameOf(conversion.source));
    show();

    // The loop owns the converter's process, so leaving it early ends that too.
    Outcome outcome = Outcome::Cancelled;
    QEventLoop waiting;
    connect(this, &frmConverting::cancelled, &waiting, &QEventLoop::quit);
    processes_.run(converter_.call(conversion), waiting, [&](int exitCode) {
        outcome = exitCode == 0 ? Outcome::Converted : Outcome::Failed;
        waiting.quit();
    });
    waiting.exec();
    // Shown again for the next conversion, it fits its name within the screen.
    hide();
    return outcome;
}

void frmConverting::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit cancelled();
}

bool ConvertScript(QWidget* parent, Devices& devices, const Conversion& conversion)
{
    const auto outcome = frmConverting(parent, devices).ExecCommand(conversion);
    if (outcome == frmConverting::Outcome::Failed)
        ShowError(parent, FailedConversion());
    return outcome == frmConverting::Outcome::Converted;
}
