#pragma once

#include <QObject>
#include <QScrollArea>

/// Shows its content at full size where the window has room for it, and otherwise in scroll bars, so that a
/// window fits the screen at any scale and all of it can still be reached.
class FittingArea : public QScrollArea {
public:
    FittingArea(const char* name, QWidget* content);

    [[nodiscard]] QSize sizeHint() const override { return widget()->sizeHint(); }
};

/// Keeps every dialog of the program within the screen's available geometry. A dialog whose layout needs more
/// room shows its content in a `FittingArea`, with its button rows below it, always in sight.
class ScreenFit : public QObject {
public:
    ScreenFit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
