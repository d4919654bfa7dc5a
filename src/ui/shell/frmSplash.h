#pragma once

#include <QTimer>
#include <QWidget>

/// The picture shown at start-up. While it is up, no input reaches the program's other windows.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    frmSplash();

signals:
    /// Its time is up, and it has closed.
    void SplashDone();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Timer1_Timer();

    QTimer Timer1;
};
