#include "ui/script/frmCredits.h"

#include "core/base/text.h"
#include "core/script/script_format.h"
#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

struct frmCredits::Box {
    QString ScriptHeader::*field;
    const char* name;
    const char* labelName;
    const char* caption;
    int lines = 1;
};

frmCredits::frmCredits(QWidget* parent, ScriptHeader header, Editable editable)
    : QDialog(parent),
      header_(std::move(header))
{
    using H = ScriptHeader;
    constexpr Box makers[] = {
        {&H::OriginalScript, "txtGroup", "lblGroup", "Subtitling &Group:"},
        {&H::Title, "txtTitle", "lblTitle", "&Title:"},
        {&H::OriginalTranslation, "txtXlation", "lblXlators", "Tra&nslated by:"},
        {&H::OriginalEditing, "txtEditors", "lblEditors", "&Edited by:"},
        {&H::OriginalTiming, "txtTimers", "lblTimers", "Ti&med by:"},
        {&H::OriginalScriptChecking, "txtCheckers", "lblCheckers", "&Checked by:"},
    };
    constexpr Box synch = {&H::SynchPoint, "txtSynch", "lblSynch", "&Synch point:", 2};
    constexpr Box updates[] = {
        {&H::ScriptUpdatedBy, "txtUpdGroup", "lblUpdGroup", "Subtitling Grou&p:"},
        {&H::UpdateDetails, "txtUpdates", "lblUpdates", "&Update details:", 3},
    };

    setObjectName("frmCredits");
    setWindowTitle("Script credits");
    auto* layout = new QVBoxLayout(this);
    const auto addFrame = [layout](const char* name, const QString& caption) {
        auto* frame = Named<QGroupBox>(name, caption);
        layout->addWidget(frame);
        return new QFormLayout(frame);
    };

    QFormLayout* original = addFrame("frmeOriginal", "Original script details");
    for (const Box& box : makers)
        addBox(*original, box, editable != Editable::SynchAndUpdates);
    addBox(*original, synch, true);
    QFormLayout* updated = addFrame("frmeUpdates", "Updates by other groups");
    for (const Box& box : updates)
        addBox(*updated, box, editable != Editable::OriginalDetails);

    QDialogButtonBox* buttons = OkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    setMinimumWidth(440);
}

void frmCredits::addBox(QFormLayout& form, const Box& box, bool enabled)
{
    const QString& value = header_.*box.field;
    QWidget* editor = nullptr;
    if (box.lines == 1) {
        auto* line = Named<QLineEdit>(box.name, value);
        typed_.emplace_back(box.field, [line] { return line->text(); });
        editor = line;
    } else {
        auto* lines = Named<QPlainTextEdit>(box.name, UnescapeLineBreaks(value));
        lines->setTabChangesFocus(true);
        lines->setFixedHeight(lines->fontMetrics().lineSpacing() * (box.lines + 1));
        typed_.emplace_back(box.field, [lines] { return lines->toPlainText(); });
        editor = lines;
    }
    QLabel* label = LabelFor(editor, box.caption);
    label->setObjectName(box.labelName);
    label->setEnabled(enabled);
    editor->setEnabled(enabled);
    form.addRow(label, editor);
}

ScriptHeader frmCredits::credits() const
{
    ScriptHeader header = header_;
    for (const auto& [field, text] : typed_)
        header.*field = EscapeLineBreaks(Trimmed(text()));
    return header;
}
