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
/// link: a folder that was typed with ".." is kept as it was typed, with the name that the dialog chose.
/// Anything else the dialog names as the system does, also a home folder typed as "~name".
QString AsTyped(const QFileDialog& dialog, const QString& chosen)
{
    const auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    const QString typed = field ? field->text() : QString();
    const qsizetype slash = typed.lastIndexOf(u'/');
    // Several names are typed within quotes.
    if (slash < 0 || typed.contains(u'"') || !typed.first(slash).split(u'/').contains(u".."))
        return chosen;
    QString folder = typed.first(slash + 1);
    if (folder.startsWith(u"~/"))
        folder.replace(0, 1, QDir::homePath());
    else if (folder.startsWith(u'~'))
        return chosen;
    return dialog.directory().filePath(folder + QFileInfo(chosen).fileName());
}

/// The chosen paths, each the file that the system names by it; none when the dialog is cancelled.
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

    QStringList paths = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    if (paths.size() == 1)
        paths.front() = AsTyped(dialog, paths.front());
    for (QString& path : paths)
        path = FullPath(path);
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
    const QString chosen = QFileDialog::getExistingDirectory(parent_, title, start);
    const QString folder = chosen.isEmpty() ? chosen : FullPath(chosen);
    if (folder.isEmpty())
        return std::nullopt;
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
