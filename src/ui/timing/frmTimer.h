#pragma once

#include "core/document/scope.h"

#include <QDialog>

class FixedField;
class QPushButton;

/// Timer Speed: sets how fast the playback clock runs, or folds that speed into the times.
class frmTimer : public QDialog {
public:
    /// What exec() returns once the speed has been folded into the times.
    static constexpr int Applied = Accepted + 1;

    frmTimer(QWidget* parent, Script& script);

private:
    [[nodiscard]] double typedSpeed() const;
    void showSpeed(double speed);
    void apply(Scope scope);
    void btnOK_Click();
    void btnRamp_Click();

    Script& script_;
    int wholePlaces_;
    FixedField* mskClockSpeed_;
    QPushButton* btnApplyToScript_;
    QPushButton* btnApplyToSelected_;
};
