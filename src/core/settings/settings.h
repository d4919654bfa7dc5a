#pragma once

#include "core/base/style_def.h"
#include "core/base/time_text.h"

#include <QSize>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

/// How one readout of edit-mode playback looks, and where it stands in the play frame.
struct OverlayItem {
    int Size = 0; ///< Points.
    int X = 0;
    int Y = 0;
    QString Font;
    bool Bold = false;
    ::Colour Colour = Black;
    bool UseDefBackColour = false; ///< SubBackground in place of BackColour.
    ::Colour BackColour = Black;

    bool operator==(const OverlayItem&) const = default;
};

/// One pair of the batch replace.
struct ReplacePair {
    QString Find;
    QString Replace;
    bool MatchCase = false;
    bool WholeField = false;

    bool operator==(const ReplacePair&) const = default;
};

/// What one of the keys F5 to F8 enters.
struct MacroDef {
    QString Text;
    QString Field; ///< "Style", "Name" or "Text"; empty while the macro is not defined.
    bool NextField = false;
    bool NextRow = false;

    bool operator==(const MacroDef&) const = default;
};

/// What the credits of a new script are filled with.
struct Credits {
    QString CredGroup;
    QString CredTitle;
    QString CredXlators;
    QString CredEditors;
    QString CredTimers;
    QString CredCheckers;
    QString CredSynch; ///< Line breaks are held as the two characters "\n".

    bool operator==(const Credits&) const = default;
};

/// What starts the playback clock. With Smpte it is a key, as with Manual.
enum class Synch { Manual, Sound, Smpte };

inline constexpr int MaxRecentFiles = 4;
inline constexpr int MinRowHeight = 16;
inline constexpr int MaxRowHeight = 32;

/// The user's preferences and style library. Lengths are pixels. Start from SetDefaults(): the defaults
/// stand beside the keys of the settings file, in setting_keys.cpp.
struct Settings {
    std::vector<StyleDef> LocalStyles; ///< Never empty; the first is the default style.

    // The main window.
    int ScrnSize{}; ///< The bits that choose its size.
    bool ShowToolbar{};
    int PreviewHeight{};
    bool ShowPicPreviews{};

    // The grid. Widths are fractional so that a width nobody changes is saved as it was read.
    double FlagColWidth{}, StartColWidth{}, EndColWidth{}, DurColWidth{}, StyleColWidth{}, NameColWidth{};
    double MarginLColWidth{}, MarginRColWidth{}, MarginBColWidth{}, EffectColWidth{}, TextColWidth{};
    bool StartCol{}, EndCol{}, DurCol{}, StyleCol{}, NameCol{}, MarginCols{}, EffectCol{}, TextCol{};
    int RowHeight{};
    QString GridFont;
    int GridFontSize{};
    int GridEncoding{};
    bool GridBold{}, GridItalic{};
    bool FlagOverlaps{}, FlagCollisions{};

    // Editing.
    bool UndoEnabled{};
    Hundredths DefEventInterval{}, DefEventDur{}, InitialStartTime{}, MinDuration{}, ContinuousInterval{};
    int FramesPerSecond{};
    bool KaraokeModeTiming{};
    std::array<MacroDef, 4> MacroTable;
    std::vector<ReplacePair> BatchReplaceList;
    bool AutoBatchReplace{};

    // Spelling.
    bool AutoCorrect{}, CaseSensitive{}, DoubleWords{}, Phonetic{}, Typographic{}, SuggestSplit{};
    bool IgnoreAllCaps{}, IgnoreCapitalised{}, IgnoreMixedCase{}, IgnoreDigits{};
    QStringList MainDictionaries, UserDictionaries; ///< The paths of those in use.

    // Files.
    QString LastDir;         ///< Where the file dialogs open.
    QStringList RecentFiles; ///< At most MaxRecentFiles.
    bool Autosave{};
    bool EmbedFonts{}, EmbedGraphics{};
    bool ReverseCollisions{}; ///< Of new scripts.
    Credits DefaultCredits;
    QString BatchConvDir;
    bool BatchConvUseSameDir{};

    // The play frame and the output.
    bool UseDirectDraw{};
    bool UseWindowsResolution{};
    int PlayResX{}, PlayResY{}, PlayDepth{};
    bool Enable8{}, Enable16{}, Enable24{}, Enable32{};
    bool Enable400{}, Enable480{}, Enable600{}, Enable768{};
    Colour SubBackground{};
    bool ShowThrough{};
    bool SmartWrap{};
    bool KaraokeCont{}, KaraokeHighlightsAll{};
    bool Multigen2{}; ///< The genlock is one that the program can drive.

    // Playing.
    Synch SynchMethod{};
    bool SpaceTiming{}; ///< Releasing the space bar sets the start time, not pressing it.
    bool BeepOnPause{};
    bool ShowSnapGrid{}, SnapToGrid{};
    int SnapGridInterval{};
    bool ClockTF{}, EventClockTF{}, PlayPrevTF{}, SpeedTF{}, OffsetTF{}, TwinClocks{};
    OverlayItem ClockOverlay, EventClockOverlay, PlayPrevOverlay, SpeedOverlay, OffsetOverlay;
    int ScrollSize{};
    bool JoypadEnabled{};
    std::array<int, 4> JoyButtons{}; ///< Virtual-key codes, 0 for none; so are the four below.
    int JoyLeft{}, JoyRight{}, JoyUp{}, JoyDown{};

    // Sound.
    int YScale{}, Zoom{}; ///< The positions of the waveform's sliders, 0 to 9.
    bool UseLastWav{};
    std::optional<int> CurrentPeakMeter; ///< Index into the peak meters, from 0.
    int AudioTriggerLevel{};
    int TriggerLimit{}; ///< Minutes.
    int RecordRate{};   ///< 0 to 2.

    // Kept while the program runs, and not saved.
    bool PlayWavSections{}, RegulateScroll{};
    Hundredths KaraokeLead{};

    // Only carried from one settings file to the next.
    int TimerResolution{};
    double ClockSpeed{}; ///< The last script's; the speed that counts is the script's own.

    [[nodiscard]] QSize playFrame() const { return {PlayResX, PlayResY}; }

    /// Otherwise the play frame is the screen's own size.
    [[nodiscard]] bool playsAtChosenResolution() const { return UseDirectDraw && !UseWindowsResolution; }

    bool operator==(const Settings&) const = default;
};

/// The settings of a first start on a screen of this size.
[[nodiscard]] Settings SetDefaults(QSize screen);

/// Gives the stored widths of the grid's columns their defaults.
void ResetColumnWidths(Settings& settings);

/// The play frame of this height, when it is one of the four that can be chosen.
[[nodiscard]] std::optional<QSize> PlayFrameOfHeight(int height);
