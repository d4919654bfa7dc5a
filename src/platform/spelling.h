#pragma once

#include "platform/app_folders.h"
#include "platform/result.h"
#include "platform/text_file.h"

#include <QStringList>

#include <memory>
#include <optional>

// A main dictionary is a ".dic" file with an ".aff" file beside it, and goes by the path of the first.
// A user dictionary is a list of words, one to a line.

/// The full paths, in order of name.
[[nodiscard]] QStringList ListMainDictionaries(const AppFolders& folders);
[[nodiscard]] QStringList ListUserDictionaries(const AppFolders& folders);

/// Where the program folder is read-only, the user's dictionaries start as copies of those that came with it.
/// One that the user has already is kept.
void CopyShippedUserDictionaries(const AppFolders& folders);

/// Where the user dictionary of this file name lies, or would lie.
[[nodiscard]] QString UserDictionaryPath(const AppFolders& folders, const QString& fileName);

struct UserWords {
    QStringList words;
    TextEncoding encoding = TextEncoding::Utf8; ///< The one it was read in, which it is written back in.
    int windows1252Lines = 0;                   ///< Holding bytes read so among UTF-8.
};

[[nodiscard]] Result<UserWords> ReadUserDictionary(const QString& path);

/// What the user is told of a dictionary in which bytes of so many lines were read as Windows-1252, if any.
[[nodiscard]] std::optional<Failure> MixedDictionaryNotice(const QString& path, int windows1252Lines);

/// Makes the folder too, if need be. With no words, this creates a new dictionary.
[[nodiscard]] Result<void> WriteUserDictionary(const QString& path, const QStringList& words = {},
                                               TextEncoding encoding = TextEncoding::Utf8);

/// Creates a dictionary that is not there. Words that it holds already are not added again. Gives in how many
/// of its lines bytes were read as Windows-1252, which it now holds in UTF-8.
[[nodiscard]] Result<int> AddUserWords(const QString& path, const QStringList& words);
[[nodiscard]] Result<void> RemoveUserWord(const QString& path, const QString& word);

/// The words of a language with their inflections. Opening one reads all of it.
class MainDictionary {
public:
    [[nodiscard]] static Result<MainDictionary> open(const QString& path);
    MainDictionary(MainDictionary&&) noexcept;
    MainDictionary& operator=(MainDictionary&&) noexcept;
    ~MainDictionary();

    /// Any word may be capitalised or written in capitals, but a name must keep its own.
    [[nodiscard]] bool knows(const QString& word) const;

    /// The likeliest first.
    [[nodiscard]] QStringList suggest(const QString& word) const;

private:
    struct Engine;
    explicit MainDictionary(std::unique_ptr<Engine> engine);

    std::unique_ptr<Engine> engine_;
};
