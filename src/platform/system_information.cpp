#include "platform/system_information.h"

#include "platform/processes.h"

#include <QStandardPaths>

bool StartSystemInformation(Processes& processes)
{
    for (const char* name : {"kinfocenter", "hardinfo2", "hardinfo", "gnome-system-monitor",
                             "mate-system-monitor", "xfce4-about"}) {
        if (const QString program = QStandardPaths::findExecutable(name); !program.isEmpty())
            return processes.start({.program = program}).has_value();
    }
    return false;
}
