#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTextLayout>

#include <map>
#include <memory>
#include <optional>
#include <vector>

/// A text and the widths of its beginnings in one font, each measured when it is first asked for and then
/// kept: laying a text out can cost far more than drawing it, as with colour emoji. A text that reads left to
/// right throughout, on one line, is laid out once when it is first cut, and its beginnings are measured and
/// drawn from that, as a line that scrolls into a narrower room is cut anew at each character.
class MeasuredText {
public:
    MeasuredText(QString text, const QFont& font);

    [[nodiscard]] const QString& text() const { return text_; }

    /// The length of the text up to its last whole character that fits in the width.
    [[nodiscard]] qsizetype fittingLength(int width);

    /// Of the text up to this length.
    [[nodiscard]] int widthTo(qsizetype length);

    /// The text up to this length, from the left edge, on this baseline.
    void draw(QPainter& painter, qsizetype length, int baseline);

private:
    /// The whole text laid out, where its beginnings can be taken from it.
    [[nodiscard]] std::optional<QTextLine> wholeLine();

    QString text_;
    QFont font_;
    QFontMetrics metrics_;
    bool cutFromWhole_;               ///< Whether its beginnings are laid out as they are within the whole.
    std::vector<qsizetype> ends_;     ///< Of its characters, once the whole does not fit.
    std::map<qsizetype, int> widths_; ///< By length.
    std::unique_ptr<QTextLayout> whole_; ///< Once it is cut.
};

/// A line of text on an opaque ground, drawn again only when it changes. It reads from the left whatever the
/// direction of its text, so that what begins it stays in front of a right-to-left text.
class Caption {
public:
    /// Shows no more of a text than its whole characters that fit in `maxWidth`.
    Caption(const QFont& font, const QColor& ground, int maxWidth);

    /// In a width that may be less than the greatest.
    [[nodiscard]] const QImage& show(const QString& text, const QColor& colour);
    [[nodiscard]] const QImage& show(const QString& text, const QColor& colour, int width);
    [[nodiscard]] QSize size() const { return image_.size(); }

private:
    QFont font_;
    QFontMetrics metrics_;
    QColor ground_;
    int maxWidth_;
    MeasuredText asked_; ///< The text last asked for.
    QString text_;       ///< The part of it that is shown.
    QColor colour_;
    QImage image_;
};

/// The text up to its last whole character within this many code units.
[[nodiscard]] QString LeftCharacters(const QString& text, qsizetype units);

/// A hard-edged font for the readouts and the help line, `scale` times the size asked for.
[[nodiscard]] QFont CaptionFont(const QString& family, int points, bool bold, double scale = 1);
