#include "core/compiler/item_builder.h"

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/compiler/placement.h"
#include "core/document/script.h"
#include "core/script/find_picture.h"
#include "core/settings/settings.h"
#include "core/styles/effects.h"

#include <QImage>

#include <algorithm>

namespace {

/// The effect dialog writes into rows of every type, but only a subtitle is sung and only a still can move.
EffectKind EffectOf(const EventRow& event)
{
    const EffectKind kind = EffectKindOf(event.Effect);
    const bool applies = event.Type == EventType::Dialogue ||
                         (event.Type == EventType::Picture && kind != EffectKind::Karaoke);
    return applies ? kind : EffectKind::None;
}

Movement MovementOf(const TransitionEffect& effect, QSize frame)
{
    const auto whole = [](double number) {
        return std::clamp(RoundHalfEven(number), -MaxTextExtent, MaxTextExtent);
    };
    if (effect.kind == EffectKind::Banner)
        return {whole(effect.delay), frame.width(), 0};
    const int start = whole(effect.startY) != 0 ? whole(effect.startY) : frame.height();
    const int end = whole(effect.endY);
    return {whole(effect.delay), std::max(start, end), std::min(start, end)};
}

/// Only the margins that decide the item's place count.
bool MarginsLeaveRoom(const PlayItem& item, QSize frame)
{
    const StyleDef& style = item.Layout.Style;
    const qint64 sides = qint64{style.MarginL} + (item.Kind == EventType::Dialogue ? style.MarginR : 0);
    const bool anyHeight =
        item.Effect == EffectKind::ScrollUp || VerticalPlaceOf(style.Alignment) == VerticalPlace::Middle;
    return (item.Effect == EffectKind::Banner || sides < frame.width()) &&
           (anyHeight || style.MarginV < frame.height());
}

} // namespace

Failure PlaybackAborted(const QString& reason)
{
    return {reason, "Playback aborted"};
}

ItemBuilder::ItemBuilder(const Script& script, const Settings& settings, const AppFolders& folders)
    : script_(script),
      settings_(settings),
      folders_(folders)
{
}

Result<PlayItem> ItemBuilder::build(int row, Hundredths earliest)
{
    const EventRow& event = script_.row(row);
    PlayItem item{.Kind = event.Type,
                  .Mark = event.Marked,
                  .GridRow = row,
                  .Start = event.Start.value(),
                  .End = event.End.value(),
                  .Name = event.Name,
                  .Text = event.Type == EventType::Command ? event.Text : Trimmed(event.Text),
                  .Layout = {.Style = styleOf(event)},
                  .Effect = EffectOf(event)};
    if (!item.isVisible())
        return item;

    if (item.Effect == EffectKind::Karaoke) {
        item.lead = ClampTime(std::min<qint64>(settings_.KaraokeLead, qint64{item.Start} - earliest));
        item.Start -= item.lead;
    } else if (item.Effect != EffectKind::None) {
        item.movement = MovementOf(ParseEffect(event.Effect), settings_.playFrame());
    }
    if (item.Effect != EffectKind::ScrollUp) // It has no row of its own to defend.
        item.place = script_.overlaps()[row].place;

    if (item.Kind == EventType::Picture) {
        const Picture& picture = pictureNamed(item.Text);
        item.Text = picture.path;
        item.size = picture.size;
    }
    LayOutItem(item, settings_, fonts_);
    if (const auto checked = check(item); !checked)
        return Fail(checked.error());
    PlaceEvent(item, settings_.playFrame());
    return item;
}

StyleDef ItemBuilder::styleOf(const EventRow& event) const
{
    StyleDef style = ResolveStyle(event.Style, settings_.LocalStyles, script_.ScriptStyles());
    if (event.Type != EventType::Dialogue) {
        style.Alignment = 0;
        style.MarginL = 0;
    }
    return WithEventMargins(std::move(style), event);
}

Result<void> ItemBuilder::check(const PlayItem& item) const
{
    if (item.Kind == EventType::Picture && item.size.isEmpty())
        return Fail("Could not open picture file", "File error");
    if (item.Kind == EventType::Movie && settings_.UseDirectDraw)
        return Fail(PlaybackAborted("Script uses a movie, which cannot be shown in Directdraw playback"));
    if (item.Effect != EffectKind::None && !settings_.UseDirectDraw)
        return Fail(
            PlaybackAborted("Script uses transition effects, but you have not selected Directdraw playback"));
    if (!MarginsLeaveRoom(item, settings_.playFrame()))
        return Fail(PlaybackAborted(QString("The margins of this event leave no room on a screen of %1 by %2")
                                        .arg(settings_.PlayResX)
                                        .arg(settings_.PlayResY)));
    return {};
}

const ItemBuilder::Picture& ItemBuilder::pictureNamed(const QString& name)
{
    auto known = pictures_.find(name);
    if (known == pictures_.end()) {
        const std::optional<QString> path = FindPicture(name, folders_);
        known = pictures_.insert(name, path ? Picture{*path, QImage(*path).size()} : Picture{});
    }
    return *known;
}
