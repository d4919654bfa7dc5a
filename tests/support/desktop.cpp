#include "support/desktop.h"

#include "platform/files.h"
#include "support/sandbox.h"

#include <QDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int PatienceMs = 60'000;
constexpr int SettleMs = 250;
constexpr auto ProgramName = "marqui32";

/// The executable is copied, since it finds its folder through links.
void InstallProgram(const QDir& folder)
{
    const QDir built(BuildPath("bin"));
    folder.mkpath(".");
    QFile::copy(built.filePath(ProgramName), folder.filePath(ProgramName));
    for (const char* shipped : {"Help", "MainDictionaries"})
        if (built.exists(shipped))
            QFile::link(built.filePath(shipped), folder.filePath(shipped));
}

/// The X server keeps its screen as a window dump: a header of big-endian numbers, colours, then the pixels.
QImage FromWindowDump(const QByteArray& dump)
{
    enum Field { HeaderSize = 0, Width = 4, Height = 5, BytesPerLine = 12, ColourCount = 19 };
    constexpr qsizetype BytesPerColour = 12;
    const auto field = [&](Field index) {
        return qFromBigEndian<qint32>(dump.data() + index * sizeof(qint32));
    };
    const char* pixels = dump.data() + field(HeaderSize) + field(ColourCount) * BytesPerColour;
    const QImage screen(reinterpret_cast<const uchar*>(pixels), field(Width), field(Height),
                        field(BytesPerLine), QImage::Format_RGB32);
    // The fourth byte of a pixel is arbitrary until it has been through a format without one.
    return screen.convertToFormat(QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);
}

} // namespace

bool WaitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, PatienceMs);
}

Desktop::Desktop(QSize screen)
{
    InstallProgram(path(""));
    startServer(screen);
    startWindowManager();
}

Desktop::~Desktop()
{
    for (QProcess* process : {&program_, &windowManager_, &server_}) {
        process->terminate();
        process->waitForFinished();
    }
}

QString Desktop::path(const QString& name) const
{
    return folder_.filePath("program/" + name);
}

void Desktop::start(const QStringList& arguments, const QProcessEnvironment& variables)
{
    launch(arguments, variables);
    waitForWindow("Marquill");
    EXPECT_TRUE(WaitUntil([this] {
        return xdotool({"search", "--onlyvisible", "--name", "^Starting$"}).isEmpty();
    })) << "The splash stays";
    waitForWindow("Marquill");
}

void Desktop::launch(const QStringList& arguments, const QProcessEnvironment& variables)
{
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    run(program_, path(ProgramName), arguments, variables);
}

std::optional<int> Desktop::waitForExit()
{
    const bool ended = program_.state() == QProcess::NotRunning || program_.waitForFinished(PatienceMs);
    if (!ended || program_.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return program_.exitCode();
}

void Desktop::waitForWindow(const QString& title) const
{
    const auto focused = [&] {
        return activeTitle().contains(title) && xdotool({"getwindowfocus", "getwindowname"}).contains(title);
    };
    EXPECT_TRUE(WaitUntil(focused)) << "Waited for " << title.toStdString() << ", and found "
                                    << activeTitle().toStdString();
    // The window manager names the window active before the program has taken the keyboard, and a key
    // that comes in between is lost; a program that is busy just then takes a while.
    QTest::qWait(SettleMs);
}

QString Desktop::activeTitle() const
{
    return xdotool({"getactivewindow", "getwindowname"});
}

void Desktop::press(const QStringList& keys) const
{
    xdotool(QStringList{"key", "--delay", "50"} + keys);
}

void Desktop::type(const QString& text) const
{
    xdotool({"type", "--", text});
}

QString Desktop::xdotool(const QStringList& arguments) const
{
    QProcess process;
    run(process, "xdotool", arguments);
    process.waitForFinished(PatienceMs);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QImage Desktop::grab() const
{
    const auto dump = ReadFile(folder_.filePath("Xvfb_screen0"));
    return dump ? FromWindowDump(*dump) : QImage();
}

void Desktop::startServer(QSize screen)
{
    const QString mode = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    run(server_, "Xvfb",
        {"-displayfd", "1", "-screen", "0", mode, "-fbdir", folder_.path(), "-nocursor", "-noreset"});
    EXPECT_TRUE(WaitUntil([this] { return server_.canReadLine(); })) << "Xvfb did not start";
    display_ = ':' + server_.readLine().trimmed();
}

void Desktop::startWindowManager()
{
    const QString ready = folder_.filePath("ready");
    run(windowManager_, "openbox", {"--sm-disable", "--startup", "touch '" + ready + "'"});
    EXPECT_TRUE(WaitUntil([&] { return QFile::exists(ready); })) << "openbox did not start";
}

void Desktop::run(QProcess& process, const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& variables) const
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variables);
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("HOME", folder_.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder_.path());
    // A test that crashes leaves nothing running.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted()) << "Cannot start " << program.toStdString();
}
