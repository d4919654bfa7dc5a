#include "support/played_script.h"

#include "core/base/progress.h"
#include "platform/keys.h"

#include <stdexcept>

PlayedScript::PlayedScript()
{
    devices.clock.reset(clock);
    devices.movie.reset(movie);
    settings.UseDirectDraw = true;
    settings.SubBackground = Black;
    settings.ClockTF = settings.EventClockTF = false;
    settings.ShowSnapGrid = settings.SnapToGrid = settings.BeepOnPause = false;
    style.PrimaryColour = Yellow;
    style.SecondaryColour = White;
    style.Shadow = 0;
    script.setUndoEnabled(true);
}

void PlayedScript::prepare(PlayMode mode, std::optional<int> startRow)
{
    Progress progress;
    auto compiled = CompileScript(script, settings, devices.folders, {startRow, true}, progress);
    if (!compiled)
        throw std::logic_error(compiled.error().failure.text.toStdString());
    const RunOptions options{.mode = mode, .ClockSpeed = script.header().ClockSpeed, .sections = sections};
    run = std::make_unique<PlaybackRun>(std::move(*compiled), options, settings, devices);
}

void PlayedScript::play(std::vector<EventRow> events, PlayMode mode)
{
    Load(script, std::move(events));
    prepare(mode);
    run->begin();
    press({Vk::Space});
    run->Timer1_Timer();
}

void PlayedScript::wait(Hundredths time)
{
    for (int tick = 0; tick < time; ++tick) {
        clock->advance(std::chrono::milliseconds(10));
        run->Timer1_Timer();
    }
}

void PlayedScript::press(std::initializer_list<int> keys, Qt::KeyboardModifiers modifiers)
{
    for (const int key : keys) {
        run->Form_KeyDown(key, modifiers);
        run->Form_KeyUp(key);
    }
}

const EventRow& PlayedScript::saved(int row)
{
    run->saveChanges(script);
    return script.row(row);
}

QRect PlayedScript::boxOf(Colour colour) const
{
    return BoxOf(run->frame(), colour);
}

EventRow PlayedScript::picture(Hundredths start, Hundredths end, QSize size) const
{
    const QString path = folder.filePath(QString("%1x%2.bmp").arg(size.width()).arg(size.height()));
    FilledSurface(size, ToQColor(Yellow)).save(path);
    return Event(EventType::Picture, start, end, path);
}

QRect BoxOf(const QImage& image, Colour colour)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = ToQColor(colour).rgb();
    QRect box;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0, width = pixels.width(); x < width; ++x)
            if (row[x] == wanted)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

EventRow WithEffect(EventRow event, const QString& effect)
{
    event.Effect = effect;
    return event;
}
