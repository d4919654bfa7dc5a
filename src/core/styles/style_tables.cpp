#include "core/styles/style_tables.h"

#include "core/base/text.h"

#include <algorithm>
#include <utility>

namespace {

QString StoredName(StyleList list, QStringView typed)
{
    return list == StyleList::Local ? LibraryStyleName(typed) : ScriptStyleName(typed);
}

/// Whether a row could name it, and a file hold it.
bool IsValidName(StyleList list, const QString& name)
{
    if (name.contains(u',') || name.contains(u'\r') || name.contains(u'\n') || name == NewStyleName)
        return false;
    return list == StyleList::Local ? name != LibraryMark : !name.isEmpty();
}

bool Names(QStringView rowStyle, const QString& style)
{
    return TrimBlanks(rowStyle) == TrimBlanks(style);
}

/// A script file would give both one name, and its readers take both for one style.
bool WrittenAlike(const StyleDef& style, const QString& name)
{
    return PlainStyleName(style.Name) == PlainStyleName(name);
}

} // namespace

const std::vector<StyleDef>& StyleTables::styles(StyleList list) const
{
    return list == StyleList::Local ? library_ : script_.ScriptStyles();
}

Result<StyleDef> StyleTables::newStyle() const
{
    if (library_.size() >= MaxStyles)
        return Fail("Cannot create more than 64 Styles.\r\rDo you really need this many styles?\r"
                    "Try using Style Overrides instead!",
                    "Too many styles");
    StyleDef style = library_.front();
    style.Name = NewStyleName;
    return style;
}

Result<QString> StyleTables::store(StyleList list, int index, StyleDef style)
{
    style.Name = StoredName(list, style.Name);
    if (!IsValidName(list, style.Name))
        return Fail("Invalid Style Name. Please enter a new one", "Invalid style name");

    std::vector<StyleDef> table = styles(list);
    for (int other = 0; other < std::ssize(table); ++other)
        if (other != index && WrittenAlike(table[other], style.Name))
            return Fail("Style Name is already in use. Please enter a new one", "Invalid style name");
    const bool named = index == std::ssize(table) || TrimBlanks(table[index].Name) != style.Name;
    if (const auto taken = takenByOtherList(list, style.Name); named && taken)
        return Fail(*taken, "Invalid style name");

    if (index == std::ssize(table))
        table.push_back({.Name = style.Name});
    const StyleDef old = std::exchange(table[index], style);
    setStyles(list, std::move(table));
    renameInRows(old.Name, style.Name);

    // A script's file holds the library styles that its rows name.
    if (old != style && isInUse(style.Name))
        script_.markChanged();
    return style.Name;
}

Result<void> StyleTables::moveToLibrary(int scriptIndex)
{
    const QString title = "Can't add new style";
    if (library_.size() >= MaxStyles)
        return Fail("Sorry! You cannot have more than 64 local styles", title);

    std::vector<StyleDef> remaining = script_.ScriptStyles();
    StyleDef style = remaining[scriptIndex];
    const QString oldName = std::exchange(style.Name, StoredName(StyleList::Local, style.Name));
    remaining.erase(remaining.begin() + scriptIndex);
    const auto writtenAs = [&](const StyleDef& each) { return WrittenAlike(each, style.Name); };
    if (const auto taken = std::ranges::find_if(library_, writtenAs); taken != library_.end())
        return Fail(QString("There is already a local style named \"%1\".\rRename one of the two first.")
                        .arg(Trimmed(taken->Name)),
                    title);
    // Where the library's name is cut shorter, another style or other rows of the script may have it.
    const QString written = PlainStyleName(style.Name).toString();
    if (std::ranges::any_of(remaining, writtenAs) || (written != TrimBlanks(oldName) && isInUse(written)))
        return Fail(QString("The current script already names a style \"%1\".\rRename one of the two first.")
                        .arg(written),
                    title);

    library_.push_back(style);
    SortLibraryStyles(library_);
    renameInRows(oldName, style.Name);
    script_.setScriptStyles(std::move(remaining));
    return {};
}

Result<void> StyleTables::removeFromLibrary(int index)
{
    Q_ASSERT(index > 0);
    if (isInUse(library_[index].Name))
        return Fail("This Style is in use.\r\rUse 'Replace Styles' to replace all occurences\r"
                    "of this Style in the script with another Style",
                    "Cannot delete");
    library_.erase(library_.begin() + index);
    return {};
}

std::optional<QString> StyleTables::takenByOtherList(StyleList list, const QString& name) const
{
    const auto writtenAs = [&](const StyleDef& style) { return WrittenAlike(style, name); };
    if (list == StyleList::Script && std::ranges::any_of(library_, writtenAs))
        return "Style Name is already in use by a local style. Please enter a new one";
    if (list == StyleList::Local &&
        (std::ranges::any_of(script_.ScriptStyles(), writtenAs) || isInUse(PlainStyleName(name).toString())))
        return "Style Name is already in use in the current script. Please enter a new one";
    return std::nullopt;
}

bool StyleTables::isInUse(const QString& name) const
{
    return std::ranges::any_of(script_.events(), [&](const EventRow& row) { return Names(row.Style, name); });
}

void StyleTables::setStyles(StyleList list, std::vector<StyleDef> styles)
{
    if (list == StyleList::Script)
        return script_.setScriptStyles(std::move(styles));
    library_ = std::move(styles);
    SortLibraryStyles(library_);
}

void StyleTables::renameInRows(const QString& oldName, const QString& newName)
{
    if (TrimBlanks(oldName) != newName)
        script_.renameStyle([&](QStringView style) { return Names(style, oldName); }, newName);
}
