#pragma once

#include "core/base/style_def.h"
#include "platform/result.h"

#include <QDialog>

#include <array>
#include <functional>

class AlignmentFields;
class ColourField;
class FontFields;
class NumberBox;
class QLineEdit;
class QRadioButton;

/// The style editor.
class frmEditStyle : public QDialog {
public:
    /// Takes the edited style on OK. The editor shows a refusal and stays open.
    using Store = std::function<Result<void>(const StyleDef&)>;

    frmEditStyle(QWidget* parent, const StyleDef& style, Store store);

    /// For the default style, which keeps its name.
    void lockName();

private:
    void FillEditStyle(const StyleDef& style);
    [[nodiscard]] StyleDef ReadEditStyle() const;
    [[nodiscard]] QWidget* coloursFrame(const StyleDef& style);
    [[nodiscard]] QWidget* borderFrame(const StyleDef& style);
    [[nodiscard]] QWidget* marginsFrame(const StyleDef& style);
    [[nodiscard]] QWidget* alphaFrame(const StyleDef& style);
    void btnOK_Click();

    Store store_;
    QLineEdit* txtName = nullptr;
    FontFields* font_ = nullptr;
    std::array<ColourField*, 4> colours_{};
    AlignmentFields* alignment_ = nullptr;
    QRadioButton* optOpaqueBox = nullptr;
    NumberBox* txtOutWidth = nullptr;
    NumberBox* txtShadWidth = nullptr;
    std::array<NumberBox*, 3> margins_{};
    NumberBox* txtAlpha = nullptr;
};
