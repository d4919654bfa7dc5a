#include "core/styles/style_tables.h"

#include "core/base/text.h"
#include "core/document/script_edit.h"

#include "support/scripts.h"

#include <gmock/gmock.h>

#include <functional>

using testing::ElementsAre;

namespace {

StyleDef Called(const QString& name)
{
    StyleDef style = DefaultStyle();
    style.Name = name;
    return style;
}

struct StyleTablesTest : testing::Test {
    StyleTablesTest()
    {
        script.setUndoEnabled(true);
        script.replace({.ScriptStyles = {Called("Sign"), Called("Song")},
                        .events = {{.Style = " Sign "}, {.Style = "*Used"}, {.Style = "sign"}}});
    }

    QStringList names(StyleList list) const
    {
        QStringList all;
        for (const StyleDef& style : tables.styles(list))
            all << style.Name;
        return all;
    }

    std::vector<StyleDef> library = {DefaultStyle(), Called("*Song"), Called("*Used")};
    Script script;
    StyleTables tables{library, script};
};

} // namespace

TEST_F(StyleTablesTest, ANameIsCheckedAsItWillBeStored)
{
    const QString longest = u'*' + QString(31, u'x');
    library.push_back(Called(longest));
    const std::tuple<StyleList, QString, QString> cases[] = {
        {StyleList::Local, " Title ", "*Title"},
        {StyleList::Local, "used", "*used"},
        {StyleList::Local, QString(30, u'y') + " tail", u'*' + QString(30, u'y')},
        {StyleList::Script, "Title", "Title"},
        {StyleList::Local, "New Style", "Invalid"},
        {StyleList::Local, "*", "Invalid"},
        {StyleList::Local, "a,b", "Invalid"},
        {StyleList::Script, "a\nb", "Invalid"},
        {StyleList::Script, " ", "Invalid"},
        {StyleList::Script, "**a", "a"},
        {StyleList::Local, "Default", "Style Name is already in use"},
        {StyleList::Local, longest + "more", "Style Name is already in use"},
        // A file would give both one name.
        {StyleList::Local, "* Default", "Style Name is already in use"},
        {StyleList::Local, "Sign", "Style Name is already in use in the current script"},
        {StyleList::Local, "* Sign", "Style Name is already in use in the current script"},
        {StyleList::Local, "sign", "Style Name is already in use in the current script"},
        {StyleList::Script, "*used", "Style Name is already in use by a local style"},
        {StyleList::Script, "Default", "Style Name is already in use by a local style"},
    };
    for (const auto& [list, typed, outcome] : cases) {
        const auto stored = tables.store(list, 1, Called(typed));
        EXPECT_EQ(stored ? *stored : stored.error().text.left(outcome.size()), outcome);
    }
}

TEST_F(StyleTablesTest, ATypedNameTakesTheOneFormOfStyleNames)
{
    const struct {
        StyleList list;
        int index; ///< The table's size for a new style.
        QString typed;
        QString outcome;
    } cases[] = {
        {StyleList::Script, 0, "Sign\t", "Sign"},
        {StyleList::Script, 1, "\tSign", "Style Name is already in use"},
        {StyleList::Script, 2, "*\tTitle\t", "Title"},
        {StyleList::Local, 3, "\t* Aside", "*Aside"},
        {StyleList::Local, 4, QString(40, u'z'), u'*' + QString(31, u'z')},
        {StyleList::Script, 2, QString::fromUtf8("Song\u00A0"), "Style Name is already in use"},
        {StyleList::Script, 2, QString::fromUtf8("\u200B"), "Invalid Style Name"},
    };
    for (const auto& [list, index, typed, outcome] : cases) {
        const auto stored = tables.store(list, index, Called(typed));
        EXPECT_EQ(stored ? *stored : stored.error().text.left(outcome.size()), outcome) << qPrintable(typed);
    }
    EXPECT_THAT(names(StyleList::Script), ElementsAre("Sign", "Song", "Title"));
    EXPECT_THAT(names(StyleList::Local),
                ElementsAre("*Default", "*Aside", "*Song", "*Used", u'*' + QString(31, u'z')));
}

TEST_F(StyleTablesTest, RowsFollowARenamedStyleWithoutAnUndoStep)
{
    ASSERT_TRUE(tables.store(StyleList::Script, 0, Called("Title")));
    ASSERT_TRUE(tables.store(StyleList::Local, 2, Called("Aside")));

    EXPECT_THAT(Cells(script, Column::Style), ElementsAre("Title", "*Aside", "sign"));
    EXPECT_THAT(names(StyleList::Local), ElementsAre("*Default", "*Aside", "*Song"));
    EXPECT_THAT(names(StyleList::Script), ElementsAre("Song", "Title"));
    EXPECT_FALSE(script.history().nextUndo());
}

TEST_F(StyleTablesTest, NoUndoOrRedoBringsBackANameThatARenameOrACopyTookAway)
{
    struct Case {
        int row;
        QString oldName;
        std::function<bool(StyleTables&)> rename;
        QString newName;
    };
    const Case cases[] = {
        {0, "Sign", [](StyleTables& t) { return t.store(StyleList::Script, 0, Called("Title")).has_value(); },
         "Title"},
        {1, "*Used", [](StyleTables& t) { return t.store(StyleList::Local, 2, Called("Aside")).has_value(); },
         "*Aside"},
        {0, "Sign", [](StyleTables& t) { return t.moveToLibrary(0).has_value(); }, "*Sign"},
    };
    const std::vector<StyleDef> firstLibrary = library;
    const ScriptContents first = script.contents();
    for (const auto& [row, oldName, rename, newName] : cases) {
        library = firstLibrary;
        script.replace(first);
        // A deleted row, a changed one, and a change that was undone and can be redone.
        ScriptEdit(script, "Copy").insert(3, {script.row(row)});
        ScriptEdit(script, "Delete").remove(RowRange::only(3));
        ScriptEdit(script, "Away").change(row, [](EventRow& event) { event.Style = "Song"; });
        ScriptEdit(script, "Back").change(2, [&](EventRow& event) { event.Style = oldName; });
        script.undo();

        ASSERT_TRUE(rename(tables));
        script.redo();
        EXPECT_EQ(script.row(2).Style, newName);
        script.undo();
        script.undo();
        EXPECT_EQ(script.row(row).Style, newName);
        script.undo();
        EXPECT_EQ(script.row(3).Style, newName);
        while (script.history().nextUndo())
            script.undo();
        EXPECT_TRUE(std::ranges::none_of(script.events(), [&](const EventRow& event) {
            return Trimmed(event.Style) == oldName;
        })) << oldName.toStdString();
    }
}

TEST_F(StyleTablesTest, TheScriptIsChangedOnlyByWhatItWouldSave)
{
    ASSERT_TRUE(tables.store(StyleList::Local, 1, {.Name = "*Song"}));
    ASSERT_TRUE(tables.store(StyleList::Local, 2, Called("*Used")));
    ASSERT_TRUE(tables.store(StyleList::Local, 3, Called("Yet another")));
    EXPECT_FALSE(script.ScriptChanged());

    ASSERT_TRUE(tables.store(StyleList::Local, 2, {.Name = "*Used"}));
    EXPECT_TRUE(script.ScriptChanged());
}

TEST_F(StyleTablesTest, AScriptStyleMovesIntoTheLibraryUnlessItsNameIsTaken)
{
    EXPECT_FALSE(tables.moveToLibrary(1));
    EXPECT_FALSE(script.ScriptChanged());
    // A script file would give both the name "Sign".
    library.push_back(Called("* Sign"));
    const auto taken = tables.moveToLibrary(0);
    ASSERT_FALSE(taken);
    EXPECT_TRUE(taken.error().text.contains("\"* Sign\""));
    library.pop_back();

    const QString name(32, u'S');
    ASSERT_TRUE(tables.store(StyleList::Script, 0, Called(name)));
    ASSERT_TRUE(tables.moveToLibrary(0));
    EXPECT_EQ(library[1].Name, u'*' + name.chopped(1));
    EXPECT_EQ(script.row(0).Style, library[1].Name);
    EXPECT_THAT(names(StyleList::Script), ElementsAre("Song"));
}

TEST_F(StyleTablesTest, AStyleWhoseLibraryNameIsCutShorterStaysWhereTheScriptHasThatName)
{
    const QString longest(32, u'L');
    const QString shorter = longest.chopped(1);
    const struct {
        std::vector<StyleDef> styles;
        std::vector<EventRow> rows;
        bool moved;
    } cases[] = {
        {{Called(longest), Called(shorter)}, {{.Style = longest}, {.Style = shorter}}, false},
        {{Called(longest)}, {{.Style = longest}, {.Style = shorter}}, false},
        {{Called(longest)}, {{.Style = longest}, {.Style = longest.left(30)}}, true},
    };
    const std::vector<StyleDef> before = library;
    for (const auto& [styles, rows, moved] : cases) {
        SCOPED_TRACE(qPrintable(rows[1].Style));
        library = before;
        script.replace({.ScriptStyles = styles, .events = rows});
        // The tables are sorted, so the shorter name comes first.
        const auto copied = tables.moveToLibrary(static_cast<int>(styles.size()) - 1);
        EXPECT_EQ(copied.has_value(), moved);
        EXPECT_EQ(script.row(0).Style, moved ? u'*' + shorter : longest);
        EXPECT_EQ(script.row(1).Style, rows[1].Style);
        EXPECT_EQ(std::ssize(library), moved ? 4 : 3);
    }
}

TEST_F(StyleTablesTest, AFullLibraryTakesNoMoreAndAStyleInUseStays)
{
    library.resize(MaxStyles);
    EXPECT_EQ(tables.newStyle().error().title, "Too many styles");
    EXPECT_EQ(tables.moveToLibrary(0).error().title, "Can't add new style");
    EXPECT_EQ(tables.removeFromLibrary(2).error().title, "Cannot delete");

    EXPECT_TRUE(tables.removeFromLibrary(1));
    EXPECT_TRUE(tables.newStyle());
}
