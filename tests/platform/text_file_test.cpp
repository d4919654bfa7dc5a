#include "platform/text_file.h"

#include "support/printers.h"

#include <QStringEncoder>
#include <gmock/gmock.h>

TEST(TextFile, EveryByteOfWindows1252Survives)
{
    QByteArray bytes;
    for (int byte = 0; byte <= 255; ++byte)
        bytes.append(static_cast<char>(byte));
    const TextFile file = DecodeText(bytes);
    EXPECT_EQ(file.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(file.text[0x93], u'“');
    EXPECT_EQ(EncodeText(file.text, file.encoding), bytes);
}

TEST(TextFile, FallsBackToUtf8WhereTheTextWouldNotComeBack)
{
    // The last would be read as UTF-16 from its bytes in Windows-1252.
    for (const QString text : {"Привет", "Ã©", "ÿþab"})
        EXPECT_EQ(DecodeText(EncodeText(text, TextEncoding::Windows1252)).text, text);
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF[é]").text, "[é]");
}

TEST(TextFile, UnicodeOfEitherByteOrderIsKnownByItsMarkAndWrittenBackTheSame)
{
    const QString text = QString("[Script Info]\r\nTitle: Café ☃ 𝄞 ") + QChar(0xD800) + "\r\n";
    const std::pair<TextEncoding, QStringConverter::Encoding> orders[] = {
        {TextEncoding::Utf16LE, QStringConverter::Utf16LE},
        {TextEncoding::Utf16BE, QStringConverter::Utf16BE}};
    for (const auto& [encoding, order] : orders) {
        const QByteArray bytes = QStringEncoder(order, QStringConverter::Flag::WriteBom).encode(text);
        const TextFile file = DecodeText(bytes);
        EXPECT_EQ(file.encoding, encoding);
        EXPECT_EQ(file.text, text);
        EXPECT_EQ(EncodeText(file.text, file.encoding), bytes);
        EXPECT_FALSE(file.strayByte);

        const TextFile odd = DecodeText(bytes + 'x');
        EXPECT_EQ(odd.encoding, encoding);
        EXPECT_EQ(odd.text, text);
        EXPECT_TRUE(odd.strayByte);
    }
}

TEST(TextFile, ALineWithANulCharacterCannotBeUsed)
{
    const TextLines read = UsableLines(QStringView(u"a\r\nb\0c\n\0\r\nd", 11));
    EXPECT_THAT(read.lines, testing::ElementsAre(u"a", u"d"));
    EXPECT_EQ(read.unusable, 2);
    EXPECT_EQ(UsableLines(u"a\nb").unusable, 0);
}

TEST(TextFile, EveryLineEndEndsALine)
{
    EXPECT_THAT(SplitLines(u"a\n\nb"), testing::ElementsAre(u"a", u"", u"b"));
    EXPECT_THAT(SplitLines(u"a\r\nb\nc\rd\r\n"), testing::ElementsAre(u"a", u"b", u"c", u"d"));
    EXPECT_THAT(SplitLines(u"\n\r\r\n\r"), testing::ElementsAre(u"", u"", u"", u""));
    EXPECT_THAT(SplitLines(u"a\r\r\nb"), testing::ElementsAre(u"a", u"", u"b"));
}
