#include "ui/grid/preview_panel.h"

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/settings/settings.h"
#include "core/textlayout/render.h"
#include "ui/grid/edit_panel.h"

#include <QFileInfo>
#include <QPainter>

#include <cmath>

namespace {

/// Rounded down, also below zero.
qint64 Half(qint64 value)
{
    return value >> 1;
}

} // namespace

int PlayFrameLeft(const Settings& settings, int width)
{
    return ClampToInt(Half(qint64{width} - settings.PlayResX));
}

int PreviewLeft(const SubtitleLayout& layout, int frameWidth)
{
    const StyleDef& style = layout.Style;
    const qint64 spare = qint64{frameWidth} - style.MarginL - style.MarginR - layout.Width;

    // The two low bits decide, so the alignments that have no meaning, such as 4 and 8, stand at the left.
    const int place = style.Alignment & 3;
    const qint64 indent = place == 3 ? spare - 12 : place == 2 ? Half(spare - 8) - 2 : -1;
    return static_cast<int>(std::clamp<qint64>(style.MarginL + indent, -MaxTextExtent, MaxTextExtent));
}

PreviewPanel::PreviewPanel(const Settings& settings, const EditPanel& panel)
    : settings_(settings),
      panel_(panel)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&panel, &EditPanel::shownRowChanged, this, qOverload<>(&QWidget::update));
}

void PreviewPanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(settings_.SubBackground));
    DrawPreview(painter);
}

void PreviewPanel::DrawPreview(QPainter& painter)
{
    const EventRow event = panel_.typedRow();
    if (event.Type == EventType::Picture && settings_.ShowPicPreviews)
        drawPicture(painter, event);
    else
        drawText(painter, event);
}

void PreviewPanel::drawText(QPainter& painter, const EventRow& event)
{
    const SubtitleLayout layout =
        LayoutSubtitle(event.Text, WithEventMargins(panel_.GetCurrentStyle(), event),
                       {.frameWidth = settings_.PlayResX,
                        .SmartWrap = settings_.SmartWrap,
                        .Effect = EffectKindOf(event.Effect),
                        .previewSize = size()},
                       fonts_);
    const int left = PlayFrameLeft(settings_, width()) + PreviewLeft(layout, settings_.PlayResX);
    const QImage PreviewPicture =
        RenderSubtitle(layout, {.background = settings_.SubBackground, .FullRender = false},
                       rect().translated(-left, 0), fonts_);
    painter.drawImage(std::max(left, 0), 0, PreviewPicture);
}

void PreviewPanel::drawPicture(QPainter& painter, const EventRow& event)
{
    const QFileInfo file(Trimmed(event.Text));
    if (!file.isFile())
        return;
    if (file.filePath() != imgPreview_.path || file.lastModified() != imgPreview_.modified)
        imgPreview_ = {file.filePath(), file.lastModified(), QImage(file.filePath())};
    const QImage& image = imgPreview_.image;
    if (image.isNull())
        return;
    const double shownWidth = std::floor(double(image.width()) * height() / image.height());
    const double left = event.MgnL.value() != 0 ? event.MgnL.value() : std::round((width() - shownWidth) / 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(left, 1, shownWidth, height()), image);
}
