#include "core/settings/settings.h"

#include "core/settings/setting_keys.h"

Settings SetDefaults(QSize screen)
{
    Settings settings;
    for (const SettingKey& key : SettingKeys())
        key.reset(settings);
    settings.PlayResX = screen.width();
    settings.PlayResY = screen.height();
    settings.LocalStyles = {DefaultStyle()};
    settings.BatchReplaceList = {{"``", "\""}, {"''", "\""}, {" !", "!"}, {" ?", "?"},
                                 {" .", "."},  {" ,", ","},  {"!?", "?!"}};
    return settings;
}

std::optional<QSize> PlayFrameOfHeight(int height)
{
    for (const QSize frame : {QSize(640, 400), QSize(640, 480), QSize(800, 600), QSize(1024, 768)})
        if (frame.height() == height)
            return frame;
    return std::nullopt;
}
