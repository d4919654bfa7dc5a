#include "core/audio/wav_list.h"

#include "core/base/numbers.h"
#include "core/document/script.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

/// The length of the list when the path is not in it.
size_t IndexOf(const Script& script, const QString& path)
{
    const std::vector<WavEntry>& list = script.header().WavList;
    return std::ranges::find(list, path, &WavEntry::Path) - list.begin();
}

} // namespace

const WavEntry* CurrentWavEntry(const Script& script)
{
    const ScriptHeader& header = script.header();
    const int index = header.CurrentWav.value_or(-1);
    return index >= 0 && index < std::ssize(header.WavList) ? &header.WavList[index] : nullptr;
}

WavEntry WavEntryOf(const Script& script, const QString& path)
{
    return IsInWavList(script, path) ? script.header().WavList[IndexOf(script, path)] : WavEntry{path};
}

bool IsInWavList(const Script& script, const QString& path)
{
    return IndexOf(script, path) < script.header().WavList.size();
}

void NoteWav(Script& script, const WavEntry& entry)
{
    std::vector<WavEntry> list = script.header().WavList;
    const size_t index = IndexOf(script, entry.Path);
    list.resize(std::max(list.size(), index + 1));
    list[index] = entry;
    script.noteWavs(std::move(list), static_cast<int>(index));
}

Hundredths TimedPartOf(const WavEntry& entry, Hundredths offset)
{
    return ClampToInt(qint64{entry.TimedTo} - offset);
}

WavEntry NoteOpenedWav(Script& script, const QString& path, Hundredths shownOffset)
{
    const WavEntry entry = IsInWavList(script, path) ? WavEntryOf(script, path) : WavEntry{path, shownOffset};
    NoteWav(script, entry);
    return entry;
}

QString OffsetText(Hundredths offset)
{
    const qint64 size = std::min<qint64>(std::abs(qint64{offset}), std::numeric_limits<Hundredths>::max());
    const QString magnitude = TimeForm::format(static_cast<Hundredths>(size));
    return offset < 0 ? "-" + magnitude : magnitude;
}

Hundredths ParseOffset(QStringView text)
{
    return text.startsWith(u'-') ? -TimeForm::parse(text.sliced(1)) : TimeForm::parse(text);
}
