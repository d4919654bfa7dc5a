#include "platform/joystick.h"

#include "support/printers.h"
#include "support/virtual_joystick.h"

#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class JoystickTest : public testing::Test {
protected:
    JoystickTest()
    {
        const QStringList ways = {"left", "right", "up", "down"};
        QObject::connect(joystick.get(), &Joystick::ButtonDown,
                         [this](int b) { heard += QString("+%1").arg(b); });
        QObject::connect(joystick.get(), &Joystick::ButtonUp,
                         [this](int b) { heard += QString("-%1").arg(b); });
        QObject::connect(joystick.get(), &Joystick::Move,
                         [=, this](StickDirection way) { heard += "+" + ways[static_cast<int>(way)]; });
        QObject::connect(joystick.get(), &Joystick::MoveEnded,
                         [=, this](StickDirection way) { heard += "-" + ways[static_cast<int>(way)]; });
        joystick->setEnabled(true);
    }

    QStringList hear(int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard.size() >= count; }));
        return std::exchange(heard, {});
    }

    QStringList heard;
    std::unique_ptr<Joystick> joystick = SystemJoystick();
};

} // namespace

TEST_F(JoystickTest, ReportsEvenTheBriefestPressWithItsRelease)
{
    VirtualJoystick pad;
    pad.setButton(2, true);
    pad.setButton(2, false);
    pad.setHat(SDL_HAT_LEFTUP);
    pad.setHat(SDL_HAT_CENTERED);
    EXPECT_THAT(hear(6), ElementsAre("+2", "-2", "+left", "+up", "-left", "-up"));
}

TEST_F(JoystickTest, MovesOnceOnLeavingTheDeadZoneAndNeverForJitter)
{
    VirtualJoystick pad;
    for (const Sint16 x : {900, -4000, 15000, 17000, 16000, 17000, 32767, -32768, 0})
        pad.setStick(x, 300);
    pad.setStick(0, 30000);
    EXPECT_THAT(hear(5), ElementsAre("+right", "-right", "+left", "-left", "+down"));
}

TEST_F(JoystickTest, LetsGoOfWhatAnUnpluggedDeviceHeld)
{
    {
        VirtualJoystick pad;
        pad.setButton(0, true);
        pad.setStick(-30000, 0);
        hear(2);
    }
    EXPECT_THAT(hear(2), testing::UnorderedElementsAre("-0", "-left"));
}

TEST_F(JoystickTest, FallsSilentAtOnceWhenAListenerSwitchesItOff)
{
    VirtualJoystick pad;
    QObject::connect(joystick.get(), &Joystick::Move, [&] { joystick->setEnabled(false); });
    pad.setHat(SDL_HAT_RIGHTDOWN);
    pad.setButton(1, true);
    EXPECT_THAT(hear(1), ElementsAre("+right"));
}
