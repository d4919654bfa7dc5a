#include "ui/grid/browse.h"

#include "ui/common/clsCommonDialog.h"
#include "ui/common/messages.h"

namespace {

const char* FilterFor(EventType type)
{
    switch (type) {
    case EventType::Picture:
        return "Pictures (*.bmp;*.jpg;*.gif;*.ico;*.wmf)";
    case EventType::Sound:
        return "WAV sounds (*.wav)";
    case EventType::Movie:
        return "AVI movies (*.avi)";
    case EventType::Command:
        return "Programs (*.exe;*.com;*.bat;*.pif)";
    default:
        return nullptr;
    }
}

} // namespace

std::optional<QString> BrowseForEventFile(QWidget* parent, EventType type, QString& lastDir)
{
    if (const char* filter = FilterFor(type))
        return clsCommonDialog(parent).ShowOpen(lastDir, {.Filter = {filter, "All Files (*.*)"}});
    ShowMessage(parent, "Browse is only available for Pictures, Sounds, Movies and Commands", "Cannot browse",
                Severity::Exclamation);
    return std::nullopt;
}
