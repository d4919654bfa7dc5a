#include "support/desktop.h"
#include "support/sandbox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <gmock/gmock.h>

#include <random>

namespace {

// The built program under a real window manager; tests/ui/shell/random_use_test.cpp works the widgets in the
// test's own process, where the sanitizers stop at the faulty line. A short run by default; a long one, or
// another seed, by hand: RANDOM_KEYS_SECONDS=600 RANDOM_KEYS_SEED=5 PRESET=sanitize ./test.sh -R RandomKeys

int FromEnvironment(const char* name, int instead)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : instead;
}

const QStringList Keys = {
    "a",      "k",         "x",      "1",         "5",         "space",  "Return",     "Escape",
    "Tab",    "shift+Tab", "Up",     "Down",      "Left",      "Right",  "shift+Down", "Prior",
    "Next",   "Home",      "End",    "Delete",    "BackSpace", "F2",     "F3",         "F4",
    "F5",     "F6",        "F7",     "F8",        "F9",        "F10",    "F11",        "F12",
    "ctrl+z", "ctrl+y",    "ctrl+x", "ctrl+c",    "ctrl+v",    "ctrl+a", "ctrl+s",     "ctrl+d",
    "ctrl+f", "ctrl+j",    "ctrl+k", "ctrl+Home", "alt+a",     "alt+c",  "alt+o",
};

/// The main menus, by their access keys.
const QStringList Menus = {"f", "e", "p", "t", "n", "s", "m", "g", "v", "o", "h"};

/// Windows in which a random key could reach files outside the program's folder: only Escape goes there.
const QStringList Guarded = {"Open", "Save As", "Default target directory for converted files"};

QStringList RandomAction(std::mt19937& random)
{
    const auto pick = [&](const QStringList& list) { return list[static_cast<int>(random() % list.size())]; };
    if (random() % 4 != 0)
        return {pick(Keys)};
    QStringList menuCommand{"alt+" + pick(Menus)};
    for (int down = static_cast<int>(random() % 16); down > 0; --down)
        menuCommand += "Down";
    return menuCommand + QStringList{random() % 3 == 0 ? "Right" : "Return"};
}

/// Closes whatever is open, answers No to saving, and gives whether the program ended.
bool Close(Desktop& desktop)
{
    for (int attempt = 0; attempt < 30 && desktop.running(); ++attempt) {
        const QString title = desktop.activeTitle();
        desktop.press({title.contains("changed") ? "alt+n" : attempt % 3 == 2 ? "alt+F4" : "Escape"});
        QTest::qWait(300);
    }
    return !desktop.running();
}

TEST(Program, OutlivesRandomKeysAndMenuCommands)
{
    const int seconds = FromEnvironment("RANDOM_KEYS_SECONDS", 20);
    std::mt19937 random(FromEnvironment("RANDOM_KEYS_SEED", 1));
    Desktop desktop;
    const QString script = desktop.path("tour.mql");
    ASSERT_TRUE(QFile::copy(SourcePath("examples/tour.mql"), script));
    desktop.start({script});

    QStringList recent; // What the failure message shows.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        if (!desktop.running()) {
            ASSERT_EQ(desktop.waitForExit(), 0) << "After " << recent.join(u' ').toStdString();
            desktop.start({script});
        }
        const QStringList action =
            Guarded.contains(desktop.activeTitle()) ? QStringList{"Escape"} : RandomAction(random);
        recent = (recent + action).mid(std::max<qsizetype>(recent.size() + action.size() - 60, 0));
        desktop.press(action);
    }
    ASSERT_TRUE(Close(desktop)) << "Does not end after " << recent.join(u' ').toStdString();
    EXPECT_EQ(desktop.waitForExit(), 0) << "After " << recent.join(u' ').toStdString();
}

} // namespace
