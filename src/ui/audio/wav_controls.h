#pragma once

#include "core/audio/wav_span.h"
#include "platform/result.h"

#include <QFrame>

class FixedField;
class QLineEdit;
class QPushButton;
class QSlider;
class SpinButton;
class WavModel;
class WavTransport;
struct Settings;

/// frmeWav: the offset, the selection's times with their spin buttons, the sliders and the play buttons.
class WavControls : public QFrame {
    Q_OBJECT

public:
    static constexpr Hundredths FineStep = 1;
    static constexpr Hundredths CoarseStep = 10;

    WavControls(WavModel& model, WavTransport& transport, Settings& settings);

    /// The script time of the WAV's first sample: the one shown, kept exactly until the user types another.
    /// It may be negative, when the WAV starts before the script.
    [[nodiscard]] Hundredths offset() const { return offset_; }
    void showOffset(Hundredths offset);

    /// From a mouse selection on; until the next WAV.
    void allowStepBack(bool allowed);

    void btnWavPlay_Click();
    void btnWavPlaySel_Click();
    void btnPlayEnd_Click();

signals:
    void openRequested();
    void grabRequested();
    void offsetEdited();
    void scaleChanged();

    /// A control was worked, after which the keyboard belongs to the waveform again.
    void used();

private:
    QPushButton* makeButton(const char* name, const QString& caption, void (WavControls::*handler)());
    SpinButton* makeSpinButton(const char* name, WavEdge edge, Hundredths step);
    void layOut();
    void btnWavSeek_Click();
    void btnStepBack_Click();
    void showSelection();
    void showState();

    WavModel& model_;
    WavTransport& transport_;
    Settings& settings_;
    bool stepBackAllowed_ = false;
    Hundredths offset_ = 0;

    FixedField* mskWavOffset;
    QLineEdit* txtWavStart;
    QLineEdit* txtWavEnd;
    QLineEdit* txtWavDur;
    SpinButton* spnWavStart;
    SpinButton* spnWavStartH;
    SpinButton* spnWavEnd;
    SpinButton* spnWavEndH;
    QSlider* sldZoom;
    QSlider* sldY;
    QPushButton* btnWavOpen;
    QPushButton* btnWavPlay;
    QPushButton* btnWavPlaySel;
    QPushButton* btnPlayEnd;
    QPushButton* btnWavSeek;
    QPushButton* btnStepBack;
    QPushButton* btnWavGrab;
};
