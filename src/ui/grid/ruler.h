#pragma once

#include <QWidget>

class EditPanel;
struct Settings;

/// picRuler: the play frame's columns under the preview, with guides at the two side margins in force.
class Ruler : public QWidget {
public:
    Ruler(const Settings& settings, const EditPanel& panel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawRuler(QPainter& painter) const;
    void DrawMarginGuides(QPainter& painter) const;

    const Settings& settings_;
    const EditPanel& panel_;
};
