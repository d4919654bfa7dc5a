#pragma once

class OptionPage;
class QLayout;

// Each describes the options of one page of the preferences, and gives their arrangement.

[[nodiscard]] QLayout* GeneralPage(OptionPage& page);
[[nodiscard]] QLayout* DisplayPage(OptionPage& page);
[[nodiscard]] QLayout* PlaybackPage(OptionPage& page);
[[nodiscard]] QLayout* EditModePage(OptionPage& page);
[[nodiscard]] QLayout* TransitionsPage(OptionPage& page);
[[nodiscard]] QLayout* SpellingPage(OptionPage& page);
