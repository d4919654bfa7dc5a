#include "core/compiler/compile.h"

#include "core/base/numbers.h"
#include "core/base/progress.h"
#include "core/compiler/collisions.h"
#include "core/compiler/item_builder.h"
#include "core/document/player_commands.h"
#include "core/document/script.h"

#include <algorithm>

namespace {

template <typename T>
using Compiled = tl::expected<T, CompileFailure>;

tl::unexpected<CompileFailure> Stop(Failure failure, std::optional<int> row = {})
{
    return tl::unexpected(CompileFailure{std::move(failure), row});
}

bool IsRemark(const EventRow& event)
{
    return event.Type == EventType::Comment || event.Type == EventType::Build;
}

bool IsPlayed(const EventRow& event)
{
    return event.Type != EventType::None && !IsRemark(event) && event.hasTimes();
}

Result<void> CheckStartRow(const Script& script, int row)
{
    if (row >= 0 && IsRemark(script.row(row)))
        return Fail("Cannot start from a comment");
    if (row < 0 || !IsPlayed(script.row(row)))
        return Fail("Invalid grid row");
    return {};
}

Compiled<std::vector<PlayItem>> BuildItems(const Script& script, ItemBuilder& builder,
                                           std::optional<int> startRow, Progress& progress)
{
    std::vector<PlayItem> items;
    items.reserve(script.events().size());
    progress.begin("Compiling... Level 1", script.EventCount());
    for (const int row : script.allEvents()) {
        progress.reached(row);
        const EventRow& event = script.row(row);
        if (!IsPlayed(event))
            continue;
        // A karaoke line that follows the start row must not be led in before it: it would never be shown.
        const Hundredths begin = startRow ? script.row(*startRow).Start.value() : 0;
        const bool follows = row != startRow && event.Start.value() >= begin;
        auto item = builder.build(row, follows ? begin : 0);
        if (!item)
            return Stop(item.error(), row);
        items.push_back(std::move(*item));
    }
    return items;
}

void SortByStart(std::vector<PlayItem>& items)
{
    const auto order = [](const PlayItem& item) { return std::pair(item.Start, item.GridRow); };
    if (!std::ranges::is_sorted(items, {}, order))
        std::ranges::sort(items, {}, order);
}

bool WaitsForAudio(const PlayItem& item)
{
    return item.Kind == EventType::Command && IsCommand(item.Text, WaitForAudioCommand);
}

Hundredths StartOffsetOf(const Script& script, int row)
{
    return RoundToLong(script.row(row).Start.value() * RealTimeSpeed /
                       EffectiveSpeed(script.header().ClockSpeed));
}

} // namespace

Compiled<CompiledScript> CompileScript(const Script& script, const Settings& settings,
                                       const AppFolders& folders, const CompileOptions& options,
                                       Progress& progress)
{
    if (options.startRow) {
        if (const auto checked = CheckStartRow(script, *options.startRow); !checked)
            return Stop(checked.error());
    }

    ItemBuilder builder(script, settings, folders);
    auto built = BuildItems(script, builder, options.startRow, progress);
    if (!built)
        return tl::unexpected(built.error());
    CompiledScript compiled{.PlayItems = std::move(*built)};
    std::vector<PlayItem>& items = compiled.PlayItems;
    if (items.empty())
        return Stop(PlaybackAborted("There is nothing to play in this script"));

    progress.begin("Compiling... Level 2", 1);
    SortByStart(items);
    if (const auto surplus = FirstItemOverLimit(items))
        return Stop(PlaybackAborted("Sorry, you cannot have more than 10 events onscreen at once"),
                    items[*surplus].GridRow);
    ResolveCollisions(items, script.header().ScriptCollisions);

    if (options.startRow) {
        const auto start = std::ranges::find(items, *options.startRow, &PlayItem::GridRow);
        compiled.startItem = static_cast<int>(start - items.begin());
        compiled.StartOffset = StartOffsetOf(script, *options.startRow);
    }
    if (!options.hasPeakMeter && std::ranges::any_of(items, WaitsForAudio))
        compiled.warnings.push_back({"This script waits for an audio trigger, but there is no sound input to "
                                     "listen to.\rPlayback will go on without waiting."});
    return compiled;
}
