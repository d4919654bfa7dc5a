#pragma once

#include "core/base/style_def.h"
#include "ui/common/frmFont.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;

/// The "Font" frame of the style editor and the override dialog: name, size, style, a sample and "Select...".
class FontFields : public QGroupBox {
public:
    /// How the style box spells its words.
    struct Wording {
        const char* italic;
        Qt::CaseSensitivity reading;
    };

    FontFields(const StyleDef& style, Wording wording);

    /// Sets the style's font name, size, bold, italic and character set.
    void readInto(StyleDef& style) const;

private:
    void btnFontSelect_Click();
    void showFont(const DialogFont& font, const QString& italic, const QString& neither);
    void showSample();
    [[nodiscard]] DialogFont typedFont(Qt::CaseSensitivity reading) const;

    Wording wording_;
    int characterSet_ = 0;
    QLineEdit* txtFontName;
    QLineEdit* txtFontSize;
    QLineEdit* txtFontStyle;
    QLabel* picFontSample;
};
