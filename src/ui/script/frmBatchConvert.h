#pragma once

#include "core/script/batch_list.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
struct Devices;

/// Runs the converter over a list of scripts. Those that fail stay listed, to be mended and tried again.
class frmBatchConvert : public QDialog {
public:
    frmBatchConvert(QWidget* parent, Settings& settings, Devices& devices);

private:
    QLayout* makeList();
    QWidget* makeOptions();
    QWidget* makeDefaultDir();
    QPushButton* makeButton(const char* name, const QString& caption, void (frmBatchConvert::*handler)());

    void chkSameDir_Click(bool sameDir);
    void cmdDefaultDirBrowse_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdTargetDir_Click();
    void cmdConvert_Click();
    void cmdViewLog_Click();
    void cmdEdit_Click();

    /// Asks before it replaces a file. Returns how many failed; nothing when the user stopped it.
    std::optional<int> convertAll();

    [[nodiscard]] std::optional<QString> askForFolder();
    [[nodiscard]] QStringList chosenOptions() const;
    [[nodiscard]] const BatchFormat& chosenFormat() const;
    [[nodiscard]] RowRange selectedRows() const;
    void showList();
    void showListFromTop();

    Settings& settings_;
    Devices& devices_;
    BatchList list_;
    QTableWidget* Grid1 = nullptr;
    QComboBox* cmbFormat = nullptr;
    QRadioButton* optConvertSome = nullptr;
    QRadioButton* optConvertAll = nullptr;
    QCheckBox* chkNoBanners = nullptr;
    QLineEdit* txtDefaultDir = nullptr;
    QPushButton* cmdDefaultDirBrowse = nullptr;
    QPushButton* cmdConvert = nullptr;
};
