#include "core/playback/media.h"

#include "core/base/numbers.h"
#include "core/compiler/play_item.h"
#include "core/playback/genlock.h"
#include "platform/devices.h"

#include <QProcess>

#include <tuple>

Media::Media(Devices& devices, std::optional<TimingWav> sections)
    : devices_(devices),
      sections_(std::move(sections)),
      sectionPlayer_(*devices.sound),
      Wav1(*devices.sound),
      beeper_(*devices.sound)
{
}

void Media::start(const PlayItem& item)
{
    switch (item.Kind) {
    case EventType::Command:
        return runCommand(item.Text);
    case EventType::Movie:
        return devices_.movie->play(item.Text);
    case EventType::Sound:
        if (auto wav = ReadWavHeader(item.Text)) {
            sound_ = std::move(*wav);
            playSound(0);
        }
        return;
    default:
        if (sections_) {
            const auto inWav = [this](qint64 time) { return ClampToInt(time - sections_->WavOffset); };
            std::ignore = sectionPlayer_.playSection(sections_->file, inWav(item.Start), inWav(item.End));
        }
    }
}

void Media::setPaused(bool paused)
{
    devices_.movie->setPaused(paused);
    if (!paused)
        return playSound(Wav1.position());
    if (!Wav1.playing())
        sound_.reset();
    Wav1.stop();
}

void Media::stop()
{
    devices_.movie->stop();
    Wav1.stop();
    sectionPlayer_.stop();
}

void Media::playSound(qint64 from)
{
    if (sound_)
        std::ignore = Wav1.play(*sound_, from, sound_->frameCount);
}

void Media::runCommand(const QString& text)
{
    if (const auto command = FindGenlockCommand(text))
        std::ignore = SendGenlockCommand(devices_, *command);
    else if (const QStringList words = QProcess::splitCommand(text); !words.isEmpty())
        std::ignore = devices_.processes->start({words.first(), words.sliced(1)});
}
