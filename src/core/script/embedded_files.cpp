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

/// Fails when the file is not there now.
Result<void> Unpack(const QString& path, const QByteArray& bytes)
{
    if (QFile link(path); QFileInfo(path).isSymLink() && !link.remove())
        return Fail(link.errorString());
    if (ReadFile(path) == bytes)
        return {};
    return WriteFile(path, bytes);
}

/// Gives the names of the files that could not be written, each with the reason. A name that cannot be a
/// file's is passed over.
QStringList UnpackInto(const QString& folder, std::span<const EmbeddedFile> files,
                       const std::function<void(const QString& path)>& unpacked)
{
    QStringList failed;
    for (const EmbeddedFile& file : files) {
        const QString name = FileNameOf(file.name);
        if (name.isEmpty() || name == "." || name == "..")
            continue;
        const QString path = folder + u'/' + name;
        if (const auto written = Unpack(path, file.bytes); !written)
            failed.append(name + ": " + written.error().text);
        else
            unpacked(path);
    }
    return failed;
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

QStringList UnpackFonts(std::span<const EmbeddedFile> fonts, const AppFolders& folders)
{
    return UnpackInto(folders.TempFont(), fonts, AddFontFile);
}

QStringList UnpackPictures(std::span<const EmbeddedFile> pictures, const AppFolders& folders)
{
    // In small letters, so that a copy replaces an older one however either is spelled.
    std::vector<EmbeddedFile> named;
    for (const EmbeddedFile& picture : pictures)
        named.push_back({picture.name.toLower(), picture.bytes});
    return UnpackInto(folders.TempGfx(), named, [](const QString&) {});
}
