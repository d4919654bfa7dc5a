// A user who presses random keys and chooses random menu items on the real main window, and answers or
// closes whatever comes up. A seed gives the steps; the clock's timers may still fall between them a little
// differently from one run to the next. RANDOM_USE_SECONDS=600 keeps it going with one seed after another,
// from RANDOM_USE_SEED on; tools/soak.sh does that under the sanitizers.

#include "core/script/loading.h"
#include "core/settings/settings_file.h"
#include "support/editor.h"
#include "support/fake_sound.h"
#include "support/recorded_processes.h"
#include "support/sandbox.h"
#include "support/script_files.h"
#include "support/scripted_joystick.h"
#include "support/scripted_movie.h"
#include "support/wavs.h"
#include "ui/shell/frmMain.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <condition_variable>
#include <csignal>
#include <deque>
#include <iostream>
#include <mutex>
#include <random>
#include <ranges>
#include <thread>

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using namespace std::chrono_literals;

/// How long one step may take before the program counts as hung. The sanitizers make it about ten
/// times slower, and a step may load the dictionaries or lay out a long help page.
constexpr auto Patience = 30s;

/// The last things done, for the report of a failure; shared with the watchdog and a crash.
class Trail {
public:
    void note(const QString& what)
    {
        const std::scoped_lock lock(mutex_);
        lines_.push_back(what.toStdString());
        if (lines_.size() > Kept)
            lines_.pop_front();
    }

    [[nodiscard]] std::string text() const
    {
        const std::scoped_lock lock(mutex_);
        std::string text = "Seed " + std::to_string(seed) + ", its last steps:\n";
        for (const std::string& line : lines_)
            text += "  " + line + '\n';
        return text;
    }

    unsigned seed = 0;

private:
    static constexpr size_t Kept = 40;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
};

/// The one that a crash reports; the sanitizers call back without arguments.
Trail* ReportedTrail = nullptr;

void ReportTrail()
{
    if (ReportedTrail)
        std::cerr << ReportedTrail->text() << std::flush;
}

/// A failed assertion, or the watchdog, ends the process this way.
void ReportTrailAndAbort(int signal)
{
    ReportTrail();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// Ends the process when a step does not end in time.
class Watchdog {
public:
    Watchdog() = default;
    ~Watchdog()
    {
        {
            const std::scoped_lock lock(mutex_);
            stopped_ = true;
        }
        woken_.notify_one();
        thread_.join();
    }
    Q_DISABLE_COPY_MOVE(Watchdog)

    void beat()
    {
        const std::scoped_lock lock(mutex_);
        ++beats_;
        woken_.notify_one();
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!stopped_) {
            const unsigned seen = beats_;
            if (!woken_.wait_for(lock, Patience, [&] { return stopped_ || beats_ != seen; })) {
                std::cerr << "No step ended within " << Patience.count() << " s: the program hangs.\n";
                std::abort();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable woken_;
    unsigned beats_ = 0;
    bool stopped_ = false;
    std::thread thread_{[this] { watch(); }};
};

/// The program folder, the current folder and every file that a file dialog is given: nothing the run
/// does can write anywhere else.
class Scratch {
public:
    Scratch()
    {
        for (const char* shipped : {"Help", "MainDictionaries"})
            copyFolder(BuildPath(QString("bin/") + shipped), shipped);
        for (const char* example : {"tour.mql", "effects.mql"})
            QFile::copy(SourcePath(QString("examples/") + example), path(example));
        PutFile(path("kinds.mql"), BytesOf(path("tour.mql")) + KindsOfEvent);
        PutFile(path("lines.txt"),
                "Ana: Is this the quay?\r\nTom: It is.\r\n\r\nThe ferry leaves at dawn.\r\n");
        WriteWav(path("take.wav"), Tone(16'000), {.rate = 8000});
        QImage(32, 16, QImage::Format_RGB32).save(path("still.png"));
        PutFile(path("clip.avi"), "not a movie");
        QDir(folder_.path()).mkdir("out");
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
    }

    ~Scratch() { QDir::setCurrent(previous_); }
    Q_DISABLE_COPY_MOVE(Scratch)

    [[nodiscard]] QString path(const QString& name) const { return folder_.filePath(name); }

    /// What a file dialog may be answered with: a file that is there, one that is not, or a folder.
    [[nodiscard]] QString offered(std::mt19937& random) const
    {
        static const QStringList names = {"kinds.mql", "tour.mql",  "effects.mql", "lines.txt",
                                          "take.wav",  "still.png", "new.mql",     "new.txt",
                                          "new.csv",   "new.wav",   "out",         "out/new.mql"};
        return path(names[static_cast<qsizetype>(random() % names.size())]);
    }

private:
    /// Every type of event, with media that the stand-in devices can play.
    static constexpr const char* KindsOfEvent =
        "Sound: Marked=0,0:00:00.20,0:00:02.00,*Default,,0000,0000,0000,,take.wav\r\n"
        "Picture: Marked=0,0:00:00.30,0:00:01.50,*Default,,0000,0000,0000,,still.png\r\n"
        "Movie: Marked=0,0:00:00.40,0:00:01.00,*Default,,0000,0000,0000,,clip.avi\r\n"
        "Command: Marked=0,0:00:00.50,0:00:00.60,*Default,,0000,0000,0000,,MQL:Pause\r\n"
        "Command: Marked=1,0:00:00.70,0:00:00.80,*Default,,0000,0000,0000,,MQL:Wait for audio trigger\r\n"
        "Command: Marked=0,0:00:00.90,0:00:01.00,*Default,,0000,0000,0000,,stand-in --now\r\n"
        "Build: Marked=0,0:00:01.00,0:00:02.00,*Default,,0000,0000,0000,,{\\a6}First\r\n"
        "Build: Marked=0,0:00:01.00,0:00:02.00,*Default,,0000,0000,0000,,and second\r\n";

    void copyFolder(const QString& from, const QString& name) const
    {
        QDir(folder_.path()).mkdir(name);
        for (QDirIterator files(from, QDir::Files); files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            QFile::copy(file.filePath(), path(name + '/' + file.fileName()));
        }
    }

    QTemporaryDir folder_;
    QString previous_;
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

/// The keys besides letters and digits.
constexpr Qt::Key OtherKeys[] = {
    Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Tab,    Qt::Key_Backtab,   Qt::Key_Escape, Qt::Key_Space,
    Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Home,   Qt::Key_End,
    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_Plus,
    Qt::Key_Minus,  Qt::Key_Period,   Qt::Key_Colon,  Qt::Key_Comma,     Qt::Key_F1,     Qt::Key_F2,
    Qt::Key_F3,     Qt::Key_F4,       Qt::Key_F5,     Qt::Key_F6,        Qt::Key_F7,     Qt::Key_F8,
    Qt::Key_F9,     Qt::Key_F10,      Qt::Key_F11,    Qt::Key_F12,
};

/// What a key types, as the keyboard would give it; nothing when Ctrl or Alt is held.
QString TextOf(Key key)
{
    if (key.modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    if (key.key >= Qt::Key_Space && key.key <= Qt::Key_AsciiTilde) {
        const QChar typed(key.key);
        return key.modifiers & Qt::ShiftModifier ? typed : typed.toLower();
    }
    static const std::pair<Qt::Key, const char*> controls[] = {
        {Qt::Key_Return, "\r"},    {Qt::Key_Enter, "\r"},    {Qt::Key_Tab, "\t"},
        {Qt::Key_Backspace, "\b"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_Delete, "\x7f"}};
    for (const auto& [control, text] : controls)
        if (control == key.key)
            return text;
    return {};
}

/// The windows and dialogs on the screen, without menus and tool tips.
QWidgetList VisibleWindows()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) {
        return !window->isVisible() || window->windowType() == Qt::Popup ||
               window->windowType() == Qt::ToolTip;
    });
    return windows;
}

/// The user. One step is one key, one menu item or one answer to a dialog.
class RandomUser : public QObject {
public:
    RandomUser(unsigned seed, Trail& trail, Watchdog& watchdog)
        : random_(seed),
          trail_(trail),
          watchdog_(watchdog)
    {
        trail_.seed = seed;
        RecordedProcesses::installIn(devices_);
        devices_.joystick = std::make_unique<ScriptedJoystick>();
        devices_.movie = std::make_unique<ScriptedMovie>();
    }

    /// Runs until so many steps have been taken, opening the window again whenever the user closes it.
    void run(int steps)
    {
        stepsLeft_ = steps;
        while (stepsLeft_ > 0) {
            openWindow();
            QEventLoop life;
            pace_ = std::make_unique<QObject>();
            ending_ = [&] { life.quit(); };
            QTimer::singleShot(0, pace_.get(), [this] { step(); });
            life.exec();
            pace_.reset(); // with the step that was to come
            ending_ = nullptr;
            window_.reset();
        }
    }

private:
    /// As the program starts: with the settings that it saved when it was closed.
    void openWindow()
    {
        settings_ = SetDefaults({640, 480});
        settings_.UndoEnabled = lives_ == 0 || settings_.UndoEnabled;
        std::ignore = ReadIniFile(devices_.folders, settings_);
        StartNewScript(script_, settings_);
        window_ = std::make_unique<frmMain>(settings_, script_, devices_);
        connect(window_.get(), &frmMain::closed, this, [this] { closed_ = true; });
        closed_ = false;
        endAsked_.reset();
        window_->ArrangeMainWindow();
        window_->show();
        window_->beginWork(lives_++ == 0 ? scratch_.path("kinds.mql") : QString());
        trail_.note("The main window opens");
    }

    /// Takes the next step soon, also when this one waits in a dialog.
    void step()
    {
        watchdog_.beat();
        QTimer::singleShot(random_() % 8 == 0 ? std::chrono::milliseconds(random_() % 60) : 0ms, pace_.get(),
                           [this] { step(); });
        if (closed_ || --stepsLeft_ <= 0)
            return unwind();
        act();
    }

    void act()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return random_() % 10 == 0 ? closeWindow(*popup) : pressKey();
        if (QWidget* modal = QApplication::activeModalWidget())
            return answer(*modal);
        // Sooner or later the user leaves the playback or the help.
        if (QWidget* other = QApplication::activeWindow();
            other && other != window_.get() && random_() % 8 == 0)
            return random_() % 3 == 0 ? closeWindow(*other) : press({Qt::Key_Escape, {}});
        switch (random_() % 20) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            return chooseMenuItem();
        case 5:
            return pressAccessKey();
        case 6:
            return useSoundCard();
        case 7:
            return activateSomeWindow();
        default:
            return pressKey();
        }
    }

    void answer(QWidget& modal)
    {
        if (auto* files = qobject_cast<QFileDialog*>(&modal))
            return chooseFile(*files);
        switch (random_() % 10) {
        case 0:
        case 1:
            clickButton(modal);
            break;
        case 2:
            closeWindow(modal);
            break;
        default:
            pressKey();
        }
        // A quick user's next input may come before the dialog's own loop has ended.
        if (&modal != QApplication::activeModalWidget() && !closed_ && random_() % 3 == 0)
            act();
    }

    void pressKey()
    {
        const Qt::KeyboardModifiers modifiers[] = {{},
                                                   {},
                                                   {},
                                                   {},
                                                   {},
                                                   {},
                                                   {},
                                                   {},
                                                   {},
                                                   {},
                                                   Qt::ShiftModifier,
                                                   Qt::ShiftModifier,
                                                   Qt::ControlModifier,
                                                   Qt::ControlModifier,
                                                   Qt::ControlModifier,
                                                   Qt::AltModifier,
                                                   Qt::ControlModifier | Qt::ShiftModifier,
                                                   Qt::ControlModifier | Qt::AltModifier};
        const auto modifier = modifiers[random_() % std::size(modifiers)];
        switch (random_() % 3) {
        case 0:
            return press({static_cast<Qt::Key>(Qt::Key_A + random_() % 26), modifier});
        case 1:
            return press({static_cast<Qt::Key>(Qt::Key_0 + random_() % 10), modifier});
        default:
            return press({OtherKeys[random_() % std::size(OtherKeys)], modifier});
        }
    }

    void pressAccessKey()
    {
        const QList<QAction*> menus = window_->menuBar()->actions();
        const QString caption = menus[static_cast<qsizetype>(random_() % menus.size())]->text();
        const QChar letter = caption.at(caption.indexOf(u'&') + 1).toUpper();
        press({static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier});
    }

    /// To the window that has the keyboard, through the same door as a key of the real keyboard, and at
    /// once: QTest would run the event loop between the presses and releases.
    void press(Key key)
    {
        QWindow* keyboard = QGuiApplication::focusWindow();
        const QWidget* modal = QApplication::activeModalWidget();
        if (!keyboard || !keyboard->isVisible() || (modal && modal->windowHandle() != keyboard))
            return activateSomeWindow();
        trail_.note("Press " + QKeySequence(key.key | key.modifiers).toString() + " in " + nameOf(keyboard));
        const QPointer<QWindow> alive = keyboard;
        const auto send = [&](QEvent::Type type, int code, Qt::KeyboardModifiers held,
                              const QString& text = {}) {
            if (alive)
                qt_handleKeyEvent(keyboard, type, code, held, text);
        };
        const std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
            {Qt::ShiftModifier, Qt::Key_Shift},
            {Qt::ControlModifier, Qt::Key_Control},
            {Qt::AltModifier, Qt::Key_Alt}};
        Qt::KeyboardModifiers held;
        for (const auto& [modifier, modifierKey] : modifierKeys)
            if (key.modifiers & modifier) {
                send(QEvent::KeyPress, modifierKey, held);
                held |= modifier;
            }
        send(QEvent::KeyPress, key.key, held, TextOf(key));
        send(QEvent::KeyRelease, key.key, held, TextOf(key));
        for (const auto& [modifier, modifierKey] : std::views::reverse(modifierKeys))
            if (held & modifier) {
                held &= ~modifier;
                send(QEvent::KeyRelease, modifierKey, held | modifier);
            }
    }

    void chooseMenuItem()
    {
        if (QApplication::activeWindow() != window_.get())
            return pressKey();
        QList<QAction*> items = MenuItems(*window_);
        items.removeIf([](const QAction* item) { return !item->isEnabled(); });
        QAction* item = items[static_cast<qsizetype>(random_() % items.size())];
        trail_.note("Choose " + item->objectName());
        item->trigger();
    }

    void chooseFile(QFileDialog& dialog)
    {
        if (random_() % 3 == 0) {
            trail_.note("Cancel the file dialog");
            return dialog.reject();
        }
        const QString path = scratch_.offered(random_);
        trail_.note("Choose the file " + QFileInfo(path).fileName());
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog&>(dialog).accept(); // as the Open or Save button does
    }

    void clickButton(QWidget& window)
    {
        QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
        buttons.removeIf(
            [](const QAbstractButton* button) { return !button->isVisible() || !button->isEnabled(); });
        if (buttons.isEmpty())
            return closeWindow(window);
        QAbstractButton* button = buttons[static_cast<qsizetype>(random_() % buttons.size())];
        trail_.note("Click " + nameOf(button) + " in " + nameOf(&window));
        button->click();
    }

    void closeWindow(QWidget& window)
    {
        trail_.note("Close " + nameOf(&window));
        window.close();
    }

    /// Lets what plays be heard, or a sound reach the input.
    void useSoundCard()
    {
        if (sound_.listening() && random_() % 2 == 0) {
            const auto level = static_cast<qint16>(random_() % 65'536 - 32'768);
            trail_.note(QString("Hear %1").arg(level));
            return sound_.hear(level, static_cast<int>(random_() % 4000));
        }
        const std::chrono::milliseconds time(random_() % 2000);
        trail_.note(QString("Let %1 ms be heard").arg(time.count()));
        sound_.advance(time);
    }

    /// What the window manager does when the window that had the keyboard goes, or the user clicks another.
    void activateSomeWindow()
    {
        QWidgetList windows = VisibleWindows();
        if (QWidget* modal = QApplication::activeModalWidget())
            windows = {modal};
        if (windows.isEmpty())
            return;
        QWidget* window = windows[static_cast<qsizetype>(random_() % windows.size())];
        trail_.note("Activate " + nameOf(window));
        window->activateWindow();
    }

    /// Closes what is open, one window each step, and ends the life once only the main window is left.
    void unwind()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return closeWindow(*popup);
        if (QWidget* modal = QApplication::activeModalWidget())
            return qobject_cast<QFileDialog*>(modal) ? static_cast<QDialog*>(modal)->reject()
                                                     : closeWindow(*modal);
        for (QWidget* window : VisibleWindows())
            if (window != window_.get())
                return closeWindow(*window);
        // Once the life has been told to end, steps that still come after a while run in a loop within it,
        // which waits for what can no longer happen.
        const auto now = std::chrono::steady_clock::now();
        if (!endAsked_)
            endAsked_ = now;
        else if (now - *endAsked_ > 5s) {
            std::cerr << "An event loop is left waiting with nothing on the screen.\n";
            std::abort();
        }
        ending_();
    }

    static QString nameOf(const QObject* object)
    {
        if (const auto* window = qobject_cast<const QWindow*>(object))
            for (const QWidget* widget : QApplication::topLevelWidgets())
                if (widget->windowHandle() == window)
                    object = widget;
        return object->objectName().isEmpty() ? QString(object->metaObject()->className())
                                              : object->objectName();
    }

    std::mt19937 random_;
    Trail& trail_;
    Watchdog& watchdog_;
    Scratch scratch_;
    Devices devices_ = OpenDevices(scratch_.path(""));
    FakeSound& sound_ = FakeSound::installIn(devices_);
    Settings settings_ = SetDefaults({640, 480});
    Script script_;
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<QObject> pace_; ///< Of one life: the steps are timed on it.
    std::function<void()> ending_;
    int stepsLeft_ = 0;
    int lives_ = 0;
    std::optional<std::chrono::steady_clock::time_point> endAsked_;
    bool closed_ = false;
};

/// From the environment, when it is a number.
std::optional<unsigned> Setting(const char* name)
{
    bool isNumber = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

} // namespace

TEST(RandomUse, NeitherCrashesNorHangs)
{
    // A long run gives each seed time to build up a longer script and undo history.
    const auto seconds = Setting("RANDOM_USE_SECONDS");
    const int stepsForEachSeed = seconds ? 2000 : 400;
    Trail trail;
    ReportedTrail = &trail;
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(ReportTrail);
    std::signal(SIGABRT, ReportTrailAndAbort);
    Watchdog watchdog;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds.value_or(0));
    unsigned seed = Setting("RANDOM_USE_SEED").value_or(1);
    for (const unsigned last = seed + 2; seed <= last || std::chrono::steady_clock::now() < deadline;
         ++seed) {
        std::cout << "Seed " << seed << std::endl;
        RandomUser user(seed, trail, watchdog);
        user.run(stepsForEachSeed);
        if (testing::Test::HasFailure())
            break;
    }
    std::signal(SIGABRT, SIG_DFL);
    ReportedTrail = nullptr;
}
