#include "core/settings/dictionary_files.h"
#include "platform/files.h"
#include "platform/spelling.h"
#include "ui/common/messages.h"
#include "ui/common/questions.h"
#include "ui/common/widgets.h"
#include "ui/editing/frmUserDictionaries.h"
#include "ui/editing/spelling_options.h"
#include "ui/prefs/arrangement.h"
#include "ui/prefs/option_page.h"
#include "ui/prefs/pages.h"

#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int PathRole = Qt::UserRole;

void AddEntry(QListWidget& list, const QString& path, bool ticked)
{
    auto* entry = new QListWidgetItem(FileNameOf(path), &list);
    entry->setData(PathRole, path);
    entry->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QStringList TickedPaths(const QListWidget& list)
{
    QStringList paths;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->checkState() == Qt::Checked)
            paths << list.item(row)->data(PathRole).toString();
    return paths;
}

QListWidget* DictionaryList(OptionPage& page, const char* name, const QStringList& paths,
                            QStringList Settings::*inUse)
{
    auto* list = Named<QListWidget>(name);
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    list->setMinimumSize(list->minimumSizeHint());
    for (const QString& path : paths)
        AddEntry(*list, path, (page.settings().*inUse).contains(path, Qt::CaseInsensitive));
    page.onStore([list, inUse](Settings& settings) { settings.*inUse = TickedPaths(*list); });
    return list;
}

void btnEditCustomDic_Click(OptionPage& page, QListWidget&)
{
    EditUserDictionaries(&page, page.settings().UserDictionaries);
}

void btnNewCustomDic_Click(OptionPage& page, QListWidget& list)
{
    const QString name = QInputDialog::getText(
        &page, "New dictionary", "Enter dictionary filename (do not include full path or extension)",
        QLineEdit::Normal, ProposedDictionaryName(page.workspace().script.ScriptPath()));
    if (name.isEmpty())
        return;
    if (const auto path = CreateUserDictionary(page.workspace().devices.folders, name); Report(&page, path)) {
        AddEntry(list, *path, true);
        list.setCurrentRow(list.count() - 1);
    }
}

void btnRemoveCustomDic_Click(OptionPage& page, QListWidget& list)
{
    const QListWidgetItem* entry = list.currentItem();
    if (!entry || Ask(&page, Questions::DeleteUserDictionary, entry->text()) != Answer::Yes)
        return;
    if (Report(&page, DeleteUserDictionary(page.workspace().settings, entry->data(PathRole).toString())))
        delete entry;
}

QWidget* MainDictionaries(OptionPage& page)
{
    auto* list = DictionaryList(page, "lstMainDic", ListMainDictionaries(page.workspace().devices.folders),
                                &Settings::MainDictionaries);
    auto* frame = Framed("Frame12", "&Standard Dictionaries", Down(list));
    page.explain(frame,
                 "Main tlx dictionaries are fast, but contain only the most common words. Main clx "
                 "dictionaries are slower but contain many more words. Only the selected (ticked) "
                 "dictionaries will be used during spell checking.",
                 QEvent::MouseButtonRelease);
    return frame;
}

QWidget* UserDictionaries(OptionPage& page)
{
    auto* list = DictionaryList(page, "lstUserDic", ListUserDictionaries(page.workspace().devices.folders),
                                &Settings::UserDictionaries);
    const auto button = [&page, list](const char* name, const char* caption, auto* handler) {
        auto* control = Named<QPushButton>(name, caption);
        QObject::connect(control, &QPushButton::clicked, &page,
                         [&page, list, handler] { handler(page, *list); });
        return control;
    };
    auto* remove = button("btnRemoveCustomDic", "De&lete", btnRemoveCustomDic_Click);
    remove->setEnabled(false);
    QObject::connect(list, &QListWidget::currentRowChanged, remove,
                     [remove](int row) { remove->setEnabled(row >= 0); });

    auto* frame =
        Framed("Frame11", "&Custom Dictionaries",
               Down(list, Across(button("btnEditCustomDic", "&Edit...", btnEditCustomDic_Click),
                                 button("btnNewCustomDic", "&New...", btnNewCustomDic_Click), remove)));
    page.explain(frame,
                 "Custom dictionaries are where new words are saved if you choose 'add' when the spell "
                 "checker detects a misspelling. You can save to any of the enabled (ticked) custom "
                 "dictionaries when spell checking.",
                 QEvent::MouseButtonRelease);
    return frame;
}

} // namespace

QLayout* SpellingPage(OptionPage& page)
{
    auto* checks = Down();
    for (const TickOption& option : SpellingOptions)
        checks->addWidget(page.tick(option));
    return Across(checks, Down(MainDictionaries(page), UserDictionaries(page)));
}
