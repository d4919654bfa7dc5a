#include "ui/prefs/display_mode_options.h"

#include "core/settings/display_modes.h"
#include "ui/prefs/arrangement.h"
#include "ui/prefs/option_page.h"

#include <QButtonGroup>

#include <vector>

namespace {

struct ModeControls {
    const char* option;
    const char* caption;
    const char* enableBox;
    const char* focusHelpEnding = "";
    bool offered = true;
};

struct ModeFrameDescription {
    const char* name;
    const char* caption;
    DisplayModeGroup group;
    bool choosesAtOnce;
    std::vector<ModeControls> controls; ///< In the order of the group's modes.
    const char* optionHelp;
    const char* enableHelp;
};

ModeFrameDescription ResolutionFrame()
{
    return {
        .name = "frmRes",
        .caption = "Resolution",
        .group = Resolutions(),
        .choosesAtOnce = true,
        .controls = {{"optRes640x400", "640 x &400 pixels", "chkEnable640x400", "."},
                     {"optRes640x480", "640 x 4&80 pixels", "chkEnable640x480", "."},
                     {"optRes800x600", "800 x &600 pixels", "chkEnable800x600", "."},
                     {"optRes1024x768", "1024 x &768 pixels", "chkEnable1024x768"}},
        .optionHelp = "Select the screen resolution you want to use during script playback. You can only "
                      "select the resolutions you have enabled (ticked).",
        .enableHelp = "Only enable (tick) the Directdraw resolutions you want to use. This will prevent MQL "
                      "from automatically switching to an unwanted or unsupported screen resolution which "
                      "might be specified in a script",
    };
}

ModeFrameDescription DepthFrame()
{
    return {
        .name = "frmDepth",
        .caption = "Colour Depth",
        .group = ColourDepths(),
        .choosesAtOnce = false,
        .controls = {{"OptDepth8", "8-bit (2&56 colours)", "chkEnable8"},
                     {"optDepth16", "&16-bit (32k colours)", "chkEnable16"},
                     {"optDepth24", "&24-bit (16M colours)", "chkEnable24"},
                     {"optDepth32", "&32-bit (24-bit + alpha)", "chkEnable32", "", false}},
        .optionHelp = "Select the colour depth you want to use during script playback. You can only select "
                      "the colour depths you have enabled (ticked).",
        .enableHelp = "Only enable (tick) the Directdraw colour depths you want to use. This will prevent "
                      "MQL from automatically switching to an unwanted or unsupported colour depth which "
                      "might be specified in a script.",
    };
}

/// The options of one group of modes, each beside its Enable box.
class ModeFrame : public QGroupBox {
public:
    ModeFrame(OptionPage& page, const ModeFrameDescription& description)
        : QGroupBox(description.caption),
          settings_(page.workspace().settings),
          group_(description.group)
    {
        setObjectName(description.name);
        std::vector<Captioned> options;
        options.reserve(description.controls.size());
        for (const ModeControls& controls : description.controls)
            options.push_back({controls.option, controls.caption, description.optionHelp});
        options_ = page.choice(options, -1);

        auto* rows = new QVBoxLayout(this);
        for (int id = 0; id < std::ssize(options); ++id)
            rows->addLayout(Across(makeEnableBox(page, description, id), options_->button(id), Stretch()));

        if (description.choosesAtOnce)
            connect(options_, &QButtonGroup::idToggled, this, [this] { choose(); });
        page.onStore([this](Settings&) { choose(); });
    }

    /// The frame is in use only while playback has a mode of its own.
    void setInUse(bool inUse)
    {
        setEnabled(inUse);
        if (inUse)
            follow();
    }

private:
    QCheckBox* makeEnableBox(OptionPage& page, const ModeFrameDescription& description, int id)
    {
        const ModeControls& controls = description.controls[id];
        const DisplayMode* mode = &group_.modes[id];
        auto* box = page.box({controls.enableBox, "", description.enableHelp},
                             controls.offered && settings_.*mode->enabled);
        box->setAccessibleName("Enable " + QString(controls.caption).remove(u'&'));
        page.explain(box, QString(description.enableHelp) + controls.focusHelpEnding, QEvent::FocusIn);
        box->setEnabled(controls.offered);
        options_->button(id)->setEnabled(box->isChecked());
        connect(box, &QCheckBox::toggled, this, [this, mode, id](bool ticked) {
            settings_.*mode->enabled = ticked;
            options_->button(id)->setEnabled(ticked);
            follow();
        });
        return box;
    }

    /// Keeps the settings, and the chosen option, on an enabled mode.
    void follow()
    {
        ChooseEnabledMode(settings_, group_);
        if (const QAbstractButton* chosen = options_->checkedButton(); chosen && chosen->isEnabled())
            return;
        for (int id = 0; const DisplayMode& mode : group_.modes) {
            if (mode.value == group_.current(settings_))
                return options_->button(id)->setChecked(true);
            ++id;
        }
    }

    void choose()
    {
        if (isEnabled() && options_->checkedButton())
            group_.choose(settings_, group_.modes[options_->checkedId()].value);
    }

    Settings& settings_;
    DisplayModeGroup group_;
    QButtonGroup* options_;
};

} // namespace

QLayout* DisplayModeOptions(OptionPage& page)
{
    Settings& settings = page.workspace().settings;
    auto* directDraw = page.tick(
        {"chkUseDirectDraw", "Use &Directdraw", &Settings::UseDirectDraw,
         "If enabled, Playback will use 'Directdraw'. This uses the 'page-flipping' video technique, for the "
         "fastest, cleanest possible subtitle drawing. You need directdraw if you want to use transition "
         "effects, or use a different screen resolution for playback than your normal Windows resolution."});
    auto* screenMode = page.tick({"chkWinDefaults", "Windows Resol&ution", &Settings::UseWindowsResolution,
                                  "If enabled, MQL will use your current screen resolution and colour depth "
                                  "for Directdraw playback."});
    auto* showThrough =
        page.tick({"chkShowThrough", "Show &Through", &Settings::ShowThrough,
                   "Show Through is only available with Directdraw playback. If this is not enabled, there "
                   "will be an opaque box around each subtitle preventing other events 'showing through' "
                   "from behind. You need this if you want to position subtitles over background graphics."});
    auto* frmRes = new ModeFrame(page, ResolutionFrame());
    auto* frmDepth = new ModeFrame(page, DepthFrame());

    EnableWith(directDraw, {screenMode, showThrough});
    FollowTick(directDraw, [&settings, screenMode, showThrough](bool ticked) {
        showThrough->setChecked(settings.ShowThrough);
        if (!ticked)
            screenMode->setChecked(true);
    });
    FollowTick(screenMode, [&settings, frmRes, frmDepth](bool ticked) {
        settings.UseWindowsResolution = ticked;
        frmRes->setInUse(!ticked);
        frmDepth->setInUse(!ticked);
    });
    return Down(Across(directDraw, screenMode, showThrough), Across(frmRes, frmDepth));
}
