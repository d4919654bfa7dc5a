#include "ui/common/clsCommonDialog.h"

#include "platform/files.h"
#include "support/dialog_driver.h"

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
