#pragma once

#include "core/document/overlap_table.h"
#include "core/document/script_contents.h"
#include "core/document/undo_history.h"
#include "platform/file_stamp.h"

#include <QObject>

#include <functional>

/// Gives a style cell the new name when it names the old one.
using StyleRename = std::function<void(QString& style)>;

/// The open script, with its selection, its undo steps and its overlap counts.
/// Rows count from 0. Row EventCount() is the new-event row: it reads as blank, and setting it appends an
/// event. Rows change only through a ScriptEdit.
class Script : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] const ScriptContents& contents() const { return contents_; }
    [[nodiscard]] const ScriptHeader& header() const { return contents_.header; }
    [[nodiscard]] const std::vector<StyleDef>& ScriptStyles() const { return contents_.ScriptStyles; }
    [[nodiscard]] const std::vector<EventRow>& events() const { return contents_.events; }
    [[nodiscard]] int EventCount() const { return static_cast<int>(events().size()); }
    [[nodiscard]] RowRange allEvents() const { return {0, EventCount() - 1}; }

    /// Blank for a row after the last event.
    [[nodiscard]] const EventRow& row(int row) const;

    /// Has an entry for each event. Up to date whenever no edit is open.
    [[nodiscard]] const OverlapTable& overlaps() const { return overlaps_; }

    /// Takes another script's place: unchanged, with its first row current and nothing to undo.
    void replace(ScriptContents contents, const QString& path = {});

    /// These mark the script changed when the new value differs. The styles are kept sorted. The clock speed
    /// stays: it changes only in an edit, so that undoing the edit gives back the speed with the times.
    void setHeader(ScriptHeader header);
    void setScriptStyles(std::vector<StyleDef> styles);

    /// For what the program notes by itself, such as the WAV last used: saved, but not worth a question.
    void noteWavs(std::vector<WavEntry> wavList, std::optional<int> currentWav);
    void noteUpdaters(const QString& groups);

    /// Empty while the script is untitled.
    [[nodiscard]] const QString& ScriptPath() const { return path_; }
    [[nodiscard]] bool ScriptChanged() const { return changed_; }
    void markChanged() { changed_ = true; }
    void markSaved(const QString& path);

    /// The script's file as it was when the script was last read from it or written to it. Forgotten when
    /// the script takes another path.
    [[nodiscard]] const std::optional<FileStamp>& fileStamp() const { return fileStamp_; }
    void noteFileStamp(std::optional<FileStamp> stamp) { fileStamp_ = stamp; }

    /// One or more events, or the new-event row alone. Its first row is the current row.
    [[nodiscard]] RowRange selection() const { return selection_; }
    [[nodiscard]] RowRange selectedEvents() const;
    [[nodiscard]] int CurrentRow() const { return selection_.first; }
    [[nodiscard]] bool onNewEventRow() const { return CurrentRow() >= EventCount(); }

    /// Takes the ends in either order, and brings them within the script.
    void select(RowRange rows);
    void setCurrentRow(int row) { select(RowRange::only(row)); }

    /// Off at first. Switching it off forgets the steps.
    void setUndoEnabled(bool enabled);
    [[nodiscard]] const UndoHistory& history() const { return history_; }

    /// These do nothing when there is no such step.
    void undo();
    void redo();

    /// Rows that name the style as `names` tells, those that the undo steps keep, and those that follow
    /// styleRenamed, name the new one. Leaves no undo step, so that no step can bring the old name back.
    void renameStyle(const std::function<bool(QStringView style)>& names, const QString& newName);

signals:
    /// Another script was loaded or started. Comes in place of the signals below.
    void replaced();

    /// Once for each edit, undo or redo that changed rows; the selection is already the new one.
    void rowsChanged();

    /// While an edit is open this waits for its end, and then follows rowsChanged.
    void selectionChanged();

    void stylesChanged();

    /// After renameStyle, for the rows kept outside the script, such as those waiting to be pasted.
    void styleRenamed(const StyleRename& rename);

    void pathChanged();
    void historyChanged();

private:
    friend class ScriptEdit;

    void beginEdit(const QString& description);
    void endEdit(bool undoable);
    void splice(Splice change);
    void insertCopies(int row, std::span<const EventRow> events);
    void record(Splice change);
    void changeCells(int row, EventRow event);
    void reorder(Reordering reordering);
    void changeClockSpeed(double speed);
    void exchange(UndoRecord& record);
    void exchange(Splice& change);
    void exchange(CellChanges& changes);
    void exchange(Reordering& reordering);
    void exchange(ClockSpeedChange& change);
    /// Brings the overlap counts up to date for a few rows, and leaves many to one recount.
    void follow(int row, int removed, std::span<const EventRow> added);
    /// A replay that changes many rows has the counts made once, at its end.
    void leaveManyRowsToRecount(const UndoStep& step);
    void announceRows(RowRange selectionBefore);
    [[nodiscard]] RowRange withinScript(RowRange rows) const;

    ScriptContents contents_;
    QString path_;
    std::optional<FileStamp> fileStamp_;
    bool changed_ = false;
    RowRange selection_ = RowRange::only(0);

    OverlapTable overlaps_;
    qsizetype rowsTouched_ = 0; ///< Since the view was last told.

    bool undoEnabled_ = false;
    UndoHistory history_;
    UndoStep openStep_;
    int openEdits_ = 0;
};
