#include "support/editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using testing::ElementsAre;

namespace {

struct StyleCommandsTest : EditorTest {
    QLineEdit& text() const { return control<QLineEdit>("txtText"); }

    /// Opens the style manager, does this in it and closes it.
    void manage(const std::function<void(QDialog&)>& steps)
    {
        dialogs.expectDialog([&](QDialog& manager) {
            ASSERT_TRUE(QTest::qWaitFor([] { return Focused() == "lstLocal"; }));
            steps(manager);
            Click(manager, "btnClose");
        });
        choose("mnuDefineStyles");
    }

    /// The next dialog gets these texts and these clicks, and then OK.
    void fillIn(std::vector<std::pair<const char*, QString>> texts, std::vector<const char*> clicks = {})
    {
        dialogs.expectDialog([=](QDialog& dialog) {
            for (const auto& [box, typed] : texts)
                Find<QLineEdit>(dialog, box).setText(typed);
            for (const char* button : clicks)
                Click(dialog, button);
            Click(dialog, "btnOK");
        });
    }
};

QString Selected(const QDialog& manager, const char* list)
{
    const auto items = Find<QListWidget>(manager, list).selectedItems();
    return items.isEmpty() ? QString() : items.front()->text();
}

} // namespace

TEST_F(StyleCommandsTest, AClickThatComesAsANewStyleIsCancelledFindsNothingToEdit)
{
    open();
    manage([&](QDialog& manager) {
        // The click was on its way before the editor's own loop ended.
        dialogs.expectDialog([&](QDialog& editor) {
            editor.reject();
            Find<QPushButton>(manager, "btnEdit").click();
        });
        Click(manager, "btnNew");
        EXPECT_EQ(Find<QListWidget>(manager, "lstLocal").count(), 1);
    });
}

TEST_F(StyleCommandsTest, ANewStyleIsStoredWithItsValuesInRange)
{
    open();
    manage([&](QDialog& manager) {
        fillIn({{"txtName", "Sign"},
                {"txtFontStyle", "ITALIC"},
                {"txtFontSize", "12.5pt"},
                {"txtOutWidth", "9"},
                {"txtShadWidth", "-2"},
                {"txtMarginB", "-7"},
                {"txtAlpha", "300"}},
               {"optMidTitle", "OptRight"});
        Click(manager, "btnNew");
        EXPECT_EQ(Selected(manager, "lstLocal"), "*Sign");
    });

    StyleDef expected = DefaultStyle();
    expected.Name = "*Sign";
    expected.Fontsize = 12;
    expected.Bold = false;
    expected.Italic = true;
    expected.Outline = 4;
    expected.MarginV = -7;
    expected.AlphaLevel = 255;
    expected.Alignment = 11;
    EXPECT_THAT(settings.LocalStyles, ElementsAre(DefaultStyle(), expected));
    EXPECT_EQ(control<QComboBox>("cmbStyle").itemText(1), "*Sign");
}

TEST_F(StyleCommandsTest, ARefusedNameKeepsTheEditorOpenAndCancelLeavesNoStyle)
{
    open();
    manage([&](QDialog& manager) {
        dialogs.expectDialog([&](QDialog& editor) {
            dialogs.expectMessage("Invalid Style Name");
            Click(editor, "btnOK");
            EXPECT_EQ(Find<QLineEdit>(editor, "txtName").selectedText(), "New Style");
            Click(editor, "btnCancel");
        });
        Click(manager, "btnNew");
        EXPECT_EQ(Find<QListWidget>(manager, "lstLocal").count(), 1);
    });
    EXPECT_EQ(settings.LocalStyles.size(), 1);
}

TEST_F(StyleCommandsTest, ThePanelKeepsItsRowsStyleAndTypedTextThroughCopyAndDelete)
{
    EventRow event = Dialogue(0, 100);
    event.Style = "Sign";
    settings.LocalStyles.push_back({.Name = "*Unused"});
    open({event});
    script.setScriptStyles({{.Name = "Sign"}});
    text().setText("Typed");

    manage([&](QDialog& manager) {
        Press(Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(Selected(manager, "lstLocal"), "");
        Press(Qt::Key_C, Qt::AltModifier);
        Find<QListWidget>(manager, "lstLocal").setFocus();
        Press(Qt::Key_End);
        Click(manager, "btnDelete");
        EXPECT_EQ(Selected(manager, "lstLocal"), "*Sign");
    });

    EXPECT_EQ(script.row(0).Style, "*Sign");
    EXPECT_EQ(control<QComboBox>("cmbStyle").currentText(), "*Sign");
    EXPECT_EQ(text().text(), "Typed");
}

TEST_F(StyleCommandsTest, RowsWaitingToBePastedFollowEveryRename)
{
    std::vector<EventRow> events = {Dialogue(0, 100, "a"), Dialogue(100, 200, "b")};
    events[0].Style = "Sign";
    events[1].Style = "*Song";
    StyleDef song = DefaultStyle();
    song.Name = "*Song";
    settings.LocalStyles.push_back(song);
    open(events);
    StyleDef sign = DefaultStyle();
    sign.Name = "Sign";
    script.setScriptStyles({sign});
    script.select({0, 1});
    choose("mnuCopy");

    manage([&](QDialog& manager) {
        Find<QListWidget>(manager, "lstLocal").setCurrentRow(1);
        fillIn({{"txtName", "Chorus"}});
        Click(manager, "btnEdit");
    });
    manage([&](QDialog& manager) {
        auto& scriptStyles = Find<QListWidget>(manager, "lstScript");
        Press(Qt::Key_C, Qt::AltModifier);
        ASSERT_EQ(Focused(), "lstScript");
        scriptStyles.setCurrentRow(0);
        fillIn({{"txtName", "Title"}});
        Click(manager, "btnEdit");
        scriptStyles.setCurrentRow(0);
        Click(manager, "btnCopy");
    });
    script.setCurrentRow(2);
    choose("mnuPaste");
    EXPECT_THAT(Cells(script, Column::Style), ElementsAre("*Title", "*Chorus", "*Title", "*Chorus"));
}

TEST_F(StyleCommandsTest, AnOverrideStartsFromTheLookInForce)
{
    open({Dialogue(0, 100, R"({\a7\ak5\fs30}one two)")});
    fillIn({{"txtFontStyle", "Bold Italic"}});
    Click(*window, "btnOverride");
    EXPECT_EQ(script.row(0).Text, R"({\fs30\i1\a7}one two)");

    text().setSelection(13, 3);
    fillIn({{"txtFontSize", "12"}, {"txtColour", "255"}});
    Click(*window, "btnOverride");
    EXPECT_EQ(text().text(), R"({\fs30\i1\a7}{\fs12}one{\fs30} two)");

    text().setSelection(1, 3);
    dialogs.expectMessage("Highlight some subtitle text!");
    Click(*window, "btnOverride");

    // Cancelling reloads the row, so the name typed meanwhile is entered first.
    control<QComboBox>("cmbName").setEditText("Ana");
    Click(*window, "btnNoOverride");
    EXPECT_EQ(text().text(), "one two");
    EXPECT_EQ(script.row(0).Name, "Ana");
}

TEST_F(StyleCommandsTest, AnEffectIsOfferedAgainWithItsValuesAndCancelled)
{
    EventRow event = Dialogue(0, 100);
    event.Effect = "Banner;.5";
    open({event});
    control<QLineEdit>("mskEnd").setText("0:00:09.00");

    dialogs.expectDialog([](QDialog& dialog) {
        EXPECT_FALSE(Find<QLineEdit>(dialog, "txtScrollY1").isEnabled());
        Find<QListWidget>(dialog, "lstEffect").setCurrentRow(2);
        QTest::keyClicks(&Find<QLineEdit>(dialog, "txtScrollY1"), "400 px");
        Click(dialog, "btnOK");
    });
    Click(*window, "btnEffect");
    EXPECT_EQ(script.row(0).Effect, "Scroll up;.5;400;0");
    EXPECT_EQ(control<QLineEdit>("mskEnd").text(), "0:00:09.00");

    Click(*window, "btnCancelEffect");
    EXPECT_EQ(script.row(0).Effect, "");
}
