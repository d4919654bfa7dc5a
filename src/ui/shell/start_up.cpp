#include "ui/shell/start_up.h"

#include "core/document/script.h"
#include "core/script/loading.h"
#include "core/settings/settings_file.h"
#include "platform/devices.h"
#include "platform/file_association.h"
#include "platform/file_lookup.h"
#include "platform/fonts.h"
#include "platform/spelling.h"
#include "ui/common/messages.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <utility>

namespace {

Result<void> CheckFonts()
{
    const QStringList required = {"Arial", "Courier New", "System", "Small Fonts"};
    if (std::ranges::all_of(required, IsFontInstalled))
        return {};
    return Fail("Cannot start Marquill. One or more of the following fonts are missing:\r" +
                    required.join(", ") +
                    "\r\rPlease install these from your Windows disks/CD, and try again.",
                "Required fonts missing");
}

/// Asking the desktop is slow, so it is done once the windows have been painted.
void AssociateFileTypeSoon(frmMain& window, Devices& devices)
{
    constexpr std::chrono::milliseconds wellWithinTheSplash(500);
    QTimer::singleShot(wellWithinTheSplash, &window, [&] {
        if (!IsFileTypeKnown(devices.folders))
            AssociateFileType(devices, window, [](const Result<void>&) {}); // Unasked for, so never reported.
    });
}

/// Starts the work once the window has drawn itself where the splash was. The window system exposes that part
/// a round trip after the splash has closed, and a long script read before then would leave the splash's
/// picture in the window. Where nothing is exposed, as under a compositor, the work waits a moment at most.
class AfterTheSplash final : public QObject {
public:
    AfterTheSplash(QWindow& window, std::function<void()> work) : QObject(&window), work_(std::move(work))
    {
        constexpr std::chrono::milliseconds atMost(500);
        window.installEventFilter(this);
        QTimer::singleShot(atMost, this, &AfterTheSplash::start);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // The window draws what was exposed as it handles the event, so the work comes after it.
        if (event->type() == QEvent::Expose)
            QTimer::singleShot(0, this, &AfterTheSplash::start);
        return false;
    }

private:
    /// The work may show a message, whose own event loop can call this again, so this is let go of before the
    /// work starts, and that loop cannot delete it.
    void start()
    {
        if (auto work = std::exchange(work_, {})) {
            deleteLater();
            work();
        }
    }

    std::function<void()> work_;
};

/// Logging out asks the same question as closing the window.
void GuardLogOut(frmMain& window)
{
    QObject::connect(qApp, &QApplication::commitDataRequest, &window, [&window](QSessionManager& desktop) {
        if (desktop.allowsInteraction() && !window.EndProgram())
            desktop.cancel();
    });
}

} // namespace

QString CommandLinePath(const QStringList& arguments)
{
    QString path = arguments.join(u' ');
    if (path.startsWith(u'"'))
        path.remove(0, 1);
    if (path.endsWith(u'"'))
        path.chop(1);
    return path.isEmpty() ? path : FullPath(path);
}

int RunProgram(const QStringList& arguments)
{
    IdentifyProgram();
    const bool readable = UseReadableInterfaceFont();
    if (const auto fonts = CheckFonts(); !fonts) {
        // Said where it can be read, and a box that none could read would wait for nothing.
        std::cerr << qPrintable(fonts.error().title + ": " +
                                QString(fonts.error().text).replace(u'\r', u'\n'))
                  << '\n';
        if (readable)
            ShowError(nullptr, fonts.error());
        return EXIT_FAILURE;
    }
    frmSplash splash;
    splash.show();

    Devices devices = OpenDevices(QApplication::applicationDirPath());
    CopyShippedUserDictionaries(devices.folders);
    Settings settings = SetDefaults(QApplication::primaryScreen()->size());
    const std::optional<Failure> settingsNotice = ReadIniFile(devices.folders, settings);
    Script script;
    StartNewScript(script, settings);
    frmMain window(settings, script, devices);
    window.ArrangeMainWindow();
    AssociateFileTypeSoon(window, devices);

    QObject::connect(&splash, &frmSplash::SplashDone, &window, [&] {
        new AfterTheSplash(*window.windowHandle(), [&] {
            if (settingsNotice)
                ShowError(&window, *settingsNotice);
            for (const Failure& notice : CutShortNotices())
                ShowError(&window, notice);
            window.beginWork(CommandLinePath(arguments));
        });
    });
    QObject::connect(&window, &frmMain::closed, [] { QApplication::exit(EXIT_SUCCESS); });
    GuardLogOut(window);
    return QApplication::exec();
}
