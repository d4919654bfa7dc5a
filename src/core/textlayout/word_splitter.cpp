#include "core/textlayout/word_splitter.h"

#include "core/textlayout/override_codes.h"

#include <algorithm>
#include <utility>

namespace {

/// A longer run is stored as several, so that Qt's 26-bit widths hold and what is out of sight can be
/// skipped.
constexpr qsizetype MaxRunLength = 256;

/// With this alignment a space begins the next word, so that no line ends in one.
constexpr int BottomRight = 3;

} // namespace

WordSplitter::WordSplitter(SubtitleLayout& layout, FontCache& fonts)
    : layout_(layout),
      fonts_(fonts),
      style_(layout.Style)
{
}

std::span<const TextWord> WordSplitter::split(QStringView line)
{
    words_.clear();
    words_.reserve(line.count(u' ') + 1);
    runText_.reserve(line.size());
    words_.emplace_back();
    const qsizetype lastClose = line.lastIndexOf(u'}');
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u' ') {
            readSpace();
        } else if (line[i] == u'{' && i < lastClose) {
            const qsizetype close = line.indexOf(u'}', i);
            readBlock(line.sliced(i + 1, close - i - 1));
            i = close;
        } else {
            // An unclosed brace is dropped, and the character after it is plain text whatever it is.
            if (line[i] == u'{' && ++i == line.size())
                break;
            runText_ += line[i];
        }
    }
    endRun();
    return words_;
}

void WordSplitter::readSpace()
{
    const bool beginsWord = style_.Alignment == BottomRight;
    if (!beginsWord)
        runText_ += u' ';
    endRun();
    words_.emplace_back();
    if (beginsWord)
        runText_ += u' ';
}

void WordSplitter::readBlock(QStringView block)
{
    if (!runText_.isEmpty())
        endRun();
    const OverrideCodes codes = ReadOverrideCodes(block);
    ApplyBlock(codes, layout_.Style, style_);
    layout_.Style.Alignment = style_.Alignment;
    if (codes.PrimaryColour)
        styleColour_ = false;
    if (codes.KaraokeDuration)
        runKaraoke_ = codes.KaraokeDuration;
}

void WordSplitter::endRun()
{
    adoptStyle();
    addRuns(InCharacterSet(runText_, style_.Encoding));
    runText_.resize(0); // Its buffer is kept for the next run: no cached width shares it.
}

void WordSplitter::addRuns(const QString& text)
{
    qsizetype done = 0;
    do {
        qsizetype length = std::min(text.size() - done, MaxRunLength);
        if (done + length < text.size() && text[done + length].isLowSurrogate())
            ++length;
        addRun(text.mid(done, length));
        done += length;
    } while (done < text.size());
}

void WordSplitter::addRun(const QString& text)
{
    words_.back().Runs.push_back({
        .first = static_cast<int>(layout_.Text.size()),
        .length = static_cast<int>(text.size()),
        .style = static_cast<int>(layout_.RunStyles.size()) - 1,
        .Width = font_->width(text),
        .Height = font_->height(),
        .Ascent = font_->ascent(),
        .HasKaraoke = runKaraoke_.has_value(),
        .KaraokeDuration = runKaraoke_.value_or(0),
    });
    layout_.Text += text;
    runKaraoke_.reset();
}

void WordSplitter::adoptStyle()
{
    RunStyle style{FontOf(style_), style_.PrimaryColour, styleColour_};
    if (!layout_.RunStyles.empty() && layout_.RunStyles.back() == style)
        return;
    font_ = fonts_.font(style.font);
    layout_.RunStyles.push_back(std::move(style));
}
