#include "core/textlayout/layout.h"
#include "support/dialog_driver.h"
#include "support/every_window.h"
#include "support/printers.h"
#include "support/stand_in_program.h"
#include "ui/common/messages.h"
#include "ui/common/screen_fit.h"
#include "ui/grid/event_grid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

// These run on small screens at a scale of 150% to 300%, such as one of 1024 by 768 at 300%, and so on one of
// 341 by 256 points.

namespace {

/// Whether the window lies on the screen with its frame. The platform places a window in whole pixels of the
/// screen, and a scale that does not divide them rounds each edge to the nearest point.
bool OnScreen(const QWidget& window)
{
    constexpr int rounding = 1;
    const QRect screen = window.screen()->availableGeometry();
    return screen.adjusted(-rounding, -rounding, rounding, rounding).contains(window.frameGeometry());
}

/// How far the dialog stands from the middle of the window that opened it, across and down, where the screen
/// leaves it room to be there. A dialog that the main window opens is centred on that; one opened by another
/// dialog, on that dialog.
QPoint OffCentre(const QWidget& dialog, const QWidget& mainWindow)
{
    const QWidget& owner = dialog.parentWidget() ? *dialog.parentWidget()->window() : mainWindow;
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    const QPoint off = frame.center() - owner.frameGeometry().center();
    constexpr int rounding = 1;
    // Pushed from the edge of the screen that it would have passed.
    const auto pulled = [](int offBy, int from, int to, int roomFrom, int roomTo) {
        const bool pushed =
            (offBy > 0 && from <= roomFrom + rounding) || (offBy < 0 && to >= roomTo - rounding);
        return pushed || std::abs(offBy) <= rounding ? 0 : offBy;
    };
    return {pulled(off.x(), frame.left(), frame.right(), screen.left(), screen.right()),
            pulled(off.y(), frame.top(), frame.bottom(), screen.top(), screen.bottom())};
}

/// The place, moved only as far as it must go to lie within the room.
QRect MovedWithin(QRect place, const QRect& room)
{
    const auto within = [](int at, int from, int length, int roomLength) {
        return std::clamp(at, from, from + roomLength - length);
    };
    place.moveTopLeft({within(place.x(), room.x(), place.width(), room.width()),
                       within(place.y(), room.y(), place.height(), room.height())});
    return place;
}

/// Whether all of the control is on the screen: within each of the widgets that hold it, such as a scroll
/// area's viewport, and within the screen.
bool InSight(const QWidget& control)
{
    QRect shown = control.rect();
    for (const QWidget* inner = &control; !inner->isWindow(); inner = inner->parentWidget()) {
        shown.translate(inner->pos());
        if (!inner->parentWidget()->rect().contains(shown))
            return false;
    }
    const QWidget& window = *control.window();
    return window.screen()->availableGeometry().contains(shown.translated(window.geometry().topLeft()));
}

/// The part of the control's window that scrolls and holds it, if any.
const FittingArea* AreaAround(const QWidget& control)
{
    for (const QWidget* outer = &control; !outer->isWindow(); outer = outer->parentWidget())
        if (const auto* area = dynamic_cast<const FittingArea*>(outer->parentWidget()))
            return area;
    return nullptr;
}

/// A button that ends the dialog: its default one, or one that answers it.
bool Answers(const QPushButton& button)
{
    static const QStringList answers = {"OK", "Cancel", "Close", "&Close"};
    return button.isDefault() || answers.contains(button.text());
}

/// The buttons and captions that cannot be seen whole. Those in a part of the window that scrolls need only
/// fit in it, so that scrolling shows them whole; but never a button that answers the dialog.
QStringList OutOfSight(const QWidget& window)
{
    QStringList hidden;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const auto* button = qobject_cast<const QPushButton*>(control);
        const auto* label = qobject_cast<const QLabel*>(control);
        // Text that is broken into lines is no caption, but a box of its own.
        if (!control->isVisibleTo(&window) || !(button || (label && !label->wordWrap())))
            continue;
        const FittingArea* area = AreaAround(*control);
        // A caption that a layout has made wider than it needs is only as wide as its text.
        const QSize needed = control->minimumSizeHint().boundedTo(control->size());
        const bool reachable = area && !(button && Answers(*button)) &&
                               area->viewport()->size().expandedTo(needed) == area->viewport()->size();
        if (!reachable && !InSight(*control))
            hidden << window.windowTitle() + ": " + (label ? label->text() : button->text());
    }
    return hidden;
}

/// The text broken into lines that is cut off: lower than its lines, or wider than the part that scrolls
/// shows, so that each line would have to be scrolled to be read.
QStringList CutText(const QWidget& window)
{
    QStringList cut;
    for (const QLabel* text : window.findChildren<QLabel*>()) {
        if (!text->wordWrap() || !text->isVisibleTo(&window))
            continue;
        const FittingArea* area = AreaAround(*text);
        if (text->height() < text->heightForWidth(text->width()) ||
            (area && text->width() > area->viewport()->width()))
            cut << window.windowTitle() + ": " + text->objectName();
    }
    return cut;
}

/// Whether the part that scrolls shows the control from its start, as much of it as there is room for, or is
/// filled by it. A button, such as a check box as wide as its page, must show its start, where its box and
/// caption are.
bool StartInSight(const QWidget& control, const FittingArea& area)
{
    const QRect room = area.viewport()->rect();
    const QRect placed(control.mapTo(area.viewport(), QPoint()), control.size());
    const bool button = qobject_cast<const QAbstractButton*>(&control) != nullptr;
    const auto shows = [button](int from, int length, int roomFrom, int roomLength) {
        const bool fills = !button && from <= roomFrom && from + length >= roomFrom + roomLength;
        return fills || (from >= roomFrom && from + std::min(length, roomLength) <= roomFrom + roomLength);
    };
    return shows(placed.x(), placed.width(), room.x(), room.width()) &&
           shows(placed.y(), placed.height(), room.y(), room.height());
}

/// Makes the window active, with the keyboard where the window gives it, as it is once the user can click in
/// it.
void Activate(QWidget& window)
{
    // A dialog that another opens may pass for active while its owner still has the keyboard, and the
    // platform, having no window manager, may not make it active in time at all.
    window.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 1000))
        QApplication::setActiveWindow(&window);
}

/// The controls that the keyboard reaches with Tab, one after another, and that are then out of sight.
QStringList FocusOutOfSight(QWidget& window)
{
    QStringList hidden;
    Activate(window);
    QList<const QWidget*> reached;
    for (QWidget* focused = window.focusWidget(); !reached.contains(focused);
         focused = window.focusWidget()) {
        if (focused) {
            reached << focused;
            const FittingArea* area = AreaAround(*focused);
            if (!(area ? StartInSight(*focused, *area) : InSight(*focused)))
                hidden << window.windowTitle() + ": " + focused->objectName();
        }
        QTest::keyClick(focused ? focused : &window, Qt::Key_Tab);
    }
    return hidden;
}

/// A file's name that may be broken nowhere, and is wider than the screen.
QString NameWiderThanTheScreen()
{
    QString name = "/tmp/TheLongDocumentarySubtitles";
    while (QFontMetrics(QApplication::font()).horizontalAdvance(name) <=
           QApplication::primaryScreen()->availableGeometry().width())
        name += "FinalCutVersionTwelveApprovedByTheClient";
    return name + ".mql";
}

Settings ForThisScreen()
{
    Settings settings = TestSettings();
    settings.ScrnSize = 0; // maximised
    return settings;
}

/// Opens Preferences, active as it is once the user can click in it, and shows each of its pages in turn.
void OnEachPreferencesPage(ShownMainWindow& shown, const std::function<void(QDialog&, QTabWidget&)>& look)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    DialogDriver dialogs;
    dialogs.expectDialog([&](QDialog& preferences) {
        Activate(preferences);
        auto& pages = Find<QTabWidget>(preferences, "tbsOptions");
        for (int page = 0; page < pages.count(); ++page) {
            pages.setCurrentIndex(page);
            look(preferences, pages);
        }
        preferences.reject();
    });
    shown.window.findChild<QAction*>("mnuPreferences")->trigger();
}

} // namespace

TEST(OnASmallScreen, EveryDialogFitsTheScreenWithEachButtonAndCaptionWholeAndInSight)
{
    ShownMainWindow shown;
    frmMain& window = shown.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QStringList misfits;
    QStringList misplaced;
    QStringList hidden;
    QStringList clipped;
    QStringList names;
    const QStringList seen = LookAtEveryDialog(shown, [&](QDialog& dialog) {
        names << dialog.objectName();
        if (!OnScreen(dialog))
            misfits << dialog.windowTitle();
        if (const QPoint off = OffCentre(dialog, window); off != QPoint())
            misplaced << QString("%1 off by %2, %3").arg(dialog.windowTitle()).arg(off.x()).arg(off.y());
        hidden << OutOfSight(dialog) << CutText(dialog);
        hidden << FocusOutOfSight(dialog);
        clipped << ClippedCaptions(dialog);
    });
    EXPECT_GT(seen.size(), 40) << seen.join(", ").toStdString();
    // The progress window of a long batch replace, which the look at it stops.
    EXPECT_THAT(names, testing::Contains("frmStoppableGauge"));
    hidden.removeDuplicates();
    clipped.removeDuplicates();
    misfits.removeDuplicates();
    misplaced.removeDuplicates();
    EXPECT_THAT(misfits, testing::IsEmpty());
    EXPECT_THAT(misplaced, testing::IsEmpty());
    EXPECT_THAT(hidden, testing::IsEmpty());
    EXPECT_THAT(clipped, testing::IsEmpty());
}

TEST(OnASmallScreen, TheHelpOfEveryOptionIsShownInSight)
{
    ShownMainWindow shown;
    QStringList explained;
    QStringList hidden;
    OnEachPreferencesPage(shown, [&](QDialog& preferences, QTabWidget& pages) {
        const int page = pages.currentIndex();
        auto& help = Find<QLabel>(*pages.currentWidget(), "pnlHelp");
        // Those explained on a right click: labels, boxes, options and frames.
        for (QWidget* control : pages.currentWidget()->findChildren<QWidget*>()) {
            if (!(qobject_cast<QAbstractButton*>(control) || qobject_cast<QGroupBox*>(control) ||
                  qobject_cast<QLabel*>(control)) ||
                control == &help || !control->isVisibleTo(&preferences) || !control->isEnabled())
                continue;
            help.clear();
            // Where the user has scrolled to it.
            BringIntoSight(*control);
            QTest::mouseClick(control, Qt::RightButton);
            if (help.text().isEmpty())
                continue;
            // Once the help has the room that its text takes, and the window too.
            QCoreApplication::processEvents();
            explained << control->objectName();
            if (const FittingArea* area = AreaAround(help);
                area ? !StartInSight(help, *area) : !InSight(help))
                hidden << pages.tabText(page) + ": " + control->objectName();
        }
    });
    EXPECT_GT(explained.size(), 60) << explained.join(", ").toStdString();
    EXPECT_THAT(hidden, testing::IsEmpty());
}

TEST(OnASmallScreen, EachOptionThatTheKeyboardReachesIsInSightWithTheHelpThatItShows)
{
    Settings settings = TestSettings();
    // So that every Enable box, each of which explains itself as it takes the keyboard, can be reached.
    settings.UseDirectDraw = true;
    settings.UseWindowsResolution = false;
    for (bool Settings::*enable :
         {&Settings::Enable400, &Settings::Enable480, &Settings::Enable600, &Settings::Enable768,
          &Settings::Enable8, &Settings::Enable16, &Settings::Enable24, &Settings::Enable32})
        settings.*enable = true;
    ShownMainWindow shown(settings);
    QStringList explained;
    QStringList hidden;
    OnEachPreferencesPage(shown, [&](QDialog& preferences, QTabWidget& pages) {
        const int page = pages.currentIndex();
        QWidget& shownPage = *pages.currentWidget();
        const auto& help = Find<QLabel>(shownPage, "pnlHelp");
        // From the row of tabs into the page.
        pages.findChild<QTabBar*>()->setFocus(Qt::TabFocusReason);
        QList<const QWidget*> reached;
        // Key by key, each handled with what it brings about before the next, as the user types them.
        for (QWidget* focused = preferences.focusWidget(); focused && !reached.contains(focused);
             focused = preferences.focusWidget()) {
            reached << focused;
            const QString helpBefore = help.text();
            QTest::keyClick(focused, Qt::Key_Tab);
            QCoreApplication::processEvents();
            const QWidget* now = preferences.focusWidget();
            if (!now || !shownPage.isAncestorOf(now))
                continue;
            if (help.text() != helpBefore)
                explained << now->objectName();
            if (const FittingArea* area = AreaAround(*now);
                area ? !StartInSight(*now, *area) : !InSight(*now))
                hidden << pages.tabText(page) + ": " + now->objectName();
        }
    });
    // The first Enable box of each frame, the background colour's button, and the first readout button, which
    // empties the help: the keyboard reaches each in turn, also once the window has come to scroll.
    EXPECT_THAT(explained,
                testing::IsSupersetOf({"chkEnable640x400", "chkEnable8", "btnBackColour", "btnPreview"}))
        << explained.join(", ").toStdString();
    EXPECT_THAT(hidden, testing::IsEmpty());
}

TEST(OnASmallScreen, AWarningThatADialogShowsIsInSight)
{
    ShownMainWindow shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    shown.window.findChild<QAction*>("mnuAutoRampShift")->trigger();
    QWidget& ramp = *shown.window.findChild<QWidget*>("frmSaveVantacap");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ramp));
    BringIntoSight(Find<QWidget>(ramp, "chkAutoRamp"));
    Click(ramp, "chkAutoRamp");
    BringIntoSight(Find<QWidget>(ramp, "cmdGrabFromWav1"));
    Click(ramp, "cmdGrabFromWav1");

    QCoreApplication::processEvents();
    const auto& warning = Find<QLabel>(ramp, "lblWarning");
    EXPECT_EQ(warning.text(), "Error: You are not currently timing from wav");
    EXPECT_TRUE(InSight(warning));
    ramp.close();
}

TEST(OnASmallScreen, AWindowThatIsNoDialogFitsTheScreenWithItsCancelInSight)
{
    ShownMainWindow shown;
    frmMain& window = shown.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const StandInProgram converter(shown.folder.filePath("xlatr.exe"), "exec sleep 600");
    const QString source =
        shown.folder.filePath("TheLongDocumentarySubtitlesFinalCutVersionTwelveApprovedByTheClient.js");

    bool seen = false;
    QTimer::singleShot(0, &window, [&] {
        auto& converting = *window.findChild<QWidget*>("frmConverting");
        seen = true;
        EXPECT_TRUE(OnScreen(converting));
        EXPECT_THAT(OutOfSight(converting), testing::IsEmpty());
        EXPECT_THAT(ClippedCaptions(converting), testing::IsEmpty());
        converting.findChild<QPushButton*>("btnCancel")->click();
    });
    window.beginWork(source);
    EXPECT_TRUE(seen);
}

TEST(OnASmallScreen, ADialogOpensWhereTheToolkitPutsItAndIsMovedOnlyOntoTheScreen)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const QSize room = screen.size();
    // The toolkit centres a dialog on the window that opens it, wherever that is.
    QWidget owner;
    const auto placed = [&owner](QSize size, bool fitted) {
        std::optional<ScreenFit> fit;
        if (fitted)
            fit.emplace();
        QDialog dialog(&owner);
        auto* layout = new QVBoxLayout(&dialog);
        auto* content = new QWidget;
        content->setMinimumSize(size);
        layout->addWidget(content);
        layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(OnScreen(dialog)) << size.width() << 'x' << size.height();
        return dialog.frameGeometry();
    };
    for (const QRect& ownerPlace :
         {QRect(screen.topLeft(), room / 2), QRect(screen.center(), room / 2),
          QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, room / 2, screen)}) {
        owner.setGeometry(ownerPlace);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        for (const QSize fits : {room / 4, QSize(room.width() / 4, room.height() * 2 / 3), room * 2 / 3})
            EXPECT_EQ(placed(fits, true), MovedWithin(placed(fits, false), screen))
                << fits.width() << 'x' << fits.height();
        // Those that have no room on the screen are fitted to it.
        for (const QSize tooLarge : {QSize(room.width() * 2, room.height() / 4),
                                     QSize(room.width() / 4, room.height() * 2), room * 2})
            EXPECT_TRUE(room.expandedTo(placed(tooLarge, true).size()) == room);
    }
}

TEST(OnASmallScreen, AWindowThatGrowsOnceShownStaysWithinTheScreen)
{
    const ScreenFit fit;
    QDialog dialog;
    dialog.setWindowTitle("Reading");
    auto* name = new QLabel("Reading");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(name);
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Cancel));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    name->setText("Reading " + NameWiderThanTheScreen());
    // The window system tells of the size that the layout asks for only later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_TRUE(OnScreen(dialog));
    EXPECT_THAT(OutOfSight(dialog), testing::IsEmpty());
    EXPECT_THAT(CutText(dialog), testing::IsEmpty());
    EXPECT_THAT(ClippedCaptions(dialog), testing::IsEmpty());
}

TEST(OnASmallScreen, EveryMenuStaysOnTheScreenInOneColumn)
{
    ShownMainWindow shown;
    frmMain& window = shown.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QList<QMenu*> menus = EveryMenu(window);
    EXPECT_GE(menus.size(), 13);
    for (QMenu* menu : menus) {
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        EXPECT_TRUE(OnScreen(*menu)) << menu->title().toStdString();
        QList<int> columns;
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isVisible() &&
                !columns.contains(menu->actionGeometry(item).x()))
                columns << menu->actionGeometry(item).x();
        EXPECT_EQ(columns.size(), 1) << menu->title().toStdString();
        menu->hide();
    }
}

TEST(OnASmallScreen, TheMainWindowKeepsItsRegionsWholeAndScrollsWhatHasNoRoom)
{
    ShownMainWindow shown(ForThisScreen());
    frmMain& window = shown.window;
    // A row's effect is shown beside its button.
    shown.script.replace({.events = {{.Type = EventType::Dialogue, .Effect = "Karaoke", .Text = "Line"}}});
    window.ArrangeMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);

    EXPECT_TRUE(OnScreen(window));
    EXPECT_THAT(ClippedCaptions(window), testing::IsEmpty());
    EXPECT_THAT(FocusOutOfSight(window), testing::IsEmpty());
    // The edit panel goes on in more lines, rather than past the window's edge.
    EXPECT_EQ(window.findChild<FittingArea*>("regionsArea")->horizontalScrollBar()->maximum(), 0);
    const auto& grid = *window.findChild<EventGrid*>("Grid1");
    EXPECT_GE(grid.RowsPerPage(), 2);
    EXPECT_EQ(grid.height(), grid.heightForRows(grid.RowsPerPage()));
    FontCache fonts;
    const SubtitleLayout subtitle = LayoutSubtitle(u"Line", shown.settings.LocalStyles.front(),
                                                   {.frameWidth = shown.settings.PlayResX}, fonts);
    EXPECT_GE(window.findChild<QWidget*>("pnlPreview")->height(), subtitle.Height);
    for (const char* mode : {"mnuKaraokeMode", "mnuWavTime"}) {
        window.findChild<QAction*>(mode)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_THAT(ClippedCaptions(window), testing::IsEmpty()) << mode;
        EXPECT_EQ(window.findChild<FittingArea*>("regionsArea")->horizontalScrollBar()->maximum(), 0) << mode;
        EXPECT_THAT(FocusOutOfSight(window), testing::IsEmpty()) << mode;
        window.findChild<QAction*>(mode)->trigger();
    }
}

TEST(OnASmallScreen, AMessageBoxBreaksOnlyANameTooWideForTheScreen)
{
    const ScreenFit fit;
    const QString tooWide =
        "The file could not be read\n\n" + NameWiderThanTheScreen() + "\nNot a regular file";
    const QString fits = "The file could not be read\n\n/tmp/subtitles/for/the/documentary.mql";
    for (const QString& text : {tooWide, fits}) {
        DialogDriver driver;
        driver.expectDialog([&](QDialog& box) {
            EXPECT_TRUE(OnScreen(box));
            EXPECT_THAT(ClippedCaptions(box), testing::IsEmpty());
            EXPECT_EQ(static_cast<QMessageBox&>(box).text().remove(QChar(0x200B)), text);
            EXPECT_EQ(static_cast<QMessageBox&>(box).text() == text, text == fits);
            box.accept();
        });
        ShowMessage(nullptr, text);
    }
}
