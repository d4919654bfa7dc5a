#include "ui/grid/name_box.h"

#include "core/base/text.h"
#include "ui/grid/single_line.h"

NameBox::NameBox()
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    HoldOneLine(*lineEdit(), Tabs::AsBlanks);
}

void NameBox::showName(const QString& name)
{
    // The arrow keys go on from this entry.
    setCurrentIndex(places_.value(Trimmed(name), -1));
    setEditText(name);
}

void NameBox::offer(const QString& name)
{
    if (!admit(name))
        return;
    const QString typed = currentText();
    addItem(name);
    showName(typed);
}

void NameBox::offerOnly(std::span<const EventRow> events)
{
    places_.clear();
    QStringList names;
    for (const EventRow& event : events) {
        if (admit(event.Name))
            names += event.Name;
    }
    clear();
    addItems(names);
    showName({});
}

bool NameBox::admit(const QString& name)
{
    const QString key = Trimmed(name);
    if (places_.contains(key))
        return false;
    places_.insert(key, static_cast<int>(places_.size()));
    return true;
}
