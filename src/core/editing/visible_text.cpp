#include "core/editing/visible_text.h"

VisibleText::VisibleText(QStringView text)
{
    characters.reserve(text.size());
    places.reserve(text.size());
    const qsizetype lastClose = text.lastIndexOf(u'}');
    for (qsizetype place = 0; place < text.size(); ++place) {
        if (text[place] == u'{' && place < lastClose) {
            place = text.indexOf(u'}', place);
        } else {
            characters.append(text[place]);
            places.push_back(place);
        }
    }
}
