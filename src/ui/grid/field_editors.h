#pragma once

#include "ui/grid/edit_panel.h"

class QFocusEvent;

/// How the edit panel's fields answer the keyboard: coming and going, plus and minus, and Enter.
class FieldEditors : public QObject {
public:
    FieldEditors(const Settings& settings, const Script& script, EditPanel& panel, EventForm& form);

    [[nodiscard]] Field CurrentField() const { return CurrentField_; }

    /// A field that the WAV controls cover does not take the keyboard.
    void focus(Field field);

    /// As `focus`, but the field takes the keyboard afresh even when it has it already, as it does when the
    /// grid hands the keyboard back after a click: its hint then fits the row that the click chose.
    void refocus(Field field);

    void setLock(FieldLock lock);

    /// For a time or a margin. Times that the fields cannot show are not stepped.
    void step(Field field, int amount);

    /// Enters what these fields hold as Enter in each of them would. `last`, when among them, goes last as
    /// the field used last: it gives the undo step its description and, when it is a time, settles the times.
    /// Whether all of them were entered; a field whose text cannot be entered is said so, and stays typed.
    [[nodiscard]] bool enterTyped(std::vector<Field> fields, Field last);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool handle(Field field, QEvent& event);
    void gotFocus(Field field, const QFocusEvent& event);
    void tookKeyboard(Field field, bool onLoan);
    void recolour(Field field);

    void enter(Field field);
    [[nodiscard]] bool commit(const std::vector<Field>& fields);
    [[nodiscard]] bool settle(Field field);
    [[nodiscard]] bool settleTimes(Field field);
    void offerKaraoke();
    void moveOn(Field field);

    const Settings& settings_;
    const Script& script_;
    EditPanel& panel_;
    EventForm& form_;
    Field CurrentField_ = Field::Name;
    FieldLock lock_ = FieldLock::None;
};
