#include "ui/prefs/frmJoyConfig.h"

#include "core/settings/settings.h"
#include "platform/keys.h"
#include "ui/common/widgets.h"
#include "ui/prefs/arrangement.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <array>

namespace {

struct Action {
    const char* keyName;
    const char* description;
    int key;
};

constexpr auto Actions = std::to_array<Action>({
    {"Space", "(set Start Time, don't shift following events)", Vk::Space},
    {"Enter", "(set Start Time, shift following events)", Vk::Enter},
    {"Tab", "(set End Time, previous Active event)", Vk::Tab},
    {"Q", "(set End Time, current Active event)", 'Q'},
    {"PgDn", "(shift event times back)", Vk::PageDown},
    {"End", "(shift event times forward)", Vk::End},
    {"M", "(mark current Active event)", 'M'},
    {"N", "(mark previous Active event)", 'N'},
    {"P", "(toggle Pause)", 'P'},
    {"Esc", "(quit playback)", Vk::Escape},
    {"<", "(decrease timer speed)", Vk::Comma},
    {">", "(increase timer speed)", Vk::Period},
    {"[", "(decrease timer offset)", Vk::LeftBracket},
    {"]", "(increase timer offset)", Vk::RightBracket},
    {"<nul>", "(do nothing)", Vk::None},
});

struct Input {
    const char* name;
    int* key;
};

std::array<Input, 8> InputsOf(Settings& settings)
{
    return {{
        {"Button 1", &settings.JoyButtons.at(0)},
        {"Button 2", &settings.JoyButtons.at(1)},
        {"Button 3", &settings.JoyButtons.at(2)},
        {"Button 4", &settings.JoyButtons.at(3)},
        {"Left", &settings.JoyLeft},
        {"Right", &settings.JoyRight},
        {"Up", &settings.JoyUp},
        {"Down", &settings.JoyDown},
    }};
}

} // namespace

frmJoyConfig::frmJoyConfig(QWidget* parent, Settings& settings)
    : QDialog(parent),
      settings_(settings),
      List1(Named<QListWidget>("List1")),
      List2(Named<QTreeWidget>("List2"))
{
    setObjectName("frmJoyConfig");
    setWindowTitle("Joypad Configuration");
    fillLists();
    auto* btnClose = Named<QPushButton>("btnClose", "Close");
    setLayout(Down(Across(Down(LabelFor(List1, "&Joypad"), List1),
                          Down(LabelFor(List2, "Edit-mode playback &action"), List2)),
                   Across(Stretch(), btnClose)));

    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(List1, &QListWidget::currentRowChanged, this, &frmJoyConfig::List1_Click);
    connect(List2, &QTreeWidget::itemSelectionChanged, this, &frmJoyConfig::List2_Click);
    List1->setCurrentRow(0);
}

void frmJoyConfig::fillLists()
{
    for (const Input& input : InputsOf(settings_))
        List1->addItem(input.name);
    List1->setFixedWidth(2 * List1->sizeHintForColumn(0));

    List2->setColumnCount(2);
    for (const Action& action : Actions)
        List2->addTopLevelItem(new QTreeWidgetItem({action.keyName, action.description}));
    List2->setHeaderHidden(true);
    List2->setRootIsDecorated(false);
    List2->setAllColumnsShowFocus(true);
    List2->header()->setStretchLastSection(false);
    List2->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    List2->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
}

int& frmJoyConfig::keyOfChosenInput() const
{
    return *InputsOf(settings_).at(std::max(List1->currentRow(), 0)).key;
}

void frmJoyConfig::List1_Click()
{
    // A key that is not in the list selects nothing.
    const auto* action = std::ranges::find(Actions, keyOfChosenInput(), &Action::key);
    List2->setCurrentItem(List2->topLevelItem(static_cast<int>(action - Actions.begin())));
}

void frmJoyConfig::List2_Click()
{
    for (QTreeWidgetItem* chosen : List2->selectedItems())
        keyOfChosenInput() = Actions.at(List2->indexOfTopLevelItem(chosen)).key;
}
