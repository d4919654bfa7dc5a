#include "ui/grid/style_box.h"

#include "core/base/text.h"

StyleBox::StyleBox()
{
    connect(this, &QComboBox::activated, this, &StyleBox::confirm);
    connect(this, &QComboBox::currentIndexChanged, this, &StyleBox::confirm);
}

void StyleBox::setStyles(std::span<const StyleDef> library, std::span<const StyleDef> scriptStyles)
{
    const QString shown = styleName();
    clear();
    for (const auto styles : {library, scriptStyles}) {
        for (const StyleDef& style : styles)
            addItem(Trimmed(style.Name));
    }
    showStyle(shown);
}

void StyleBox::showStyle(const QString& name)
{
    const int place = findText(Trimmed(name));
    setCurrentIndex(place >= 0 ? place : std::max(findText(DefaultStyleName), 0));
    unlisted_ = place >= 0 || IsBlank(name) ? QString() : name;
}
