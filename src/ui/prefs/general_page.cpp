#include "core/settings/typed_numbers.h"
#include "ui/common/fixed_field.h"
#include "ui/common/widgets.h"
#include "ui/prefs/arrangement.h"
#include "ui/prefs/option_page.h"
#include "ui/prefs/pages.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>

#include <array>

namespace {

struct TimeNotation {
    QLatin1StringView pattern;
    QString (*format)(Hundredths);
    Hundredths (*parse)(QStringView);
};

constexpr TimeNotation AsTime{TimePattern, FormatTime, ParseTime};
constexpr TimeNotation AsDuration{DurationPattern, FormatDuration, ParseDuration};

struct TimeOption {
    const char* name;
    Hundredths Settings::*setting;
    TimeNotation notation;
    Captioned label;
};

constexpr auto TimeOptions = std::to_array<TimeOption>({
    {"mskDefInt",
     &Settings::DefEventInterval,
     AsDuration,
     {"Label2", "Default Event &Interval",
      "Default event interval is the 'gap' MQL leaves after the previous event when it suggests the Start "
      "Time of a new event."}},
    {"mskDefDur",
     &Settings::DefEventDur,
     AsDuration,
     {"Label1", "Default Event &Duration",
      "Default event duration is how long a new event lasts until you give it an End Time of its own."}},
    {"mskDefStart",
     &Settings::InitialStartTime,
     AsTime,
     {"Label6", "Default &Start Time",
      "Default start time is the automatically generated Start Time of the first event in a new script. Set "
      "it to 2 hours or more if you use wav-timing or 'spacebar down' to set start times"}},
    {"mskMinDuration",
     &Settings::MinDuration,
     AsDuration,
     {"Label3", "&Min Event Duration",
      "Minimum event duration is the shortest amount of time an event should be displayed for. This affects "
      "MQL's behaviour when you set the end time or duration of an event, even when timing on-the-fly."}},
    {"mskContInt",
     &Settings::ContinuousInterval,
     AsDuration,
     {"Label4", "&Continuous Event Gap",
      "This is the 'gap' left between events when you use 'make events continuous'. Set it to zero if you "
      "don't want a gap."}},
});

QWidget* DefaultTimes(OptionPage& page)
{
    auto* rows = new QFormLayout;
    for (const TimeOption& option : TimeOptions) {
        auto* field = Named<FixedField>(option.name, option.notation.pattern);
        field->setText(option.notation.format(page.settings().*option.setting));
        field->setCursorPosition(0);
        rows->addRow(page.label(option.label, field), field);
        page.onStore([field, &option](Settings& settings) {
            settings.*option.setting = option.notation.parse(field->text());
        });
    }
    return Framed("Frame1", "Default Times", rows);
}

QWidget* TimeUnits(OptionPage& page)
{
    const QButtonGroup* units = page.choice({{"opt100ths", "&100ths of seconds",
                                              "100ths of seconds means that MQL will display all timings in "
                                              "hours:minutes:seconds.hundredths format."},
                                             {"optSMPTE", "SMP&TE timecodes"},
                                             {"optFramesPerSec", "Fra&mes"}},
                                            0);
    OfferOnlyChosen(units);

    auto* rate = page.number("txtFramesPerSec", QString::number(page.settings().FramesPerSecond),
                             StoreFramesPerSecond);
    return Framed("Frame4", "Time units",
                  Down(OptionsOf(units), page.label({"Label8", "Frames per second"}, rate),
                       Across(rate, Named<QLabel>("Label9", "f/sec")), Stretch()));
}

QWidget* EmbedFonts(OptionPage& page)
{
    auto* box = page.tick(
        {"chkEmbedFonts", "Embed &Fonts in Scripts", &Settings::EmbedFonts,
         "If Embed Fonts is selected, when you save a script, any 'non-standard' fonts used by the script "
         "will be text-encoded and saved in the script. Other people using the script can then play the "
         "script using the same fonts you did, without having to install them on their own system."});
    FollowTick(box, [&page](bool ticked) {
        if (ticked)
            page.showHelp("NOTE: It is YOUR responsibility to ensure you do not illegally distribute "
                          "copyrighted fonts with your scripts.");
    });
    return box;
}

} // namespace

QLayout* GeneralPage(OptionPage& page)
{
    auto* switches = page.ticks({
        {"chkUndo", "Enable &Undo", &Settings::UndoEnabled,
         "If enabled, you can 'undo' up to 100 script edits. You can not undo any editing that has not been "
         "saved into the grid. Actions that change several script lines at once are treated as a single "
         "'edit'. If you 'undo' too much, and you have not made any new edits, you can 'Redo' the 'undone' "
         "actions."},
        {"chkSmartWrap", "\"Smart\" &Word Wrapping", &Settings::SmartWrap,
         "With 'Smart Wrapping', MQL automatically prevents 'odd-looking' word-wrap effects (eg. a single "
         "word on a line by itself). \\n codes are ignored, and \\N (capital) must be used to force a line "
         "break. Use \\N sparingly, because it negates the benefits of smart-wrapping."},
        {"chkUseLastWav", "Load Last Used Wa&v for Timing", &Settings::UseLastWav,
         "If selected, then when you start Wav timing, MQL will automatically load the last wav file you "
         "used for timing the current script (if any)."},
        {"chkEmbedGraphics", "Embed &Graphics in Scripts", &Settings::EmbedGraphics,
         "If Embed Graphics is selected, when you save a script, any graphics (Picture Events) used by the "
         "script will be text-encoded and saved in the script. Other people using the script can see the "
         "graphics when they play the script even though they don't have the original picture files."},
    });
    return Down(Across(DefaultTimes(page), TimeUnits(page)), switches, EmbedFonts(page));
}
