#include "core/playback/timing_keys.h"

#include "core/base/numbers.h"
#include "core/playback/run_state.h"
#include "platform/keys.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Previous = -1;
constexpr int Current = 0;
constexpr Hundredths Step = 5;

struct Nudge {
    int key;
    int item;
    Hundredths start;
    Hundredths end;
};

constexpr std::array<Nudge, 8> Nudges = {{
    {Vk::Home, Previous, 0, -Step},
    {Vk::PageUp, Previous, 0, Step},
    {Vk::End, Current, -Step, -Step},
    {Vk::PageDown, Current, Step, Step},
    {Vk::Insert, Current, 0, -Step},
    {Vk::Delete, Current, 0, Step},
    {Vk::Left, Current, -Step, 0},
    {Vk::Right, Current, Step, 0},
}};

void Move(PlayItem& item, qint64 start, qint64 end)
{
    item.Start = ClampToInt(item.Start + start);
    item.End = ClampToInt(item.End + end);
}

/// Keeps the duration. Returns by how much the item moved.
qint64 StartAt(PlayItem& item, Hundredths time)
{
    const qint64 delta = qint64{time} - item.Start;
    Move(item, delta, delta);
    return delta;
}

} // namespace

void TimingKeys::keyDown(int key, bool autoRepeat)
{
    const Hundredths now = run_.clock.PlayTime();
    const int line = lineFor(key, autoRepeat);
    switch (key) {
    case 'M':
        return toggleMark(itemAt(line));
    case 'N':
        return toggleMark(itemAt(line + Previous));
    case Vk::Space:
        return spaceDown(line, now);
    case Vk::Enter:
        if (held() || !item())
            return;
        EnterDownTime_ = now;
        break;
    case Vk::Tab:
        if (PlayItem* previous = itemAt(line + Previous))
            previous->End = now;
        break;
    case 'Q':
        if (PlayItem* current = itemAt(line);
            current && qint64{now} - current->Start >= run_.settings.MinDuration)
            current->End = now;
        break;
    default:
        const auto nudge = std::ranges::find(Nudges, key, &Nudge::key);
        if (nudge == Nudges.end())
            return;
        if (PlayItem* nudged = itemAt(line + nudge->item))
            Move(*nudged, nudge->start, nudge->end);
    }
    run_.PlaybackChanged = true;
}

void TimingKeys::keyUp(int key, Hundredths time)
{
    pressedOn_.erase(key);
    if (key == Vk::Space)
        spaceUp(time);
    else if (key == Vk::Enter && EnterDownTime_)
        enterUp(time);
}

void TimingKeys::followClock(Hundredths time)
{
    if (SpaceTimingActive_ && item())
        StartAt(*item(), time);
}

void TimingKeys::UpdatePreview(Hundredths time)
{
    if (!run_.settings.PlayPrevTF || held())
        return;
    if (item() && item()->End <= time)
        ++run_.CurrentEditItem;
    while (item() && item()->Start <= time)
        ++run_.CurrentEditItem;
}

PlayItem* TimingKeys::item(int offset) const
{
    return itemAt(run_.CurrentEditItem + offset);
}

PlayItem* TimingKeys::itemAt(int index) const
{
    return index >= 0 && index < run_.PlayItemCount() ? &run_.PlayItems[index] : nullptr;
}

int TimingKeys::lineFor(int key, bool autoRepeat)
{
    // A repeat of a press that these keys did not take, such as one made while paused, takes the current
    // line.
    const auto pressed = pressedOn_.try_emplace(key, run_.CurrentEditItem).first;
    if (!autoRepeat)
        pressed->second = run_.CurrentEditItem;
    return pressed->second;
}

void TimingKeys::toggleMark(PlayItem* item)
{
    if (!item)
        return;
    item->Mark = !item->Mark;
    run_.PlaybackChanged = true;
}

void TimingKeys::spaceDown(int line, Hundredths now)
{
    PlayItem* pressed = itemAt(line);
    if (!pressed || (run_.settings.SpaceTiming && held()))
        return;
    if (run_.settings.SpaceTiming)
        SpaceTimingActive_ = true;
    else
        StartAt(*pressed, now);
    run_.PlaybackChanged = true;
}

void TimingKeys::spaceUp(Hundredths now)
{
    if (!std::exchange(SpaceTimingActive_, false) || !item())
        return;
    StartAt(*item(), now);
    moveOn(now);
}

void TimingKeys::enterUp(Hundredths now)
{
    EnterDownTime_.reset();
    if (!item())
        return;
    const qint64 delta = StartAt(*item(), now);
    ++run_.CurrentEditItem;
    for (PlayItem& later : std::span(run_.PlayItems).subspan(run_.CurrentEditItem))
        Move(later, delta, delta);
}

void TimingKeys::moveOn(Hundredths now)
{
    do
        ++run_.CurrentEditItem;
    while (item() && item()->End < now);
}
