#include "core/settings/dictionary_files.h"

#include "platform/files.h"
#include "platform/spelling.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

constexpr QLatin1StringView Extension(".tlx");
constexpr QLatin1StringView CannotAdd("Can't add dictionary");

constexpr std::array InUse = {&Settings::MainDictionaries, &Settings::UserDictionaries};

/// A name that begins with a dot would be hidden from the list.
bool IsPlainName(const QString& name)
{
    return name == FileNameOf(name) && !name.startsWith(u'.') &&
           std::ranges::none_of(name, [](QChar character) { return character < u' '; });
}

} // namespace

QString ProposedDictionaryName(const QString& scriptPath)
{
    const QString name = FileNameOf(scriptPath);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.first(dot) + Extension;
}

Result<QString> CreateUserDictionary(const AppFolders& folders, QString name)
{
    if (!name.endsWith(Extension, Qt::CaseInsensitive))
        name += Extension;
    if (!IsPlainName(name))
        return Fail("Can't add dictionary, the name must not include a path or begin with a dot", CannotAdd);
    const QString path = UserDictionaryPath(folders, name);
    if (FindIgnoringCase(path))
        return Fail("Can't add dictionary, file already exists", CannotAdd);
    return WriteUserDictionary(path).map([&] { return path; });
}

Settings WithStoredDictionaryPaths(const AppFolders& folders, Settings settings)
{
    for (QStringList Settings::*paths : InUse)
        for (QString& path : settings.*paths)
            if (path.startsWith(folders.AppDir()))
                path.remove(0, folders.AppDir().size());
    return settings;
}

void FindStoredDictionaries(const AppFolders& folders, Settings& settings)
{
    for (QStringList Settings::*paths : InUse)
        for (QString& path : settings.*paths)
            if (QFileInfo(path).isRelative())
                path = folders.readable(path);
}

Result<void> DeleteUserDictionary(Settings& settings, const QString& path)
{
    if (QFile file(path); file.exists() && !file.remove())
        return Fail("Can't delete " + FileNameOf(path) + '\r' + file.errorString(),
                    "Can't delete dictionary");
    settings.UserDictionaries.removeAll(path);
    return {};
}
