#pragma once

class FixedField;

/// Makes a box of times wide enough for the latest time that a row can hold, and lets it take such a time
/// pasted whole, so that a time of ten hours or more shows and reads with all its hours.
void HoldScriptTimes(FixedField& box);
