#include "core/playback/caption.h"

#include <gtest/gtest.h>

namespace {

/// The text up to its last whole character that fits in the width.
QString FittingText(const QString& text, const QFont& font, int width)
{
    return text.left(MeasuredText(text, font).fittingLength(width));
}

} // namespace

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
        EXPECT_EQ(FittingText(c.text, font, c.width), c.shown) << c.text.toStdString() << " in " << c.width;

    Caption caption(font, Qt::black, 3 * letter + letter / 2);
    EXPECT_EQ(caption.show("WWWWWW", Qt::white).width(), 3 * letter);
    EXPECT_EQ(caption.show("WWWWWW", Qt::white, 2 * letter).width(), 2 * letter);
    EXPECT_EQ(caption.show("WWWWWW", Qt::white).width(), 3 * letter);
}

TEST(Caption, ShownAgainInAnyWidthItShowsWhatItWouldShowAtFirst)
{
    // What a caption kept of one text or width must not show through in another.
    const QFont font = CaptionFont("Arial", 14, true);
    const QFontMetrics metrics(font);
    const QString texts[] = {
        QString::fromUtf16(u"|\U0001F44B\U0001F3FD\U0001F44B\U0001F3FD\U0001F1EB\U0001F1F7 ok"),
        QString::fromUtf16(u"*0:00:01.00 \u05E9\u05DE\u05E9 e\u0301\u0301 WW"),
        "|WWWWWW",
    };
    Caption caption(font, Qt::black, 640);
    for (const int step : {3, -5}) {
        for (const QString& text : texts) {
            const int whole = metrics.horizontalAdvance(text);
            for (int width = step > 0 ? 0 : whole + 2; width >= 0 && width <= whole + 2; width += step) {
                const QString fits = FittingText(text, font, width);
                EXPECT_EQ(caption.show(text, Qt::white, width).width(),
                          std::max(metrics.horizontalAdvance(fits), 1))
                    << text.toStdString() << " in " << width;
            }
        }
    }
}

TEST(Caption, WhatBeginsATextStaysOnTheLeftOfARightToLeftText)
{
    const QFont font = CaptionFont("Courier New", 14, true);
    const QString hebrew = QString::fromUtf16(u"\u05E9\u05DE\u05E9");
    for (const QString& start : {QString("|"), QString("*0:00:02.00 ")}) {
        Caption alone(font, Qt::black, 640);
        Caption followed(font, Qt::black, 640);
        const QImage& first = alone.show(start, Qt::white);
        const QImage& whole = followed.show(start + hebrew, Qt::white);
        ASSERT_GT(whole.width(), first.width());
        EXPECT_EQ(whole.copy(first.rect()), first) << start.toStdString();
    }
}

TEST(Caption, ACutKeepsALetterWithItsAccents)
{
    const QString accents = QString::fromUtf16(u"\u0301\u0301");
    const std::pair<QString, QString> cases[] = {
        {QString(199, u'i') + "e" + accents + "Z", QString(199, u'i')},
        {QString(197, u'i') + "e" + accents + "Z", QString(197, u'i') + "e" + accents},
        {QString(200, u'i') + "e", QString(200, u'i')},
        {"short", "short"},
    };
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(LeftCharacters(text, 200), kept) << text.size();
}

TEST(Caption, ACutShowsWhatItsCharactersShowDrawnAlone)
{
    // A cut of a text that reads left to right is taken from the whole as laid out once.
    const QFont font = CaptionFont("Arial", 14, true);
    const QFontMetrics metrics(font);
    const QString texts[] = {
        QString::fromUtf16(u"|\U0001F44B\U0001F3FD\U0001F44B\U0001F3FD\U0001F1EB\U0001F1F7 ok \U0001F44B"),
        QString::fromUtf16(u"*0:00:01.00 e\u0301\u0301 Wave WAVE gjy office fluffy"),
        QString::fromUtf16(u"|\u05E9\u05DE\u05E9 and \u0645\u0631\u062D\u0628\u0627 WW"),
        QString::fromUtf16(u"|one\u2028two\u2029three\tfour\nfive"),
    };
    for (const QString& text : texts) {
        Caption cut(font, Qt::black, 640);
        const int whole = metrics.horizontalAdvance(text);
        for (int width = whole + 2; width >= 0; width -= 1) {
            Caption alone(font, Qt::black, 640);
            const QString fits = FittingText(text, font, width);
            EXPECT_EQ(cut.show(text, Qt::white, width), alone.show(fits, Qt::white))
                << text.toStdString() << " in " << width;
        }
    }
}
