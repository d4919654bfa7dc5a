#pragma once

#include "core/base/style_def.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QHash>
#include <QObject>

#include <memory>

[[nodiscard]] FontChoice FontOf(const StyleDef& style);

/// A hard-edged font that remembers the widths it has measured.
class MeasuredFont {
public:
    explicit MeasuredFont(const FontChoice& choice);

    [[nodiscard]] const QFont& font() const { return font_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] int ascent() const { return ascent_; }
    [[nodiscard]] int width(const QString& text);

private:
    QFont font_;
    QFontMetrics metrics_;
    int height_;
    int ascent_;
    QHash<QString, int> widths_;
};

/// The fonts of subtitles, kept from one layout or drawing to the next: finding a font and measuring a word
/// cost far more than the rest. Its size is bounded, and it starts afresh when fonts are added.
class FontCache : public QObject {
public:
    FontCache();

    [[nodiscard]] std::shared_ptr<MeasuredFont> font(const FontChoice& choice);

private:
    QHash<FontChoice, std::shared_ptr<MeasuredFont>> fonts_;
};
