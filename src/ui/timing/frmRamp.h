#pragma once

#include "core/document/scope.h"
#include "ui/common/option_group.h"

#include <QDialog>

#include <optional>

class QLineEdit;

/// Ramp Time: works out the speed that moves the last End by a number of seconds.
class frmRamp : public QDialog {
public:
    /// Starts with the ramp time that `speed` has.
    frmRamp(QWidget* parent, const Script& script, double speed);

    [[nodiscard]] Scope scope() const { return scope_->value(); }

    /// After OK; nothing when no speed gives the ramp time.
    [[nodiscard]] std::optional<double> proposedSpeed() const { return proposedSpeed_; }

private:
    void btnOK_Click();

    const Script& script_;
    QLineEdit* txtRamp_;
    OptionGroup<Scope>* scope_;
    std::optional<double> proposedSpeed_;
};
