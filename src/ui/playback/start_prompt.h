#pragma once

#include <QMessageBox>

struct Settings;

/// Tells the user how playback will start. Where the start screen says that any key clears it, any key does.
class StartPrompt : public QMessageBox {
public:
    StartPrompt(const Settings& settings, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
