#pragma once

#include "core/base/time_text.h"

#include <map>
#include <optional>

struct PlayItem;
struct RunState;

/// The keys with which a script is marked and timed while it plays in edit mode.
class TimingKeys {
public:
    explicit TimingKeys(RunState& run) : run_(run) {}

    /// A key that the system repeats while it is held goes on acting on the line it was first pressed on,
    /// though the preview may have moved on meanwhile.
    void keyDown(int key, bool autoRepeat = false);
    /// At this time of the script.
    void keyUp(int key, Hundredths time);

    /// Once a tick, before items are shown: while Space is held the current item starts now.
    void followClock(Hundredths time);

    /// Moves on to the first item that has not started. It is the preview that shows which one that is, so
    /// without it only the timing keys move on.
    void UpdatePreview(Hundredths time);

    /// While Enter is held nothing comes on screen, and the preview stands at this time.
    [[nodiscard]] std::optional<Hundredths> EnterDownTime() const { return EnterDownTime_; }

private:
    /// The current item or one near it; null where there is none.
    [[nodiscard]] PlayItem* item(int offset = 0) const;
    [[nodiscard]] PlayItem* itemAt(int index) const;
    [[nodiscard]] bool held() const { return SpaceTimingActive_ || EnterDownTime_; }

    /// The line that a press acts on, by the rule of keyDown.
    [[nodiscard]] int lineFor(int key, bool autoRepeat);

    void toggleMark(PlayItem* item);
    void spaceDown(int line, Hundredths now);
    void spaceUp(Hundredths now);
    void enterUp(Hundredths now);
    void moveOn(Hundredths now);

    RunState& run_;
    std::optional<Hundredths> EnterDownTime_;
    bool SpaceTimingActive_ = false;
    std::map<int, int> pressedOn_; ///< By key, the line of its last press that the system did not repeat.
};
