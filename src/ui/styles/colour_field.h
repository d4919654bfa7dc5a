#pragma once

#include "core/base/colour.h"

#include <QWidget>

class QLabel;
class QLineEdit;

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

    /// Keeps the user from typing into the text.
    void lockText();

private:
    void choose();
    void showColour(Colour colour);

    Colour colour_ = Black;
    QLabel* sample_;
    QLineEdit* box_;
};
