#pragma once

#include <QKeySequence>
#include <QObject>

class QKeyEvent;
class QMainWindow;

/// Some controls of the main window have the same access key as a menu. The key opens the menu;
/// pressed a second time running, it goes on to the control.
class SharedAccessKeys : public QObject {
public:
    explicit SharedAccessKeys(QMainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool answer(const QKeySequence& key);
    [[nodiscard]] bool answerInMenu(const QKeyEvent& event);
    void reachControl(const QKeySequence& key) const;

    QMainWindow& window_;
    QKeySequence openedMenu_; ///< The last key or click, when it was a shared key that opened its menu.
};
