#pragma once

#include <QDialog>

class QListWidget;

/// Removes, adds and moves the toolbar's buttons and separators. Each change counts at once.
class frmCustomiseToolbar : public QDialog {
    Q_OBJECT

public:
    frmCustomiseToolbar(QWidget* parent, QStringList keys);

signals:
    void rearranged(const QStringList& keys);

private:
    void arrangeControls();
    QPushButton* makeButton(const char* name, const QString& caption, void (frmCustomiseToolbar::*handler)());
    void showLists(int currentRow);
    void enableButtons();
    void changed(int currentRow);
    void moveCurrent(int by);

    void btnAdd_Click();
    void btnRemove_Click();
    void btnMoveUp_Click() { moveCurrent(-1); }
    void btnMoveDown_Click() { moveCurrent(1); }
    void btnReset_Click();

    QStringList keys_;
    QListWidget* lstAvailable;
    QListWidget* lstCurrent;
    QPushButton* btnAdd;
    QPushButton* btnRemove;
    QPushButton* btnMoveUp;
    QPushButton* btnMoveDown;
};
