#pragma once

#include <QWidget>

/// Two arrows that repeat while they are held. They never take the keyboard.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    /// The arrow that points up or right, named btnUp.
    void SpinUp();

    /// The arrow that points down or left, named btnDown.
    void SpinDown();
};
