#pragma once

#include <QStringList>

enum class WordCase { Small, Capitalised, AllCapitals, Mixed };

/// A lone capital counts as capitalised.
[[nodiscard]] WordCase CaseOf(const QString& word);

/// A word in small letters is given the capitals of the model; any other keeps its own.
[[nodiscard]] QString InCaseOf(const QString& model, const QString& word);

// These take no notice of capitals.

/// Whether one slip of the fingers turns one into the other: a letter added, dropped, changed or swapped.
[[nodiscard]] bool DifferBySlip(const QString& one, const QString& other);

/// By the rough rules of English.
[[nodiscard]] bool SoundAlike(const QString& one, const QString& other);

/// The word in small letters, with one or two of its sounds spelt another way. Few of these are words.
[[nodiscard]] QStringList Respellings(const QString& word);

/// How many characters two texts share at the start and, of the rest, at the end. Capitals count.
struct CommonEnds {
    CommonEnds(QStringView one, QStringView other);

    /// The part of either text between those.
    [[nodiscard]] QStringView middle(QStringView text) const { return text.sliced(front).chopped(back); }

    qsizetype front = 0;
    qsizetype back = 0;
};
