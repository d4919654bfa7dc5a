#pragma once

#include "platform/result.h"

#include <optional>

class QWidget;

/// What a message box without a title of its own is called.
inline constexpr QLatin1StringView ProgramTitle("Marquill v4.08");

// Texts are shown as they stand, never as markup; a carriage return breaks a line.

void ShowMessage(QWidget* parent, const QString& text, const QString& title = {},
                 Severity severity = Severity::Plain);
void ShowError(QWidget* parent, const Failure& failure);

/// Shows the failure, if it is one. Returns whether all went well.
template <typename T>
bool Report(QWidget* parent, const Result<T>& result)
{
    if (!result)
        ShowError(parent, result.error());
    return result.has_value();
}

enum class Answer { Yes, No, Cancel };

/// A question with Yes and No. Its Esc answer is what Esc and the box's close button give: Cancel adds a
/// Cancel button; without one they do nothing, for a question where either answer can throw work away.
class Question {
public:
    QLatin1StringView text; ///< "%1" and on are filled in by the caller.
    QLatin1StringView title;
    std::optional<Answer> onEscape;
    Severity severity;

private:
    friend struct Questions; // which holds them all
    constexpr Question(const char* text, const char* title, std::optional<Answer> onEscape,
                       Severity severity = Severity::Plain)
        : text(text),
          title(title),
          onEscape(onEscape),
          severity(severity)
    {
    }
};

[[nodiscard]] Answer AskText(QWidget* parent, const Question& question, const QString& text);

/// Asks one of the Questions, with `parts` in place of "%1" and on.
template <typename... Parts>
[[nodiscard]] Answer Ask(QWidget* parent, const Question& question, const Parts&... parts)
{
    if constexpr (sizeof...(Parts) == 0)
        return AskText(parent, question, question.text);
    else
        return AskText(parent, question, QString(question.text).arg(parts...));
}

/// The path, and the file that writing to it reaches when a link leads elsewhere: the one that a question's
/// Yes writes over.
[[nodiscard]] QString WithLinkTarget(const QString& path);

/// Who chose the name of a file that is to be written.
enum class NamedBy { User, Program };

/// Whether the file may be written: it is not there, or the user agrees to replace it. The question names a
/// file that the program named, and what a link there leads to. Deletes nothing.
[[nodiscard]] bool ConfirmOverwrite(QWidget* parent, const QString& path, NamedBy namedBy = NamedBy::User);
