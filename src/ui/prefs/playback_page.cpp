#include "ui/common/colour_field.h"
#include "ui/prefs/arrangement.h"
#include "ui/prefs/display_mode_options.h"
#include "ui/prefs/option_page.h"
#include "ui/prefs/pages.h"

#include <QButtonGroup>
#include <QPushButton>

namespace {

QWidget* SynchMethods(OptionPage& page)
{
    // In the order of Synch.
    const QButtonGroup* methods = page.choice(
        {{"optSynchManual", "&Manual Synch",
          "Manual Synch means that script playback starts when you press a key."},
         {"optSynchSound", "&Sound synch",
          "Sound Synch means that script playback is automatically triggered as soon as the sound input to "
          "the PC (line in, microphone etc) exceeds a selected level."},
         {"optSynchSMPTE", "SMPT&E timecodes",
          "MQL does not read SMPTE timecodes. With this method, playback starts when you press a key."}},
        static_cast<int>(page.settings().SynchMethod));
    methods->button(static_cast<int>(Synch::Sound))
        ->setDisabled(page.workspace().devices.sound->PeakMeters().isEmpty());
    methods->button(static_cast<int>(Synch::Smpte))->setEnabled(false);
    page.onStore(
        [methods](Settings& settings) { settings.SynchMethod = static_cast<Synch>(methods->checkedId()); });
    return Framed("Frame10", {}, OptionsOf(methods));
}

QWidget* Outputs(OptionPage& page)
{
    const QButtonGroup* outputs = page.choice({{"optOutFull", "&Full Screen Output",
                                                "Full Screen Output means that playback covers the whole "
                                                "screen, ready to be keyed over your video."},
                                               {"optOutWindow", "Windowed &Output"},
                                               {"optOutAVI", "Output into &Avi File"}},
                                              0);
    OfferOnlyChosen(outputs);
    return Framed("Frame5", {}, OptionsOf(outputs));
}

/// Shows the open script's mode, and stores it both there and for new scripts.
QWidget* ReverseCollisions(OptionPage& page)
{
    Script& script = page.workspace().script;
    auto* box = page.box({"chkReverseCollisions", "&Reverse Collisions",
                          "Under certain circumstances, MQL will automatically shift subtitles to prevent "
                          "overlaps with other subtitles. Reverse Collisions means MQL will shift them "
                          "upwards to leave room for the following subtitles. 'Normal' collision prevention "
                          "means subtitles are positioned as close as possible to the bottom margin."},
                         script.header().ScriptCollisions);
    page.onStore([box, &script](Settings& settings) {
        ScriptHeader header = script.header();
        header.ScriptCollisions = settings.ReverseCollisions = box->isChecked();
        script.setHeader(std::move(header));
    });
    return box;
}

QWidget* KeyColour(OptionPage& page)
{
    auto* field = new ColourField({"btnBackColour", "lblBackColSample", "txtBackColour"},
                                  "&Background (Key) Colour...", page.settings().SubBackground);
    field->lockText();
    page.explain(field->button(),
                 "The Backround (Key) colour is the colour used as the background behind your subtitles. If "
                 "you use a chroma-keying genlock, it must match the genlock's 'key' colour. If you use a "
                 "luma-keying genlock, use black.",
                 QEvent::FocusIn);
    page.onStore([field](Settings& settings) { settings.SubBackground = field->colour(); });
    return field;
}

} // namespace

QLayout* PlaybackPage(OptionPage& page)
{
    auto* switches = page.ticks({
        {"chkPlayWavSections", "Play &Wav Sections", &Settings::PlayWavSections,
         "If you are wav timing, Play Wav Sections causes the relevant sections of your wav file to be "
         "played as each subtitle is displayed during script playback. This is NOT an accurate way to check "
         "your wav timing (subtitles can be delayed slightly by MQL loading parts of the wav from disk)."},
        {"chkBeepOnPause", "Beep on &Pause", &Settings::BeepOnPause,
         "If Beep on Pause is enabled, the computer will 'beep' or play the Windows 'default' sound when you "
         "pause the script (or a Pause command is reached in the script). If you use Pause commands to allow "
         "a change of laserdisks etc, this can be useful for attracting your attention at the required "
         "time."},
    });
    return Down(Across(SynchMethods(page), Outputs(page), Down(Stretch(), ReverseCollisions(page), switches)),
                DisplayModeOptions(page), KeyColour(page));
}
