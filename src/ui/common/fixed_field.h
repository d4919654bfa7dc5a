#pragma once

#include <QLineEdit>

inline constexpr QLatin1StringView TimePattern("#:##:##.##");
inline constexpr QLatin1StringView DurationPattern("##:##.##");

/// A box whose text keeps one form: each "#" of the pattern is a digit, and the rest stands still. A digit
/// overwrites the next place and Backspace zeroes the one before; nothing else that the user does can break
/// the form. It starts as zeros. setText shows any text, and the first edit brings that into the form. A text
/// that shows a sign or more digits before the pattern, such as a time of ten hours or more, keeps them: they
/// are part of its form.
class FixedField : public QLineEdit {
    Q_OBJECT

public:
    explicit FixedField(const QString& pattern, QWidget* parent = nullptr);

    /// Makes the box wide enough for this text as well as for the pattern, and lets a pasted text lead with a
    /// sign or more digits as far as this one does.
    void allowWidest(const QString& widest);

    /// As `allowWidest` for the latest time that a script can hold: for a box that shows a row's time.
    void allowScriptTimes();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The plus or the minus key was pressed: one up or down, or ten with Ctrl.
    void stepRequested(int step);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] int caret() const;
    [[nodiscard]] QString form() const;
    void type(QStringView characters);
    void zeroPrevious();
    void pasteWhole();
    void overwrite(int place, QChar digit, int newCaret);
    void edit(const QString& newText, int newCaret);

    QString pattern_;
    QString widest_;
};
