#include "core/script/listing.h"

#include "core/base/text.h"
#include "core/script/export_text.h"
#include "core/script/script_format.h"

#include <algorithm>

namespace {

bool IsListed(const EventRow& event, const ListingOptions& options)
{
    if (IsBlank(event.Text))
        return false;
    if (NameOf(event.Type).type == EventType::Comment)
        return options.comments;
    return options.moviesEtc || !IsMovieEtc(event);
}

QString ListedText(const EventRow& event, const ListingOptions& options)
{
    return Trimmed(WithoutOverrideBlocks(options.retainBreaks ? event.Text : WithoutSoftBreaks(event.Text)));
}

QString Quoted(QStringView cell)
{
    return u'"' + cell.toString().replace(u'"', "\"\"") + u'"';
}

QString CommaSeparatedRow(const EventRow& event, const ListingOptions& options)
{
    QString row;
    const auto add = [&row](const QString& cell) { row.append(cell).append(u','); };
    if (options.flags)
        add(QChar(NameOf(event.Type).letter));
    if (options.start)
        add(Trimmed(event.Start.text()));
    if (options.end)
        add(Trimmed(event.End.text()));
    if (options.styles)
        add(Quoted(PlainStyleName(event.Style)));
    if (options.names)
        add(Quoted(TrimBlanks(event.Name)));
    if (options.text)
        row += Quoted(ListedText(event, options));
    return row;
}

/// Each line keeps the blank that it was broken at.
std::vector<QStringView> Wrapped(QStringView text, qsizetype room)
{
    std::vector<QStringView> lines;
    while (text.size() > room) {
        const qsizetype blank = text.first(room).lastIndexOf(u' ');
        lines.push_back(blank > 0 ? text.first(blank + 1) : CutWhole(text, room));
        text = text.sliced(lines.back().size());
    }
    lines.push_back(text);
    return lines;
}

/// A time column is as wide as its widest time, so that it cuts none of the hours.
qsizetype TimeWidth(const ScriptContents& script, const ListingOptions& options)
{
    constexpr qsizetype usualWidth = 10;
    qsizetype width = usualWidth;
    for (const EventRow& event : script.events)
        if (IsListed(event, options))
            width =
                std::max({width, TrimBlanks(event.Start.text()).size(), TrimBlanks(event.End.text()).size()});
    return width;
}

QString FixedWidthRow(const EventRow& event, const ListingOptions& options, qsizetype timeWidth)
{
    constexpr int styleWidth = 15;
    constexpr int nameWidth = 10;
    // Times wider than usual may leave less room for the text than the narrowest line does.
    constexpr qsizetype leastRoom = 3;
    QString row;
    const auto add = [&row](QStringView cell, qsizetype width, const char* separator) {
        const QStringView shown = CutWhole(cell, width);
        row.append(shown).append(QString(width - shown.size(), u' ')).append(separator);
    };
    if (options.flags)
        add(QString(QChar(NameOf(event.Type).letter)), 1, " ");
    if (options.start)
        add(TrimBlanks(event.Start.text()), timeWidth, " ");
    if (options.end)
        add(TrimBlanks(event.End.text()), timeWidth, " ");
    if (options.styles)
        add(PlainStyleName(event.Style), styleWidth, " ");
    if (options.names)
        add(event.Name, nameWidth, ": ");
    if (!options.text)
        return row;

    const qsizetype indent = row.size();
    const QString text = ListedText(event, options);
    const auto lines = options.retainBreaks ? SplitAtBreaks(text)
                                            : Wrapped(text, std::max(options.width - indent, leastRoom));
    row += lines.front();
    for (const QStringView line : std::span(lines).subspan(1))
        row.append(LineEnd).append(QString(indent, u' ')).append(line);
    return row;
}

} // namespace

QString FormatListing(const ScriptContents& script, const ListingOptions& options, Progress& progress)
{
    Q_ASSERT(options.width >= MinListingWidth);
    progress.begin("Saving...", std::ssize(script.events));
    QString listing = options.header ? CreditLines(script.header) + LineEnd : QString();
    const qsizetype timeWidth = options.commaSeparated ? 0 : TimeWidth(script, options);
    qint64 row = 0;
    for (const EventRow& event : script.events) {
        progress.reached(++row);
        if (!IsListed(event, options))
            continue;
        listing
            .append(options.commaSeparated ? CommaSeparatedRow(event, options)
                                           : FixedWidthRow(event, options, timeWidth))
            .append(LineEnd);
        if (options.doubleSpaced && !options.commaSeparated)
            listing += LineEnd;
    }
    return listing;
}
