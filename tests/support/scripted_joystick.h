#pragma once

#include "platform/joystick.h"

/// A joystick that a test works by emitting its signals: `emit joystick.ButtonDown(0)`.
class ScriptedJoystick final : public Joystick {
public:
    ScriptedJoystick() { blockSignals(true); }
    void setEnabled(bool enabled) override { blockSignals(!enabled); }
};
