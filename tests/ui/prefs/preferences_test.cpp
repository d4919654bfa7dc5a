#include "core/document/script_edit.h"
#include "core/settings/display_modes.h"
#include "core/settings/settings_file.h"
#include "platform/keys.h"
#include "platform/spelling.h"
#include "support/editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

namespace {

struct Preferences : EditorTest {
    Preferences()
    {
        FitPlayFrameToScreen(settings, screenSize());
        open({Dialogue(0, 100), Dialogue(100, 200)});
    }

    static QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }

    /// Opens the dialog, takes the steps and leaves by the button.
    void visit(const std::function<void(QDialog&)>& steps, const char* button = "cmdOK")
    {
        dialogs.expectDialog([&](QDialog& dialog) {
            steps(dialog);
            Click(dialog, button);
        });
        choose("mnuPreferences");
    }

    void click(const std::vector<const char*>& controls, const char* button = "cmdOK")
    {
        visit(
            [&](QDialog& dialog) {
                for (const char* name : controls)
                    Click(dialog, name);
            },
            button);
    }
};

QString HelpOn(const QDialog& dialog)
{
    return Find<QLabel>(*Find<QTabWidget>(dialog, "tbsOptions").currentWidget(), "pnlHelp").text();
}

TEST_F(Preferences, OkWithNothingTouchedChangesNothing)
{
    const Settings before = settings;
    script.setCurrentRow(1);
    click({});
    EXPECT_EQ(FormatSettings(settings), FormatSettings(before));
    EXPECT_TRUE(settings == before);
    EXPECT_FALSE(script.ScriptChanged());
    EXPECT_EQ(script.CurrentRow(), 1);
}

TEST_F(Preferences, EveryBoxHasASettingOfItsOwnAndShowsItNextTime)
{
    QStringList names;
    visit([&](QDialog& dialog) {
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->isEnabled())
                names << box->objectName();
    });
    ASSERT_GT(names.size(), 40);

    const Settings defaults = settings;
    std::vector<Settings> seen = {defaults};
    for (const QString& name : names) {
        const QByteArray box = name.toLatin1();
        bool ticked = false;
        settings = defaults;
        visit([&](QDialog& dialog) {
            Click(dialog, box);
            ticked = Find<QCheckBox>(dialog, box).isChecked();
        });
        EXPECT_EQ(std::ranges::count(seen, settings), 0) << box.data();
        seen.push_back(settings);
        visit([&](QDialog& dialog) {
            EXPECT_EQ(Find<QCheckBox>(dialog, box).isChecked(), ticked) << box.data();
        });
    }
}

TEST_F(Preferences, TypedValuesAreStoredByOkAlone)
{
    const auto type = [](QDialog& dialog) {
        Find<QLineEdit>(dialog, "mskContInt").setText("01:30.50");
        Find<QLineEdit>(dialog, "mskDefStart").setText("2:00:00.00");
        Find<QLineEdit>(dialog, "txtGridInterval").setText("20");
        Click(dialog, "chkShowGrid");
    };
    const Settings before = settings;
    visit(type, "cmdCancel");
    EXPECT_TRUE(settings == before);

    visit(type);
    EXPECT_EQ(settings.ContinuousInterval, 9050);
    EXPECT_EQ(settings.InitialStartTime, 2 * OneHour);
    EXPECT_EQ(settings.SnapGridInterval, 20);
}

TEST_F(Preferences, TakeEffectInTheMainWindow)
{
    ScriptEdit(script, "Add").set(2, Dialogue(200, 300));
    script.markSaved("film.mql");
    script.setCurrentRow(1);
    click({"chkUndo", "chkReverseCollisions", "chkToolBar", "chkFullHeight", "optDisp800"});

    EXPECT_EQ(script.history().nextUndo(), nullptr);
    EXPECT_TRUE(script.header().ScriptCollisions && settings.ReverseCollisions && script.ScriptChanged());
    EXPECT_TRUE(control<QToolBar>("Toolbar1").isVisible());
    EXPECT_EQ(settings.ScrnSize, 10);
    EXPECT_EQ(script.CurrentRow(), 0);
}

TEST_F(Preferences, SomeBoxesGovernOthers)
{
    click(
        {"chkHighlightOverlaps", "optKaraokeCont", "chkKaraokeHighlightsAll", "chkFullScreen", "optDisp768"});
    EXPECT_FALSE(settings.FlagCollisions);
    EXPECT_FALSE(settings.KaraokeCont);
    EXPECT_EQ(settings.ScrnSize, 129);

    click({"chkFullHeight", "chkFullScreen"});
    EXPECT_EQ(settings.ScrnSize, 0);
}

TEST_F(Preferences, ThePlayFrameFollowsTheChosenMode)
{
    click({"chkUseDirectDraw", "chkWinDefaults", "optRes640x480", "optDepth24"});
    EXPECT_EQ(settings.playFrame(), QSize(640, 480));
    EXPECT_EQ(settings.PlayDepth, 24);

    // Disabling the mode in use counts at once; a depth that is only chosen does not.
    click({"chkEnable1024x768", "chkEnable800x600", "chkEnable640x480", "OptDepth8"}, "cmdCancel");
    EXPECT_EQ(settings.playFrame(), QSize(1024, 768));
    EXPECT_EQ(settings.PlayDepth, 24);

    click({"chkEnable1024x768", "OptDepth8", "chkEnable8"});
    EXPECT_TRUE(settings.Enable768) << "The last mode cannot be disabled";
    EXPECT_EQ(settings.PlayDepth, 24);
    EXPECT_FALSE(settings.Enable8);

    click({"chkUseDirectDraw", "chkUseDirectDraw"});
    EXPECT_TRUE(settings.UseDirectDraw && settings.UseWindowsResolution);
    EXPECT_EQ(settings.playFrame(), screenSize());
}

TEST_F(Preferences, ACancelledResolutionLeavesThePlayFrameTheScreens)
{
    click({"chkUseDirectDraw", "chkWinDefaults", "optRes640x480"}, "cmdCancel");
    EXPECT_EQ(settings.playFrame(), screenSize());
}

TEST_F(Preferences, ExplainAnOptionAndRememberThePage)
{
    visit(
        [](QDialog& dialog) {
            auto& undo = Find<QCheckBox>(dialog, "chkUndo");
            QTest::mouseClick(&undo, Qt::LeftButton);
            EXPECT_TRUE(HelpOn(dialog).startsWith("Right-clicking"));
            QTest::mouseClick(&undo, Qt::RightButton);
            EXPECT_TRUE(HelpOn(dialog).contains("up to 100 script edits"));
            Click(dialog, "chkEmbedFonts");
            EXPECT_TRUE(HelpOn(dialog).startsWith("NOTE:"));

            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
            for (int turn = 0; turn < 8; ++turn)
                Press(Qt::Key_Tab, Qt::ControlModifier);
            QTest::mouseClick(&Find<QWidget>(dialog, "optRes800x600"), Qt::RightButton);
            EXPECT_TRUE(HelpOn(dialog).startsWith("Right-clicking"));
        },
        "cmdCancel");
    visit([](QDialog& dialog) { EXPECT_EQ(Find<QTabWidget>(dialog, "tbsOptions").currentIndex(), 2); });
}

TEST_F(Preferences, AReadoutAndTheJoypadAreKeptEvenAfterCancel)
{
    settings.SubBackground = Yellow;
    OverlayItem expected = settings.SpeedOverlay;
    expected.Size = 40;
    expected.Colour = 0x0000FF;
    expected.BackColour = Yellow;

    visit(
        [this](QDialog& dialog) {
            dialogs.expectDialog([this](QDialog& readout) {
                dialogs.expectDialog([](QDialog& font) {
                    Find<QSpinBox>(font, "spnSize").setValue(40);
                    font.accept();
                });
                Click(readout, "btnFprevFont");
                dialogs.expectDialog([](QDialog& colour) {
                    dynamic_cast<QColorDialog&>(colour).setCurrentColor(Qt::red);
                    colour.accept();
                });
                Click(readout, "btnColour");
                Click(readout, "btnOK");
            });
            Click(dialog, "btnSpeed");

            dialogs.expectDialog([](QDialog& joypad) {
                auto& actions = Find<QTreeWidget>(joypad, "List2");
                Find<QListWidget>(joypad, "List1").setCurrentRow(4);
                EXPECT_EQ(actions.currentItem()->text(0), "PgDn");
                actions.setCurrentItem(actions.topLevelItem(9));
                Click(joypad, "btnClose");
            });
            Click(dialog, "btnJoyConfig");
        },
        "cmdCancel");
    EXPECT_TRUE(settings.SpeedOverlay == expected);
    EXPECT_EQ(settings.JoyLeft, Vk::Escape);
    EXPECT_EQ(settings.JoyButtons, TestSettings().JoyButtons);
}

TEST_F(Preferences, ADictionaryIsMadeAndStaysListedUntilItIsReallyDeleted)
{
    const QString path = UserDictionaryPath(devices.folders, "names.tlx");
    visit([this](QDialog& dialog) {
        dialogs.expectDialog([](QDialog& question) {
            dynamic_cast<QInputDialog&>(question).setTextValue("names");
            question.accept();
        });
        Click(dialog, "btnNewCustomDic");
    });
    EXPECT_EQ(settings.UserDictionaries, QStringList{path});

    visit(
        [&](QDialog& dialog) {
            auto& list = Find<QListWidget>(dialog, "lstUserDic");
            list.setCurrentRow(0);
            ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));
            dialogs.expectMessage("Delete names.tlx from disk?", QMessageBox::Yes);
            dialogs.expectMessage("Can't delete names.tlx");
            Click(dialog, "btnRemoveCustomDic");
            EXPECT_EQ(list.count(), 1);

            ASSERT_TRUE(QDir().rmdir(path) && WriteUserDictionary(path));
            dialogs.expectMessage("Delete names.tlx from disk?", QMessageBox::Yes);
            Click(dialog, "btnRemoveCustomDic");
            EXPECT_EQ(list.count(), 0);
        },
        "cmdCancel");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(settings.UserDictionaries.isEmpty());
}

} // namespace
