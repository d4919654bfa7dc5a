#pragma once

#include <QObject>

class QKeySequence;
class QMainWindow;
class QMenu;

/// Some controls of the main window have the same access key as a menu. The key always opens the menu;
/// pressed again while that is open, it goes on to the control.
class SharedAccessKeys : public QObject {
public:
    explicit SharedAccessKeys(QMainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool openMenu(const QKeySequence& key) const;
    [[nodiscard]] bool passToControl(QMenu& menu, const QKeySequence& key) const;

    QMainWindow& window_;
};
