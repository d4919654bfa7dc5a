#pragma once

#include <QDialog>

#include <vector>

class OptionPage;
class QTabWidget;
struct Workspace;

/// The preferences. OK stores the pages into the settings; Cancel takes back nothing that a page has done
/// at once.
class frmOptions : public QDialog {
public:
    frmOptions(Workspace& workspace, int page);

    [[nodiscard]] int shownPage() const;

private:
    void showNextPage();
    void cmdOK_Click();

    QTabWidget* tbsOptions;
    std::vector<OptionPage*> picOptions;
};
