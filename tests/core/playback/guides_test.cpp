#include "core/playback/guides.h"
#include "core/playback/readout_table.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(HelpLine, FitsTheFrameWholeOnAsManyLinesAsItNeeds)
{
    QStringList helps = {"L,R,B,A=Mrgns C=Clcks E=EvntClck S=Speed O=Offst V=prView G=Grid N=sNap P=unPause",
                         "Up/Down cursor keys. Use Ctrl key for bigger movement. Press B when done"};
    for (const ReadoutEntry& entry : ReadoutTable)
        helps << entry.help;

    // The play frames of small screens at twice the size, and of a common one.
    for (const int width : {320, 400, 512, 1024}) {
        for (const QString& help : helps) {
            const QString text = "30,151    " + help;
            const HelpLines fitted = FitHelp(text, width);
            const QFontMetrics metrics(fitted.font);
            for (const QString& line : fitted.lines)
                EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
            EXPECT_EQ(fitted.lines.join(' ').simplified(), text.simplified());
            EXPECT_TRUE(width < 1024 || fitted.lines.size() == 1) << help.toStdString();
        }
    }
}

TEST(HelpLine, PutsAWordWiderThanTheFrameOnALineOfItsOwn)
{
    const HelpLines fitted = FitHelp("1,1 Left/Right", 10);
    EXPECT_EQ(fitted.lines, QStringList({"1,1", "Left/Right"}));
}
