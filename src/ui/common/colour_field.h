#pragma once

#include "core/base/colour.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

/// One colour: a button for the colour dialog, a sample and the colour's text. The sample is what counts; a
/// typed text takes effect through the button.
class ColourField : public QWidget {
public:
    struct Names {
        const char* button;
        const char* sample;
        const char* box;
    };

    ColourField(Names names, const QString& caption, Colour colour);

    [[nodiscard]] Colour colour() const { return colour_; }
    void showColour(Colour colour);

    [[nodiscard]] QPushButton* button() const { return button_; }

    /// Keeps the user from typing into the text.
    void lockText();

private:
    void choose();

    Colour colour_ = Black;
    QPushButton* button_;
    QLabel* sample_;
    QLineEdit* box_;
};
