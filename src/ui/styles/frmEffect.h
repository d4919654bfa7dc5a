#pragma once

#include "core/styles/effects.h"

#include <QDialog>

class NumberBox;
class QFormLayout;
class QListWidget;

/// Asks for a transition effect and its values.
class frmEffect : public QDialog {
public:
    /// Starts from an Effect cell.
    frmEffect(QWidget* parent, const QString& cell);

    [[nodiscard]] TransitionEffect chosenEffect() const;

private:
    void lstEffect_Click();

    QListWidget* lstEffect;
    NumberBox* txtDelay;
    NumberBox* txtScrollY1;
    NumberBox* txtScrollY2;
    QFormLayout* values_;
};
