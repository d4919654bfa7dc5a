#pragma once

#include "core/document/row_range.h"
#include "core/settings/settings.h"
#include "platform/result.h"

/// A format that a batch can be converted into.
struct BatchFormat {
    const char* label;
    const char* word;    ///< The converter's name for it.
    const char* skipped; ///< The extension of sources that are not listed for it.
};

inline constexpr std::array<BatchFormat, 8> BatchFormats = {{
    {"Marquill (.mql)", "mql", "mql"},
    {"JACOsub (.js)", "js", "js"},
    {"ZeroG (.zeg)", "zeg", "zeg"},
    {"TurboTitler (.tts)", "tts", "tts"},
    {"Macsub (.scr)", "scr", "ms"},
    {"Phoenix Japanimation Society (.pjs)", "pjs", "pjs"},
    {"SubSonic (.sub)", "sub", "sub"},
    {"ReatTime (.rt)", "rt", "rt"},
}};

struct BatchScript {
    QString source;
    QString targetFolder; ///< Ends in "/", or is empty.

    /// Without an extension.
    [[nodiscard]] QString target() const;
};

/// The scripts that wait to be converted.
class BatchList {
public:
    static constexpr int Capacity = 100;

    [[nodiscard]] const std::vector<BatchScript>& scripts() const { return scripts_; }
    [[nodiscard]] int BatchScriptCount() const { return static_cast<int>(scripts_.size()); }

    /// Passes over files that have no extension or are in that format already. Fails, having added those
    /// that fit, when the list is full.
    [[nodiscard]] Result<void> add(const QStringList& paths, const BatchFormat& format,
                                   const Settings& settings);

    // The rows may reach past the scripts.
    void remove(RowRange rows);
    void setTargetFolder(RowRange rows, const QString& folder);

private:
    [[nodiscard]] RowRange listed(RowRange rows) const;

    std::vector<BatchScript> scripts_;
};

/// With a "/" at its end, unless it is empty.
[[nodiscard]] QString AsFolder(const QString& path);
