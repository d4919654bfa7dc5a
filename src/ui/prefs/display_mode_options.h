#pragma once

class OptionPage;
class QLayout;

/// The part of the Playback page that chooses how playback takes the screen. Windows Resolution, the
/// resolution and the Enable boxes change the settings as they are clicked; the rest waits for OK.
[[nodiscard]] QLayout* DisplayModeOptions(OptionPage& page);
