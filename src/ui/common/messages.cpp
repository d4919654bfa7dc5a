#include "ui/common/messages.h"

#include "platform/files.h"
#include "ui/common/widgets.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(Severity severity)
{
    switch (severity) {
    case Severity::Plain:
        return QMessageBox::NoIcon;
    case Severity::Information:
        return QMessageBox::Information;
    case Severity::Question:
        return QMessageBox::Question;
    case Severity::Exclamation:
        return QMessageBox::Warning;
    case Severity::Critical:
        return QMessageBox::Critical;
    }
    Q_UNREACHABLE();
}

/// A box sizes itself to its text, so a short one would cut its title off.
void MakeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    grid->addItem(new QSpacerItem(TitleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int ShowBox(QWidget* parent, QString text, const QString& title, Severity severity,
            QMessageBox::StandardButtons buttons)
{
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    QMessageBox box(IconOf(severity), title.isEmpty() ? ProgramTitle : title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    MakeRoomForTitle(box);

    // Lengthy work may be showing the hourglass.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int button = box.exec();
    QGuiApplication::restoreOverrideCursor();
    return button;
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& title, Severity severity)
{
    ShowBox(parent, text, title, severity, QMessageBox::Ok);
}

void ShowError(QWidget* parent, const Failure& failure)
{
    ShowMessage(parent, failure.text, failure.title, failure.severity);
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& title, Severity severity)
{
    return ShowBox(parent, text, title, severity, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Answer AskYesNoCancel(QWidget* parent, const QString& text, const QString& title, Severity severity)
{
    switch (
        ShowBox(parent, text, title, severity, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool ConfirmOverwrite(QWidget* parent, const QString& path)
{
    return !FindIgnoringCase(path) || AskYesNo(parent, "Overwrite existing file?", "Confirm");
}
