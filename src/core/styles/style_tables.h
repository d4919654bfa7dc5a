#pragma once

#include "core/document/script.h"
#include "platform/result.h"

enum class StyleList { Local, Script };

/// What a new style is called until the user names it. No style is stored under it.
inline constexpr QLatin1StringView NewStyleName("*New Style");

/// Changes the style library and the script's own styles. Both stay sorted, rows and undo steps follow a
/// style's name without an undo step, and the script is marked changed when it would be saved differently.
class StyleTables {
public:
    StyleTables(std::vector<StyleDef>& LocalStyles, Script& script) : library_(LocalStyles), script_(script)
    {
    }

    [[nodiscard]] const std::vector<StyleDef>& styles(StyleList list) const;

    /// A copy of the default style, not yet in the library. Refused when that is full.
    [[nodiscard]] Result<StyleDef> newStyle() const;

    /// Puts the style in the entry at `index`, or adds it when that is the table's size. Returns the name as
    /// it is stored: cut to length, and with a "*" in the library alone.
    [[nodiscard]] Result<QString> store(StyleList list, int index, StyleDef style);

    [[nodiscard]] Result<void> moveToLibrary(int scriptIndex);

    /// Refused while a row names it. Not for the default style.
    [[nodiscard]] Result<void> removeFromLibrary(int index);

private:
    /// A script file gives a library style its name without the "*", and its readers take that name for the
    /// library's style, so a style of the other list, or a row, that has it would come back as the other one.
    /// Says why the name cannot be stored in this list.
    [[nodiscard]] std::optional<QString> takenByOtherList(StyleList list, const QString& name) const;
    [[nodiscard]] bool isInUse(const QString& name) const;
    void setStyles(StyleList list, std::vector<StyleDef> styles);
    void renameInRows(const QString& oldName, const QString& newName);

    std::vector<StyleDef>& library_;
    Script& script_;
};
