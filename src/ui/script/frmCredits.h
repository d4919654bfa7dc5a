#pragma once

#include "core/document/script_contents.h"

#include <QDialog>

#include <functional>

class QFormLayout;

/// Shows the nine credits of a header for editing.
class frmCredits : public QDialog {
public:
    enum class Editable { Everything, SynchAndUpdates, OriginalDetails };

    frmCredits(QWidget* parent, ScriptHeader header, Editable editable);

    /// The header with the credits as they now stand in the boxes, without blanks around them.
    [[nodiscard]] ScriptHeader credits() const;

private:
    struct Box;
    void addBox(QFormLayout& form, const Box& box, bool enabled);

    ScriptHeader header_;
    std::vector<std::pair<QString ScriptHeader::*, std::function<QString()>>> typed_;
};
