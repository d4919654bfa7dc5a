#include "core/settings/setting_keys.h"

#include "core/base/numbers.h"
#include "core/settings/setting_forms.h"
#include "core/settings/typed_numbers.h"

#include <QDir>

namespace {

using Keys = std::vector<SettingKey>;
using S = Settings;

/// `field` is a member of Settings, or a function that reaches one of a member's own.
template <typename Field, typename T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the key.
SettingKey Key(QString name, Field field, std::type_identity_t<T> initial, SettingForm<T> form)
{
    return {
        .name = std::move(name),
        .reset = [=](Settings& settings) { std::invoke(field, settings) = initial; },
        .read =
            [=](Settings& settings, QStringView value, IniLayout layout) {
                if (const auto read = form.read(value, layout))
                    std::invoke(field, settings) = *read;
            },
        .write =
            [=](const Settings& settings) { return QStringList{form.write(std::invoke(field, settings))}; },
    };
}

/// A key that has a line for each entry of a list.
template <typename List, typename T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into the key.
SettingKey Repeated(QString name, List S::*list, SettingForm<T> form)
{
    return {
        .name = std::move(name),
        .reset = [=](Settings& settings) { (settings.*list).clear(); },
        .read =
            [=](Settings& settings, QStringView value, IniLayout layout) {
                if (const auto entry = form.read(value, layout))
                    (settings.*list).push_back(*entry);
            },
        .write =
            [=](const Settings& settings) {
                QStringList values;
                for (const T& entry : settings.*list)
                    values.append(form.write(entry));
                return values;
            },
    };
}

template <typename Outer, typename Inner>
auto Member(Outer S::*outer, Inner Outer::*inner)
{
    return [=](auto& settings) -> auto& { return settings.*outer.*inner; };
}

template <typename Array>
auto Element(Array S::*array, int index)
{
    return [=](auto& settings) -> auto& { return (settings.*array)[index]; };
}

SettingKey ColumnWidth(QString name, double S::*width, double twips)
{
    return Key(std::move(name), width, twips / TwipsPerPixel, FractionalTwips());
}

Keys ColumnWidthKeys()
{
    return {
        ColumnWidth("FlagColWidth4", &S::FlagColWidth, 720),
        ColumnWidth("StartColWidth", &S::StartColWidth, 1050),
        ColumnWidth("EndColWidth", &S::EndColWidth, 1050),
        ColumnWidth("DurColWidth", &S::DurColWidth, 875),
        ColumnWidth("StyleColWidth", &S::StyleColWidth, 1400),
        ColumnWidth("NameColWidth", &S::NameColWidth, 700),
        ColumnWidth("MarginLColWidth", &S::MarginLColWidth, 700),
        ColumnWidth("MarginRColWidth", &S::MarginRColWidth, 700),
        ColumnWidth("MarginBColWidth", &S::MarginBColWidth, 700),
        ColumnWidth("EffectColWidth", &S::EffectColWidth, 700),
        ColumnWidth("TextColWidth", &S::TextColWidth, 16000),
    };
}

/// The readouts take this colour too, unless their own keys follow.
SettingKey SubBackgroundKey()
{
    SettingKey key = Key("SubBackground", &S::SubBackground, Black, Number());
    key.read = [read = key.read](Settings& settings, QStringView value, IniLayout layout) {
        read(settings, value, layout);
        for (const auto overlay : {&S::ClockOverlay, &S::EventClockOverlay, &S::PlayPrevOverlay,
                                   &S::SpeedOverlay, &S::OffsetOverlay})
            (settings.*overlay).BackColour = settings.SubBackground;
    };
    return key;
}

Keys GridAndClockKeys()
{
    return {
        Key("RowHeight", &S::RowHeight, 18, RowPixels()),
        Key("GridFont", &S::GridFont, "MS Sans Serif", Text()),
        Key("GridFontSize", &S::GridFontSize, 8, Number(1, MaxGridFontSize)),
        Key("GridEncoding", &S::GridEncoding, 0, Number(0, 255)),
        Key("GridBold", &S::GridBold, true, LooseFlag()),
        Key("GridItalic", &S::GridItalic, false, LooseFlag()),
        Key("ScrollSize", &S::ScrollSize, 14, Number()),
        Key("DefEventInterval", &S::DefEventInterval, 100, Timing()),
        Key("DefEventDur", &S::DefEventDur, 200, Timing()),
        Key("InitialStartTime", &S::InitialStartTime, 500, Timing()),
        SubBackgroundKey(),
        Key("ClockSpeed", &S::ClockSpeed, 100, Decimal()),
        Key("ClockTF", &S::ClockTF, true, Padded(Flag())),
        Key("EventClockTF", &S::EventClockTF, true, Padded(Flag())),
        Key("PlayPrevTF", &S::PlayPrevTF, false, Padded(Flag())),
        Key("SpeedTF", &S::SpeedTF, false, Padded(Flag())),
        Key("OffsetTF", &S::OffsetTF, false, Padded(Flag())),
    };
}

Keys ReadoutKeys(const QString& prefix, OverlayItem S::*overlay, int points, int y, const QString& font)
{
    using O = OverlayItem;
    Keys keys = {
        Key(prefix + "Size", Member(overlay, &O::Size), points, Padded(Number())),
        Key(prefix + "X", Member(overlay, &O::X), 16, Padded(Twips())),
        Key(prefix + "Y", Member(overlay, &O::Y), y, Padded(Twips())),
        Key(prefix + "Font", Member(overlay, &O::Font), font, Text()),
        Key(prefix + "Bold", Member(overlay, &O::Bold), true, Padded(LooseFlag())),
        Key(prefix + "Colour", Member(overlay, &O::Colour), White, Padded(Number())),
        Key(prefix + "UseDefBackColour", Member(overlay, &O::UseDefBackColour), true, Padded(Flag())),
        Key(prefix + "BackColour", Member(overlay, &O::BackColour), Black, Padded(Number())),
    };
    // This one has always been written with Bold before Font.
    if (overlay == &S::PlayPrevOverlay)
        std::swap(keys[3], keys[4]);
    return keys;
}

/// Entries are kept in the order they are read, whatever their digit.
SettingKey RecentFileKey(int number)
{
    return {
        .name = "File" + QString::number(number),
        .reset = [](Settings& settings) { settings.RecentFiles.clear(); },
        .read =
            [](Settings& settings, QStringView path, IniLayout) {
                if (!path.isEmpty() && settings.RecentFiles.size() < MaxRecentFiles)
                    settings.RecentFiles.append(path.toString());
            },
        .write = [number](const Settings& settings) { return settings.RecentFiles.mid(number - 1, 1); },
    };
}

SettingKey GenlockKey()
{
    return {
        .name = "Genlock",
        .reset = [](Settings& settings) { settings.Multigen2 = false; },
        .read = [](Settings& settings, QStringView value,
                   IniLayout) { settings.Multigen2 |= value == u"Multigen2"; },
        .write =
            [](const Settings& settings) {
                return settings.Multigen2 ? QStringList{"Multigen2"} : QStringList{};
            },
    };
}

SettingKey Credit(QString name, QString Credits::*text)
{
    return Key(std::move(name), Member(&S::DefaultCredits, text), {}, Text());
}

Keys EditorKeys()
{
    return {
        Key("LastDir", &S::LastDir, QDir::currentPath(), ExistingFolder()),
        Key("StartCol", &S::StartCol, true, Flag()),
        Key("EndCol", &S::EndCol, true, Flag()),
        Key("DurCol", &S::DurCol, true, Flag()),
        Key("StyleCol", &S::StyleCol, true, Flag()),
        Key("NameCol", &S::NameCol, true, Flag()),
        Key("MarginCols", &S::MarginCols, false, Flag()),
        Key("EffectCol", &S::EffectCol, false, Flag()),
        Key("TextCol", &S::TextCol, true, Flag()),
        RecentFileKey(1),
        RecentFileKey(2),
        RecentFileKey(3),
        RecentFileKey(4),
        Key("Macro1", Element(&S::MacroTable, 0), {}, MacroFields()),
        Key("Macro2", Element(&S::MacroTable, 1), {}, MacroFields()),
        Key("Macro3", Element(&S::MacroTable, 2), {}, MacroFields()),
        Key("Macro4", Element(&S::MacroTable, 3), {}, MacroFields()),
        Key("PreviewHeight", &S::PreviewHeight, 80, Twips()),
        Key("MinDuration", &S::MinDuration, 50, Timing()),
        Key("Autosave", &S::Autosave, false, Flag()),
        Key("ContinuousInterval", &S::ContinuousInterval, 0, Padded(Number(0, MaxTime))),
        Key("YScale", &S::YScale, 5, Number(0, 9)),
        Key("Zoom", &S::Zoom, 0, Number(0, 9)),
        GenlockKey(),
        Key("TimerResolution", &S::TimerResolution, 100, Number()),
        Credit("CredGroup", &Credits::CredGroup),
        Credit("CredTitle", &Credits::CredTitle),
        Credit("CredXlators", &Credits::CredXlators),
        Credit("CredEditors", &Credits::CredEditors),
        Credit("CredTimers", &Credits::CredTimers),
        Credit("CredCheckers", &Credits::CredCheckers),
        Credit("CredSynch", &Credits::CredSynch),
    };
}

/// UseWindowsResolution has no key: these two are in the file just when it is off.
SettingKey DisplayModeKey(QString name, int S::*field)
{
    const SettingKey plain = Key(std::move(name), field, 0, Number());
    return {
        .name = plain.name,
        .reset =
            [plain](Settings& settings) {
                plain.reset(settings);
                settings.UseWindowsResolution = true;
            },
        .read =
            [plain](Settings& settings, QStringView value, IniLayout layout) {
                plain.read(settings, value, layout);
                settings.UseWindowsResolution = false;
            },
        .write =
            [plain](const Settings& settings) {
                return settings.playsAtChosenResolution() ? plain.write(settings) : QStringList{};
            },
    };
}

SettingForm<bool> NeverOn()
{
    return {[](QStringView, IniLayout) { return false; }, Flag().write};
}

Keys PlaybackKeys()
{
    return {
        Key("SpaceTiming", &S::SpaceTiming, true, Flag()),
        Key("Directdraw", &S::UseDirectDraw, false, Flag()),
        Key("ShowThrough", &S::ShowThrough, false, Flag()),
        DisplayModeKey("PlayResY", &S::PlayResY),
        DisplayModeKey("PlayDepth", &S::PlayDepth),
        Key("Collisions", &S::ReverseCollisions, false, CollisionsMode()),
        Key("ToolBar", &S::ShowToolbar, false, Flag()),
        Key("UndoEnabled", &S::UndoEnabled, false, Flag()),
        Key("BeepOnPause", &S::BeepOnPause, false, Flag()),
        Key("KaraokeHighlightsAll", &S::KaraokeHighlightsAll, true, Flag()),
        Key("KaraokeModeTiming", &S::KaraokeModeTiming, false, LooseFlag()),
        Key("ShowSnapGrid", &S::ShowSnapGrid, false, Flag()),
        Key("SnapGridInterval", &S::SnapGridInterval, 10, Number(1)),
        Key("SnapToGrid", &S::SnapToGrid, false, Flag()),
        Key("TwinClocks", &S::TwinClocks, false, Flag()),
        Key("FlagOverlaps", &S::FlagOverlaps, true, Flag()),
        Key("FlagCollisions", &S::FlagCollisions, true, Flag()),
        Key("Enable8", &S::Enable8, true, LooseFlag()),
        Key("Enable16", &S::Enable16, true, LooseFlag()),
        Key("Enable24", &S::Enable24, true, LooseFlag()),
        Key("Enable32", &S::Enable32, false, NeverOn()),
        Key("Enable400", &S::Enable400, false, LooseFlag()),
        Key("Enable480", &S::Enable480, true, LooseFlag()),
        Key("Enable600", &S::Enable600, true, LooseFlag()),
        Key("Enable768", &S::Enable768, false, LooseFlag()),
        Key("SmartWrap", &S::SmartWrap, false, Flag()),
    };
}

Keys SpellingKeys()
{
    return {
        Key("AutoCorrect", &S::AutoCorrect, false, Flag()),
        Key("CaseSensitive", &S::CaseSensitive, true, Flag()),
        Key("DoubleWords", &S::DoubleWords, true, Flag()),
        Key("IgnoreAllCaps", &S::IgnoreAllCaps, false, Flag()),
        Key("IgnoreCapitalised", &S::IgnoreCapitalised, false, Flag()),
        Key("IgnoreMixedCase", &S::IgnoreMixedCase, false, Flag()),
        Key("IgnoreDigits", &S::IgnoreDigits, true, Flag()),
        Key("Phonetic", &S::Phonetic, true, Flag()),
        Key("Typographic", &S::Typographic, true, Flag()),
        Key("SuggestSplit", &S::SuggestSplit, true, Flag()),
        Repeated("MainDictionary", &S::MainDictionaries, Text()),
        Repeated("UserDictionary", &S::UserDictionaries, Text()),
    };
}

Keys RemainingKeys()
{
    const auto keyCode = Number(SHRT_MIN, SHRT_MAX);
    return {
        Key("ScrnSize", &S::ScrnSize, 0, Number()),
        Key("KaraokeCont", &S::KaraokeCont, false, Flag()),
        Key("EmbedFonts", &S::EmbedFonts, false, Flag()),
        Key("EmbedGraphics", &S::EmbedGraphics, false, Flag()),
        Key("AudioTriggerLevel", &S::AudioTriggerLevel, 0, Number()),
        Key("SynchMethod", &S::SynchMethod, Synch::Manual, SynchChoice()),
        Repeated("BatchReplace", &S::BatchReplaceList, PairFields()),
        Key("AutoBatchReplace", &S::AutoBatchReplace, false, Flag()),
        Key("JoypadEnabled", &S::JoypadEnabled, false, Flag()),
        Key("JoyButton1", Element(&S::JoyButtons, 0), 32, keyCode),
        Key("JoyButton2", Element(&S::JoyButtons, 1), 9, keyCode),
        Key("JoyButton3", Element(&S::JoyButtons, 2), 77, keyCode),
        Key("JoyButton4", Element(&S::JoyButtons, 3), 27, keyCode),
        Key("JoyLeft", &S::JoyLeft, 34, keyCode),
        Key("JoyRight", &S::JoyRight, 35, keyCode),
        Key("JoyUp", &S::JoyUp, 0, keyCode),
        Key("JoyDown", &S::JoyDown, 0, keyCode),
        Key("ShowPicPreviews", &S::ShowPicPreviews, false, Flag()),
        Key("FramesPerSecond", &S::FramesPerSecond, 30, Number(1, MaxFramesPerSecond)),
        Key("DefbatchConvDir", &S::BatchConvDir, {}, Text()),
        Key("BatchConvUseSameDir", &S::BatchConvUseSameDir, false, Flag()),
        Key("CurrentPeakMeter ", &S::CurrentPeakMeter, std::nullopt, OptionalIndex()),
        Key("TriggerLimit ", &S::TriggerLimit, 30, Clamped(1, 600)),
        Key("RecordRate ", &S::RecordRate, 0, Clamped(0, 2)),
        Key("UseLastWav ", &S::UseLastWav, false, Flag()),
    };
}

Keys AllKeys()
{
    Keys all;
    for (const Keys& keys : {
             ColumnWidthKeys(),
             GridAndClockKeys(),
             ReadoutKeys("Clock", &S::ClockOverlay, 24, 28, "MS Sans Serif"),
             ReadoutKeys("EventClock", &S::EventClockOverlay, 24, 60, "MS Sans Serif"),
             ReadoutKeys("PlayPrev", &S::PlayPrevOverlay, 20, 184, "Arial"),
             ReadoutKeys("Speed", &S::SpeedOverlay, 18, 96, "MS Sans Serif"),
             ReadoutKeys("Offset", &S::OffsetOverlay, 18, 124, "MS Sans Serif"),
             EditorKeys(),
             PlaybackKeys(),
             SpellingKeys(),
             RemainingKeys(),
         })
        all.insert(all.end(), keys.begin(), keys.end());
    return all;
}

} // namespace

const std::vector<SettingKey>& SettingKeys()
{
    static const Keys keys = AllKeys();
    return keys;
}

void ResetColumnWidths(Settings& settings)
{
    for (const SettingKey& key : ColumnWidthKeys())
        key.reset(settings);
}
