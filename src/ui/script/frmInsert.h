#pragma once

#include "core/base/time_text.h"

#include <QDialog>

class FixedField;
class QRadioButton;

/// Asks whether the events of an inserted script keep their times, or when the first of them is to start.
class frmInsert : public QDialog {
public:
    frmInsert(QWidget* parent, Hundredths start, bool retain);

    [[nodiscard]] bool retainsTimes() const;

    /// 0 when the events keep their times.
    [[nodiscard]] Hundredths insertStart() const;

private:
    void stepStart(int step);

    QRadioButton* optRetain;
    FixedField* mskStart;
};
