#pragma once

#include <QHash>
#include <QToolBar>

class Commands;
struct ToolbarButton;

/// Toolbar1: buttons that stand for menu items, in the arrangement that the user last made.
class MainToolbar : public QToolBar {
public:
    explicit MainToolbar(const Commands& commands);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeButton(const ToolbarButton& button, QAction& item);
    void arrange(const QStringList& keys);
    [[nodiscard]] QStringList arrangement() const;
    void Toolbar1_Change(const QStringList& keys);
    void mnuCustomiseToolbar_Click();

    QHash<QString, QAction*> buttons_;
};
