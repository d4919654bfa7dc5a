#pragma once

#include "core/document/event_row.h"

#include <QWidget>

class EventGrid;
class QLineEdit;
class Script;
struct Settings;

/// The editors of the edit panel.
enum class Field { Start, End, Dur, Style, Name, MarginL, MarginR, MarginV, Text };

/// Shows the current row field by field. Typing changes only the panel, until it is committed.
/// It reloads by itself when another row becomes current, when the script is replaced, and when something
/// other than its own commit changes the current row (its mark aside), so it never commits a stale row.
class EditPanel : public QWidget {
    Q_OBJECT

public:
    EditPanel(Settings& settings, Script& script, EventGrid& grid);

    /// Shows the current row, dropping what was typed.
    void LoadEditFields();

    /// Commits the panel into the current row; nothing on the new-event row. It joins the caller's
    /// ScriptEdit when one is open, and is otherwise an undo step without a description.
    void EnterGridDetails();

    /// EnterGridDetails as an undo step of this description; on the new-event row it appends the event.
    void commit(const QString& description);

    /// These commit with EnterGridDetails, then move.
    void GotoNextRow();
    void GotoPrevRow();

    /// The row as a commit would write it.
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

    /// The field used last.
    [[nodiscard]] Field CurrentField() const;
    void focusField(Field field);
    void RestoreEditFocus();

    /// Follows the settings: the style library, the font, Karaoke Mode, and all that the preview shows.
    void applySettings();

    /// Shows the WAV controls in place of the fields, and sends the focus to `waveform` while that is
    /// visible. Null for both ends WAV timing.
    void setWavTiming(QWidget* frmeWav, QWidget* waveform);
    [[nodiscard]] bool WavTimingMode() const;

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
    Settings& settings_;
    Script& script_;
    EventGrid& grid_;
};
