#include "ui/playback/start_prompt.h"

#include "core/playback/output.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace {

QString PromptText(Synch synch)
{
    const QString how = synch == Synch::Sound ? "Click on OK. Then playback will be triggered by audio input."
                                              : "Click on OK, then press a key to begin subtitling.";
    return how +
           "\n\nPress ESC to stop subtitling\n\nIMPORTANT: If there is currently any disk activity, wait\n"
           "until it stops before beginning playback";
}

} // namespace

StartPrompt::StartPrompt(const Settings& settings, QWidget* parent)
    : QMessageBox(NoIcon, "Begin playback", PromptText(settings.SynchMethod), Ok, parent),
      onStartScreen_(OutputOf(settings).hasStartScreen)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setDefaultButton(Ok);
    if (onStartScreen_)
        button(Ok)->installEventFilter(this);
}

bool StartPrompt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->isAutoRepeat())
        return QMessageBox::eventFilter(watched, event);
    button(Ok)->click();
    return true;
}

void StartPrompt::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (!onStartScreen_)
        return;
    const QRect whole = parentWidget()->screen()->geometry();
    move(whole.center().x() - width() / 2, whole.top() + whole.height() * 2 / 3);
}
