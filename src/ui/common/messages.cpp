#include "ui/common/messages.h"

#include "platform/file_lookup.h"
#include "platform/files.h"
#include "ui/common/questions.h"
#include "ui/common/widgets.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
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

/// What Esc and the close button give; without an escape button they do nothing, where Qt would take them for
/// No. The close button is then taken off too, where the window system allows it.
class Box final : public QMessageBox {
public:
    Box(QWidget* parent, const QString& text, const QString& title, Severity severity,
        StandardButtons buttons, std::optional<StandardButton> escape)
        : QMessageBox(IconOf(severity), title.isEmpty() ? ProgramTitle : title, text, buttons, parent),
          firm_(!escape)
    {
        setTextFormat(Qt::PlainText);
        setDefaultButton(buttons.testFlag(Yes) ? Yes : Ok);
        if (escape)
            setEscapeButton(*escape);
        else
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                           ~Qt::WindowCloseButtonHint);
        MakeRoomForTitle(*this);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (firm_ && event->matches(QKeySequence::Cancel))
            return event->accept();
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (firm_)
            return event->ignore();
        QMessageBox::closeEvent(event);
    }

private:
    bool firm_;
};

int ShowBox(QWidget* parent, QString text, const QString& title, Severity severity,
            QMessageBox::StandardButtons buttons, std::optional<QMessageBox::StandardButton> escape)
{
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    Box box(parent, text, title, severity, buttons, escape);

    // Lengthy work may be showing the hourglass.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int button = box.exec();
    QGuiApplication::restoreOverrideCursor();
    return button;
}

QMessageBox::StandardButton ButtonOf(Answer answer)
{
    switch (answer) {
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    }
    Q_UNREACHABLE();
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& title, Severity severity)
{
    ShowBox(parent, text, title, severity, QMessageBox::Ok, QMessageBox::Ok);
}

void ShowError(QWidget* parent, const Failure& failure)
{
    ShowMessage(parent, failure.text, failure.title, failure.severity);
}

Answer AskText(QWidget* parent, const Question& question, const QString& text)
{
    std::optional<QMessageBox::StandardButton> escape;
    if (question.onEscape)
        escape = ButtonOf(*question.onEscape);
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (question.onEscape == Answer::Cancel)
        buttons |= QMessageBox::Cancel;
    switch (ShowBox(parent, text, question.title, question.severity, buttons, escape)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString WithLinkTarget(const QString& path)
{
    const auto target = ResolvedPath(path);
    if (!target || *target == FullPath(path))
        return path;
    return path + " (a link to " + *target + ")";
}

bool ConfirmOverwrite(QWidget* parent, const QString& path, NamedBy namedBy)
{
    if (!FindIgnoringCase(path))
        return true;
    const Answer answer = namedBy == NamedBy::User
                              ? Ask(parent, Questions::OverwriteFile)
                              : Ask(parent, Questions::OverwriteFileNamedByProgram, WithLinkTarget(path));
    return answer == Answer::Yes;
}
