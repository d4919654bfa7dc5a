#include "core/script/listing.h"
#include "core/script/pc_format.h"
#include "core/script/timecode_list.h"
#include "core/script/writer.h"
#include "measure.h"
#include "support/editor.h"
#include "support/script_files.h"

#include <QFile>

namespace {

constexpr int LongScript = 100'000;

struct Bench : Editor {
    Bench()
    {
        settings.FlagOverlaps = true;
        open();
    }

    QString saved(const QString& name, std::vector<EventRow> events)
    {
        const QString path = folder.filePath(name);
        benchmark::DoNotOptimize(
            SaveScript(path, {.events = std::move(events)}, settings, devices.folders, progress));
        return path;
    }

    /// Up to the painted grid.
    double timeToOpen(const QString& path)
    {
        script.replace({});
        return Milliseconds([&] {
            window->beginWork(path);
            window->repaint();
        });
    }

    Progress progress;
};

/// Hands each line's fields to `take`.
template <typename Take>
void ReadFields(const QString& path, Take&& take)
{
    const QString text = QString::fromUtf8(BytesOf(path));
    for (const QStringView line : SplitLines(text))
        take(line.toString().split(u','));
}

double TimeToSplit(const QString& path)
{
    return Milliseconds(
        [&] { ReadFields(path, [](QStringList fields) { benchmark::DoNotOptimize(fields); }); });
}

/// The most memory that the process has held since the last call.
double TakePeakMegabytes()
{
    const QString status = BytesOf("/proc/self/status");
    if (QFile reset("/proc/self/clear_refs"); reset.open(QIODevice::WriteOnly))
        reset.write("5");
    return status.section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

void MeasureOpening(benchmark::State& state, std::vector<EventRow> events)
{
    Bench bench;
    const QString path = bench.saved("script.mql", std::move(events));
    TakePeakMegabytes();
    MeasureAgainstFloor(
        state, [&] { return bench.timeToOpen(path); }, [&] { return TimeToSplit(path); });
    state.counters["peak_MB"] = TakePeakMegabytes();
}

void OpenLongScript(benchmark::State& state)
{
    MeasureOpening(state, ManyEvents(LongScript));
}
BENCHMARK(OpenLongScript)->Apply(FewRounds);

void OpenScriptWhereAllOverlap(benchmark::State& state)
{
    MeasureOpening(state, std::vector(20'000, Dialogue(0, OneHour)));
}
BENCHMARK(OpenScriptWhereAllOverlap)->Apply(FewRounds);

void OpenTenTimesTheEvents(benchmark::State& state)
{
    Bench bench;
    const QString longer = bench.saved("long.mql", ManyEvents(LongScript));
    const QString shorter = bench.saved("short.mql", ManyEvents(LongScript / 10));
    MeasureAgainstFloor(
        state, [&] { return bench.timeToOpen(longer); }, [&] { return bench.timeToOpen(shorter); });
}
BENCHMARK(OpenTenTimesTheEvents)->Apply(FewRounds);

void SaveLongScript(benchmark::State& state)
{
    Bench bench;
    const QString path = bench.saved("script.mql", ManyEvents(LongScript));
    bench.timeToOpen(path);
    std::vector<QStringList> lines;
    ReadFields(path, [&](QStringList fields) { lines.push_back(std::move(fields)); });
    // Into a file of its own, since the program asks before it saves over a script that another changed.
    const auto joinAndWrite = [&] {
        QString text;
        for (const QStringList& fields : lines)
            text.append(fields.join(u',')).append(LineEnd);
        PutFile(path + ".floor", text.toUtf8());
    };
    MeasureAgainstFloor(
        state, [&] { return Milliseconds([&] { bench.choose("mnuSave"); }); },
        [&] { return Milliseconds(joinAndWrite); });
}
BENCHMARK(SaveLongScript)->Apply(FewRounds);

/// The floor is writing the finished text.
void MeasureExport(benchmark::State& state,
                   const std::function<QString(const ScriptContents&, Progress&)>& format)
{
    const QTemporaryDir folder;
    const ScriptContents script = {.events = ManyEvents(LongScript)};
    Progress progress;
    const QString finished = format(script, progress);
    const auto write = [&](const QString& text) { PutFile(folder.filePath("export.txt"), text.toUtf8()); };
    MeasureAgainstFloor(
        state, [&] { return Milliseconds([&] { write(format(script, progress)); }); },
        [&] { return Milliseconds([&] { write(finished); }); });
}

void ExportListing(benchmark::State& state)
{
    const ListingOptions options = {
        .flags = true, .start = true, .end = true, .styles = true, .commaSeparated = state.range(0) != 0};
    MeasureExport(state, [&](const ScriptContents& script, Progress& progress) {
        return FormatListing(script, options, progress);
    });
}
BENCHMARK(ExportListing)->ArgName("csv")->Arg(0)->Arg(1)->Apply(FewRounds);

void ExportTimecodes(benchmark::State& state)
{
    MeasureExport(state, [](const ScriptContents& script, Progress& progress) {
        return FormatTimecodeList(script.events, {.addNames = true, .removeOverlaps = true}, progress);
    });
}
BENCHMARK(ExportTimecodes)->Apply(FewRounds);

/// The floor is making the events.
void AutoRampLongScript(benchmark::State& state)
{
    Bench bench;
    const Ramp ramp = *Ramp::through({6000, 6200}, {126000, 126440});
    MeasureAgainstFloor(
        state,
        [&] { return Milliseconds([&] { benchmark::DoNotOptimize(AutoRampAndShift(bench.script, ramp)); }); },
        [&] { return Milliseconds([&] { Load(bench.script, ManyEvents(LongScript)); }); });
}
BENCHMARK(AutoRampLongScript)->Apply(FewRounds);

void ConvertHundredMegabytesToPcFormat(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString source =
        PutFile(folder.filePath("big.txt"), ("Ana:\t" + QByteArray(94, 'x') + '\n').repeated(1'000'000));
    MeasureAgainstFloor(
        state,
        [&] {
            return Milliseconds(
                [&] { benchmark::DoNotOptimize(ConvertToPcFormat(source, PcFormatCopyOf(source))); });
        },
        [&] { return Milliseconds([&] { PutFile(folder.filePath("copy.txt"), BytesOf(source)); }); });
}
BENCHMARK(ConvertHundredMegabytesToPcFormat)->Apply(FewRounds);

} // namespace
