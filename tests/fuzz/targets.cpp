#include "fuzz/targets.h"

#include "core/audio/waveform.h"
#include "core/compiler/compile.h"
#include "core/document/script.h"
#include "core/script/reading.h"
#include "core/script/writer.h"
#include "core/settings/settings_file.h"
#include "core/textlayout/render.h"
#include "platform/files.h"
#include "platform/text_file.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ranges>

namespace {

constexpr QSize Screen(640, 480);

/// Lives as long as the process.
struct World {
    QTemporaryDir folder;
    AppFolders folders{folder.path()};
    Settings settings = SetDefaults(Screen);
    Progress progress;
    FontCache fonts;
};

World* world = nullptr;

[[noreturn]] void Broken(const char* promise, QByteArrayView before, QByteArrayView after)
{
    std::fprintf(stderr, "%s\n--- before\n%.*s\n--- after\n%.*s\n", promise, static_cast<int>(before.size()),
                 before.data(), static_cast<int>(after.size()), after.data());
    std::abort();
}

constexpr char AsTheLoaderReads = 3;

Reading ReadWith(char reader, QString text, const ReadContext& context)
{
    switch (reader % 4) {
    case 0:
        return OpenMQL4(std::move(text), context);
    case 1:
        return OpenMQL(std::move(text), context);
    case 2:
        return OpenTXT(text, context);
    default:
        return ReadOwnFormat(std::move(text), context);
    }
}

/// The contents as the loader takes them from a file. With 4 in `reader`, the file is inserted into a script.
ScriptContents Opened(char reader, QByteArrayView bytes)
{
    static const ScriptContents open{.ScriptStyles = {DefaultStyle()}};
    TextFile file = DecodeText(bytes);
    Reading reading = ReadWith(reader, std::move(file.text),
                               {world->settings, world->progress, (reader & 4) != 0 ? &open : nullptr});
    reading.contents.encoding = file.encoding;
    return std::move(reading.contents);
}

QByteArray Saved(const ScriptContents& contents)
{
    return EncodeText(FormatScript(contents, world->settings, world->folders, world->progress),
                      contents.encoding);
}

QByteArray SavedSettings(QByteArrayView bytes)
{
    return EncodeText(FormatSettings(ParseSettings(DecodeText(bytes).text, SetDefaults(Screen)).settings),
                      TextEncoding::Utf8);
}

void ReadSamples(const WavFile& wav)
{
    QFile file(wav.path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(wav.dataOffset))
        return;
    const qint64 frameSize = qint64{wav.format.channels} * BytesPerSample(wav.sampleType);
    const QByteArray stored = file.read(std::min<qint64>(wav.frameCount, 4096) * frameSize);
    std::vector<qint16> samples(stored.size() / frameSize * wav.format.channels);
    DecodeSamples(wav.sampleType, stored.constData(), samples);
}

void WalkWaveform(const Waveform& waveform)
{
    const Hundredths length = waveform.length();
    for (int column = 0; column <= waveform.WavColumnCount();
         column += std::max(waveform.WavColumnCount() / 8, 1))
        if (waveform.columnAt(waveform.timeOfColumn(column)) < 0 || waveform.timeOfColumn(column) > length)
            Broken("A column lies outside the waveform", QByteArray::number(column),
                   QByteArray::number(length));
}

void CheckItems(const CompiledScript& compiled, QByteArrayView input)
{
    const auto order = [](const PlayItem& item) { return std::pair(item.Start, item.GridRow); };
    if (compiled.PlayItems.empty() || !std::ranges::is_sorted(compiled.PlayItems, {}, order))
        Broken("The items are missing or out of order", input, {});
}

void CheckExtent(const SubtitleLayout& layout, QByteArrayView input)
{
    const auto within = [](int length) { return length >= 0 && length <= MaxTextExtent; };
    if (!within(layout.Width) || !within(layout.Height))
        Broken("A layout is larger than any can be", input, {});
}

} // namespace

void StartFuzzing()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication application(argc, argv);
    world = new World; // Never freed: the fuzzer ends the process.
}

void FuzzScript(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    const QByteArray first = Saved(Opened(input.front(), input.sliced(1)));
    const QByteArray second = Saved(Opened(AsTheLoaderReads, first));
    if (const QByteArray third = Saved(Opened(AsTheLoaderReads, second)); third != second)
        Broken("A saved script changed when it was opened and saved again", second, third);
}

void FuzzSettings(QByteArrayView input)
{
    // The first writing may change a value that the file cannot hold, such as one with a line break.
    const QByteArray second = SavedSettings(SavedSettings(input));
    if (const QByteArray third = SavedSettings(second); third != second)
        Broken("The settings changed when they were read back", second, third);
}

void FuzzWav(QByteArrayView input)
{
    const QString path = world->folder.filePath("sound.wav");
    if (!WriteFile(path, input))
        Broken("The WAV could not be written", {}, {});
    if (const auto wav = ReadWavHeader(path))
        ReadSamples(*wav);
    for (const int panelWidth : {1, 500})
        if (const auto waveform = ScanWav(path, panelWidth, world->progress))
            WalkWaveform(*waveform);
}

void FuzzLayout(QByteArrayView input)
{
    Script script;
    script.replace(Opened(AsTheLoaderReads, input));
    Settings& settings = world->settings;
    settings.UseDirectDraw = input.size() % 2 == 0;
    if (const auto compiled = CompileScript(script, settings, world->folders, {}, world->progress)) {
        CheckItems(*compiled, input);
        for (const PlayItem& item : compiled->PlayItems)
            CheckExtent(item.Layout, input);
        for (const PlayItem& item : compiled->PlayItems | std::views::take(3))
            if (item.Kind == EventType::Dialogue)
                (void)RenderSubtitle(item.Layout, {}, QRect({0, 0}, item.size.boundedTo(Screen)),
                                     world->fonts);
    }
    // As the preview draws the current row.
    for (const EventRow& event : script.events() | std::views::take(3)) {
        const StyleDef& style = ResolveStyle(event.Style, settings.LocalStyles, script.ScriptStyles());
        const SubtitleLayout layout = LayoutSubtitle(event.Text, WithEventMargins(style, event),
                                                     {.frameWidth = Screen.width(),
                                                      .SmartWrap = settings.SmartWrap,
                                                      .Effect = EffectKindOf(event.Effect),
                                                      .previewSize = QSize(300, 100)},
                                                     world->fonts);
        CheckExtent(layout, input);
        (void)RenderSubtitle(layout, {.FullRender = false}, QRect(-100, 0, 300, 100), world->fonts);
    }
}
