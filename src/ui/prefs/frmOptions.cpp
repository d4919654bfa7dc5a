#include "ui/prefs/frmOptions.h"

#include "ui/common/widgets.h"
#include "ui/prefs/arrangement.h"
#include "ui/prefs/option_page.h"
#include "ui/prefs/pages.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include <array>

namespace {

struct Page {
    const char* caption;
    QLayout* (*describe)(OptionPage&);
};

constexpr auto Pages = std::to_array<Page>({
    {"General", GeneralPage},
    {"Display", DisplayPage},
    {"Playback", PlaybackPage},
    {"Edit-Mode Playback", EditModePage},
    {"Transition FX", TransitionsPage},
    {"Spell Checker", SpellingPage},
});

/// Leaves the keys that turn pages to the dialog.
class TabStrip : public QTabWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

} // namespace

frmOptions::frmOptions(Workspace& workspace, int page)
    : QDialog(&workspace.window),
      tbsOptions(Named<TabStrip>("tbsOptions"))
{
    setObjectName("frmOptions");
    setWindowTitle("Preferences");
    tbsOptions->setUsesScrollButtons(false);
    for (const Page& described : Pages) {
        auto* options = picOptions.emplace_back(new OptionPage(workspace));
        options->arrange(described.describe(*options));
        tbsOptions->addTab(options, described.caption);
    }
    tbsOptions->setCurrentIndex(page);
    setLayout(Down(tbsOptions));

    auto* buttons = OkCancelButtons(this);
    buttons->findChild<QPushButton*>("btnOK")->setObjectName("cmdOK");
    buttons->findChild<QPushButton*>("btnCancel")->setObjectName("cmdCancel");
    layout()->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmOptions::cmdOK_Click);
    new QShortcut(Qt::CTRL | Qt::Key_Tab, this, this, &frmOptions::showNextPage);
    tbsOptions->setFocus();
}

int frmOptions::shownPage() const
{
    return tbsOptions->currentIndex();
}

void frmOptions::showNextPage()
{
    tbsOptions->setCurrentIndex((shownPage() + 1) % tbsOptions->count());
}

void frmOptions::cmdOK_Click()
{
    for (const OptionPage* page : picOptions)
        page->store();
    accept();
}
