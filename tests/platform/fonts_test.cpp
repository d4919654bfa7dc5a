#include "platform/fonts.h"

#include "platform/files.h"
#include "support/printers.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

TEST(Fonts, StandInsCountAsInstalledAndArialTakesThePlaceOfTheRest)
{
    for (const char* family : {"Arial", " arial ", "Courier New", "MS Sans Serif", "System", "Small Fonts",
                               "Fixedsys", "Times New Roman", "DejaVu Sans"})
        EXPECT_TRUE(IsFontInstalled(family)) << family;
    EXPECT_FALSE(IsFontInstalled("Nonesuch"));
    EXPECT_FALSE(IsFontInstalled(""));

    EXPECT_EQ(MakeFont({"Nonesuch", 12}), MakeFont({"Arial", 12}));
    EXPECT_TRUE(QFontInfo(MakeFont({"Fixedsys", 12})).fixedPitch());
    EXPECT_EQ(MakeFont({"Arial", 20}).pixelSize(), 27);
}

TEST(Fonts, AreOfferedOnceEachByTheirNamesAlone)
{
    const QStringList families = InstalledFamilies();
    EXPECT_EQ(QSet(families.begin(), families.end()).size(), families.size());
    for (const QString& family : families) {
        EXPECT_FALSE(family.endsWith(u']')) << family.toStdString();
        EXPECT_TRUE(IsFontInstalled(family)) << family.toStdString();
    }
}

TEST(Fonts, OnlyWindows1252TextIsReadInAnotherCharacterSet)
{
    EXPECT_EQ(InCharacterSet("Ïðèâåò", 204), "Привет");
    EXPECT_EQ(InCharacterSet("\u201A\u00A0", 128), "あ");
    EXPECT_EQ(InCharacterSet("Привет é", 204), "Привет é");
    EXPECT_EQ(InCharacterSet("Ïðèâåò", 0), "Ïðèâåò");
}

TEST(Fonts, AnExtractedFontIsInstalledAndCanBeEmbeddedAgain)
{
    EXPECT_FALSE(FontFileData({"Nonesuch"}));
    EXPECT_NE(FontFileData({"DejaVu Serif"}), FontFileData({.family = "DejaVu Serif", .bold = true}));

    const auto utf16 = [](QByteArray name) { return name.replace("", QByteArrayView("\0", 1)).chopped(1); };
    QByteArray renamed = FontFileData({"DejaVu Serif"}).value();
    renamed.replace("DejaVu", "Quills").replace(utf16("DejaVu"), utf16("Quills"));
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("font.ttf"), renamed));

    AddFontFile(folder.filePath("font.ttf"));

    EXPECT_TRUE(IsFontInstalled("Quills Serif"));
    EXPECT_TRUE(FontFileData({"Quills Serif"}) == renamed);
}

namespace {

/// A dingbats face: its pictures sit where the letters would.
QByteArray SymbolFace()
{
    return FontFileData({"D050000L"}).value();
}

/// The TrueType face with each glyph of a Latin character named after its code in the form "u0041", and the
/// others after their numbers; the name is all that differs.
QByteArray WithGlyphsNamedByCode(QByteArray face)
{
    const auto u16 = [&](qsizetype at) { return qFromBigEndian<quint16>(face.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromBigEndian<quint32>(face.constData() + at); };
    const auto record = [&](QByteArrayView tag) {
        qsizetype at = 12;
        while (face.sliced(at, 4) != tag)
            at += 16;
        return at;
    };
    const quint16 glyphs = u16(u32(record("maxp") + 8) + 4);
    QStringList names;
    for (int glyph = 1; glyph < glyphs; ++glyph)
        names << QString("glyph%1").arg(glyph);
    const QRawFont raw(face, 12);
    for (char32_t code = 0x21; code < 0x250; ++code) {
        if (const auto glyph = raw.glyphIndexesForString(QString::fromUcs4(&code, 1)).value(0); glyph > 0)
            names[glyph - 1] =
                QString("u%1").arg(quint32(code), 4, 16, QChar(u'0')).toUpper().replace(0, 1, u'u');
    }

    const qsizetype post = record("post");
    QByteArray table = face.sliced(u32(post + 8), 32);
    qToBigEndian<quint32>(0x0002'0000, table.data());
    const auto append16 = [&](quint16 value) { table.append(char(value >> 8)).append(char(value & 0xFF)); };
    append16(glyphs);
    append16(0); // .notdef
    constexpr quint16 FirstOwnName = 258;
    for (quint16 name = 0; name < names.size(); ++name)
        append16(FirstOwnName + name);
    for (const QString& name : names)
        table.append(char(name.size())).append(name.toLatin1());
    face.append(QByteArray((4 - face.size() % 4) % 4, '\0'));
    qToBigEndian<quint32>(face.size(), face.data() + post + 8);
    qToBigEndian<quint32>(table.size(), face.data() + post + 12);
    return face + table;
}

QByteArray LetterFace()
{
    return FontFileData({"DejaVu Serif"}).value();
}

/// Fontconfig as on a machine with only these fonts and rules, for as long as it lives. Qt reads the fonts
/// again when its application fonts change, so one is added and taken away at either end.
class OnlyFonts {
public:
    explicit OnlyFonts(const std::vector<QByteArray>& fonts = {}, const QString& rules = {})
    {
        for (const QByteArray& font : fonts)
            EXPECT_TRUE(WriteFile(folder_.filePath(QString::number(qHash(font))), font));
        FcConfig* config = FcConfigCreate();
        const QString text = "<fontconfig><dir>" + folder_.path() + "</dir><cachedir>" + folder_.path() +
                             "</cachedir>" + rules + "</fontconfig>";
        EXPECT_TRUE(FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(qPrintable(text)),
                                                   FcTrue));
        use(config);
    }
    ~OnlyFonts()
    {
        QGuiApplication::setFont(interfaceFont_);
        use(installed_);
    }
    Q_DISABLE_COPY_MOVE(OnlyFonts)

private:
    void use(FcConfig* config)
    {
        FcConfigBuildFonts(config);
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);
        ASSERT_NE(QFontDatabase::addApplicationFontFromData(letterFace_), -1);
        QFontDatabase::removeAllApplicationFonts();
    }

    QTemporaryDir folder_;
    QByteArray letterFace_ = LetterFace();
    QFont interfaceFont_ = QGuiApplication::font();
    FcConfig* installed_ = FcConfigReference(nullptr);
};

const auto Required = {"Arial", "Courier New", "System", "Small Fonts", "Fixedsys"};

} // namespace

TEST(Fonts, NoneStandsInWhenNoneDrawsLettersAtEverySize)
{
    const struct {
        std::optional<QByteArray> face;
        QString family;
    } faces[] = {
        {std::nullopt, ""},
        {SymbolFace(), "D050000L"}, // pictures where letters would be
        {FontFileData({"Standard Symbols PS"}).value(), "Standard Symbols PS"}, // Greek letters there
        // Letters in bitmaps of one size, which the system's own rules hide, so that it is found by its file.
        {ReadFile(QStandardPaths::locate(QStandardPaths::GenericDataLocation, "wine/fonts/ms_sans_serif.ttf"))
             .value(),
         "MS Sans Serif"},
    };
    for (const auto& [face, family] : faces) {
        SCOPED_TRACE(family.isEmpty() ? "no font" : family.toStdString());
        const OnlyFonts only(face ? std::vector{*face} : std::vector<QByteArray>{});
        for (const char* required : Required)
            EXPECT_FALSE(IsFontInstalled(required)) << required;
        EXPECT_FALSE(UseReadableInterfaceFont());
        // Asked for by name, it is drawn all the same.
        EXPECT_EQ(IsFontInstalled(family), face.has_value());
    }
    for (const char* required : Required)
        EXPECT_TRUE(IsFontInstalled(required)) << required;
}

TEST(Fonts, AnyFaceThatDrawsLettersStandsInAloneWhateverItsGlyphsAreCalled)
{
    const struct {
        QByteArray face;
        QString family;
    } faces[] = {
        {FontFileData({"IPAGothic"}).value(), "IPAGothic"},               // glyphs named "aj264"
        {FontFileData({"NanumBarunGothic"}).value(), "NanumBarunGothic"}, // "cid34"
        {WithGlyphsNamedByCode(LetterFace()), "DejaVu Serif"},            // "u0041"
        {FontFileData({"Z003"}).value(), "Z003"},                         // a flourished hand
    };
    for (const auto& [face, family] : faces) {
        SCOPED_TRACE(family.toStdString());
        const OnlyFonts only({face});
        QGuiApplication::setFont(QFont("sans-serif"));
        EXPECT_TRUE(UseReadableInterfaceFont());
        EXPECT_EQ(QFontInfo(QGuiApplication::font()).family(), family);
        for (const char* required : Required)
            EXPECT_EQ(QFontInfo(MakeFont({required, 12})).family(), family) << required;
    }
}

TEST(Fonts, ALetterFaceStandsInAndDrawsTheWindowsWhereASymbolFaceIsPreferred)
{
    const OnlyFonts only({SymbolFace(), LetterFace()}, R"(
          <alias><family>sans-serif</family><prefer><family>D050000L</family></prefer></alias>
          <alias><family>monospace</family><prefer><family>D050000L</family></prefer></alias>)");
    QGuiApplication::setFont(QFont("sans-serif"));
    ASSERT_EQ(QFontInfo(QGuiApplication::font()).family(), "D050000L");

    EXPECT_TRUE(UseReadableInterfaceFont());

    EXPECT_EQ(QFontInfo(QGuiApplication::font()).family(), "DejaVu Serif");
    for (const char* family : Required)
        EXPECT_EQ(QFontInfo(MakeFont({family, 12})).family(), "DejaVu Serif") << family;
    EXPECT_EQ(QFontInfo(MakeFont({"D050000L", 12})).family(), "D050000L");
}
