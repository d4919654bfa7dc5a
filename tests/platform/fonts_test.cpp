#include "platform/fonts.h"

#include "platform/files.h"
#include "support/printers.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>
#include <QTemporaryDir>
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

/// Fontconfig as on a machine without a single font, for as long as it lives. Qt reads the fonts again when
/// its application fonts change, so one is added and taken away at either end.
class NoFonts {
public:
    NoFonts() { use(FcConfigCreate()); }
    ~NoFonts() { use(installed_); }
    Q_DISABLE_COPY_MOVE(NoFonts)

private:
    void use(FcConfig* config)
    {
        FcConfigBuildFonts(config);
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);
        ASSERT_NE(QFontDatabase::addApplicationFontFromData(font_), -1);
        QFontDatabase::removeAllApplicationFonts();
    }

    FcConfig* installed_ = FcConfigReference(nullptr);
    QByteArray font_ = FontFileData({"DejaVu Serif"}).value();
};

} // namespace

TEST(Fonts, NoneStandsInWhenNoneIsInstalled)
{
    const auto required = {"Arial", "Courier New", "System", "Small Fonts", "Fixedsys"};
    {
        const NoFonts none;
        for (const char* family : required)
            EXPECT_FALSE(IsFontInstalled(family)) << family;
    }
    for (const char* family : required)
        EXPECT_TRUE(IsFontInstalled(family)) << family;
}
