#pragma once

#include "core/settings/settings.h"

#include <QDialog>

class ColourField;
class QCheckBox;
class QLineEdit;

/// Sets the font and the colours of one readout of edit-mode playback.
class frmPlayConf : public QDialog {
public:
    frmPlayConf(QWidget* parent, const OverlayItem& item, Colour keyColour);

    /// The readout as the dialog now shows it.
    [[nodiscard]] OverlayItem ReadPlayConf() const;

private:
    void showFont();
    void btnFprevFont_Click();

    OverlayItem item_;
    QLineEdit* txtFont;
    QLineEdit* txtSize;
    QLineEdit* txtFontStyle;
    ColourField* colour_;
    ColourField* backColour_;
    QCheckBox* chkUseSubBackground;
};
