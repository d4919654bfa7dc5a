#pragma once

#include <QLineEdit>

struct Settings;
struct TextAndCaret;

/// txtText, with its quick gestures: Ctrl-click for a line break, Alt-click to merge or split karaoke
/// syllables, and plus and minus inside a karaoke code. Its selection outlasts the focus.
class TextBox : public QLineEdit {
public:
    explicit TextBox(const Settings& settings);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] int caret() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
    void showEdited(const TextAndCaret& edited);

    const Settings& settings_;
};
