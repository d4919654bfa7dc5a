#pragma once

#include "core/base/style_def.h"

#include <QComboBox>

#include <span>

/// cmbStyle: the styles of the library, then those of the script. A name that is not among them shows as the
/// default style, but is kept until the user chooses one.
class StyleBox : public QComboBox {
public:
    StyleBox();

    void setStyles(std::span<const StyleDef> library, std::span<const StyleDef> scriptStyles);

    void showStyle(const QString& name);
    [[nodiscard]] QString styleName() const { return unlisted_.isEmpty() ? currentText() : unlisted_; }

    /// Takes the entry that is shown as the user's choice.
    void confirm() { unlisted_.clear(); }

private:
    QString unlisted_;
};
