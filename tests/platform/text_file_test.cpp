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

TEST(TextFile, EachLineIsReadAsUtf8WhereItIsThatAndElseAsWindows1252)
{
    struct Case {
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
        int windows1252Lines;
    };
    const Case cases[] = {
        {"Gr\xC3\xBC\xC3\x9F"
         "e\r\nA \x96 B\r\n",
         "Grüße\r\nA – B\r\n", TextEncoding::Utf8, 1},
        // Each end of a line ends what is read in one encoding, and stays as it was.
        {"\xC3\xA9\r\xE9\n\xC3\n\xA9\r\n\r\n", "é\ré\nÃ\n©\r\n\r\n", TextEncoding::Utf8, 3},
        {"\xEF\xBB\xBF\xEF\xBB\xBF\xE9\r\n\xC3\xA9", "é\r\né", TextEncoding::Utf8, 1},
        {"\xE9\r\n\xEF\xBB\xBF\xC3\xA9", "é\r\n\uFEFFé", TextEncoding::Utf8, 1},
        // Without a letter of UTF-8 it is all Windows-1252, which is then written back.
        {"[a]\r\nCaf\xE9\r\n\x80", "[a]\r\nCafé\r\n€", TextEncoding::Windows1252, 0},
        {"\xEF\xBB\xBF[a]\r\n\xEF\xBB\xBF\xF0\x9D\x84\x9E", "[a]\r\n\uFEFF𝄞", TextEncoding::Utf8, 0},
    };
    for (const auto& [bytes, text, encoding, windows1252Lines] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const TextFile file = DecodeText(bytes);
        EXPECT_EQ(file.text, text);
        EXPECT_EQ(file.encoding, encoding);
        EXPECT_EQ(file.windows1252Lines, windows1252Lines);
        EXPECT_EQ(MixedEncodingNotice(file.windows1252Lines).has_value(), windows1252Lines > 0);
        EXPECT_EQ(DecodeText(EncodeText(file.text, file.encoding)).text, text);
    }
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

        const QByteArray twice =
            QStringEncoder(order, QStringConverter::Flag::WriteBom).encode(u'\uFEFF' + text);
        EXPECT_EQ(DecodeText(twice).text, text);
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
