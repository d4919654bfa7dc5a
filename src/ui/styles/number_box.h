#pragma once

#include "core/base/numbers.h"

#include <QFocusEvent>
#include <QLineEdit>

/// A narrow box for a number. Any text may be typed; one that begins with no number reads as 0.
class NumberBox : public QLineEdit {
public:
    explicit NumberBox(const QString& text) : QLineEdit(text)
    {
        setFixedWidth(fontMetrics().horizontalAdvance("00000000"));
    }
    explicit NumberBox(int value) : NumberBox(QString::number(value)) {}

    [[nodiscard]] double number() const { return LeadingNumber(text()); }
    [[nodiscard]] int integer() const { return LeadingInteger(text()); }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        // Later, since the click that brings the focus goes on to place the caret.
        if (event->reason() == Qt::MouseFocusReason)
            QMetaObject::invokeMethod(this, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
};
