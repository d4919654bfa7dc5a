#include "core/base/colour.h"

#include <array>

namespace {

constexpr std::array<Colour, 25> SystemColours = {
    0xC0C0C0, 0x808000, 0x800000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x800000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080,
    0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xDFDFDF, 0x000000, 0xE1FFFF,
};

} // namespace

QColor ToQColor(Colour colour)
{
    if (colour < 0) {
        const size_t index = colour & 0xFFFFFF;
        colour = index < SystemColours.size() ? SystemColours[index] : Black;
    }
    return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

Colour ToColour(const QColor& colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

QString FormatColour(Colour colour)
{
    return QString::asprintf("&H%08X&", static_cast<unsigned>(colour));
}
