#include "core/base/numbers.h"
#include "core/settings/typed_numbers.h"
#include "ui/common/widgets.h"
#include "ui/prefs/arrangement.h"
#include "ui/prefs/frmJoyConfig.h"
#include "ui/prefs/frmPlayConf.h"
#include "ui/prefs/option_page.h"
#include "ui/prefs/pages.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

struct ReadoutOption {
    const char* button;
    OverlayItem Settings::*look;
    TickOption shown;
};

constexpr auto ReadoutOptions = std::to_array<ReadoutOption>({
    {"btnPreview",
     &Settings::PlayPrevOverlay,
     {"chkPreview", "Pre&view", &Settings::PlayPrevTF,
      "If Preview is selected then during Edit Mode Playback, the next upcoming subtitle will be displayed "
      "onscreen. A scrolling preview can also be displayed (if the scrolling text size is larger than zero) "
      "which shows all upcoming subtitles due in the next 5 seconds."}},
    {"btnClock",
     &Settings::ClockOverlay,
     {"chkClock", "&Timer Clocks", &Settings::ClockTF,
      "If selected, clock(s) showing elapsed time will be displayed onscreen. This allows you to make make "
      "'timecoded' video tapes. To prevent the display blurring, the clock(s) will only update once every "
      "6/100ths of a second (use 'twin clocks' to get finer timecode resolution)."}},
    {"btnEventClock",
     &Settings::EventClockOverlay,
     {"chkEventClock", "&Event Clock", &Settings::EventClockTF,
      "If Event Clock is selected, then during Edit Mode playback, a clock will be displayed, showing the "
      "start time of the next upcoming event."}},
    {"btnSpeed",
     &Settings::SpeedOverlay,
     {"chkSpeed", "Timer &Speed", &Settings::SpeedTF,
      "If Timer Speed is selected, then during Edit Mode Playback, the speed of the timer will be displayed "
      "onscreen. You can change the speed on-the-fly with the < and > keys."}},
    {"btnOffset",
     &Settings::OffsetOverlay,
     {"chkOffset", "Timer &Offset", &Settings::OffsetTF,
      "If Offset is enabled, then during Edit Mode Playback, the amount of time the script is offset "
      "(shifted) by will be displayed onscreen. Shifting the script is usually done on-the-fly to "
      "synchronise a script if you were a little innacurate when starting the script playback."}},
});

void ConfigureReadout(OptionPage& page, OverlayItem& look)
{
    frmPlayConf dialog(&page, look, page.settings().SubBackground);
    if (dialog.exec() == QDialog::Accepted)
        look = dialog.ReadPlayConf();
}

QWidget* Readouts(OptionPage& page)
{
    auto* rows = Down();
    for (const ReadoutOption& option : ReadoutOptions) {
        auto* button = Named<QPushButton>(option.button, "Configure...");
        page.explain(button, {}, QEvent::FocusIn);
        QObject::connect(button, &QPushButton::clicked, &page, [&page, &option] {
            ConfigureReadout(page, page.workspace().settings.*option.look);
        });
        rows->addLayout(Across(page.tick(option.shown), Stretch(), button));
    }
    auto* size = page.number("txtScrollSize", SignedForm(page.settings().ScrollSize), StoreScrollSize);
    rows->addLayout(Across(page.label({"Label5", "Scrolling text si&ze"}, size), size));
    return Framed("Frame9", {}, rows);
}

QWidget* Joypad(OptionPage& page)
{
    auto* enabled = page.tick({"chkJoypad", "Enable &Joypad", &Settings::JoypadEnabled,
                               "If enabled, you can use a joypad in place of the keyboard during Edit Mode "
                               "Playback. Click Configure to choose what each button and direction does."});
    auto* button = Named<QPushButton>("btnJoyConfig", "Configure...");
    QObject::connect(button, &QPushButton::clicked, &page,
                     [&page] { frmJoyConfig(&page, page.workspace().settings).exec(); });
    return Framed("Frame6", {}, Across(enabled, Stretch(), button));
}

QWidget* TwinClocks(OptionPage& page)
{
    auto* box = page.tick({"chkTwinClocks", "Twin timer &clocks", &Settings::TwinClocks, nullptr});
    page.explain(
        box,
        "Twin Timer Clocks displays a pair of real-time clocks instead of just one. Each clock will only "
        "update once every 6/100ths of a second, but they are spaced 3/100ths apart. This means you can read "
        "timecodes from tapes accurate to 3/100ths (always read the clock with the LATEST time!)",
        QEvent::MouseButtonRelease);
    return box;
}

QLayout* SnapGrid(OptionPage& page)
{
    auto* shown = page.tick({"chkShowGrid", "Show gri&d when paused", &Settings::ShowSnapGrid,
                             "If selected, a grid will be displayed while Edit Mode Playback is paused, to "
                             "help you line up the subtitles and graphics you move around the screen."});
    auto* snap = page.tick(
        {"chkSnapToGrid", "Moved objects sn&ap to grid", &Settings::SnapToGrid,
         "With Snap To Grid, when you move subtitles and graphics around the screen during Edit Mode "
         "Playback, they will be automatically aligned to a grid (the grid doesn't have to be visible)."});
    auto* interval = page.number("txtGridInterval", QString::number(page.settings().SnapGridInterval),
                                 StoreSnapGridInterval);
    auto* label = page.label({"lblGridInterval", "&Grid interval"}, interval);
    EnableWith(shown, {snap, interval, label});
    return Down(shown, snap, Across(label, interval, Stretch()));
}

QLayout* Spacebar(OptionPage& page)
{
    enum { Released, Pressed };
    const QButtonGroup* moments = page.choice(
        {{"optSpaceUp", "Spacebar &up sets start time",
          "Using 'spacebar up' means that pressing the spacebar BEGINS setting the start time of an event, "
          "RELEASING the spacebar actually sets the time. This lets you bring up a subtitle and keep it "
          "visible as long as you need before actually setting the start time."},
         {"optSpaceDown", "Spacebar do&wn sets start time",
          "Using 'spacebar down' means that pressing the spacebar IMMEDIATELY sets the start time of an "
          "event."}},
        page.settings().SpaceTiming ? Released : Pressed);
    page.onStore([moments](Settings& settings) { settings.SpaceTiming = moments->checkedId() == Released; });
    return OptionsOf(moments);
}

} // namespace

QLayout* EditModePage(OptionPage& page)
{
    return Across(
        Down(Readouts(page), Joypad(page)),
        Down(Stretch(), TwinClocks(page), Stretch(), SnapGrid(page), Stretch(), Spacebar(page), Stretch()));
}
