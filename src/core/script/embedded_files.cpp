#include "core/script/embedded_files.h"

#include "core/base/text.h"
#include "core/script/find_picture.h"
#include "platform/files.h"
#include "platform/fonts.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

bool IsStandardFont(const QString& family)
{
    return QStringList{"Arial", "Courier New", "Small Fonts", "System"}.contains(family);
}

QString FontEntryName(const FontChoice& font, int characterSet)
{
    return font.family + u'_' + (font.bold ? "B" : "") + (font.italic ? "I" : "") +
           QString::number(characterSet) + ".ttf";
}

/// The path of the file, when it is now there.
std::optional<QString> Unpack(const QString& folder, const QString& entryName, const QByteArray& bytes)
{
    const QString name = FileNameOf(entryName);
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    const QString path = folder + u'/' + name;
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return std::nullopt;
    if (ReadFile(path) != bytes && !WriteFile(path, bytes))
        return std::nullopt;
    return path;
}

} // namespace

std::vector<EmbeddedFile> FontsToEmbed(std::span<const StyleDef> styles)
{
    std::vector<EmbeddedFile> fonts;
    QSet<QString> names;
    for (const StyleDef& style : styles) {
        const FontChoice font{Trimmed(style.Fontname), style.Fontsize, style.Bold, style.Italic};
        const QString name = FontEntryName(font, style.Encoding);
        if (IsStandardFont(font.family) || names.contains(name))
            continue;
        names.insert(name);
        fonts.push_back({name, FontFileData(font).value_or(QByteArray())});
    }
    return fonts;
}

std::vector<EmbeddedFile> PicturesToEmbed(std::span<const EventRow> events, const AppFolders& folders)
{
    std::vector<EmbeddedFile> pictures;
    QSet<QString> paths;
    for (const EventRow& event : events) {
        if (event.Type != EventType::Picture || IsBlank(event.Text) || paths.contains(event.Text))
            continue;
        paths.insert(event.Text);
        const auto file = FindPicture(event.Text, folders);
        pictures.push_back({Trimmed(FileNameOf(event.Text)).toLower(),
                            file ? ReadFile(*file).value_or(QByteArray()) : QByteArray()});
    }
    return pictures;
}

void UnpackFonts(std::span<const EmbeddedFile> fonts, const AppFolders& folders)
{
    for (const EmbeddedFile& font : fonts)
        if (const auto path = Unpack(folders.TempFont(), font.name, font.bytes))
            AddFontFile(*path);
}

void UnpackPictures(std::span<const EmbeddedFile> pictures, const AppFolders& folders)
{
    // In small letters, so that a copy replaces an older one however either is spelled.
    for (const EmbeddedFile& picture : pictures)
        Unpack(folders.TempGfx(), picture.name.toLower(), picture.bytes);
}
