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

/// Puts the offscreen platform on one screen of this size, in device pixels, at twice the size of a user's
/// usual scale, as a desktop's scale setting does.
void ScaleTwice(const QSize screen, const QString& folder)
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
    qputenv("QT_SCALE_FACTOR", "2");
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const Sandbox sandbox;
    ScaleTwice(ScreenOf(argc, argv), qEnvironmentVariable("HOME"));
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
