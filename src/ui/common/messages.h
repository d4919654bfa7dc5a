#pragma once

#include "platform/result.h"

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

[[nodiscard]] bool AskYesNo(QWidget* parent, const QString& text, const QString& title = {},
                            Severity severity = Severity::Plain);
[[nodiscard]] Answer AskYesNoCancel(QWidget* parent, const QString& text, const QString& title = {},
                                    Severity severity = Severity::Plain);

/// Whether the file may be written: it is not there, or the user agrees to replace it. Deletes nothing.
[[nodiscard]] bool ConfirmOverwrite(QWidget* parent, const QString& path);
