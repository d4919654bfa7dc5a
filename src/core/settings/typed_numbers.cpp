#include "core/settings/typed_numbers.h"

#include "core/base/numbers.h"

#include <algorithm>

namespace {

constexpr double MinSnapGridInterval = 5;
constexpr double MaxSnapGridInterval = 50;

double Seconds(Hundredths time)
{
    return static_cast<double>(time) / OneSecond;
}

} // namespace

void StoreFramesPerSecond(Settings& settings, QStringView text)
{
    const int rate = LeadingInteger(text);
    settings.FramesPerSecond = rate >= 1 && rate <= MaxFramesPerSecond ? rate : MaxFramesPerSecond;
}

void StoreRowHeight(Settings& settings, QStringView text)
{
    settings.RowHeight = std::clamp(LeadingInteger(text), MinRowHeight, MaxRowHeight);
}

void StoreScrollSize(Settings& settings, QStringView text)
{
    if (LeadingNumber(text) >= 0)
        settings.ScrollSize = LeadingInteger(text);
}

void StoreSnapGridInterval(Settings& settings, QStringView text)
{
    if (settings.ShowSnapGrid)
        settings.SnapGridInterval =
            static_cast<int>(std::clamp(LeadingNumber(text), MinSnapGridInterval, MaxSnapGridInterval));
}

void StoreKaraokeLead(Settings& settings, QStringView text)
{
    // Cutting the product would not do: 0.29 times 100 is a little less than 29.
    const double seconds = std::clamp(LeadingNumber(text), 0.0, Seconds(MaxTime));
    const Hundredths nearest = RoundToLong(seconds * OneSecond);
    settings.KaraokeLead = Seconds(nearest) > seconds ? nearest - 1 : nearest;
}

QString KaraokeLeadText(const Settings& settings)
{
    const QString text = QString::number(Seconds(settings.KaraokeLead), 'g', 15);
    return text.startsWith("0.") ? text.sliced(1) : text;
}
