#include "support/sound_loopback.h"

#include <QDir>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

SoundLoopback::SoundLoopback()
{
    const QString socket = QDir::home().filePath("pulse");
    // The server makes a folder of the socket's name in the runtime folder, unless it is given another.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PULSE_RUNTIME_PATH", socket + "-runtime");
    server_.setProcessEnvironment(environment);
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    QDir(socket).removeRecursively();
    QFile::remove(socket);

    // Without "norewinds" an idle null sink sleeps for two seconds at a time. The socket comes last.
    server_.start("pulseaudio",
                  {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm",
                   "--log-target=null", "--load=module-null-sink sink_name=loop norewinds=1",
                   "--load=module-remap-source master=loop.monitor source_name=back",
                   "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    server_.waitForStarted();
    for (int waits = 0; !QFile::exists(socket); ++waits)
        if (server_.state() == QProcess::NotRunning || server_.waitForFinished(10) || waits > 3000)
            throw std::runtime_error("The sound server did not start");
}

SoundLoopback::~SoundLoopback()
{
    stop();
}

void SoundLoopback::stop()
{
    server_.kill();
    server_.waitForFinished();
}

void PlayIntoLoopback(const QString& path)
{
    if (QProcess::execute("paplay", {"--latency-msec=100", path}) != 0)
        throw std::runtime_error("paplay failed");
}

LoopbackListener::LoopbackListener(int rate)
{
    recorder_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    recorder_.start("parec", {"--device=back", "--raw", "--format=u8", "--channels=1",
                              "--rate=" + QString::number(rate), "--latency-msec=20"});
    if (!recorder_.waitForStarted())
        throw std::runtime_error("parec did not start");
}

LoopbackListener::~LoopbackListener()
{
    recorder_.kill();
    recorder_.waitForFinished();
}

const QByteArray& LoopbackListener::heard()
{
    heard_ += recorder_.readAllStandardOutput();
    return heard_;
}
