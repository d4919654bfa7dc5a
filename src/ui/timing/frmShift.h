#pragma once

#include "core/timing/shift.h"
#include "ui/common/option_group.h"

#include <QDialog>

class FixedField;

/// Shift Times: moves the selected rows, or all from the current one, forwards or backwards.
class frmShift : public QDialog {
public:
    frmShift(QWidget* parent, Script& script);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Rows { FromCurrent, Selected };
    enum class Direction { Forwards, Backwards };

    [[nodiscard]] Shift chosenShift() const;
    void btnOK_Click();

    Script& script_;
    FixedField* mskShift_;
    OptionGroup<Direction>* direction_;
    OptionGroup<Rows>* rows_;
    OptionGroup<ShiftedEnds>* ends_;
};
