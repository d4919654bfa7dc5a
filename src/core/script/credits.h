#pragma once

#include "core/document/script.h"
#include "core/settings/settings.h"

// Whose script it is decides how its credits are offered. `group` is the user's own subtitling group.

/// Whether the script names neither the group as its maker nor among those who updated it.
[[nodiscard]] bool LacksCredit(const ScriptHeader& header, const QString& group);

/// Whether the original credits are another group's, and so not for the user to change.
[[nodiscard]] bool IsOtherGroupsScript(const ScriptHeader& header, const QString& group);

/// Where others have updated a script that is not the group's own, adds the group to their list.
/// That is saved with the script, but does not count as a change.
void JoinUpdaters(Script& script, const QString& group);

/// The header as the credits window first shows it: the user's defaults for a script without credits, and
/// the user's group as the first to update a script of someone else.
[[nodiscard]] ScriptHeader ProposedCredits(ScriptHeader header, const Credits& defaults);

/// The header with the defaults as its original credits, and no updates.
[[nodiscard]] ScriptHeader WithDefaultCredits(ScriptHeader header, const Credits& defaults);
[[nodiscard]] Credits AsDefaultCredits(const ScriptHeader& header);
