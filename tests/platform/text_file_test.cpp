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

TEST(TextFile, AFileIsReadInWindows1252WhereMostOfItsLinesAreAndElseOnlyItsBytesThatAreNotUtf8Are)
{
    struct Case {
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
        int windows1252Lines;
    };
    const Case cases[] = {
        // The letters of UTF-8 beside a byte that is not keep their UTF-8.
        {"Stra\xC3\x9F"
         "e \x96 sch\xC3\xB6n\r\n",
         "Straße – schön\r\n", TextEncoding::Utf8, 1},
        {"Gr\xC3\xBC\xC3\x9F"
         "e\r\nA \x96 B\r\n",
         "Grüße\r\nA – B\r\n", TextEncoding::Utf8, 1},
        // Half a character, one that is too long and half of a surrogate pair are bytes that are not UTF-8. A
        // line with more of them than characters of UTF-8 is Windows-1252 throughout, as is one with as many
        // where no character of UTF-8 is one that Windows-1252 has.
        {"\xC3\xA9\xC3\r\n\xC0\xAF\xE2\x82\r\n\xED\xA0\x80\xF0\x9D\x84\x9E\r\n\xC3\xA9\xC3\xA9\r\n"
         "\xE2\x82\xAC\r\n\xC3\xA9",
         "éÃ\r\nÀ¯â‚\r\ní\u00A0€ð\u009D„ž\r\néé\r\n€\r\né", TextEncoding::Utf8, 3},
        {"Gr\xC3\xBC\xC3\x9F"
         "e\r\nSch\xC3\xB6n\r\nC'EST L'\xC9T\xC9\x85\r\nJOS\xC9\x92S CAR \xE9t\xE9\r\nCaf\xC3\xA9 \x96 bon",
         "Grüße\r\nSchön\r\nC'EST L'ÉTÉ…\r\nJOSÉ’S CAR été\r\nCafé – bon", TextEncoding::Utf8, 3},
        {"\xEF\xBB\xBF\xEF\xBB\xBF\xE9\r\n\xC3\xA9", "é\r\né", TextEncoding::Utf8, 1},
        {"\xE9\r\n\xEF\xBB\xBF\xC3\xA9", "é\r\n\uFEFFé", TextEncoding::Utf8, 1},
        // Most lines beyond ASCII are not UTF-8, so none is: those that look it are Windows-1252 too. In a
        // tie they would need a letter that Windows-1252 has, as "ü" above and unlike "α".
        {"Das macht Spa\xDF\x85\r\nSch\xF6n, nicht?\r\nC'EST L'\xC9T\xC9\x85\r\n",
         "Das macht Spaß…\r\nSchön, nicht?\r\nC'EST L'ÉTÉ…\r\n", TextEncoding::Windows1252, 0},
        {"\xCE\xB1\r\nA \x96 B", "Î±\r\nA – B", TextEncoding::Windows1252, 0},
        {"Das macht Spa\xDF\x85\r\nSch\xF6n, nicht?\r\nC'EST L'\xC9T\xC9\x85\r\nJOS\xC9\x92S CAR",
         "Das macht Spaß…\r\nSchön, nicht?\r\nC'EST L'ÉTÉ…\r\nJOSÉ’S CAR", TextEncoding::Windows1252, 0},
        {"JOS\xC9\x92S CAR\r\n\xC0 bient\xF4t\r\nDa\xDF ist \x84gut\x93",
         "JOSÉ’S CAR\r\nÀ bientôt\r\nDaß ist „gut“", TextEncoding::Windows1252, 0},
        // Each end of a line ends a character of UTF-8, and stays as it was.
        {"\xC3\xA9\r\xC3\xBC\r\n\xC3\xB6\n\xC3\n\xA9\r\n\r\n", "é\rü\r\nö\nÃ\n©\r\n\r\n", TextEncoding::Utf8,
         2},
        {"\xC3\xA9\r\xE9\n\xC3\n\xA9\r\n\r\n", "Ã©\ré\nÃ\n©\r\n\r\n", TextEncoding::Windows1252, 0},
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
        const QByteArray written = EncodeText(file.text, file.encoding);
        EXPECT_EQ(DecodeText(written).text, text);
        // A file that does not mix is written back byte for byte, and one that did mixes no more.
        if (windows1252Lines == 0)
            EXPECT_EQ(written, bytes.startsWith("\xEF\xBB\xBF") ? written : bytes);
        else
            EXPECT_TRUE(QByteArrayView(written).isValidUtf8());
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

TEST(TextFile, TheDosEndOfFileCharacterThatEndsAFileIsNoPartOfItsText)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"Bob: Second line\x1A", "Bob: Second line"},
        {"Bob: Second line\r\n\x1A", "Bob: Second line\r\n"},
        {"Caf\xE9\x1A\x1A", "Café"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e\r\nA \x96 B\x1A",
         "Grüße\r\nA – B"},
        {QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(u"Café\x1A"),
         "Café"},
        // Elsewhere it is a character of the text.
        {"a\x1A\r\nb\x1A c", "a\x1A\r\nb\x1A c"},
        {"\x1A\x1A", ""},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DecodeText(bytes).text, text) << bytes.toHex().toStdString();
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
