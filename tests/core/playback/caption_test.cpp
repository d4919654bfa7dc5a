#include "core/playback/caption.h"

#include <gtest/gtest.h>

TEST(Caption, ShowsOnlyTheWholeCharactersThatFit)
{
    const QFont font = CaptionFont("Courier New", 12, true);
    const QFontMetrics metrics(font);
    const int letter = metrics.horizontalAdvance(u'W');
    const QString accented = QString("e") + QChar(0x0301);
    struct Case {
        QString text;
        int width;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"WWWW", 4 * letter, "WWWW"},
        {"WWWW", 4 * letter - 1, "WWW"},
        {"WWWW", 3 * letter + 1, "WWW"},
        {"WWWW", letter - 1, ""},
        {"WWWW", -5, ""},
        {"W" + accented + accented, metrics.horizontalAdvance("W" + accented) + 1, "W" + accented},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittingText(c.text, metrics, c.width), c.shown)
            << c.text.toStdString() << " in " << c.width;

    Caption caption(font, Qt::black, 3 * letter + letter / 2);
    EXPECT_EQ(caption.show("WWWWWW", Qt::white).width(), 3 * letter);
    EXPECT_EQ(caption.show("WWWWWW", Qt::white, 2 * letter).width(), 2 * letter);
    EXPECT_EQ(caption.show("WWWWWW", Qt::white).width(), 3 * letter);
}
