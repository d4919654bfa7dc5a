#include "platform/processes.h"

#include "platform/text_file.h"
#include "support/printers.h"
#include "support/stand_in_program.h"

#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ProcessesTest : testing::Test {
    int exitCodeOf(const ProgramCall& call)
    {
        QEventLoop loop;
        processes.run(call, loop, [&](int code) { loop.exit(code); });
        return loop.exec();
    }

    QTemporaryDir folder;
    QString program = folder.filePath("a program");
    SystemProcesses processes;
};

TEST_F(ProcessesTest, ArgumentsArriveAsTheyStand)
{
    const StandInProgram standIn(program);
    const QStringList arguments = {"a b", "\"q\" & $HOME; *", "", "é"};
    ASSERT_TRUE(processes.start({program, arguments}));
    ASSERT_TRUE(standIn.waitForRuns(1));
    EXPECT_EQ(standIn.runs().front(), arguments);
    EXPECT_FALSE(processes.start({folder.filePath("missing")}));
}

TEST_F(ProcessesTest, RunReportsHowTheProgramEnded)
{
    EXPECT_EQ(exitCodeOf({program}), NoExitCode);
    const StandInProgram standIn(program, "touch here; status=3; [ -z \"$1\" ] || kill -9 $$");
    EXPECT_EQ(exitCodeOf({program, {}, folder.path()}), 3);
    EXPECT_TRUE(QFile::exists(folder.filePath("here")));
    EXPECT_EQ(exitCodeOf({program, {"crash"}, folder.path()}), NoExitCode);
}

TEST_F(ProcessesTest, TheTextEditorIsTheDesktopsChoiceThatHasAWindow)
{
    const StandInProgram editor(program);
    const QDir entries(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    ASSERT_TRUE(entries.mkpath("."));
    const auto write = [&](const QString& name, const QString& text) {
        EXPECT_TRUE(WriteTextFile(entries.filePath(name), text));
    };
    write("mimeapps.list", "[Default Applications]\ntext/plain=gone.desktop;tty.desktop;pad.desktop;\n");
    write("tty.desktop", "[Desktop Entry]\nExec=true %f\nTerminal=true\n");
    write("pad.desktop", "[Desktop Entry]\nExec=\"" + program + "\" %i --new %U\n");

    ASSERT_TRUE(processes.openInTextEditor("/x/a & b.js"));
    ASSERT_TRUE(editor.waitForRuns(1));
    EXPECT_EQ(editor.runs().front(), QStringList({"--new", "/x/a & b.js"}));
}

} // namespace
