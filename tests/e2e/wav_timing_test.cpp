#include "support/desktop.h"
#include "support/script_files.h"
#include "support/wavs.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

TEST(Program, TimesLinesAgainstAWavOnAMachineWithoutSound)
{
    Desktop desktop;
    const QString wav = WriteWav(desktop.path("speech.wav"), Tone(10'000));
    const QString script =
        PutFile(desktop.path("lines.mql"),
                "[Script Info]\r\nTitle: Lines\r\nOriginal Script: Us\r\nScriptType: v4.00\r\n[Events]\r\n"
                "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n"
                "Dialogue: Marked=0,0:01:00.00,0:01:02.00,*Default,,0000,0000,0000,,One\r\n"
                "Dialogue: Marked=0,0:01:03.00,0:01:05.00,*Default,,0000,0000,0000,,Two\r\n");
    desktop.start({script});
    desktop.waitForWindow("lines.mql");
    desktop.press({"alt+t", "w", "space"});
    desktop.waitForWindow("Open");
    desktop.type(wav);
    desktop.press({"Return"});
    desktop.waitForWindow("lines.mql");

    desktop.press({"ctrl+Right", "ctrl+Prior", "ctrl+Prior", "g", "Right", "KP_Add", "s"});
    desktop.waitForWindow("Cannot play");
    desktop.press({"Return"});
    desktop.waitForWindow("lines.mql");

    desktop.press({"F2"});
    ASSERT_TRUE(WaitUntil([&] { return BytesOf(script).contains("LastWav: 1"); }));
    EXPECT_THAT(BytesOf(script).toStdString(),
                testing::AllOf(HasSubstr("0:00:00.10,0:00:00.20"), HasSubstr("0:00:00.21,0:00:02.20"),
                               HasSubstr("Wav: 0, 220," + wav.toStdString())));
}

} // namespace
