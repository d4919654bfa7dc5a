#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <vector>

class QKeyEvent;

/// Tells the presses that the system repeats while a key is held from the press that began the hold, and
/// passes on only the release that ends it. The window system may send a repeat as a release and a press of
/// the same moment without marking either, so a release is held back until no such press can follow.
class KeyRepeats : public QObject {
    Q_OBJECT

public:
    /// `clock` tells how long ago a key was let go.
    explicit KeyRepeats(const Clock& clock);

    /// Whether the press repeats a held key. The releases held back of other keys are passed on first.
    [[nodiscard]] bool isRepeat(const QKeyEvent& press);

    /// `key` is what `released` gives back for it.
    void release(const QKeyEvent& event, int key);

signals:
    /// The key was let go `ago` before the signal.
    void released(int key, std::chrono::milliseconds ago);

private:
    struct HeldBack {
        int qtKey;
        quint64 timestamp;
        int key;
        std::chrono::milliseconds at;
    };

    /// In the order they came.
    void passOn();

    const Clock& clock_;
    std::vector<HeldBack> heldBack_;
    QTimer timer_;
};
