#pragma once

#include <QWidget>

class QLabel;
struct Workspace;

/// The main window below its toolbar: edit panel, preview, grid and status panel. The preview has the height
/// that the user gave it as far as there is room, and the grid takes the rest in whole rows. Neither becomes
/// lower than the split spinner leaves it; a window too low for that scrolls.
class EditorLayout : public QWidget {
public:
    explicit EditorLayout(Workspace& workspace);

    /// The layout pass: fits the regions, and goes back to the first row, dropping what was typed.
    void arrange();

    /// Paints it at once, for work that keeps the event loop waiting.
    void showStatus(const QString& status);

protected:
    bool event(QEvent* event) override;

private:
    void fitRegions();
    void stepSplit(int rows);

    Workspace& workspace_;
    QWidget* linGrid_;
    QLabel* pnlStatus_;
    int wantedPreviewHeight_;
    int fewestGridRows_;
};
