#include "ui/common/clsCommonDialog.h"

#include "platform/files.h"
#include "support/dialog_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

struct CommonDialog : testing::Test {
    QTemporaryDir folder;
    QString lastDir = folder.path();
    DialogDriver dialogs;
    clsCommonDialog dialog{nullptr};
};

TEST_F(CommonDialog, StartsInTheLastFolderAndRemembersOnlyAChoice)
{
    const FileRequest request{.Filter = {"All Files (*.*)"}, .DefaultExt = "txt"};
    QDir(folder.path()).mkdir("tools");
    ASSERT_TRUE(WriteFile(folder.filePath("tools/program"), ""));

    dialogs.expectFileDialog("");
    EXPECT_EQ(dialog.ShowOpen(lastDir, request), std::nullopt);
    EXPECT_EQ(lastDir, folder.path());

    dialogs.expectFileDialog("tools/program");
    EXPECT_EQ(dialog.ShowOpen(lastDir, request), folder.filePath("tools/program"));
    EXPECT_EQ(lastDir, folder.filePath("tools"));
}

TEST_F(CommonDialog, SavingTellsTheChosenTypeAndAddsTheExtension)
{
    dialogs.expectDialog([](QDialog& shown) {
        auto& types = Find<QComboBox>(shown, "fileTypeCombo");
        EXPECT_EQ(types.itemText(1), "Text (*.txt;*.csv)");
        types.setCurrentIndex(1);
        EXPECT_EQ(Find<QLineEdit>(shown, "fileNameEdit").text(), "film");
        shown.accept();
    });
    const auto chosen = dialog.ShowSave(
        lastDir,
        {.Filter = {"Scripts (*.mql)", "Text (*.txt;*.csv)"}, .FileName = "film", .DefaultExt = "txt"});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->FileName, folder.filePath("film.txt"));
    EXPECT_EQ(chosen->FilterIndex, 1);
}

/// As a user types it, into the field that has the keyboard, where the dialog's list does not take it back.
void TypeInto(DialogDriver& dialogs, const QString& typed)
{
    dialogs.expectDialog([typed](QDialog& dialog) {
        auto& field = Find<QLineEdit>(dialog, "fileNameEdit");
        QApplication::setActiveWindow(&dialog);
        field.setFocus();
        field.setText(typed);
        dialog.accept();
    });
}

TEST_F(CommonDialog, AFileOrFolderTypedIsTheOneThatTheSystemNamesByIt)
{
    // "lnk/.." and "work/lnk2/.." are "data", where the links lead up from; "..x" is a folder's name.
    const QDir at(folder.path());
    ASSERT_TRUE(at.mkpath("data/sub") && at.mkpath("work") && at.mkpath("..x"));
    ASSERT_TRUE(QFile::link(at.filePath("data/sub"), at.filePath("lnk")));
    ASSERT_TRUE(QFile::link("../data/sub", at.filePath("work/lnk2")));
    const struct {
        QString typed;
        QString folder; ///< That a folder dialog gives.
    } folders[] = {
        {"lnk/..", "data/"},       {"lnk/../", "data/"},
        {"work/lnk2/..", "data/"}, {at.filePath("lnk/.."), "data/"},
        {"..x", "..x/"},           {"..x/..", ""},
        {"data/sub/..", "data/"},  {"lnk", "lnk/"},
    };
    for (const auto& [typed, expected] : folders) {
        SCOPED_TRACE(typed.toStdString());
        TypeInto(dialogs, typed);
        EXPECT_EQ(dialog.BrowseForDir("Folder", folder.path()), folder.path() + u'/' + expected);
    }
    const struct {
        QString typed;
        QString file;
    } files[] = {
        {"lnk/../new.mql", "data/new.mql"},
        {"work/lnk2/../new", "data/new.mql"},
        {"..x/new.mql", "..x/new.mql"},
        {"..x/../new.mql", "new.mql"},
        {"new.mql", "new.mql"},
    };
    for (const auto& [typed, expected] : files) {
        SCOPED_TRACE(typed.toStdString());
        TypeInto(dialogs, typed);
        const auto chosen = dialog.ShowSave(lastDir, {.Filter = {"Scripts (*.mql)"}, .DefaultExt = "mql"});
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->FileName, at.filePath(expected));
        lastDir = folder.path();
    }
}

TEST_F(CommonDialog, WhatTheUserLeavesAloneComesBackUnchanged)
{
    dialogs.expectDialog([](QDialog& shown) {
        Find<QSpinBox>(shown, "spnSize").setValue(31);
        Click(shown, "btnOK");
    });
    EXPECT_EQ(dialog.ShowFont({"Not Installed", 20, true, false, 77}),
              (DialogFont{"Not Installed", 31, true, false, 77}));

    dialogs.expectDialog([](QDialog& shown) { shown.accept(); });
    EXPECT_EQ(dialog.ShowColor(WindowText), WindowText);
}

} // namespace
