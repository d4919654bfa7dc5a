#include "ui/audio/frmRecord.h"

#include "platform/files.h"
#include "support/editor.h"
#include "support/script_files.h"
#include "support/stepped_clock.h"
#include "support/wavs.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace std::chrono_literals;

namespace {

class RecordTest : public EditorTest {
protected:
    RecordTest()
    {
        devices.clock.reset(clock);
        dialog.emplace(nullptr, settings, devices);
    }

    QString status() const { return Find<QLabel>(*dialog, "lblStatus").text(); }
    QLineEdit& limit() const { return Find<QLineEdit>(*dialog, "txtLimit"); }
    void expectSaving()
    {
        dialogs.expectMessage("Write WAV file to disk?", QMessageBox::Yes);
        dialogs.expectFileDialog(path);
    }
    QByteArray savedSamples() const { return ReadFile(path).value().mid(44); }

    SteppedClock* clock = new SteppedClock;
    std::optional<frmRecord> dialog;
    const QString path = folder.filePath("my take.wav");
};

TEST_F(RecordTest, RecordsAtTheChosenRateAndLeavesNoSpoolBehind)
{
    const QSignalSpy recording(&*dialog, &frmRecord::recordingChanged);
    Find<QComboBox>(*dialog, "cmbRate").setCurrentIndex(1);
    Find<QComboBox>(*dialog, "cmbDevice").setCurrentIndex(1);
    Click(*dialog, "btnRecord");
    EXPECT_EQ(status(), "RECORDING 0:00:00.00");
    EXPECT_EQ(sound.inputMeter, 1);
    EXPECT_EQ(sound.inputRate, 22050);
    for (const int value : {-1, 32767, -32768})
        sound.hear(static_cast<qint16>(value), 1);
    EXPECT_EQ(Find<QProgressBar>(*dialog, "ProgressBar1").value(), MaxLevel);
    QTest::keyClick(&*dialog, Qt::Key_Escape);

    dialogs.expectDialog([&](QDialog& question) {
        EXPECT_EQ(Find<QPushButton>(*dialog, "btnRecord").text(), "&Stop");
        EXPECT_FALSE(Find<QPushButton>(*dialog, "btnClose").isEnabled());
        static_cast<QMessageBox&>(question).button(QMessageBox::Yes)->click();
    });
    dialogs.expectFileDialog(path);
    Click(*dialog, "btnRecord");
    EXPECT_EQ(status(), "File saved");
    EXPECT_EQ(Find<QPushButton>(*dialog, "btnRecord").text(), "&Record");
    EXPECT_EQ(ReadFile(path).value(),
              RiffWave(FormatChunk({.rate = 22050}) + Chunk("data", QByteArray::fromHex("80ff00"))));
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("my take.wav"));
    EXPECT_EQ(QList<QVariantList>(recording), (QList<QVariantList>{{true}, {false}}));
    Click(*dialog, "btnClose");
    EXPECT_EQ(settings.RecordRate, 1);
}

TEST_F(RecordTest, OffersTheDefaultInputForAMeterThatIsNotThereNow)
{
    settings.CurrentPeakMeter = 5;
    dialog.emplace(nullptr, settings, devices);
    EXPECT_EQ(Find<QComboBox>(*dialog, "cmbDevice").currentIndex(), 0);
    EXPECT_EQ(settings.CurrentPeakMeter, 5);
}

TEST_F(RecordTest, ATriggeredRecordingBeginsWithTheCueAndEndsAtTheLimit)
{
    Find<QSlider>(*dialog, "Slider1").setValue(10'000);
    Click(*dialog, "btnTriggeredRecord");
    sound.hear(30'000);
    EXPECT_EQ(status(), "Flushing audio...");
    clock->advance(1h);
    sound.hear(9000);
    EXPECT_EQ(status(), "Waiting for audio trigger...");
    sound.hear(0x4000, 4);
    clock->advance(65'300ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() == "RECORDING 0:01:05.30"; }));

    expectSaving();
    limit().setText("1");
    Click(*dialog, "btnApply");
    ASSERT_TRUE(QTest::qWaitFor([&] { return status() == "File saved"; }));
    EXPECT_EQ(savedSamples(), QByteArray::fromHex("c0c0c0c0"));
}

TEST_F(RecordTest, TheLimitIsWholeMinutesFromOneToSixHundred)
{
    const std::tuple<const char*, int, int> cases[] = {// Typed, after Apply, after Trigger Record.
                                                       {"0", 1, 30},
                                                       {"abc", 1, 30},
                                                       {"12.9", 12, 12},
                                                       {"99999999999", 600, 600}};
    for (const auto& [typed, applied, triggered] : cases) {
        limit().setText(typed);
        Click(*dialog, "btnApply");
        EXPECT_EQ(settings.TriggerLimit, applied);
        limit().setText(typed);
        Click(*dialog, "btnTriggeredRecord");
        EXPECT_EQ(limit().text(), QString::number(triggered));
        Click(*dialog, "btnRecord"); // Stops the listening, and asks nothing.
        EXPECT_FALSE(sound.listening());
    }
}

TEST_F(RecordTest, TheRecordingOutlivesALostInputAFailedSaveARefusalToOverwriteAndACancelledFileDialog)
{
    const QString kept = WriteWav(folder.filePath("kept.wav"), "old!");
    Click(*dialog, "btnRecord");
    sound.hear(0, 2);
    dialogs.expectMessage("no longer available");
    dialogs.expectMessage("Write WAV file to disk?", QMessageBox::Yes);
    dialogs.expectFileDialog({});
    dialogs.expectMessage("Write WAV file to disk?", QMessageBox::Yes);
    dialogs.expectDialog([](QDialog& files) {
        const QTemporaryDir goneOnceChosen;
        Find<QLineEdit>(files, "fileNameEdit").setText(goneOnceChosen.filePath("a.wav"));
        files.accept();
    });
    dialogs.expectMessage("could not be written");
    dialogs.expectFileDialog(kept);
    dialogs.expectMessage("Overwrite existing file?", QMessageBox::No);
    dialogs.expectFileDialog(path);
    sound.unplug();
    EXPECT_EQ(savedSamples(), QByteArray::fromHex("8080"));
    EXPECT_TRUE(ReadFile(kept).value().endsWith("old!"));
}

TEST_F(RecordTest, AFullDiskEndsTheRecordingAndWhatFittedCanBeSaved)
{
    Click(*dialog, "btnRecord");
    std::optional<FullDisk> full(150);
    sound.hear(0, 100);
    dialogs.expectDialog([&](QDialog& message) {
        EXPECT_EQ(message.windowTitle(), "Recording failed");
        EXPECT_TRUE(dynamic_cast<QMessageBox&>(message).text().endsWith(std::strerror(EFBIG)));
        full.reset();
        message.accept();
    });
    expectSaving();
    sound.hear(0, 100);
    EXPECT_FALSE(sound.listening());
    EXPECT_EQ(savedSamples().size(), 100);
}

TEST_F(RecordTest, AnInputThatCannotBeOpenedIsReportedAndStartsNothing)
{
    sound.present = false;
    for (const char* button : {"btnRecord", "btnTriggeredRecord", "btnSetTrigger"}) {
        dialogs.expectMessage("Could not open mixer");
        Click(*dialog, button);
        EXPECT_EQ(status(), "");
        EXPECT_TRUE(Find<QPushButton>(*dialog, "btnClose").isEnabled());
    }
}

TEST_F(RecordTest, ClosingTheWindowEndsTheRunAndOffersTheRecording)
{
    Click(*dialog, "btnSetTrigger");
    EXPECT_FALSE(Find<QPushButton>(*dialog, "btnRecord").isEnabled());
    EXPECT_TRUE(Find<QSlider>(*dialog, "Slider1").isEnabled());
    EXPECT_FALSE(Find<QLabel>(*dialog, "Label1").isEnabled());
    dialog->reject();
    EXPECT_FALSE(sound.listening());

    Click(*dialog, "btnRecord");
    sound.hear(0, 2);
    expectSaving();
    dialog->reject();
    EXPECT_EQ(savedSamples().size(), 2);
}

TEST_F(EditorTest, TheTriggerDialogOffersSoundSynchAndShowsTheLevel)
{
    settings.AudioTriggerLevel = 99'999;
    open();
    dialogs.expectMessage("Do you want to enable Sound Synch?", QMessageBox::Yes);
    dialogs.expectDialog([&](QDialog& dialog) {
        Click(dialog, "btnSetTrigger");
        sound.hear(-1234);
        EXPECT_EQ(Find<QProgressBar>(dialog, "ProgressBar1").value(), 1234);
        EXPECT_FALSE(Find<QPushButton>(dialog, "btnOK").isEnabled());
        EXPECT_FALSE(Find<QLabel>(dialog, "Label2").isEnabled());
        EXPECT_TRUE(Find<QLabel>(dialog, "Label1").isEnabled());
        Click(dialog, "btnSetTrigger");
        Click(dialog, "btnOK");
    });
    choose("mnuSetSoundTrigger");
    EXPECT_EQ(settings.SynchMethod, Synch::Sound);
    EXPECT_EQ(settings.AudioTriggerLevel, MaxLevel);
}

TEST_F(EditorTest, WithoutAPeakMeterTheAudioDialogsSaySoAndOfferNoTrigger)
{
    sound.meters.clear();
    open();
    for (const char* item : {"mnuSetSoundTrigger", "mnuRecord"}) {
        dialogs.expectMessage("No peak");
        dialogs.expectDialog([](QDialog& dialog) {
            EXPECT_FALSE(Find<QPushButton>(dialog, "btnSetTrigger").isEnabled());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        choose(item);
    }
}

} // namespace
