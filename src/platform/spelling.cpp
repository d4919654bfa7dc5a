#include "platform/spelling.h"

#include "platform/files.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <hunspell.hxx>

namespace {

constexpr QLatin1StringView UserFolder("UserDictionaries/");

QStringList FilesIn(const QString& folder, const QStringList& patterns = {})
{
    QStringList paths;
    for (const QString& name : QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase))
        paths.append(QDir(folder).filePath(name));
    return paths;
}

QString AffixFileOf(const QString& path)
{
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + ".aff");
}

bool IsReadableFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isReadable();
}

tl::unexpected<Failure> DictionaryFailure(const QString& what, const QString& path, const QString& reason)
{
    return Fail(QString("Can't %1 the dictionary %2\r%3").arg(what, path, reason), "Dictionary");
}

} // namespace

QStringList ListMainDictionaries(const AppFolders& folders)
{
    QStringList paths = FilesIn(folders.shipped("MainDictionaries"), {"*.dic"});
    paths.removeIf([](const QString& path) { return !IsReadableFile(AffixFileOf(path)); });
    return paths;
}

QStringList ListUserDictionaries(const AppFolders& folders)
{
    return FilesIn(UserDictionaryPath(folders, {}));
}

QString UserDictionaryPath(const AppFolders& folders, const QString& fileName)
{
    return folders.writable(UserFolder + fileName);
}

void CopyShippedUserDictionaries(const AppFolders& folders)
{
    const QStringList shipped = FilesIn(folders.shipped(UserFolder));
    if (!shipped.isEmpty())
        QDir().mkpath(UserDictionaryPath(folders, {}));
    // Where a copy cannot be made, the user's folder cannot be written either, and saying so is left to the
    // first attempt to add a word. A copy is made as any file is written, and is the user's to write.
    for (const QString& path : shipped)
        if (const QString copy = UserDictionaryPath(folders, QFileInfo(path).fileName());
            !QFileInfo::exists(copy))
            (void)ReadFile(path).and_then([&](const QByteArray& bytes) { return WriteFile(copy, bytes); });
}

Result<UserWords> ReadUserDictionary(const QString& path)
{
    const auto file = ReadTextFile(path);
    if (!file)
        return DictionaryFailure("read", path, file.error().text);
    UserWords read{.encoding = file->encoding, .windows1252Lines = file->windows1252Lines};
    for (const QStringView line : SplitLines(file->text)) {
        if (const QStringView word = TrimInvisible(line); !word.isEmpty())
            read.words.append(word.toString());
    }
    return read;
}

std::optional<Failure> MixedDictionaryNotice(const QString& path, int windows1252Lines)
{
    auto notice = MixedEncodingNotice(windows1252Lines);
    if (notice)
        notice->text += "\r\r" + path;
    return notice;
}

Result<void> WriteUserDictionary(const QString& path, const QStringList& words, TextEncoding encoding)
{
    QString text;
    for (const QString& word : words)
        text += word + LineEnd;
    QFileInfo(path).dir().mkpath(".");
    if (const auto written = WriteTextFile(path, text, encoding); !written)
        return DictionaryFailure("write", path, written.error().text);
    return {};
}

Result<int> AddUserWords(const QString& path, const QStringList& words)
{
    if (!QFileInfo::exists(path))
        return WriteUserDictionary(path, words).map([] { return 0; });
    return ReadUserDictionary(path).and_then([&](UserWords held) {
        held.words += words;
        held.words.removeDuplicates();
        return WriteUserDictionary(path, held.words, held.encoding).map([&] {
            return held.windows1252Lines;
        });
    });
}

Result<void> RemoveUserWord(const QString& path, const QString& word)
{
    return ReadUserDictionary(path).and_then([&](UserWords held) {
        held.words.removeAll(word);
        return WriteUserDictionary(path, held.words, held.encoding);
    });
}

/// Each dictionary has a character set of its own, in which words go in and come out.
struct MainDictionary::Engine {
    Engine(const QString& affixPath, const QString& path)
        : speller(QFile::encodeName(affixPath).constData(), QFile::encodeName(path).constData()),
          encoder(speller.get_dict_encoding().c_str(), QStringConverter::Flag::Stateless),
          decoder(speller.get_dict_encoding().c_str(), QStringConverter::Flag::Stateless)
    {
    }

    std::string encode(const QString& word) { return QByteArray(encoder.encode(word)).toStdString(); }

    Hunspell speller;
    QStringEncoder encoder;
    QStringDecoder decoder;
};

Result<MainDictionary> MainDictionary::open(const QString& path)
{
    if (!IsReadableFile(path) || !IsReadableFile(AffixFileOf(path)))
        return DictionaryFailure("read", path, "It needs both a .dic file and an .aff file.");
    auto engine = std::make_unique<Engine>(AffixFileOf(path), path);
    if (!engine->encoder.isValid())
        return DictionaryFailure("read", path, "Its character set is not known.");
    return MainDictionary(std::move(engine));
}

MainDictionary::MainDictionary(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}
MainDictionary::MainDictionary(MainDictionary&&) noexcept = default;
MainDictionary& MainDictionary::operator=(MainDictionary&&) noexcept = default;
MainDictionary::~MainDictionary() = default;

bool MainDictionary::knows(const QString& word) const
{
    return engine_->speller.spell(engine_->encode(word));
}

QStringList MainDictionary::suggest(const QString& word) const
{
    QStringList suggestions;
    for (const std::string& suggestion : engine_->speller.suggest(engine_->encode(word)))
        suggestions.append(engine_->decoder.decode(QByteArrayView(suggestion)));
    return suggestions;
}
