#include "ui/shell/frmHelp.h"

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

namespace {

constexpr QSize ReadingSize(720, 620);
constexpr int PageMargin = 14;

} // namespace

frmHelp::frmHelp(QWidget* parent, const QString& folder)
    : QDialog(parent),
      folder_(folder),
      pages_(Named<QTextBrowser>("txtHelp"))
{
    setObjectName("frmHelp");
    setWindowTitle("Marquill Help");
    pages_->document()->setDocumentMargin(PageMargin);

    auto* contents = Named<QPushButton>("btnContents", "Con&tents");
    auto* back = Named<QPushButton>("btnBack", "&Back");
    auto* close = Named<QPushButton>("btnClose", "&Close");
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showPage(ContentsPage); });
    connect(back, &QPushButton::clicked, pages_, [this] {
        pages_->setFocus();
        pages_->backward();
    });
    connect(pages_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    for (QPushButton* button : {contents, back, close}) {
        button->setAutoDefault(false); // Enter follows a link.
        buttons->addWidget(button);
    }
    buttons->insertStretch(buttons->indexOf(close));
    resize(ReadingSize.boundedTo(screen()->availableSize() * 0.9));
}

void frmHelp::showPage(const QString& name)
{
    const QString path = folder_.absoluteFilePath(name);
    pages_->setSource(QUrl::fromLocalFile(path));
    if (!folder_.exists(name))
        pages_->setPlainText("This help page is missing:\n" + path);
    pages_->setFocus();
    show();
    raise();
    activateWindow();
}
