#include "ui/grid/text_box.h"

#include "core/editing/text_gestures.h"
#include "core/settings/settings.h"
#include "ui/grid/single_line.h"

#include <QKeyEvent>
#include <QMouseEvent>

TextBox::TextBox(const Settings& settings) : settings_(settings)
{
    HoldOneLine(*this, Tabs::AsBlanks);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    constexpr Hundredths karaokeStep = 5;
    const Hundredths step = event->text() == "+" ? karaokeStep : event->text() == "-" ? -karaokeStep : 0;
    const auto code = step != 0 ? KaraokeCodeAt(text(), caret()) : std::nullopt;
    if (!code)
        return QLineEdit::keyPressEvent(event);
    if (const auto changed = ChangeKaraokeTime(text(), step, *code))
        showEdited(*changed);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (event->modifiers() == Qt::ControlModifier) {
        showEdited(ToggleLineBreak(text(), caret(), settings_.SmartWrap));
    } else if ((event->modifiers() & ~Qt::ControlModifier) == Qt::AltModifier) {
        if (const auto changed = MergeOrSplitSyllable(text(), caret()))
            showEdited({*changed});
    }
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    // The override button works on the selection, which a box keeps only for this reason.
    QFocusEvent keepingSelection(event->type(), Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&keepingSelection);
}

void TextBox::showEdited(const TextAndCaret& edited)
{
    setText(edited.text);
    setCursorPosition(static_cast<int>(edited.caret));
}
