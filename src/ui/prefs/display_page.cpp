#include "core/base/text.h"
#include "core/settings/typed_numbers.h"
#include "core/settings/window_size.h"
#include "ui/common/clsCommonDialog.h"
#include "ui/common/widgets.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/event_grid.h"
#include "ui/prefs/arrangement.h"
#include "ui/prefs/option_page.h"
#include "ui/prefs/pages.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

QWidget* GridColumns(OptionPage& page)
{
    auto* boxes = page.ticks({
        {"chkStartTimes", "&Start Times", &Settings::StartCol,
         "If selected, the grid shows the time at which each event starts."},
        {"chkEndTimes", "&End Times", &Settings::EndCol,
         "If selected, the grid shows the time at which each event ends."},
        {"chkDurations", "&Durations", &Settings::DurCol,
         "If selected, the grid shows how long each event lasts."},
        {"chkStyles", "St&yles", &Settings::StyleCol,
         "If selected, the grid shows the style that each event uses."},
        {"chkNames", "&Names", &Settings::NameCol,
         "If selected, the grid shows the name of the character who speaks each line."},
        {"chkMargins", "&Margins", &Settings::MarginCols,
         "If selected, the grid shows each event's own left, right and vertical margins. A margin of 0000 "
         "means that the style's margin is used."},
        {"chkEffects", "E&ffects", &Settings::EffectCol,
         "If selected, the grid shows each event's transition effect (karaoke, scroll or banner)."},
        {"chkTexts", "&Texts", &Settings::TextCol,
         "If selected, the grid shows each event's text, file name or command."},
    });
    return Framed("Frame2", "Grid Columns", boxes);
}

struct WindowSizeControls {
    QCheckBox* fullScreen;
    QCheckBox* fullHeight;
    QButtonGroup* widths;
    QButtonGroup* sizes;

    [[nodiscard]] WindowChoice chosen() const
    {
        if (fullHeight->isChecked())
            return {WindowMode::FullHeight, widths->checkedId()};
        if (fullScreen->isChecked())
            return {};
        return {WindowMode::Windowed, sizes->checkedId()};
    }

    /// Ticking one box unticks the other.
    void exclude(QCheckBox* box, QCheckBox* other) const
    {
        FollowTick(box, [*this, other](bool ticked) {
            if (ticked)
                other->setChecked(false);
            for (QAbstractButton* width : widths->buttons())
                width->setEnabled(chosen().mode == WindowMode::FullHeight);
            for (QAbstractButton* size : sizes->buttons())
                size->setEnabled(chosen().mode == WindowMode::Windowed);
        });
    }
};

QWidget* WindowSize(OptionPage& page)
{
    constexpr auto widthHelp =
        "Select the width, in pixels, that MQL's main window has when Full Height is selected.";
    constexpr auto sizeHelp = "Select the size, in pixels, that MQL's main window has when neither Full "
                              "Screen nor Full Height is selected.";
    const WindowChoice now = WindowChoiceOf(page.settings().ScrnSize);
    const auto sizeIn = [now](WindowMode mode) { return now.mode == mode ? now.size.value_or(0) : 0; };

    const WindowSizeControls controls{
        page.box(
            {"chkFullScreen", "F&ull Screen",
             "If Full Screen is selected, MQL's main window is maximised. This does not affect playback."},
            now.mode == WindowMode::Maximised),
        page.box({"chkFullHeight", "Full &Height",
                  "If Full Height is selected, MQL's main window is as tall as your desktop, and as wide as "
                  "you choose below."},
                 now.mode == WindowMode::FullHeight),
        page.choice({{"optDisp640", "Width &640", widthHelp},
                     {"optDisp800", "Width &800", widthHelp},
                     {"optDisp1024", "Width &1024", widthHelp}},
                    sizeIn(WindowMode::FullHeight)),
        page.choice({{"optDisp480", "&640 x 480", sizeHelp},
                     {"optDisp600", "&800 x 600", sizeHelp},
                     {"optDisp768", "&1024 x 768", sizeHelp}},
                    sizeIn(WindowMode::Windowed)),
    };
    controls.exclude(controls.fullScreen, controls.fullHeight);
    controls.exclude(controls.fullHeight, controls.fullScreen);
    page.onStore([controls](Settings& settings) { settings.ScrnSize = ScrnSizeOf(controls.chosen()); });

    return Framed("Frame3", "Window Size",
                  Down(controls.fullScreen, controls.fullHeight,
                       Across(OptionsOf(controls.widths), OptionsOf(controls.sizes))));
}

QLayout* OverlapFlags(OptionPage& page)
{
    auto* overlaps =
        page.tick({"chkHighlightOverlaps", "Flag &Overlapping Times", &Settings::FlagOverlaps,
                   "Flag Overlaps makes MQL display in the flags column, the number of other events that are "
                   "onscreen at the same time during playback. eg. if an event has +2 in the flags, then "
                   "there are two other events onscreen at the same time. When you highlight an event, any "
                   "overlapping events will be coloured blue."});
    auto* collisions = page.tick(
        {"chkHighlightCollisions", "Flag Onscreen &Collisions", &Settings::FlagCollisions,
         "Flag Onscreen Collisions makes MQL display in the flags column, the number of events that will be "
         "automatically repositioned to avoid a 'collision' onscreen. eg. +2/1 means two 'overlaps', one of "
         "which is a 'collision'. When you highlight an event any colliding events will be coloured red."});
    EnableWith(overlaps, {collisions});
    QObject::connect(overlaps, &QCheckBox::toggled, collisions, [collisions](bool ticked) {
        if (!ticked)
            collisions->setChecked(false);
    });
    return Down(overlaps, collisions);
}

void btnGridFont_Click(OptionPage& page)
{
    Settings& settings = page.workspace().settings;
    const auto font =
        clsCommonDialog(&page).ShowFont({settings.GridFont, settings.GridFontSize, settings.GridBold,
                                         settings.GridItalic, settings.GridEncoding});
    if (!font)
        return;
    settings.GridFont = Trimmed(font->Fontname);
    settings.GridFontSize = std::min(font->FontSize, MaxGridFontSize);
    settings.GridBold = font->FontBold;
    settings.GridItalic = font->FontItalic;
    settings.GridEncoding = font->FontCharSet;
    page.workspace().panel.applySettings();
    page.workspace().grid.applySettings();
}

QLayout* GridRows(OptionPage& page)
{
    auto* height = page.number("txtRowHeight", QString::number(page.settings().RowHeight), StoreRowHeight);
    auto* label =
        page.label({"Label10", "Row height (pi&xels)",
                    "Row height sets the height, in pixels, of each grid row. This is in case you change the "
                    "font used for the grid, to one which is bigger than the grid cells"},
                   height);
    auto* font = Named<QPushButton>("btnGridFont", "Select g&rid font...");
    QObject::connect(font, &QPushButton::clicked, &page, [&page] { btnGridFont_Click(page); });
    return Across(font, Stretch(), label, height);
}

} // namespace

QLayout* DisplayPage(OptionPage& page)
{
    auto* switches = page.ticks({
        {"chkPicturePrev", "Show Picture Pre&views", &Settings::ShowPicPreviews,
         "If Picture Previews is selected, then a scaled image will be displayed in the preview window for "
         "any picture events, instead of the file path."},
        {"chkToolBar", "Display Tool&bar", &Settings::ShowToolbar,
         "If Toolbar is enabled, MQL will display a toolbar, with buttons for launching most menu items. You "
         "can customise the toolbar by double-clicking on a blank part of the toolbar."},
    });
    return Down(Across(GridColumns(page), Down(WindowSize(page), OverlapFlags(page), switches)),
                GridRows(page));
}
