#include "platform/text_file.h"

#include "support/printers.h"

#include <gmock/gmock.h>

TEST(TextFile, EveryByteOfWindows1252Survives)
{
    QByteArray bytes;
    for (int byte = 255; byte >= 0; --byte)
        bytes.append(static_cast<char>(byte));
    const TextFile file = DecodeText(bytes);
    EXPECT_EQ(file.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(file.text[255 - 0x93], u'“');
    EXPECT_EQ(EncodeText(file.text, file.encoding), bytes);
}

TEST(TextFile, FallsBackToUtf8WhereTheTextWouldNotComeBack)
{
    for (const QString text : {"Привет", "Ã©"})
        EXPECT_EQ(DecodeText(EncodeText(text, TextEncoding::Windows1252)).text, text);
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF[é]").text, "[é]");
}

TEST(TextFile, EveryLineEndEndsALine)
{
    EXPECT_THAT(SplitLines(u"a\n\nb"), testing::ElementsAre(u"a", u"", u"b"));
    EXPECT_THAT(SplitLines(u"a\r\nb\nc\rd\r\n"), testing::ElementsAre(u"a", u"b", u"c", u"d"));
    EXPECT_THAT(SplitLines(u"\n\r\r\n\r"), testing::ElementsAre(u"", u"", u"", u""));
    EXPECT_THAT(SplitLines(u"a\r\r\nb"), testing::ElementsAre(u"a", u"", u"b"));
}
