#pragma once

#include "core/base/style_def.h"

#include <QDialog>

class AlignmentFields;
class ColourField;
class FontFields;

/// Asks for the font, colour and alignment that a text is to have in place of its style's.
class frmOverride : public QDialog {
public:
    frmOverride(QWidget* parent, const StyleDef& preset);

    /// The preset with what the user changed. A size that is no number above 0 counts as unchanged.
    [[nodiscard]] StyleDef wantedStyle() const;

private:
    StyleDef preset_;
    FontFields* font_;
    ColourField* colour_;
    AlignmentFields* alignment_;
};
