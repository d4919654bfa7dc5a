#pragma once

#include "core/settings/settings.h"

// The numbers that are typed into the preferences. Any text is taken, and corrected without a word.

inline constexpr int MaxFramesPerSecond = 30;
inline constexpr int MaxGridFontSize = 72;

void StoreFramesPerSecond(Settings& settings, QStringView text);
void StoreRowHeight(Settings& settings, QStringView text);

/// A negative size changes nothing.
void StoreScrollSize(Settings& settings, QStringView text);

/// Changes nothing while the grid is not shown.
void StoreSnapGridInterval(Settings& settings, QStringView text);

/// Both in seconds.
void StoreKaraokeLead(Settings& settings, QStringView text);
[[nodiscard]] QString KaraokeLeadText(const Settings& settings);
