#include "core/playback/caption.h"

#include "platform/fonts.h"
#include "platform/surfaces.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

/// The settings allow any size, and a readout is drawn many times a second.
constexpr int MaxPoints = 200;

/// Whether no part of the text is set right to left, so that each beginning of it is laid out as it is within
/// the whole.
bool ReadsLeftToRight(const QString& text)
{
    return std::ranges::none_of(text, [](QChar character) {
        switch (character.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirFSI:
            return true;
        default:
            return false;
        }
    });
}

} // namespace

MeasuredText::MeasuredText(QString text, const QFont& font)
    : text_(std::move(text)),
      font_(font),
      metrics_(font),
      cutFromWhole_(ReadsLeftToRight(text_))
{
}

qsizetype MeasuredText::fittingLength(int width)
{
    if (widthTo(text_.size()) <= width)
        return text_.size();
    // A character may be more than one code unit, such as a letter and its accent.
    if (ends_.empty()) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text_);
        for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary())
            ends_.push_back(end);
    }
    const auto beyond =
        std::ranges::partition_point(ends_, [&](qsizetype end) { return widthTo(end) <= width; });
    return beyond == ends_.begin() ? 0 : *(beyond - 1);
}

int MeasuredText::widthTo(qsizetype length)
{
    const auto [kept, isNew] = widths_.try_emplace(length);
    if (isNew) {
        const std::optional<QTextLine> line = length < text_.size() ? wholeLine() : std::nullopt;
        kept->second = line ? qRound(line->cursorToX(static_cast<int>(length)))
                            : metrics_.horizontalAdvance(text_.left(length));
    }
    return kept->second;
}

void MeasuredText::draw(QPainter& painter, qsizetype length, int baseline)
{
    painter.setFont(font_);
    const std::optional<QTextLine> line = length < text_.size() ? wholeLine() : std::nullopt;
    if (!line)
        return painter.drawText(0, baseline, text_.left(length));
    const QPointF at(0, baseline - line->ascent());
    for (const QGlyphRun& run : whole_->glyphRuns(0, static_cast<int>(length)))
        painter.drawGlyphRun(at, run);
}

std::optional<QTextLine> MeasuredText::wholeLine()
{
    if (!cutFromWhole_)
        return std::nullopt;
    if (!whole_) {
        whole_ = std::make_unique<QTextLayout>(text_, font_);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        whole_->setTextOption(option);
        whole_->beginLayout();
        const QTextLine line = whole_->createLine();
        whole_->endLayout();
        // A line separator in the text ends the line there, where a text drawn on its own goes on.
        if (line.textLength() != text_.size()) {
            cutFromWhole_ = false;
            whole_.reset();
            return std::nullopt;
        }
    }
    return whole_->lineAt(0);
}

Caption::Caption(const QFont& font, const QColor& ground, int maxWidth)
    : font_(font),
      metrics_(font),
      ground_(ground),
      maxWidth_(maxWidth),
      asked_({}, font_)
{
}

const QImage& Caption::show(const QString& text, const QColor& colour)
{
    return show(text, colour, maxWidth_);
}

const QImage& Caption::show(const QString& text, const QColor& colour, int width)
{
    if (text != asked_.text())
        asked_ = MeasuredText(text, font_);
    const qsizetype length = asked_.fittingLength(std::min(width, maxWidth_));
    const QStringView shown = QStringView(text).left(length);
    if (shown == text_ && colour == colour_ && !image_.isNull())
        return image_;
    text_ = shown.toString();
    colour_ = colour;

    image_ = FilledSurface({std::max(asked_.widthTo(length), 1), metrics_.height()}, ground_);
    QPainter painter(&image_);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setPen(colour);
    asked_.draw(painter, length, metrics_.ascent());
    return image_;
}

QString LeftCharacters(const QString& text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(units);
    return text.left(characters.isAtBoundary() ? units : characters.toPreviousBoundary());
}

QFont CaptionFont(const QString& family, int points, bool bold, double scale)
{
    return MakeFont({family, qRound(std::clamp(points, 1, MaxPoints) * scale), bold}, Edges::Hard);
}
