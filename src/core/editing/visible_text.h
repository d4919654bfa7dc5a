#pragma once

#include <QString>

#include <vector>

/// A subtitle without its override blocks. A "{" that is never closed is a character like any other.
struct VisibleText {
    explicit VisibleText(QStringView text);

    QString characters;
    std::vector<qsizetype> places; ///< Where each of them stands in the text.
};
