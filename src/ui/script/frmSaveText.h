#pragma once

#include "core/script/listing.h"

#include <QDialog>

class QLineEdit;
struct Workspace;

/// Exports the events as a listing or as comma-separated values. It is modeless, and keeps its options
/// while it is hidden.
class frmSaveText : public QDialog {
public:
    explicit frmSaveText(Workspace& workspace);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnOK_Click();

    Workspace& workspace_;
    ListingOptions options_;
    QLineEdit* txtNrChars;
};
