#include "core/audio/level_monitor.h"

#include "support/fake_sound.h"
#include "support/scripts.h"
#include "support/stepped_clock.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace {

class LevelMonitorTest : public testing::Test {
protected:
    FakeSound sound;
    SteppedClock clock;
    Settings settings = TestSettings();
    std::unique_ptr<LevelMonitor> monitor = std::make_unique<LevelMonitor>(sound, clock, settings);
    QSignalSpy triggered{monitor.get(), &LevelMonitor::triggered};
};

TEST_F(LevelMonitorTest, TriggersOnceAtTheLevelAndNotInTheFirstTwoSeconds)
{
    settings.AudioTriggerLevel = 5000;
    ASSERT_TRUE(monitor->waitForTrigger());
    clock.advance(2s);
    sound.hear(30000);
    clock.advance(24h);
    sound.hear(4999);
    EXPECT_EQ(triggered.size(), 0);
    sound.hear(-5000);
    EXPECT_EQ(triggered.size(), 1);
    sound.hear(30000);
    EXPECT_EQ(triggered.size(), 1);
}

TEST_F(LevelMonitorTest, MayBeDestroyedByWhoeverWaitsForTheTrigger)
{
    QObject::connect(monitor.get(), &LevelMonitor::triggered, [&] { monitor.reset(); });
    ASSERT_TRUE(monitor->waitForTrigger());
    clock.advance(3s);
    sound.hear(1);
    EXPECT_FALSE(sound.listening());
}

} // namespace
