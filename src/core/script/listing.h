#pragma once

#include "core/base/progress.h"
#include "core/document/script_contents.h"

/// Leaves room for some text beside all the other columns.
inline constexpr int MinListingWidth = 55;

struct ListingOptions {
    // The columns, in the order that they are written.
    bool flags = false;
    bool start = false;
    bool end = false;
    bool styles = false;
    bool names = true;
    bool text = true;

    bool header = true;
    bool comments = true;
    bool moviesEtc = false;
    bool commaSeparated = false;
    bool retainBreaks = false;

    // For fixed-width columns only.
    bool doubleSpaced = true;
    int width = 75; ///< Characters; at least MinListingWidth.
};

/// The events that have a text, without override codes, in fixed-width columns or as comma-separated values.
[[nodiscard]] QString FormatListing(const ScriptContents& script, const ListingOptions& options,
                                    Progress& progress);
