#pragma once

#include "core/compiler/play_item.h"
#include "core/textlayout/font_cache.h"
#include "platform/result.h"

#include <QHash>

class AppFolders;
class Script;
struct Settings;

/// Why playback does not start, under the title that all such messages share.
[[nodiscard]] Failure PlaybackAborted(const QString& reason);

/// Makes the playback item of one event after another, each placed as if it were alone on the screen.
class ItemBuilder {
public:
    ItemBuilder(const Script& script, const Settings& settings, const AppFolders& folders);

    /// A karaoke line comes on early, but not before `earliest`.
    [[nodiscard]] Result<PlayItem> build(int row, Hundredths earliest);

private:
    struct Picture {
        QString path;
        QSize size;
    };

    [[nodiscard]] StyleDef styleOf(const EventRow& event) const;
    [[nodiscard]] Result<void> check(const PlayItem& item) const;
    [[nodiscard]] const Picture& pictureNamed(const QString& name);

    const Script& script_;
    const Settings& settings_;
    const AppFolders& folders_;
    FontCache fonts_;
    QHash<QString, Picture> pictures_; ///< Each is decoded once. One that cannot be has an empty size.
};
