#include "ui/audio/waveform_picture.h"

#include "core/audio/wav_model.h"
#include "core/audio/wav_transport.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr QRgb TimedColour = qRgb(128, 128, 128);
constexpr QRgb UntimedColour = qRgb(192, 192, 192);
constexpr QRgb StartColour = qRgb(255, 255, 128);
constexpr QRgb EndColour = qRgb(255, 0, 0);
constexpr QRgb SyllableColour = qRgb(0, 0, 255);
constexpr QRgb CurrentColour = qRgb(255, 255, 255);

/// The share of the samples' whole range that fills the panel's height, for each position of the slider.
constexpr std::array YScales = {0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.09, 0.08};
constexpr int SampleRange = 255;

/// One sample alone may well catch a loud sound as it crosses zero.
constexpr int AveragedColumns = 4;

double Amplitude(const Waveform& waveform, qint64 column, int columns)
{
    int sum = 0;
    for (int back = 0; back < columns; ++back)
        sum += std::abs(waveform.WavPeaks[column - back] - Silence8);
    return static_cast<double>(sum) / columns;
}

} // namespace

WaveformPicture::WaveformPicture(WavModel& model, WavTransport& transport)
    : model_(model),
      transport_(transport)
{
    setObjectName("picWav");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    connect(&model, &WavModel::viewChanged, this, qOverload<>(&QWidget::update));
    connect(&model, &WavModel::selectionChanged, this, [this] {
        if (!transport_.runningOn())
            update();
    });
    connect(&transport, &WavTransport::moved, this, &WaveformPicture::DrawPlayLine);
    connect(&transport, &WavTransport::stateChanged, this, [this] {
        DrawPlayLine();
        update();
    });
}

void WaveformPicture::setScale(int position)
{
    WavYScale_ = YScales[std::clamp<int>(position, 0, YScales.size() - 1)];
    update();
}

void WaveformPicture::setTimedTo(Hundredths time)
{
    timedTo_ = time;
    update();
}

void WaveformPicture::setSyllableMarks(std::vector<SyllableMark> marks)
{
    if (marks == marks_)
        return;
    marks_ = std::move(marks);
    update();
}

void WaveformPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QRect& area : event->region())
        DisplayWav(painter, area);
    if (model_.selection() != WavSpan() && !transport_.runningOn()) {
        DrawWavMarkers(painter);
        DrawKaraokeMarkers(painter);
    }
    painter.fillRect(linWavPlay, QColor(CurrentColour));
}

void WaveformPicture::resizeEvent(QResizeEvent*)
{
    model_.setPanelWidth(width());
}

void WaveformPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (transport_.runningOn())
        return;
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        model_.placeEdge(event->button() == Qt::LeftButton ? &WavSpan::start : &WavSpan::end,
                         event->pos().x());
    emit released(event->button());
}

void WaveformPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier)
        transport_.sweepTo(event->pos().x());
    else
        transport_.clearSweep();
}

void WaveformPicture::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
    emit keyPressed(event);
}

void WaveformPicture::focusInEvent(QFocusEvent*)
{
    transport_.clearSweep();
    emit focusChanged(true);
}

void WaveformPicture::focusOutEvent(QFocusEvent*)
{
    transport_.clearSweep();
    emit focusChanged(false);
}

void WaveformPicture::DisplayWav(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, Qt::black);
    painter.fillRect(area.left(), (height() + 1) / 2 - 1, area.width(), 1, QColor(UntimedColour));

    const Waveform& waveform = model_.waveform();
    const double WavYFactor = static_cast<double>(SampleRange) / height() * WavYScale_;
    const int timedColumn = waveform.columnAt(timedTo_);
    for (int x = area.left(); x <= area.right(); ++x) {
        const qint64 column = model_.view().columnAt(x);
        if (column >= waveform.WavColumnCount())
            break;
        const double amplitude = Amplitude(waveform, column, x < AveragedColumns ? 1 : AveragedColumns);
        const int top = std::max(height() - static_cast<int>(amplitude / WavYFactor), 0) / 2;
        painter.fillRect(x, top, 1, height() - 2 * top,
                         QColor(column > timedColumn ? UntimedColour : TimedColour));
    }
}

void WaveformPicture::DrawWavMarkers(QPainter& painter) const
{
    drawLine(painter, model_.pixelOf(model_.selection().end), EndColour);
    drawLine(painter, model_.pixelOf(model_.selection().start), StartColour);
}

void WaveformPicture::DrawKaraokeMarkers(QPainter& painter) const
{
    for (const SyllableMark& mark : marks_)
        drawLine(painter, model_.pixelOf(qint64{model_.selection().start} + mark.time),
                 mark.atCaret ? CurrentColour : SyllableColour);
}

void WaveformPicture::DrawPlayLine()
{
    const QRect line =
        transport_.WavPlaying() ? lineAt(model_.view().pixelOf(transport_.playColumn())) : QRect();
    if (line == linWavPlay)
        return;
    update(linWavPlay);
    update(line);
    linWavPlay = line;
}

void WaveformPicture::drawLine(QPainter& painter, int pixel, QRgb colour) const
{
    painter.fillRect(lineAt(pixel), QColor(colour));
}

QRect WaveformPicture::lineAt(int pixel) const
{
    // The right edge counts as inside: the end of the WAV lies there.
    return pixel < 0 || pixel > width() ? QRect() : QRect(std::min(pixel, width() - 1), 0, 1, height());
}
