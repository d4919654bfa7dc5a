#include "core/playback/genlock.h"

#include "core/document/player_commands.h"
#include "platform/devices.h"
#include "platform/files.h"

QString GenlockEventText(const GenlockCommand& command)
{
    return QString("Multigen2:") + command.action;
}

std::optional<GenlockCommand> FindGenlockCommand(QStringView text)
{
    for (const GenlockCommand& command : GenlockCommands) {
        if (IsCommand(text, GenlockEventText(command)))
            return command;
    }
    return std::nullopt;
}

Result<void> SendGenlockCommand(Devices& devices, const GenlockCommand& command)
{
    const QString expected = devices.folders.shipped("MQL-MG2.EXE");
    const std::optional<QString> program = FindIgnoringCase(expected);
    if (!program)
        return Fail("The genlock support program is missing:\r" + expected, "Genlock");
    if (!devices.processes->start({.program = *program, .arguments = {QString::number(command.number)}}))
        return Fail("The genlock support program could not be started:\r" + *program, "Genlock");
    return {};
}
