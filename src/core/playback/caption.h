#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

/// A line of text on an opaque ground, drawn again only when it changes.
class Caption {
public:
    /// Text beyond `maxWidth` is cut off.
    Caption(const QFont& font, const QColor& ground, int maxWidth);

    [[nodiscard]] const QImage& show(const QString& text, const QColor& colour);
    [[nodiscard]] QSize size() const { return image_.size(); }

private:
    QFont font_;
    QColor ground_;
    int maxWidth_;
    QString text_;
    QColor colour_;
    QImage image_;
};

/// A hard-edged font for the readouts and the help line, `scale` times the size asked for.
[[nodiscard]] QFont CaptionFont(const QString& family, int points, bool bold, double scale = 1);
