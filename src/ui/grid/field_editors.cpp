#include "ui/grid/field_editors.h"

#include "core/base/text.h"
#include "core/document/script.h"
#include "core/editing/field_entry.h"
#include "core/editing/margin_fields.h"
#include "core/settings/settings.h"
#include "core/styles/karaoke.h"
#include "ui/common/fixed_field.h"
#include "ui/common/keyboard.h"
#include "ui/common/messages.h"
#include "ui/grid/event_form.h"
#include "ui/grid/name_box.h"
#include "ui/grid/style_box.h"
#include "ui/grid/text_box.h"
#include "ui/grid/type_buttons.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>

namespace {

struct FieldInfo {
    Field field;
    Field next; ///< Where Enter leads.
    const char* hint;
};

constexpr std::array<FieldInfo, 9> Fields = {{
    {Field::Start, Field::End,
     "Enter start time for selected Event(s) as h:mm:ss.Hundredths. Press + or - to adjust."},
    {Field::End, Field::Dur,
     "Enter end time for selected Event(s) as h:mm:ss.Hundredths. Press + or - to adjust."},
    {Field::Dur, Field::Name,
     "Enter duration of selected Event(s) as seconds.Hundredths. Press + or - to adjust."},
    {Field::Style, Field::Text,
     "Use arrow keys to choose style. Define styles using 'Define Styles' on Edit menu"},
    {Field::Name, Field::Text,
     "Type name, or use arrow keys, then press enter. New names are auto-added to list."},
    {Field::MarginL, Field::MarginR,
     "Enter left margin in pixels, or leave as zero to use default. Press + or - to adjust."},
    {Field::MarginR, Field::MarginV,
     "Enter right margin in pixels, or leave as zero to use default. Press + or - to adjust."},
    {Field::MarginV, Field::Text,
     "Enter bottom margin in pixels, or leave as zero to use default. Press + or - to adjust."},
    {Field::Text, Field::Name, nullptr},
}};

const FieldInfo& InfoOf(Field field)
{
    return Fields.at(static_cast<size_t>(field));
}

/// Null for a type that has none.
const char* TextHint(EventType type)
{
    switch (type) {
    case EventType::Dialogue:
        return "Enter text spoken by character. Use \\n to insert a newline";
    case EventType::Comment:
        return "Enter Comment";
    case EventType::Picture:
        return "Enter path to picture file. Click on 'Browse' to search for file";
    case EventType::Sound:
        return "Enter path to sound file. Click on 'Browse' for available commands";
    case EventType::Movie:
        return "Enter path to movie file. Click on 'Browse' for available commands";
    case EventType::Command:
        return "Enter command. Click on 'Browse' for available commands";
    default:
        return nullptr;
    }
}

} // namespace

FieldEditors::FieldEditors(const Settings& settings, const Script& script, EditPanel& panel, EventForm& form)
    : settings_(settings),
      script_(script),
      panel_(panel),
      form_(form)
{
    for (const FieldInfo& info : Fields) {
        QWidget& editor = form.editor(info.field);
        editor.installEventFilter(this);
        if (auto* box = qobject_cast<FixedField*>(&editor))
            connect(box, &FixedField::stepRequested, this,
                    std::bind_front(&FieldEditors::step, this, info.field));
    }
    form.btnBrowse->installEventFilter(this);
}

void FieldEditors::focus(Field field)
{
    if (form_.fieldsCovered() && field != Field::Text)
        return;
    CurrentField_ = field;
    form_.editor(field).setFocus();
}

void FieldEditors::refocus(Field field)
{
    if (form_.editor(field).hasFocus())
        tookKeyboard(field, false);
    else
        focus(field);
}

void FieldEditors::setLock(FieldLock lock)
{
    lock_ = lock;
    recolour(CurrentField_);
}

void FieldEditors::step(Field field, int amount)
{
    if (IsTime(field)) {
        // What the step brings to the other times is not typed into them.
        if (form_.timesFit())
            panel_.offerTimes(
                StepTime(form_.times(), field, amount, panel_.givenEnd().value_or(Field::End), settings_),
                field);
        return;
    }
    form_.showMargin(
        field, AdjustMargin(form_.row(), panel_.GetCurrentStyle(), field, amount, form_.window()->size()));
}

bool FieldEditors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == form_.btnBrowse && event->type() == QEvent::FocusIn)
        emit panel_.hintChanged({});
    for (const FieldInfo& info : Fields) {
        if (watched == &form_.editor(info.field))
            return handle(info.field, *event);
    }
    return false;
}

bool FieldEditors::handle(Field field, QEvent& event)
{
    switch (event.type()) {
    case QEvent::ShortcutOverride:
        return true; // The box gets no chance to claim a menu's shortcut.
    case QEvent::FocusIn:
        gotFocus(field, static_cast<QFocusEvent&>(event));
        return true;
    case QEvent::FocusOut:
        recolour(field);
        return false;
    case QEvent::KeyPress:
        if (!IsEnter(static_cast<QKeyEvent&>(event)))
            return false;
        enter(field);
        return true;
    default:
        return false;
    }
}

void FieldEditors::gotFocus(Field field, const QFocusEvent& event)
{
    // Told that Tab brought it the keyboard, a box would select all its text.
    QFocusEvent withoutReason(QEvent::FocusIn, Qt::OtherFocusReason);
    static_cast<QObject&>(form_.editor(field)).event(&withoutReason);

    tookKeyboard(field, IsFocusOnLoan(event));
}

void FieldEditors::tookKeyboard(Field field, bool onLoan)
{
    CurrentField_ = field;
    recolour(field);
    if (const char* hint = field == Field::Text ? TextHint(form_.typeButtons->type()) : InfoOf(field).hint)
        emit panel_.hintChanged(hint);
    if (onLoan)
        return;
    if (const TimeFields offered = OfferEnd(form_.times(), field, panel_.givenEnd(), settings_);
        form_.timesFit() && offered != form_.times())
        panel_.offerTimes(offered);
    form_.placeCaret(field);
}

void FieldEditors::recolour(Field field)
{
    QWidget& editor = form_.editor(field);
    const bool locked = lock_ == FieldLock::CurrentField ||
                        (lock_ == FieldLock::TimeFields && (field == Field::Start || field == Field::End));
    QPalette colours;
    if (locked && editor.hasFocus()) {
        for (const auto role : {QPalette::Text, QPalette::ButtonText})
            colours.setColor(role, Qt::red);
    }
    editor.setPalette(colours);
}

bool FieldEditors::enterTyped(std::vector<Field> fields, Field last)
{
    std::ranges::stable_partition(fields, [last](Field field) { return field != last; });
    std::vector<Field> refused;
    std::erase_if(fields, [&](Field field) {
        if (settle(field))
            return false;
        refused.push_back(field);
        return true;
    });
    // A commit that is refused writes nothing, so each field is still typed or not as it was.
    if (!fields.empty() && !commit(fields))
        return false;
    // The commit writes the whole panel into the row, which keeps what it had in place of what was refused.
    for (const Field field : refused)
        panel_.keepTyped(field);
    return refused.empty();
}

void FieldEditors::enter(Field field)
{
    // On one row, what was typed into the other fields goes in with this one, as it would before any other
    // key. On several, this field alone is written into each, with the other times typed, which the reload of
    // the times would drop; the other fields keep what was typed.
    const bool severalRows = script_.selection().count() > 1;
    std::vector<Field> fields = panel_.typedFields();
    if (severalRows)
        std::erase_if(fields, [field](Field typed) { return !IsTime(typed) || !IsTime(field); });
    if (std::ranges::find(fields, field) == fields.end())
        fields.push_back(field);
    if (!enterTyped(std::move(fields), field) || severalRows)
        return;
    if (IsTime(field))
        form_.txtText->end(false); // where typing goes on once the text has its karaoke codes rescaled
    moveOn(field);
}

/// With several rows selected, only these fields are written into each of them; otherwise the whole panel
/// into the current row. Times that a script cannot hold are said so, and nothing is written.
bool FieldEditors::commit(const std::vector<Field>& fields)
{
    // A typed Start goes in, and the End follows whichever of the End and the duration was used last.
    std::optional<Field> time;
    for (const Field field : fields) {
        if (IsTime(field) && (field != Field::Start || !time))
            time = field;
    }
    std::vector<Field> entered;
    std::ranges::copy_if(fields, std::back_inserter(entered), [&](Field field) {
        return !IsTime(field) || field == Field::Start || field == time;
    });

    if (script_.selection().count() > 1)
        return Report(form_.window(), panel_.commitToSelection(entered));
    if (time && !settleTimes(*time))
        return false;
    if (std::ranges::find(fields, Field::Text) != fields.end())
        offerKaraoke();
    panel_.EnterGridDetails(EntryDescription(fields.back(), script_.selection()));
    return true;
}

bool FieldEditors::settle(Field field)
{
    if (field == Field::Name) {
        if (!Report(form_.window(), CheckName(form_.cmbName->currentText())))
            return false;
        form_.cmbName->offer(form_.cmbName->currentText());
    } else if (field == Field::Style) {
        form_.cmbStyle->confirm();
    } else if (IsMargin(field)) {
        const int typed = (form_.row().*MarginCellOf(field)).value();
        form_.showMargin(field, SettleMargin(typed, field, form_.window()->size()));
    }
    return true;
}

bool FieldEditors::settleTimes(Field field)
{
    const TimeFields times = SettleTimes(form_.times(), field, settings_);
    if (!Report(form_.window(), CheckHeld({.Start = times.start, .End = times.end}, script_.CurrentRow())))
        return false;
    form_.showTimes(times);
    const Hundredths oldDuration = StoredDuration(script_.row(script_.CurrentRow()));
    // Setting the same text again would move the caret, which a command may be about to read.
    if (const QString scaled = ScaleKaraoke(form_.txtText->text(), oldDuration, times.duration);
        scaled != form_.txtText->text())
        form_.txtText->setText(scaled);
    return true;
}

void FieldEditors::offerKaraoke()
{
    if (const auto offered =
            OfferedKaraoke(form_.row(), script_.row(script_.CurrentRow()), form_.times().duration, settings_))
        form_.showRow(*offered);
}

void FieldEditors::moveOn(Field field)
{
    if (field == Field::Text) {
        panel_.GotoNextRow();
        const bool nameFirst =
            IsBlank(form_.txtText->text()) && !panel_.WavTimingMode() && lock_ != FieldLock::CurrentField;
        focus(nameFirst ? InfoOf(field).next : field);
    } else if (lock_ == FieldLock::CurrentField) {
        panel_.GotoNextRow();
    } else if (lock_ == FieldLock::TimeFields && field == Field::End) {
        panel_.GotoNextRow();
        focus(Field::Start);
    } else {
        focus(InfoOf(field).next);
    }
}
