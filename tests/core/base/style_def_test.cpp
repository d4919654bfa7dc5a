#include "core/base/style_def.h"

#include "support/printers.h"

#include <gmock/gmock.h>

TEST(StyleDef, TheStarChoosesTheTableAndUnknownNamesMeanTheDefault)
{
    const std::vector<StyleDef> library = {DefaultStyle(), {.Name = "*Sign"}};
    const std::vector<StyleDef> own = {{.Name = "Title"}};
    const std::pair<const char*, const char*> cases[] = {{" *Sign ", "*Sign"},
                                                         {"Title", "Title"},
                                                         {"title", "*Default"},
                                                         {"Sign", "*Default"},
                                                         {"", "*Default"}};
    for (const auto& [name, found] : cases)
        EXPECT_EQ(ResolveStyle(QString(name), library, own).Name, found) << name;
}

TEST(StyleDef, ANameHasOneFormWhereverItComesFrom)
{
    const QString longName = "Narrator_Offscreen_In_Flashback_Italic";
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString cut = longName.left(MaxStyleNameLength);
    const QString libraryCut = u'*' + longName.left(MaxStyleNameLength - 1);
    const std::vector<StyleDef> library = {DefaultStyle(), {.Name = "*Main"}, {.Name = libraryCut}};
    const struct {
        QString text;
        QString script; ///< ScriptStyleName
        QString local;  ///< LibraryStyleName
        QString cell;   ///< StyleCell
    } cases[] = {
        {"Main", "Main", "*Main", "*Main"},
        {" Main\t", "Main", "*Main", "*Main"},
        {"* Main", "Main", "*Main", "*Main"},
        {"\t*\tMain ", "Main", "*Main", "*Main"},
        {"**Main", "Main", "*Main", "*Main"},
        {"Default", "Default", "*Default", "*Default"},
        {"*Default", "Default", "*Default", "*Default"},
        {"main", "main", "*main", "main"},
        {"*Own", "Own", "*Own", "Own"},
        {"Two\tWords", "Two Words", "*Two Words", "Two Words"},
        {longName, cut, libraryCut, cut},
        {u'*' + longName, cut, libraryCut, libraryCut},
        {QString(31, u'x') + " tail", QString(31, u'x'), u'*' + QString(31, u'x'), QString(31, u'x')},
        {" ", "", "*", ""},
        // What cannot be seen is not part of a name, but within it.
        {QString::fromUtf8("\u200BMain"), "Main", "*Main", "*Main"},
        {QString::fromUtf8("Main\u00A0"), "Main", "*Main", "*Main"},
        {QString::fromUtf8("\uFEFF*\u200B*Main\u2060"), "Main", "*Main", "*Main"},
        {QString::fromUtf8("\u00A0"), "", "*", ""},
        {QString::fromUtf8("Two\u00A0Words"), QString::fromUtf8("Two\u00A0Words"),
         QString::fromUtf8("*Two\u00A0Words"), QString::fromUtf8("Two\u00A0Words")},
        {QString(31, u'x') + QString::fromUtf8("\u200Btail"), QString(31, u'x'), u'*' + QString(31, u'x'),
         QString(31, u'x')},
        // A character of two UTF-16 units is not halved where the name is cut.
        {QString(30, u'x') + smile, QString(30, u'x') + smile, u'*' + QString(30, u'x'),
         QString(30, u'x') + smile},
        {QString(31, u'x') + smile + "!", QString(31, u'x'), u'*' + QString(31, u'x'), QString(31, u'x')},
        {u'*' + QString(30, u'x') + smile, QString(30, u'x') + smile, u'*' + QString(30, u'x'),
         QString(30, u'x') + smile},
    };
    for (const auto& [text, script, local, cell] : cases) {
        SCOPED_TRACE(qPrintable(text));
        EXPECT_EQ(ScriptStyleName(text), script);
        EXPECT_EQ(LibraryStyleName(text), local);
        EXPECT_EQ(StyleCell(text, library), cell);
    }
}
