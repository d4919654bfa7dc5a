#pragma once

#include "core/base/colour.h"
#include "ui/common/frmFont.h"

#include <QStringList>

#include <optional>

/// What a file dialog offers.
struct FileRequest {
    /// Each as it is shown, ending in its patterns: "Pictures (*.bmp;*.jpg)". "*.*" matches every file.
    QStringList Filter;
    QString FileName;   ///< Offered at first; the dialog starts in its folder when it names one.
    QString DefaultExt; ///< Such as "txt": added to a name that is to be saved and has none.
};

struct ChosenFile {
    QString FileName;    ///< The full path.
    int FilterIndex = 0; ///< Counts from 0.
};

/// The dialogs for choosing files, folders, colours and fonts. Each gives nothing when it is cancelled.
/// The file dialogs start in `lastDir` (Settings::LastDir) and leave the chosen file's folder there.
class clsCommonDialog {
public:
    explicit clsCommonDialog(QWidget* parent) : parent_(parent) {}

    [[nodiscard]] std::optional<QString> ShowOpen(QString& lastDir, const FileRequest& request) const;
    [[nodiscard]] QStringList ShowOpenMany(QString& lastDir, const FileRequest& request) const;

    /// Does not ask about a file that exists: ConfirmOverwrite does, once the name is final.
    [[nodiscard]] std::optional<ChosenFile> ShowSave(QString& lastDir, const FileRequest& request) const;

    /// The folder ends in "/".
    [[nodiscard]] std::optional<QString> BrowseForDir(const QString& title, const QString& start) const;

    /// A system colour that is left as it is stays a system colour.
    [[nodiscard]] std::optional<Colour> ShowColor(Colour colour) const;

    [[nodiscard]] std::optional<DialogFont> ShowFont(const DialogFont& font) const;

private:
    QWidget* parent_;
};
