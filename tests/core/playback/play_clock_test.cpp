#include "core/playback/pacer.h"
#include "core/playback/play_clock.h"
#include "support/stepped_clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(PlayClock, RoundsRealTimeHalfUpAndScaledTimeHalfToEven)
{
    struct Case {
        double speed;
        Hundredths offset;
        std::chrono::milliseconds elapsed;
        Hundredths expected;
    };
    for (const Case& c : std::initializer_list<Case>{{100, 0, 4ms, 0},
                                                     {100, 0, 5ms, 1},
                                                     {50, 0, 10ms, 0},
                                                     {50, 0, 30ms, 2},
                                                     {50, 0, 50ms, 2},
                                                     {200, 500, 1s, 1200},
                                                     {0, 0, 1s, 100},
                                                     {-3, 0, 1s, 100},
                                                     {0.0001, 0, 1h, 0},
                                                     {0.00004, 0, 1s, 100}, // saved as 0
                                                     {1e300, 0, 1s, PlayClock::LatestTime}}) {
        SteppedClock machine;
        PlayClock clock(machine, c.speed, c.offset);
        clock.resume();
        machine.advance(c.elapsed);
        EXPECT_EQ(clock.PlayTime(), c.expected) << c.speed << "% after " << c.elapsed.count() << " ms";
    }
}

TEST(PlayClock, StandsStillUntilStartedAndWhilePaused)
{
    SteppedClock machine;
    PlayClock clock(machine, 100, 0);
    machine.advance(1min);
    clock.resume();
    machine.advance(1s);
    clock.pause();
    machine.advance(1min);
    EXPECT_EQ(clock.PlayTime(), 100);
    clock.resume();
    machine.advance(1s);
    EXPECT_EQ(clock.PlayTime(), 200);
}

TEST(Pacer, KeepsTheRefreshRateHoweverLongAPassTakes)
{
    SteppedClock machine;
    Pacer pacer(machine, 60);
    machine.advance(pacer.untilNextPass(false));
    const auto start = machine.now();
    for (int pass = 0; pass < 600; ++pass) {
        machine.advance(std::chrono::milliseconds(pass % 9));
        machine.advance(pacer.untilNextPass(true));
    }
    EXPECT_NEAR((machine.now() - start).count(), 10'000, 1);
}
