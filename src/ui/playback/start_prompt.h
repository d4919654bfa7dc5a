#pragma once

#include <QMessageBox>

struct Settings;

/// Tells the user how playback will start. With a start screen it stands below that screen's message, and
/// any key clears it, as the message says.
class StartPrompt : public QMessageBox {
public:
    StartPrompt(const Settings& settings, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool onStartScreen_;
};
