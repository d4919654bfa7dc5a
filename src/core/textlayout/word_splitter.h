#pragma once

#include "core/textlayout/layout.h"

#include <QVarLengthArray>

#include <span>

/// The runs between two places where a line may break.
struct TextWord {
    QVarLengthArray<TextRun, 1> Runs;
};

/// Cuts the hard lines of one subtitle, in order, into words of measured runs. It keeps the style in force
/// from line to line, and fills the layout's Text, RunStyles and Alignment.
class WordSplitter {
public:
    WordSplitter(SubtitleLayout& layout, FontCache& fonts);

    /// There is always one word, and every space ends one. They last until the next call.
    [[nodiscard]] std::span<const TextWord> split(QStringView line);

private:
    void readSpace();
    void readBlock(QStringView block);
    void endRun();
    void addRuns(const QString& text);
    void addRun(const QString& text);
    void adoptStyle();

    SubtitleLayout& layout_;
    FontCache& fonts_;
    StyleDef style_;
    bool styleColour_ = true;
    std::shared_ptr<MeasuredFont> font_;

    std::vector<TextWord> words_;
    QString runText_;
    std::optional<Hundredths> runKaraoke_;
};
