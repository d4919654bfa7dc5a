#pragma once

#include "core/editing/time_fields.h"

#include <QWidget>

#include <array>

class FixedField;
class NameBox;
class QLabel;
class QPushButton;
class QStackedLayout;
class StyleBox;
class TextBox;
class TypeButtons;

/// The edit panel's controls, laid out. It shows an event and reads it back, and knows nothing of the script.
class EventForm : public QWidget {
    Q_OBJECT

public:
    explicit EventForm(const Settings& settings);

    void showRow(const EventRow& row);

    /// The fields as they stand, whether or not an event may hold them; not marked.
    [[nodiscard]] EventRow row() const;

    [[nodiscard]] TimeFields times() const;
    /// Whether the Start and the End are in the fields' own form, with all their hours; a script may spell
    /// them otherwise, which `times` reads as the row holds it.
    [[nodiscard]] bool timesFit() const;
    void showTimes(TimeFields times);
    void showMargin(Field field, const MarginCell& margin);

    [[nodiscard]] QWidget& editor(Field field) const;

    /// What the field holds, as its editor shows it; a style that the list lacks by its own name.
    [[nodiscard]] QString entry(Field field) const;

    /// Where typing in the field usually starts: at the hundredths of a time, at the end of a margin.
    void placeCaret(Field field);

    /// Shows "Reset Karaoke" in Karaoke Mode, and for a karaoke event.
    void followKaraoke();

    /// Shows these controls in place of all but the text; null brings the fields back.
    void coverFields(QWidget* cover);
    [[nodiscard]] bool fieldsCovered() const;

    TypeButtons* const typeButtons;
    StyleBox* const cmbStyle;
    NameBox* const cmbName;
    TextBox* const txtText;
    QPushButton* const btnEffect;
    QPushButton* const btnCancelEffect;
    QPushButton* const btnOverride;
    QPushButton* const btnNoOverride;
    QPushButton* const btnKReset;
    QPushButton* const btnBrowse;

signals:
    /// By the user or by code; once for a whole row.
    void changed();

private:
    [[nodiscard]] FixedField& fixedField(Field field) const;
    /// Whether a Start or an End is in the field's own form.
    [[nodiscard]] bool fits(Field field) const;
    [[nodiscard]] QWidget* layOutFields();
    void orderTabs();

    const Settings& settings_;
    std::array<FixedField*, 3> timeFields_;
    std::array<FixedField*, 3> marginFields_;
    QLabel* pnlEffect_;
    QStackedLayout* frames_;
};
