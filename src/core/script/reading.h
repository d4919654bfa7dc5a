#pragma once

#include "core/base/progress.h"
#include "core/document/script_contents.h"
#include "core/script/embedded_code.h"
#include "core/script/play_resolution.h"
#include "core/settings/settings.h"

// The readers. Each is a function of its text: it touches neither the open script nor the disk, and no text
// makes it fail. `progress` hears the number of each line.

/// What a reader made of a text.
struct Reading {
    ScriptContents contents;
    WantedDisplay display;
    std::vector<EmbeddedFile> fonts;
    std::vector<EmbeddedFile> pictures;
    int UnrecognisedLines = 0;
    int Windows1252Lines = 0;             ///< Of a file that is otherwise UTF-8.
    std::optional<Failure> versionNotice; ///< The text says that it is not of the format it was read as.
};

struct ReadContext {
    const Settings& settings;
    Progress& progress;

    /// When inserting, the script that is to take the events: its header and its styles are kept.
    const ScriptContents* insertInto = nullptr;
};

/// The sectioned format, which is the one that the program writes.
[[nodiscard]] Reading OpenMQL4(QString text, const ReadContext& context);

/// The unsectioned format of versions 1 to 3.
[[nodiscard]] Reading OpenMQL(QString text, const ReadContext& context);

/// Plain text: a Dialogue event with default timings for each line, "Name: text" or only the text.
[[nodiscard]] Reading OpenTXT(QStringView text, const ReadContext& context);

/// OpenMQL4 when the first line that holds something visible, other than a ";" comment, is "[Script Info]",
/// else OpenMQL.
[[nodiscard]] Reading ReadOwnFormat(QString text, const ReadContext& context);

/// What the user should be told once the script is loaded, or inserted into another.
[[nodiscard]] std::vector<Failure> NoticesOf(const Reading& reading, bool inserted = false);
