#include "core/textlayout/font_cache.h"

#include <QGuiApplication>

#include <algorithm>

namespace {

constexpr qsizetype MaxFonts = 256;
/// Far more than the words of a long script in one style. A table much larger than this no longer stays in
/// the processor's cache, and then every lookup costs more than measuring a rare word again would.
constexpr qsizetype MaxWidthsOfAFont = 8'192;

} // namespace

FontChoice FontOf(const StyleDef& style)
{
    return {style.Fontname, style.Fontsize, style.Bold, style.Italic};
}

MeasuredFont::MeasuredFont(const FontChoice& choice)
    : font_(MakeFont(choice, Edges::Hard)),
      metrics_(font_),
      height_(metrics_.height()),
      ascent_(metrics_.ascent())
{
}

int MeasuredFont::width(const QString& text)
{
    if (const auto known = widths_.constFind(text); known != widths_.cend())
        return *known;
    if (widths_.size() >= MaxWidthsOfAFont)
        widths_.clear();
    // A key of its own, so that the caller's buffer stays unshared and can be refilled without allocating.
    const QString key(text.constData(), text.size());
    return *widths_.insert(key, std::max(metrics_.horizontalAdvance(text), 0));
}

FontCache::FontCache()
{
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { fonts_.clear(); });
}

std::shared_ptr<MeasuredFont> FontCache::font(const FontChoice& choice)
{
    if (auto known = fonts_.value(choice))
        return known;
    if (fonts_.size() >= MaxFonts)
        fonts_.clear();
    return *fonts_.insert(choice, std::make_shared<MeasuredFont>(choice));
}
