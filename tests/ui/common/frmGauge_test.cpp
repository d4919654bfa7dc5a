#include "ui/common/frmGauge.h"

#include "support/dialog_driver.h"
#include "support/stepped_clock.h"

#include <QProgressBar>
#include <QTest>

using namespace std::chrono_literals;

TEST(Gauge, AppearsOnlyForLongWorkAndIsNotPaintedForEveryStep)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto ownedClock = std::make_unique<SteppedClock>();
    SteppedClock& clock = *ownedClock;
    frmGauge gauge(&window, std::move(ownedClock));
    const auto& bar = Find<QProgressBar>(gauge, "Gauge1");

    gauge.begin("Saving...", 8'000'000'000);
    gauge.reached(1);
    EXPECT_FALSE(gauge.isVisible());

    clock.advance(1s);
    gauge.reached(2'000'000'000);
    EXPECT_TRUE(gauge.isVisible());
    clock.advance(30ms);
    gauge.reached(4'000'000'000);
    EXPECT_EQ(bar.text(), "25%");

    clock.advance(10ms);
    gauge.reached(9'000'000'000);
    EXPECT_EQ(bar.text(), "100%");
}
