#include "core/playback/composer.h"

#include "core/playback/placing.h"
#include "core/playback/readouts.h"
#include "core/playback/run_state.h"

Composer::Composer(const RunState& run, Readouts& readouts, const Placing& placing)
    : run_(run),
      readouts_(readouts),
      placing_(placing),
      guides_(run.settings),
      BackBuffer_(run.settings.playFrame(), ToQColor(run.settings.SubBackground))
{
}

QRegion Composer::compose(Scene scene)
{
    std::vector<Blit> blits;
    if (scene == Scene::StartScreen) {
        guides_.drawStartScreen(blits);
    } else if (placing_.isOpen()) {
        drawPaused(blits);
    } else {
        if (scene == Scene::Editing) {
            readouts_.drawGround(blits);
            readouts_.draw(blits, std::nullopt);
        }
        run_.stage.draw(blits);
    }
    if (const std::optional<Drag>& drag = placing_.drag())
        guides_.DrawDragBox(blits, drag->box());
    return BackBuffer_.compose(std::move(blits));
}

void Composer::drawPaused(std::vector<Blit>& blits)
{
    readouts_.drawGround(blits);
    run_.stage.draw(blits);
    if (run_.settings.ShowSnapGrid)
        guides_.DrawGrid(blits);
    guides_.drawMargins(blits, placing_.adjustment());
    readouts_.draw(blits, placing_.adjustment().readout());
    guides_.ShowHelp(blits, run_.mouse, placing_.HelpText());
    if (run_.output.drawsPointer && !placing_.busy())
        guides_.drawPointer(blits, run_.mouse);
}
