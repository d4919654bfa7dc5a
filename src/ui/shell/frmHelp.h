#pragma once

#include <QDialog>
#include <QDir>

class QTextBrowser;

/// Shows the pages of the help folder beside the editor.
class frmHelp : public QDialog {
public:
    static constexpr auto ContentsPage = "contents.html";

    frmHelp(QWidget* parent, const QString& folder);

    /// Brings the window to the front on this page; says so in it when the page is missing.
    void showPage(const QString& name);

private:
    QDir folder_;
    QTextBrowser* pages_;
};
