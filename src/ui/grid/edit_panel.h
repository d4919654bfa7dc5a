#pragma once

#include "core/editing/time_fields.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class EventForm;
class EventGrid;
class FieldEditors;
class QLineEdit;
class Script;
struct Settings;

/// Where Enter in a field leads: on to the next field, or to the next row in the same field or in the times.
enum class FieldLock { None, CurrentField, TimeFields };

/// Shows the current row field by field. Typing changes only the panel, until it is committed.
/// It reloads by itself when another row becomes current, when the script is replaced, and when something
/// other than its own commit changes the current row (its mark aside), so it never commits a stale row.
class EditPanel : public QWidget {
    Q_OBJECT

public:
    EditPanel(Settings& settings, Script& script, EventGrid& grid);
    ~EditPanel() override;

    /// Shows the current row, dropping what was typed.
    void LoadEditFields();

    /// Enters what was typed into the fields and not yet entered, as Enter in each of them would, before
    /// anything else reads or changes the rows: every command, every click and key that chooses a row and
    /// every button of the panel passes here first. The field used last is entered last. On the new-event
    /// row only a Text that is not blank makes an event; the default times and the name carried over, which
    /// the row shows by itself, are not typing. It joins the caller's ScriptEdit when one is open.
    /// False where some of it cannot be entered, such as a name with a comma: that is said so and stays
    /// typed, and the caller goes no further, so that the user can put it right.
    [[nodiscard]] bool enterTyped();

    /// Counts what the field holds as typed, even where it was entered with the rest of the panel.
    void keepTyped(Field field);

    /// Shows times that follow from what was typed: those that a field offers on coming to it, or that a step
    /// of `given` brings. Only `given` counts as typed by them: another time field that held what was entered
    /// still counts as holding it.
    void offerTimes(const TimeFields& offered, std::optional<Field> given = std::nullopt);

    /// The one of the End and the duration that the user typed or stepped, which the other follows.
    [[nodiscard]] std::optional<Field> givenEnd() const;

    /// The fields whose text is not what they held when the row was loaded or they were last entered: what
    /// the user typed, or what a command put there to be entered.
    [[nodiscard]] std::vector<Field> typedFields() const;

    /// Commits the whole panel into the current row as an undo step of this description; on the new-event
    /// row it appends the event.
    void EnterGridDetails(const QString& description);

    /// Writes these fields alone into each selected event; refused, writing none, where a time that a script
    /// cannot hold would follow.
    [[nodiscard]] Result<void> commitToSelection(const std::vector<Field>& fields);

    /// These enter what is typed, then move.
    void GotoNextRow();
    void GotoPrevRow();

    /// Selects the row, scrolls to it and shows it. Commits nothing.
    void moveToRow(int row, bool stepOne = true);

    /// The row as a commit would write it: the stored row with what was typed.
    [[nodiscard]] EventRow typedRow() const;

    /// Puts values into the fields as if they were typed; commits nothing.
    void showRow(const EventRow& row);

    /// The style that the style box names.
    [[nodiscard]] StyleDef GetCurrentStyle() const;

    /// For its text, caret and selection.
    [[nodiscard]] QLineEdit& txtText() const;

    /// Sets the type of the selected rows, as the type buttons do.
    void setEventType(EventType type);

    /// Adds a name to those that the name box offers.
    void offerName(const QString& name);

    /// Steps a margin field by so many pixels; commits nothing.
    void stepMargin(Field field, int step);

    /// The field used last.
    [[nodiscard]] Field CurrentField() const;
    void focusField(Field field);
    void RestoreEditFocus();
    void setLock(FieldLock lock);

    /// Follows the settings: the style library, the font, Karaoke Mode, and all that the preview shows.
    void applySettings();

    /// Shows the WAV controls in place of the fields, and sends the focus to `waveform` while that is
    /// visible. Null for both ends WAV timing. The panel owns `frmeWav` from then on; a click on the grid
    /// gives that, or its focus proxy, the keyboard while the waveform is disabled.
    void setWavTiming(QWidget* frmeWav, QWidget* waveform);
    [[nodiscard]] bool WavTimingMode() const;

    /// During WAV timing: switches between the WAV controls and the fields.
    void showWavControls(bool shown);

signals:
    /// The panel was loaded, or what it holds was changed.
    void shownRowChanged();

    /// For the status panel.
    void hintChanged(const QString& hint);

    // Buttons of the panel whose work lies in other folders.
    void overrideRequested();
    void removeOverridesRequested();
    void effectRequested();
    void removeEffectRequested();
    void karaokeResetRequested();

private:
    /// The row that the fields were loaded from or last written to.
    struct Origin {
        int row = 0;
        EventRow event;

        bool operator==(const Origin&) const = default;
    };

    [[nodiscard]] Origin currentOrigin() const;
    void noteEntered(Field field);
    void noteAllEntered();
    /// Shows the current row as stored, but for the fields other than the times that hold typing.
    void reloadKeepingTyped(const EventRow& typed, Hundredths duration);
    /// Of the End and the duration, the one typed or stepped last is what the user gave: the other, which
    /// still shows what was there before, no longer counts as typed.
    void giveEnd(Field field);
    void followScript();
    void startScript();
    void listStyles();
    void Grid1_MouseUp(Column column);
    void btnBrowse_Click();

    Settings& settings_;
    Script& script_;
    EventGrid& grid_;
    EventForm* form_;
    std::unique_ptr<FieldEditors> editors_;
    Origin origin_;
    /// What each field held when it was loaded or entered; nothing while what it holds was refused.
    std::array<std::optional<QString>, FieldCount> entered_;
    QWidget* frmeWav_ = nullptr;
    QWidget* waveform_ = nullptr;
};
