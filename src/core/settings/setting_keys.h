#pragma once

#include "core/settings/settings.h"

#include <functional>
#include <vector>

/// The layouts that the settings file has had. The oldest holds its times in tenths of a second.
enum class IniLayout { Oldest, Older, Current };

/// One key of the settings file: its default, and how its value is read and written.
struct SettingKey {
    QString name; ///< As written; a few end in a blank.
    std::function<void(Settings&)> reset;
    std::function<void(Settings&, QStringView value, IniLayout)> read;
    std::function<QStringList(const Settings&)> write; ///< A value for each line that the key gets.
};

/// In the order of the file.
[[nodiscard]] const std::vector<SettingKey>& SettingKeys();
