#include "ui/common/fixed_field.h"

#include "core/document/script_time.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr QChar DigitPlace = u'#';

QStringList NumbersIn(const QString& text)
{
    return text.split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts);
}

QString Zeros(QString pattern)
{
    return pattern.replace(DigitPlace, u'0');
}

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// Whether each "#" of the pattern is a digit of the text, and its other characters are the text's own.
bool Fits(QStringView text, QStringView pattern)
{
    return std::ranges::equal(text, pattern, [](QChar character, QChar place) {
        return place == DigitPlace ? IsDigit(character) : character == place;
    });
}

/// The form that the text keeps: the pattern, grown by what the text shows before it, a sign or more digits
/// of its first number, such as the tens of hours of a time.
QString FormOf(const QString& text, const QString& pattern)
{
    const qsizetype grown = text.size() - pattern.size();
    if (grown <= 0 || !pattern.startsWith(DigitPlace) || !Fits(QStringView(text).sliced(grown), pattern))
        return pattern;
    QString lead = text.first(grown);
    const qsizetype sign = lead.startsWith(u'-') ? 1 : 0;
    if (!std::ranges::all_of(QStringView(lead).sliced(sign), IsDigit))
        return pattern;
    lead.replace(sign, grown - sign, QString(grown - sign, DigitPlace));
    return lead + pattern;
}

/// What leads a form: a sign, and the digits of its first number.
struct Lead {
    bool sign = false;
    qsizetype digits = 0;
};

Lead LeadOf(QStringView form)
{
    const bool sign = form.startsWith(u'-');
    const QStringView rest = form.sliced(sign ? 1 : 0);
    return {sign, std::ranges::find_if(rest, [](QChar place) { return place != DigitPlace; }) - rest.begin()};
}

/// Without its leading zeros, but for the last.
qsizetype SignificantDigits(QStringView number)
{
    const auto zeros =
        std::ranges::find_if(number, [](QChar digit) { return digit != u'0'; }) - number.begin();
    return std::max<qsizetype>(number.size() - zeros, 1);
}

/// The pattern grown to lead with these.
QString Grown(const QString& pattern, Lead lead)
{
    const qsizetype more = std::max<qsizetype>(lead.digits - LeadOf(pattern).digits, 0);
    return (lead.sign ? QStringLiteral("-") : QString()) + QString(more, DigitPlace) + pattern;
}

/// The text's numbers in the pattern's places: whole numbers from the right, a fraction from the left.
QString Conformed(const QString& text, const QString& pattern)
{
    QString result = pattern;
    const QStringList numbers = NumbersIn(text);
    qsizetype next = 0;
    for (const QRegularExpressionMatch& places : QRegularExpression("#+").globalMatch(pattern)) {
        const qsizetype at = places.capturedStart();
        const qsizetype width = places.capturedLength();
        const QString number = numbers.value(next++);
        const bool fraction = pattern.first(at).endsWith(u'.');
        result.replace(at, width,
                       fraction ? number.leftJustified(width, u'0', true)
                                : number.right(width).rightJustified(width, u'0'));
    }
    return result;
}

int StepOf(const QKeyEvent& key)
{
    const int size = (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier ? 10 : 1;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return size;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return -size;
    default:
        return 0;
    }
}

bool LeavesTextAlone(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll);
    }
}

} // namespace

FixedField::FixedField(const QString& pattern, QWidget* parent)
    : QLineEdit(Zeros(pattern), parent),
      pattern_(pattern)
{
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setInputMethodHints(Qt::ImhDigitsOnly);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursorPosition(0);
}

void FixedField::allowWidest(const QString& widest)
{
    widest_ = widest;
    updateGeometry();
}

void FixedField::allowScriptTimes()
{
    allowWidest(FormatScriptTime(LatestScriptTime));
}

QSize FixedField::sizeHint() const
{
    constexpr int frameAndCaret = 12;
    const int text =
        std::max(fontMetrics().horizontalAdvance(Zeros(pattern_)), fontMetrics().horizontalAdvance(widest_));
    return {text + frameAndCaret, QLineEdit::sizeHint().height()};
}

bool FixedField::event(QEvent* event)
{
    // The box claims no key for itself that is also a menu's shortcut.
    return event->type() != QEvent::ShortcutOverride && QLineEdit::event(event);
}

void FixedField::keyPressEvent(QKeyEvent* event)
{
    if (LeavesTextAlone(*event))
        QLineEdit::keyPressEvent(event);
    else if (const int step = StepOf(*event))
        emit stepRequested(step);
    else if (event->key() == Qt::Key_Backspace)
        zeroPrevious();
    else if (event->matches(QKeySequence::Paste))
        pasteWhole();
    else if (!event->text().isEmpty() && event->text().front().isPrint())
        type(event->text());
    else
        event->ignore();
}

void FixedField::inputMethodEvent(QInputMethodEvent* event)
{
    type(event->commitString());
}

void FixedField::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button would paste.
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
}

int FixedField::caret() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

QString FixedField::form() const
{
    return FormOf(text(), pattern_);
}

void FixedField::type(QStringView characters)
{
    for (const QChar character : characters) {
        const QString form = this->form();
        const auto place = static_cast<int>(form.indexOf(DigitPlace, caret()));
        if (place < 0 || !IsDigit(character))
            continue;
        const auto following = static_cast<int>(form.indexOf(DigitPlace, place + 1));
        overwrite(place, character, following < 0 ? place + 1 : following);
    }
}

void FixedField::zeroPrevious()
{
    const auto place = static_cast<int>(form().left(caret()).lastIndexOf(DigitPlace));
    if (place >= 0)
        overwrite(place, u'0', place);
}

void FixedField::pasteWhole()
{
    const QString pasted = QGuiApplication::clipboard()->text();
    const QStringList numbers = NumbersIn(pasted);
    if (numbers.size() != NumbersIn(Zeros(pattern_)).size())
        return;
    // A text that leads with more than the box may show is not cut to fit, but refused.
    const Lead lead{pasted.trimmed().startsWith(u'-'), SignificantDigits(numbers.front())};
    const QString form = pattern_.startsWith(DigitPlace) ? Grown(pattern_, lead) : pattern_;
    const Lead widest = LeadOf(FormOf(widest_, pattern_));
    if (form == pattern_ || ((!lead.sign || widest.sign) && lead.digits <= widest.digits))
        edit(Conformed(pasted, form), caret());
}

void FixedField::overwrite(int place, QChar digit, int newCaret)
{
    edit(Conformed(text(), form()).replace(place, 1, digit), newCaret);
}

void FixedField::edit(const QString& newText, int newCaret)
{
    setText(newText);
    setCursorPosition(newCaret);
    emit textEdited(newText);
}
