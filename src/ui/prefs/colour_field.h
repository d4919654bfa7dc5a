#pragma once

#include "core/base/colour.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

/// A colour as text and as a sample, with the button that changes it.
class ColourField : public QWidget {
public:
    struct Names {
        const char* button;
        const char* text;
        const char* sample;
    };

    ColourField(const Names& names, const QString& caption, Colour colour);

    [[nodiscard]] QPushButton* button() const { return button_; }
    [[nodiscard]] Colour colour() const { return colour_; }
    void setColour(Colour colour);

private:
    QPushButton* button_;
    QLineEdit* text_;
    QLabel* sample_;
    Colour colour_ = Black;
};
