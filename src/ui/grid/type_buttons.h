#pragma once

#include "core/document/event_row.h"

#include <QButtonGroup>
#include <QWidget>

class QLabel;

/// A button for each type of event, one of them down, under that type's name.
class TypeButtons : public QWidget {
    Q_OBJECT

public:
    TypeButtons();

    [[nodiscard]] EventType type() const;

    /// EventType::None leaves the buttons as they are.
    void showType(EventType type);

signals:
    /// The type shown stays until `showType`.
    void clicked(EventType type);

private:
    QButtonGroup buttons_;
    EventType shown_ = EventType::Dialogue;
    QLabel* pnlType_;
};
