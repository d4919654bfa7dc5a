#pragma once

#include "core/audio/wav_span.h"
#include "core/audio/wav_view.h"
#include "core/audio/waveform.h"

struct Settings;

/// What the waveform panel shows: the loaded WAV, the part of it in view, and the selection.
class WavModel : public QObject {
    Q_OBJECT

public:
    explicit WavModel(Settings& settings);

    /// Shows the start of this WAV, with nothing selected.
    void load(Waveform waveform);
    void close();

    [[nodiscard]] bool loaded() const { return !waveform_.WavPeaks.empty(); }
    [[nodiscard]] const Waveform& waveform() const { return waveform_; }
    [[nodiscard]] const WavView& view() const { return view_; }
    [[nodiscard]] WavSpan selection() const { return selection_; }

    /// The pixel of the panel at which a time lies, whether in sight or not.
    [[nodiscard]] int pixelOf(qint64 time) const { return view_.pixelOf(waveform_.columnAt(time)); }

    void setPanelWidth(int width);
    void scrollTo(int position);

    /// No further than the WAV allows. The settings keep the position.
    void setZoom(int position);

    /// Brings the selection's start into view.
    void WavSeek();

    void select(WavSpan span);

    /// Selects the default duration from here, as far as the WAV goes, and brings it into view.
    void selectFrom(Hundredths start);

    /// Moves one end to a pixel of the panel, and remembers where it was for stepBack.
    void placeEdge(WavEdge edge, int pixel);
    void stepEdge(WavEdge edge, Hundredths step);
    void stepBack();

    /// Selects what lies between an event's times in a WAV that begins at `offset`. Fails when they are not
    /// both within the WAV, having selected what it can.
    [[nodiscard]] Result<void> selectEvent(Hundredths start, Hundredths end, Hundredths offset);

signals:
    /// Another WAV, or another part of it, is in view.
    void viewChanged();
    void selectionChanged();

private:
    Settings& settings_;
    Waveform waveform_;
    WavView view_;
    WavSpan selection_;
    WavSpan previous_;
};

/// The refusal of times that lie outside the loaded WAV.
[[nodiscard]] Failure OutsideTheWav();
