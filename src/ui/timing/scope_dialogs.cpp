#include "ui/timing/scope_dialogs.h"

#include "ui/common/option_group.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>

namespace {

std::optional<Scope> AskScope(QWidget* parent, const char* name, const QString& title,
                              const QString& explanation, Scope offered)
{
    QDialog dialog(parent);
    dialog.setObjectName(name);
    dialog.setWindowTitle(title);

    auto* column = new QVBoxLayout(&dialog);
    auto* scope = new OptionGroup<Scope>({},
                                         {{"optEntire", "Apply to &entire script", Scope::AllRows},
                                          {"optSelected", "Apply to &selected rows", Scope::SelectedRows}},
                                         offered);
    column->addWidget(Named<QLabel>("Label1", explanation));
    column->addWidget(scope);
    auto* buttons = OkCancelButtons(&dialog);
    column->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    return dialog.exec() == QDialog::Accepted ? std::optional(scope->value()) : std::nullopt;
}

} // namespace

std::optional<Scope> AskMakeContinuous(QWidget* parent, const Settings& settings, Scope offered)
{
    const QString explanation = "This will change all End Times so that each\n"
                                "event ends just as the next one starts.\n\n"
                                "No events will overlap, except to prevent\n"
                                "an event having a duration less than\n"
                                "the minimum, (%1 seconds)\n\n"
                                "All events must be in chronological order.";
    return AskScope(parent, "frmMakeContinuous", "Make Continuous",
                    explanation.arg(FormatSeconds(settings.MinDuration)), offered);
}

std::optional<Scope> AskRemoveOverlaps(QWidget* parent, const Settings& settings, Scope offered)
{
    const QString explanation = "This will change any End Times that overlap a\n"
                                " following Start Time to prevent a 'collision'.\n\n"
                                "The events to be changed must be in chronological\n"
                                "order. Events will be ignored if they have identical\n"
                                "times to the following event, or if removing an\n"
                                "overlap would make the event shorter than your\n"
                                "minimum, %1 seconds.";
    return AskScope(parent, "frmRemoveOverlaps", "Remove Overlaps",
                    explanation.arg(FormatSeconds(settings.MinDuration)), offered);
}

QString FormatSeconds(Hundredths time)
{
    const QString text =
        QString::number(static_cast<double>(time) / OneSecond, 'f', QLocale::FloatingPointShortest);
    return text.startsWith(u"0.") ? text.sliced(1) : text;
}
