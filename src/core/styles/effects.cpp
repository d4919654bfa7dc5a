#include "core/styles/effects.h"

#include "core/base/numbers.h"

#include <QLocale>

TransitionEffect ParseEffect(QStringView cell)
{
    const EffectKind kind = EffectKindOf(cell);
    if (kind != EffectKind::ScrollUp && kind != EffectKind::Banner)
        return {.kind = kind};
    const QList<QStringView> fields = cell.split(u';');
    const auto number = [&](int field) { return LeadingNumber(fields.value(field)); };
    if (kind == EffectKind::Banner)
        return {.kind = kind, .delay = number(1)};
    return {.kind = kind, .delay = number(1), .startY = number(2), .endY = number(3)};
}

QString FormatEffect(const TransitionEffect& effect)
{
    switch (effect.kind) {
    case EffectKind::None:
        break;
    case EffectKind::Karaoke:
        return KaraokeEffect;
    case EffectKind::ScrollUp:
        return QString("Scroll up;%1;%2;%3")
            .arg(FormatEffectNumber(effect.delay), FormatEffectNumber(effect.startY),
                 FormatEffectNumber(effect.endY));
    case EffectKind::Banner:
        return "Banner;" + FormatEffectNumber(effect.delay);
    }
    return {};
}

QString FormatEffectNumber(double number)
{
    QString digits = QString::number(qAbs(number), 'f', QLocale::FloatingPointShortest);
    if (digits.startsWith(u"0."))
        digits.remove(0, 1);
    return number < 0 ? u'-' + digits : digits;
}
