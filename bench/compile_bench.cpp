#include "core/base/progress.h"
#include "core/compiler/compile.h"
#include "measure.h"
#include "platform/app_folders.h"
#include "support/scripts.h"

#include <QTemporaryDir>

namespace {

/// Every tenth line is sung, and highlighted continuously.
double CompileMilliseconds(int count)
{
    Settings settings = TestSettings();
    settings.PlayResX = 1920;
    settings.PlayResY = 1080;
    settings.UseDirectDraw = settings.KaraokeCont = true;
    std::vector<EventRow> events = ManyEvents(count);
    for (size_t row = 0; row < events.size(); row += 10) {
        events[row].Effect = KaraokeEffect;
        events[row].Text.replace(u' ', " {\\k20}");
    }
    Script script;
    Load(script, std::move(events));
    const QTemporaryDir folder;
    Progress unheard;
    return Milliseconds([&] {
        benchmark::DoNotOptimize(
            CompileScript(script, settings, AppFolders(folder.path()), {}, unheard).value());
    });
}

/// The floor is the same work for a tenth of the events, so a ratio near 10 is linear.
void Compile(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    MeasureAgainstFloor(
        state, [&] { return CompileMilliseconds(count); }, [&] { return CompileMilliseconds(count / 10); });
}
BENCHMARK(Compile)->Arg(10'000)->Arg(100'000)->Apply(FewRounds);

} // namespace
