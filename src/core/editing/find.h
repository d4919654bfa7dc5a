#pragma once

#include "core/document/scope.h"
#include "core/settings/settings.h"

#include <optional>

/// What Find and Global Replace look for.
struct FindState {
    Column FindColumn = Column::Text;
    QString FindText; ///< An empty one occurs in every cell that is not empty.
    bool FindMatchCase = false;
    bool FindNot = false; ///< Look for a cell without the text.
    Scope FindScope = Scope::AllRows;
    QString ReplaceText;
    bool ReplaceWholeField = false;

    /// A text whose case does not matter is kept, and offered again, in small letters.
    void searchFor(const QString& text, bool matchCase);
};

/// The first matching row after row `FindRow`, by its cell as the grid shows it. The search does not wrap
/// round.
[[nodiscard]] std::optional<int> FindNextRow(const Script& script, const Settings& settings,
                                             const FindState& state, int FindRow);

/// Refuses a replacement that would change nothing, or put a comma where a script cannot hold one.
[[nodiscard]] Result<void> CheckReplacement(const FindState& state);

/// Replaces in the Style, Name or Text column as one undo step, and counts the replacements. A Style cell
/// becomes the cell of the style that its new text names (StyleCell).
qint64 GlobalReplace(Script& script, const Settings& settings, const FindState& state);
