#pragma once

#include <QStringList>

#include <array>

/// A kind of script as the Open and Save As dialogs offer it.
struct ScriptFileType {
    const char* name;
    const char* extension; ///< Also the converter's word for the format.

    [[nodiscard]] QString filter() const { return QString("%1 (*.%2)").arg(name, extension); }
};

inline constexpr ScriptFileType OwnFileType = {"Marquill", "mql"};
inline constexpr ScriptFileType JacosubFileType = {"JACOsub", "js"};

/// The own type comes first.
inline constexpr std::array<ScriptFileType, 8> ScriptFileTypes = {{
    OwnFileType,
    JacosubFileType,
    {"ZeroG", "zeg"},
    {"Subsonic", "sub"},
    {"Macsub", "mac"},
    {"Phoenix Japanimation", "pjs"},
    {"RealText", "rt"},
    {"TurboTitler", "tts"},
}};

inline constexpr QLatin1StringView AllFilesFilter("All Files (*.*)");

[[nodiscard]] inline QStringList ScriptFilters()
{
    QStringList filters;
    for (const ScriptFileType& type : ScriptFileTypes)
        filters += type.filter();
    return filters;
}
