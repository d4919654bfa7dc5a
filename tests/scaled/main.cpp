#include "support/sandbox.h"

#include <QApplication>
#include <QFile>
#include <gmock/gmock.h>

namespace {

/// The screen named by the first argument, such as "800x600", or one of 1024 by 768.
QSize ScreenOf(int argc, char* argv[])
{
    const QStringList size = argc > 1 ? QString(argv[1]).split('x') : QStringList{"1024", "768"};
    return {size.value(0).toInt(), size.value(1).toInt()};
}

/// The scale named by the second argument, such as "1.5", or 2.
QByteArray ScaleOf(int argc, char* argv[])
{
    return argc > 2 ? QByteArray(argv[2]) : QByteArray("2");
}

/// Puts the offscreen platform on one screen of this size, in device pixels, at this scale of a user's usual
/// one, as a desktop's scale setting does.
void Scale(const QSize screen, const QByteArray& scale, const QString& folder)
{
    QFile configuration(folder + "/screen.json");
    if (!configuration.open(QIODevice::WriteOnly))
        throw std::runtime_error("The screen cannot be described");
    configuration.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                            .arg(screen.width())
                            .arg(screen.height())
                            .toUtf8());
    qputenv("QT_QPA_PLATFORM", QFile::encodeName("offscreen:configfile=" + configuration.fileName()));
    qputenv("QT_SCALE_FACTOR", scale);
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const Sandbox sandbox;
    Scale(ScreenOf(argc, argv), ScaleOf(argc, argv), qEnvironmentVariable("HOME"));
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
