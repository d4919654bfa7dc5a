#include "platform/key_repeats.h"
#include "platform/keys.h"
#include "support/stepped_clock.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class KeyRepeatsTest : public testing::Test {
protected:
    bool press(Qt::Key key, quint64 moment, bool marked = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, {}, marked);
        event.setTimestamp(moment);
        return repeats.isRepeat(event);
    }

    void release(Qt::Key key, quint64 moment, bool marked = false)
    {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, {}, marked);
        event.setTimestamp(moment);
        repeats.release(event, VirtualKeyOf(event));
    }

    /// As "32 after 20", once they are passed on.
    [[nodiscard]] QStringList passedOn(int count)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return released.count() >= count; }));
        QStringList releases;
        for (const QList<QVariant>& signal : released)
            releases += QString("%1 after %2")
                            .arg(signal[0].toInt())
                            .arg(signal[1].value<std::chrono::milliseconds>().count());
        return releases;
    }

    SteppedClock clock;
    KeyRepeats repeats{clock};
    QSignalSpy released{&repeats, &KeyRepeats::released};
};

} // namespace

TEST_F(KeyRepeatsTest, ARepeatIsToldByItsMarkOrByAReleaseOfTheSameMoment)
{
    EXPECT_FALSE(press(Qt::Key_Space, 100));
    release(Qt::Key_Space, 760);
    EXPECT_TRUE(press(Qt::Key_Space, 760));
    release(Qt::Key_Space, 800, true);
    EXPECT_TRUE(press(Qt::Key_Space, 800, true));
    release(Qt::Key_Space, 840);
    clock.advance(std::chrono::milliseconds(20));
    EXPECT_EQ(passedOn(1), QStringList{"32 after 20"});
}

TEST_F(KeyRepeatsTest, AReleaseIsPassedOnBeforeAnyLaterPressThatDoesNotRepeatIt)
{
    release(Qt::Key_Return, 100);
    EXPECT_FALSE(press(Qt::Key_M, 100));
    EXPECT_EQ(released.count(), 1);
    release(Qt::Key_Space, 200);
    EXPECT_FALSE(press(Qt::Key_Space, 201));
    release(Qt::Key_Space, 0);
    EXPECT_FALSE(press(Qt::Key_Space, 0));
    EXPECT_EQ(passedOn(3), (QStringList{"13 after 0", "32 after 0", "32 after 0"}));
}
