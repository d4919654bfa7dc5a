#pragma once

#include <QAbstractTableModel>

class Script;
struct Settings;

/// The script's rows as the grid shows them: numbered, with their overlap counts and colours, and followed by
/// the new-event row and spare rows. It stores no cell.
class EventTable : public QAbstractTableModel {
public:
    EventTable(const Settings& settings, const Script& script, QObject* parent);

    /// Takes on as many rows as the script now needs.
    void followEventCount();

    /// The new-event row can be marked before it is an event. The mark lasts until the event count changes.
    [[nodiscard]] bool newEventMarked() const { return newEventMarked_; }
    void setNewEventMarked(bool marked) { newEventMarked_ = marked; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    [[nodiscard]] QString flagsText(int row) const;
    [[nodiscard]] QVariant highlight(int row) const;

    const Settings& settings_;
    const Script& script_;
    int eventCount_;
    bool newEventMarked_ = false;
};
