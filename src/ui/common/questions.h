#pragma once

#include "ui/common/messages.h"

#include <array>

/// Every question the program asks, in its own words, and what Esc and closing its box answer. Only these
/// can be asked, so a question cannot fall into the toolkit's own idea of what Esc means.
struct Questions {
    static constexpr Question SaveChanges{"Current script was changed. Save changes?", "Script changed",
                                          Answer::Cancel};
    static constexpr Question SaveChangesBeforeLoadingConverted{
        "About to load converted file.\r\rCurrent script was changed. Save changes?", "Script changed",
        Answer::Cancel};

    /// Before the script's own file is written over. %1: its path.
    static constexpr Question WriteOverOtherProgram{
        "%1 was changed by another program since it was opened or saved.\rWrite over those changes?",
        "Script file changed", Answer::No, Severity::Exclamation};
    static constexpr Question OverwriteFile{"Overwrite existing file?", "Confirm", Answer::No};
    /// The same for a file whose name the user has not seen. %1: its path.
    static constexpr Question OverwriteFileNamedByProgram{"%1\r\rOverwrite existing file?", "Confirm",
                                                          Answer::No};

    /// No throws the run's timing away, and Yes the times the rows had: neither is given by a reflex.
    static constexpr Question SaveEditModeChanges{"Script was changed during playback. Save Changes?",
                                                  "Script changed", std::nullopt};
    /// No throws the take away.
    static constexpr Question WriteRecording{"Write WAV file to disk?", "WAV file recorded", std::nullopt};

    /// %1: the default duration, %2: the default interval, in seconds.
    static constexpr Question UseDefaultTimings{
        "This will change all Start and End Times so that each event\r"
        "lasts for the Default Duration (%1 seconds), and there is a gap\r"
        "between each event equal to the Default Interval (%2 seconds).\r\r"
        "Do you really want to do this?",
        "Confirm", Answer::No};
    static constexpr Question SortByStartTime{
        "This will re-order all rows into Start Time order.\rDo you really want to do this?", "Confirm",
        Answer::No};

    /// %1: the dictionary's name.
    static constexpr Question DeleteUserDictionary{"Delete %1 from disk?", "Confirm delete", Answer::No};
    static constexpr Question EnableSoundSynch{
        "Sound/audio is not the current playback synch method. Do you want to enable Sound Synch?",
        "Audio triggering not enabled", Answer::No};

    /// Each of the above.
    static constexpr std::array All = {&SaveChanges,
                                       &SaveChangesBeforeLoadingConverted,
                                       &WriteOverOtherProgram,
                                       &OverwriteFile,
                                       &OverwriteFileNamedByProgram,
                                       &SaveEditModeChanges,
                                       &WriteRecording,
                                       &UseDefaultTimings,
                                       &SortByStartTime,
                                       &DeleteUserDictionary,
                                       &EnableSoundSynch};
};
