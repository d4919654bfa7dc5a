#include "ui/grid/edit_panel.h"

#include "core/base/text.h"
#include "core/document/script_edit.h"
#include "core/editing/field_entry.h"
#include "core/settings/settings.h"
#include "platform/fonts.h"
#include "ui/grid/browse.h"
#include "ui/grid/event_form.h"
#include "ui/grid/event_grid.h"
#include "ui/grid/field_editors.h"
#include "ui/grid/name_box.h"
#include "ui/grid/style_box.h"
#include "ui/grid/text_box.h"
#include "ui/grid/type_buttons.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

EditPanel::EditPanel(Settings& settings, Script& script, EventGrid& grid)
    : settings_(settings),
      script_(script),
      grid_(grid),
      form_(new EventForm(settings)),
      editors_(std::make_unique<FieldEditors>(settings, script, *this, *form_))
{
    setObjectName("Frame1");
    constexpr int widestForm = 960;
    form_->setMaximumWidth(widestForm);
    auto* centred = new QHBoxLayout(this);
    centred->setContentsMargins(4, 2, 4, 2);
    centred->addWidget(form_);

    connect(&script, &Script::replaced, this, &EditPanel::startScript);
    connect(&script, &Script::rowsChanged, this, &EditPanel::followScript);
    connect(&script, &Script::selectionChanged, this, &EditPanel::followScript);
    connect(&script, &Script::stylesChanged, this, &EditPanel::listStyles);
    grid.setBeforeChoosing([this] { return enterTyped(); });
    for (const Field field : {Field::End, Field::Dur})
        connect(qobject_cast<QLineEdit*>(&form_->editor(field)), &QLineEdit::textEdited, this,
                [this, field] { giveEnd(field); });
    connect(&grid, &EventGrid::columnClicked, this, &EditPanel::Grid1_MouseUp);

    connect(form_, &EventForm::changed, this, &EditPanel::shownRowChanged);
    connect(form_->typeButtons, &TypeButtons::clicked, this, &EditPanel::setEventType);
    connect(form_->btnBrowse, &QPushButton::clicked, this, &EditPanel::btnBrowse_Click);
    const auto request = [this](QPushButton* button, void (EditPanel::*requested)()) {
        connect(button, &QPushButton::clicked, this, [this, requested] {
            if (enterTyped())
                emit(this->*requested)();
        });
    };
    request(form_->btnOverride, &EditPanel::overrideRequested);
    request(form_->btnNoOverride, &EditPanel::removeOverridesRequested);
    request(form_->btnEffect, &EditPanel::effectRequested);
    request(form_->btnCancelEffect, &EditPanel::removeEffectRequested);
    request(form_->btnKReset, &EditPanel::karaokeResetRequested);
    startScript();
}

EditPanel::~EditPanel() = default;

void EditPanel::LoadEditFields()
{
    origin_ = currentOrigin();
    EventRow row = origin_.event;
    if (script_.onNewEventRow())
        row.Name = form_->cmbName->currentText();
    form_->showRow(row);
    noteAllEntered();

    // Typing into the name replaces it. The box may be given the keyboard only once the window is active,
    // and then selects nothing itself; a selection shown in a box that will not get it would look like a
    // caret.
    const QWidget* keyboard = window()->focusWidget();
    const bool nameGetsKeyboard =
        keyboard && (keyboard == form_->cmbName || form_->cmbName->isAncestorOf(keyboard));
    if (CurrentField() == Field::Name && nameGetsKeyboard)
        form_->placeCaret(Field::Name);
}

bool EditPanel::enterTyped()
{
    followScript();
    if (script_.onNewEventRow() && IsBlank(txtText().text()))
        return true;
    // On the new-event row, the Text is what makes an event.
    const std::vector<Field> typed = typedFields();
    return typed.empty() ||
           editors_->enterTyped(typed, script_.onNewEventRow() ? Field::Text : CurrentField());
}

std::vector<Field> EditPanel::typedFields() const
{
    std::vector<Field> typed;
    for (int index = 0; index < FieldCount; ++index) {
        const auto field = static_cast<Field>(index);
        if (entered_.at(index) != form_->entry(field))
            typed.push_back(field);
    }
    return typed;
}

void EditPanel::EnterGridDetails(const QString& description)
{
    followScript();
    ScriptEdit edit(script_, description);
    edit.set(script_.CurrentRow(), typedRow());
    origin_ = currentOrigin();
    noteAllEntered();
}

Result<void> EditPanel::commitToSelection(const std::vector<Field>& fields)
{
    const EventRow typed = form_->row();
    const Hundredths duration = form_->times().duration;
    const auto entered = EnteredRows(script_, fields, typed, duration, settings_);
    if (!entered)
        return Fail(entered.error());
    ScriptEdit edit(script_, EntryDescription(fields.back(), script_.selection()));
    const RowRange rows = script_.selectedEvents();
    for (const int row : rows)
        edit.set(row, (*entered)[row - rows.first]);

    origin_ = currentOrigin();
    for (const Field field : fields)
        noteEntered(field);
    if (std::ranges::any_of(fields, IsTime))
        reloadKeepingTyped(typed, duration);
    return {};
}

void EditPanel::reloadKeepingTyped(const EventRow& typed, Hundredths duration)
{
    // The times settled the others, which the reload shows.
    std::vector<Field> pending = typedFields();
    std::erase_if(pending, IsTime);
    LoadEditFields();
    if (pending.empty())
        return;
    EventRow shown = origin_.event;
    for (const Field field : pending)
        EnterField(shown, field, typed, duration, settings_);
    form_->showRow(shown);
}

void EditPanel::GotoNextRow()
{
    if (!enterTyped() || script_.onNewEventRow())
        return;
    const int next = script_.CurrentRow() + 1;
    if (const auto name = TurnTakersName(script_, next))
        form_->cmbName->showName(*name);
    moveToRow(next);
    RestoreEditFocus();
}

void EditPanel::GotoPrevRow()
{
    if (!enterTyped() || script_.CurrentRow() == 0)
        return;
    moveToRow(script_.CurrentRow() - 1);
}

void EditPanel::moveToRow(int row, bool stepOne)
{
    script_.setCurrentRow(row);
    grid_.ShowCurrentRow(stepOne);
    LoadEditFields();
}

EventRow EditPanel::typedRow() const
{
    // All that the new-event row shows goes into the event that it becomes.
    const bool newEvent = script_.onNewEventRow();
    EventRow row =
        CommittedRow(form_->row(), OfferedRow(script_, settings_),
                     newEvent ? std::vector(AllFields.begin(), AllFields.end()) : typedFields(), settings_);
    row.Marked = newEvent ? grid_.newEventMarked() : script_.row(script_.CurrentRow()).Marked;
    return row;
}

void EditPanel::showRow(const EventRow& row)
{
    origin_ = currentOrigin();
    form_->showRow(row);
}

StyleDef EditPanel::GetCurrentStyle() const
{
    return ResolveStyle(form_->cmbStyle->currentText(), settings_.LocalStyles, script_.ScriptStyles());
}

QLineEdit& EditPanel::txtText() const
{
    return *form_->txtText;
}

void EditPanel::setEventType(EventType type)
{
    if (!enterTyped())
        return;
    form_->typeButtons->showType(type);
    const RowRange rows = script_.selection();
    ScriptEdit edit(script_, rows.count() > 1 ? "Multiple Event Type Changes" : "Event Type Change");
    if (script_.onNewEventRow())
        edit.set(rows.first, {.Marked = grid_.newEventMarked()});
    for (const int row : rows)
        edit.change(row, [type](EventRow& event) { event.Type = type; });
    origin_ = currentOrigin();
    emit shownRowChanged();
    RestoreEditFocus();
}

void EditPanel::offerName(const QString& name)
{
    form_->cmbName->offer(name);
}

void EditPanel::stepMargin(Field field, int step)
{
    editors_->step(field, step);
}

Field EditPanel::CurrentField() const
{
    return editors_->CurrentField();
}

void EditPanel::focusField(Field field)
{
    editors_->focus(field);
}

void EditPanel::RestoreEditFocus()
{
    if (!WavTimingMode())
        focusField(CurrentField());
    else if (waveform_->isVisible())
        waveform_->setFocus();
    else
        focusField(Field::Text);
}

void EditPanel::setLock(FieldLock lock)
{
    editors_->setLock(lock);
}

void EditPanel::applySettings()
{
    txtText().setFont(MakeFont(GridFontOf(settings_)));
    form_->followKaraoke();
    listStyles();
}

void EditPanel::setWavTiming(QWidget* frmeWav, QWidget* waveform)
{
    frmeWav_ = frmeWav;
    waveform_ = waveform;
    showWavControls(true);
}

bool EditPanel::WavTimingMode() const
{
    return waveform_ != nullptr;
}

void EditPanel::showWavControls(bool shown)
{
    form_->coverFields(shown ? frmeWav_ : nullptr);
}

EditPanel::Origin EditPanel::currentOrigin() const
{
    return {script_.CurrentRow(), OfferedRow(script_, settings_)};
}

void EditPanel::noteEntered(Field field)
{
    entered_.at(static_cast<size_t>(field)) = form_->entry(field);
}

void EditPanel::offerTimes(const TimeFields& offered, std::optional<Field> given)
{
    const std::vector<Field> typed = typedFields();
    form_->showTimes(offered);
    for (const Field field : {Field::Start, Field::End, Field::Dur}) {
        if (field != given && std::ranges::find(typed, field) == typed.end())
            noteEntered(field);
    }
    if (given)
        giveEnd(*given);
}

void EditPanel::giveEnd(Field field)
{
    if (field == Field::End || field == Field::Dur)
        noteEntered(field == Field::End ? Field::Dur : Field::End);
}

std::optional<Field> EditPanel::givenEnd() const
{
    const std::vector<Field> typed = typedFields();
    for (const Field field : {Field::Dur, Field::End}) {
        if (std::ranges::find(typed, field) != typed.end())
            return field;
    }
    return std::nullopt;
}

void EditPanel::keepTyped(Field field)
{
    entered_.at(static_cast<size_t>(field)).reset();
}

void EditPanel::noteAllEntered()
{
    for (int index = 0; index < FieldCount; ++index)
        noteEntered(static_cast<Field>(index));
}

void EditPanel::followScript()
{
    if (origin_ != currentOrigin())
        LoadEditFields();
}

void EditPanel::startScript()
{
    form_->typeButtons->showType(EventType::Dialogue);
    form_->cmbName->offerOnly(script_.events());
    listStyles();
    LoadEditFields();
}

void EditPanel::listStyles()
{
    form_->cmbStyle->setStyles(settings_.LocalStyles, script_.ScriptStyles());
    emit shownRowChanged();
}

void EditPanel::Grid1_MouseUp(Column column)
{
    if (form_->fieldsCovered())
        (waveform_->isEnabled() ? waveform_ : frmeWav_)->setFocus();
    else
        editors_->refocus(FieldOf(column));
}

void EditPanel::btnBrowse_Click()
{
    if (enterTyped()) {
        if (const auto path = BrowseForEventFile(window(), form_->typeButtons->type(), settings_.LastDir)) {
            form_->txtText->setText(*path);
            if (enterTyped())
                script_.markChanged();
        }
    }
    RestoreEditFocus();
}
