#include "core/playback/run_state.h"

RunState::RunState(CompiledScript compiled, double speed, Settings& settings, const Clock& machineClock)
    : settings(settings),
      output(OutputOf(settings)),
      PlayItems(std::move(compiled.PlayItems)),
      clock(machineClock, speed, compiled.StartOffset),
      renderer(settings),
      cache(PlayItems, renderer, machineClock),
      stage(PlayItems, settings, renderer),
      CurrentEditItem(compiled.startItem)
{
    continueFrom(compiled.startItem);
}

void RunState::continueFrom(int item)
{
    stage.clear();
    AdjustItem.reset();
    CurrentEditItem = item;
    if (const auto filled = cache.reset(item); !filled)
        failure = filled.error();
}

void RunState::setMargins(int item, Margins margins)
{
    if (margins == MarginsOf(PlayItems[item]))
        return;
    ApplyMargins(PlayItems[item], margins, settings);
    if (PlayItems[item].Kind == EventType::Movie)
        return;
    if (auto rendering = renderer.render(PlayItems[item]))
        stage.replace(item, std::move(*rendering));
    else
        failure = rendering.error();
}

void RunState::showMovieFrame(int item, const QImage& frame)
{
    PlayItems[item].size = frame.size();
    PlaceEvent(PlayItems[item], settings.playFrame());
    stage.replace(item, {.picture = frame.convertToFormat(QImage::Format_RGB32)});
}
