#include "core/script/credits.h"

#include "core/script/script_format.h"

namespace {

constexpr std::pair<QString ScriptHeader::*, QString Credits::*> DefaultOfField[] = {
    {&ScriptHeader::OriginalScript, &Credits::CredGroup},
    {&ScriptHeader::Title, &Credits::CredTitle},
    {&ScriptHeader::OriginalTranslation, &Credits::CredXlators},
    {&ScriptHeader::OriginalEditing, &Credits::CredEditors},
    {&ScriptHeader::OriginalTiming, &Credits::CredTimers},
    {&ScriptHeader::OriginalScriptChecking, &Credits::CredCheckers},
    {&ScriptHeader::SynchPoint, &Credits::CredSynch},
};

bool MadeElsewhere(const ScriptHeader& header, const QString& group)
{
    return !header.OriginalScript.isEmpty() && header.OriginalScript != group;
}

} // namespace

bool LacksCredit(const ScriptHeader& header, const QString& group)
{
    const bool amongUpdaters = !header.ScriptUpdatedBy.isEmpty() && header.ScriptUpdatedBy.contains(group);
    return header.OriginalScript.isEmpty() || (MadeElsewhere(header, group) && !amongUpdaters);
}

bool IsOtherGroupsScript(const ScriptHeader& header, const QString& group)
{
    return MadeElsewhere(header, group) && header.OriginalScript != UnknownGroup;
}

void JoinUpdaters(Script& script, const QString& group)
{
    const ScriptHeader& header = script.header();
    if (MadeElsewhere(header, group) && !header.ScriptUpdatedBy.isEmpty() && LacksCredit(header, group))
        script.noteUpdaters(header.ScriptUpdatedBy + ", " + group);
}

ScriptHeader ProposedCredits(ScriptHeader header, const Credits& defaults)
{
    if (header.OriginalScript.isEmpty())
        return WithDefaultCredits(std::move(header), defaults);
    if (MadeElsewhere(header, defaults.CredGroup) && header.ScriptUpdatedBy.isEmpty())
        header.ScriptUpdatedBy = defaults.CredGroup;
    return header;
}

ScriptHeader WithDefaultCredits(ScriptHeader header, const Credits& defaults)
{
    for (const auto& [field, credit] : DefaultOfField)
        header.*field = defaults.*credit;
    header.ScriptUpdatedBy.clear();
    header.UpdateDetails.clear();
    return header;
}

Credits AsDefaultCredits(const ScriptHeader& header)
{
    Credits defaults;
    for (const auto& [field, credit] : DefaultOfField)
        defaults.*credit = header.*field;
    return defaults;
}
