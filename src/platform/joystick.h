#pragma once

#include <QObject>

#include <memory>

enum class StickDirection { Left, Right, Up, Down };

/// Whatever joysticks and joypads are plugged in, now or later, as one device.
class Joystick : public QObject {
    Q_OBJECT

public:
    /// Off at first. Signals come only while it is on; a listener may switch it off.
    virtual void setEnabled(bool enabled) = 0;

signals:
    /// Buttons count from 0.
    void ButtonDown(int button);
    void ButtonUp(int button);

    /// The stick has left its dead zone, or the direction pad was pressed. A diagonal is two directions.
    void Move(StickDirection direction);
    void MoveEnded(StickDirection direction);
};

[[nodiscard]] std::unique_ptr<Joystick> SystemJoystick();
