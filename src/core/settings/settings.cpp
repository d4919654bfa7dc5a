#include "core/settings/settings.h"

Settings SetDefaults(QSize screen)
{
    return {.LocalStyles = {DefaultStyle()}, .PlayResX = screen.width(), .PlayResY = screen.height()};
}
