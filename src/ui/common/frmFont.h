#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;

struct DialogFont {
    QString Fontname;
    int FontSize = 0; ///< Points.
    bool FontBold = false;
    bool FontItalic = false;
    int FontCharSet = 0;

    bool operator==(const DialogFont&) const = default;
};

/// The font dialog. Unlike Qt's, it knows character sets, and keeps the name of a font that another face
/// stands in for on this machine.
class frmFont : public QDialog {
public:
    frmFont(QWidget* parent, const DialogFont& font);

    [[nodiscard]] DialogFont chosenFont() const;

private:
    void arrange();
    void offer(const DialogFont& font);
    void showSample();

    QListWidget* lstFont;
    QSpinBox* spnSize;
    QCheckBox* chkBold;
    QCheckBox* chkItalic;
    QComboBox* cmbCharSet;
    QLabel* lblSample;
};
