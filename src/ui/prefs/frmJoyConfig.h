#pragma once

#include <QDialog>

class QListWidget;
class QTreeWidget;
struct Settings;

/// Chooses the playback key that each input of the joypad stands for. A choice counts at once.
class frmJoyConfig : public QDialog {
public:
    frmJoyConfig(QWidget* parent, Settings& settings);

private:
    void fillLists();
    [[nodiscard]] int& keyOfChosenInput() const;
    void List1_Click();
    void List2_Click();

    Settings& settings_;
    QListWidget* List1;
    QTreeWidget* List2;
};
