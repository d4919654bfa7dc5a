#pragma once

#include "core/settings/setting_keys.h"

#include <climits>

/// How a value of the settings file is read and written.
template <typename T>
struct SettingForm {
    std::function<std::optional<T>(QStringView, IniLayout)> read; ///< Nothing leaves the setting as it is.
    std::function<QString(const T&)> write;
};

/// The same form with a blank after the value, which some keys have always had.
template <typename T>
[[nodiscard]] SettingForm<T> Padded(SettingForm<T> form)
{
    form.write = [write = form.write](const T& value) { return write(value) + u' '; };
    return form;
}

/// A number outside the limits is passed over.
[[nodiscard]] SettingForm<int> Number(int lowest = INT_MIN, int highest = INT_MAX);

/// A number outside the limits becomes the nearer one.
[[nodiscard]] SettingForm<int> Clamped(int lowest, int highest);

/// On only for -1.
[[nodiscard]] SettingForm<bool> Flag();

/// On for anything but 0.
[[nodiscard]] SettingForm<bool> LooseFlag();

[[nodiscard]] SettingForm<QString> Text();
[[nodiscard]] SettingForm<QString> ExistingFolder();
[[nodiscard]] SettingForm<double> Decimal();

/// Pixels, stored as twips.
[[nodiscard]] SettingForm<int> Twips();
[[nodiscard]] SettingForm<double> FractionalTwips();

/// Hundredths of a second, but tenths in the oldest layout.
[[nodiscard]] SettingForm<Hundredths> Timing();

/// The older layouts held the row height in another unit, and theirs is passed over.
[[nodiscard]] SettingForm<int> RowPixels();

[[nodiscard]] SettingForm<bool> CollisionsMode();
[[nodiscard]] SettingForm<Synch> SynchChoice();

/// Stored from 1, with 0 for none.
[[nodiscard]] SettingForm<std::optional<int>> OptionalIndex();

[[nodiscard]] SettingForm<MacroDef> MacroFields();
[[nodiscard]] SettingForm<ReplacePair> PairFields();
