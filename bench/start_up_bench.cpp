#include "core/document/script.h"
#include "core/script/loading.h"
#include "core/settings/settings_file.h"
#include "measure.h"
#include "platform/devices.h"
#include "platform/files.h"
#include "ui/shell/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

/// What start-up does between the splash and the first paint of the main window, from a settings file
/// that holds a library of styles, recent files and dictionaries.
struct StartedWindow {
    StartedWindow()
    {
        Settings saved = SetDefaults(QApplication::primaryScreen()->size());
        for (int n = 0; n < MaxStyles; ++n)
            saved.LocalStyles.push_back({.Name = QString("*Style %1").arg(n), .Fontname = "Arial"});
        saved.RecentFiles = {"/a.mql", "/b.mql", "/c.mql", "/d.mql"};
        saved.ShowToolbar = true;
        std::ignore = SaveIniFile(AppFolders(folder.path()), saved);
    }

    double start()
    {
        return Milliseconds([&] {
            devices = std::make_unique<Devices>(OpenDevices(folder.path()));
            settings = SetDefaults(QApplication::primaryScreen()->size());
            std::ignore = ReadIniFile(devices->folders, settings);
            StartNewScript(script, settings);
            window = std::make_unique<frmMain>(settings, script, *devices);
            window->ArrangeMainWindow();
            std::ignore = QTest::qWaitForWindowExposed(window.get());
            window->repaint();
        });
    }

    QTemporaryDir folder;
    std::unique_ptr<Devices> devices;
    Settings settings;
    Script script;
    std::unique_ptr<frmMain> window;
};

/// A window with eleven menus and a table, shown and painted.
double PlainWindow()
{
    return Milliseconds([] {
        QMainWindow window;
        for (int menu = 0; menu < 11; ++menu)
            window.menuBar()->addMenu(QString("Menu %1").arg(menu))->addAction("Item");
        window.setCentralWidget(new QTableWidget(100, 11));
        window.show();
        std::ignore = QTest::qWaitForWindowExposed(&window);
        window.repaint();
    });
}

void StartUp(benchmark::State& state)
{
    MeasureAgainstFloor(
        state, [] { return StartedWindow().start(); }, PlainWindow);
}

/// Once the machine has been surveyed, a window left alone does no more than blink its caret. The floor is a
/// line edit with the keyboard.
void MainWindowIdle(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        {
            QLineEdit caret;
            caret.show();
            caret.activateWindow();
            caret.setFocus();
            std::ignore = QTest::qWaitForWindowActive(&caret);
            state.counters["floor_percent"] = PercentOfACore(3s);
        }
        StartedWindow started;
        std::ignore = started.start();
        RunEventLoop(1s);
        state.counters["cpu_percent"] = PercentOfACore(3s);
    }
}

} // namespace

BENCHMARK(StartUp)->Apply(FewRounds);
BENCHMARK(MainWindowIdle)->Iterations(1)->Unit(benchmark::kSecond);
