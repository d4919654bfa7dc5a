#pragma once

#include "core/document/event_row.h"

#include <QComboBox>
#include <QHash>

#include <span>

/// cmbName: free text, with the names used so far in its list.
class NameBox : public QComboBox {
public:
    NameBox();

    void showName(const QString& name);

    /// Adds the name unless the list holds it, blanks around it aside.
    void offer(const QString& name);

    void offerOnly(std::span<const EventRow> events);

private:
    /// Gives the name the next place in the list, if it needs one.
    bool admit(const QString& name);

    QHash<QString, int> places_;
};
