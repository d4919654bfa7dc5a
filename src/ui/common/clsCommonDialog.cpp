#include "ui/common/clsCommonDialog.h"

#include "platform/file_lookup.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

namespace {

/// Repeats the patterns as Qt reads them. The dialog shows only what stands before the last bracket.
QString NameFilter(const QString& fileType)
{
    QString patterns = fileType.section(u'(', -1).section(u')', 0, 0);
    patterns.replace("*.*", "*").replace(u';', u' ');
    return fileType + " (" + patterns + ')';
}

/// Qt's own sizes leave the Size, Type and Date columns of the file list cut short.
void ShowWholeColumns(QFileDialog& dialog)
{
    dialog.resize(dialog.sizeHint().expandedTo({760, 480}));
    if (auto* list = dialog.findChild<QTreeView*>()) {
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

/// The dialog cleans a typed path as text, which names another file than the system does by ".." after a
/// link: a folder that was typed with ".." is kept as it was typed, with the name that the dialog chose, or
/// whole where a folder is chosen. Anything else the dialog names as the system does, also a home folder
/// typed as "~name".
QString AsTyped(const QFileDialog& dialog, const QString& chosen)
{
    const auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    const QString typed = field ? field->text() : QString();
    const bool ofFolder = dialog.fileMode() == QFileDialog::Directory;
    QString folder = ofFolder ? typed : typed.first(typed.lastIndexOf(u'/') + 1);
    // Several names are typed within quotes.
    if (typed.contains(u'"') || !folder.split(u'/').contains(u".."))
        return chosen;
    if (folder.startsWith(u"~/"))
        folder.replace(0, 1, QDir::homePath());
    else if (folder.startsWith(u'~'))
        return chosen;
    return dialog.directory().filePath(ofFolder ? folder : folder + QFileInfo(chosen).fileName());
}

/// The chosen paths, each the file or folder that the system names by it; none when the dialog is cancelled.
QStringList ChosenPaths(QFileDialog& dialog)
{
    QStringList paths = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    if (paths.size() == 1)
        paths.front() = AsTyped(dialog, paths.front());
    for (QString& path : paths)
        path = FullPath(path);
    return paths;
}

QStringList ChooseFiles(QFileDialog& dialog, QString& lastDir, const FileRequest& request)
{
    QStringList filters;
    for (const QString& fileType : request.Filter)
        filters << NameFilter(fileType);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    dialog.setDirectory(QFileInfo(lastDir).isDir() ? lastDir : QDir::currentPath());
    dialog.selectFile(request.FileName);
    ShowWholeColumns(dialog);

    const QStringList paths = ChosenPaths(dialog);
    if (!paths.isEmpty())
        lastDir = QFileInfo(paths.first()).absolutePath();
    return paths;
}

int ChosenFilter(const QFileDialog& dialog, const QStringList& fileTypes)
{
    const QString chosen = dialog.selectedNameFilter();
    for (int index = 0; index < fileTypes.size(); ++index)
        if (chosen.startsWith(fileTypes[index]))
            return index;
    return 0;
}

} // namespace

std::optional<QString> clsCommonDialog::ShowOpen(QString& lastDir, const FileRequest& request) const
{
    QFileDialog dialog(parent_, "Open");
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList paths = ChooseFiles(dialog, lastDir, request);
    if (paths.isEmpty())
        return std::nullopt;
    return paths.first();
}

QStringList clsCommonDialog::ShowOpenMany(QString& lastDir, const FileRequest& request) const
{
    QFileDialog dialog(parent_, "Open");
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return ChooseFiles(dialog, lastDir, request);
}

std::optional<ChosenFile> clsCommonDialog::ShowSave(QString& lastDir, const FileRequest& request) const
{
    QFileDialog dialog(parent_, "Save As");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(request.DefaultExt);
    const QStringList paths = ChooseFiles(dialog, lastDir, request);
    if (paths.isEmpty())
        return std::nullopt;
    return ChosenFile{paths.first(), ChosenFilter(dialog, request.Filter)};
}

std::optional<QString> clsCommonDialog::BrowseForDir(const QString& title, const QString& start) const
{
    QFileDialog dialog(parent_, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    const QStringList paths = ChosenPaths(dialog);
    if (paths.isEmpty())
        return std::nullopt;
    const QString& folder = paths.first();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

std::optional<Colour> clsCommonDialog::ShowColor(Colour colour) const
{
    const QColor shown = ToQColor(colour);
    const QColor chosen = QColorDialog::getColor(shown, parent_, "Colour");
    if (!chosen.isValid())
        return std::nullopt;
    return chosen.rgb() == shown.rgb() ? colour : ToColour(chosen);
}

std::optional<DialogFont> clsCommonDialog::ShowFont(const DialogFont& font) const
{
    frmFont dialog(parent_, font);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenFont();
}
