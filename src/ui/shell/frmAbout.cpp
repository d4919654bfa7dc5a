#include "ui/shell/frmAbout.h"

#include "platform/system_information.h"
#include "ui/common/messages.h"
#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>

namespace {

/// The picture at its size, or smaller on a screen that would leave too little room for the text and buttons.
QPixmap Logo(qreal pixelRatio, QSize screen)
{
    QSvgRenderer drawing(QString(":/splash.svg"));
    const QSize drawn = drawing.defaultSize();
    const QSize room(screen.width() * 4 / 5, screen.height() * 2 / 3);
    const QSize size = drawn.boundedTo(room) == drawn ? drawn : drawn.scaled(room, Qt::KeepAspectRatio);
    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill();
    QPainter painter(&picture);
    drawing.render(&painter, QRectF(QPointF(), size));
    painter.end();
    return picture;
}

} // namespace

frmAbout::frmAbout(QWidget* parent, Processes& processes) : QDialog(parent), processes_(processes)
{
    setObjectName("frmAbout");
    setWindowTitle("About " + ProgramTitle);

    auto* logo = Named<QLabel>("picIcon");
    logo->setPixmap(Logo(devicePixelRatio(), screen()->availableGeometry().size()));
    auto* thanks = Named<QLabel>("Label1", "Spelling by Hunspell, © László Németh and contributors.\n"
                                           "Built with Qt, © The Qt Company and contributors.");
    thanks->setAlignment(Qt::AlignCenter);

    auto* close = Named<QPushButton>("cmdOK", "&Close");
    auto* sysInfo = Named<QPushButton>("cmdSysInfo", "&System Info...");
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    buttons->addButton(sysInfo, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logo, 0, Qt::AlignCenter);
    layout->addWidget(thanks);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    close->setDefault(true);
    close->setFocus();
}

void frmAbout::StartSysInfo()
{
    if (!StartSystemInformation(processes_))
        ShowMessage(this, "System Information Is Unavailable At This Time");
}
