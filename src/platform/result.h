#pragma once

#include <QString>
#include <tl/expected.hpp>

/// The icon that a message is shown with.
enum class Severity { Plain, Information, Question, Exclamation, Critical };

/// Why something was refused or went wrong, in words for the user.
struct Failure {
    QString text;
    QString title; ///< Empty for the program's own title.
    Severity severity = Severity::Exclamation;
};

template <typename T>
using Result = tl::expected<T, Failure>;

[[nodiscard]] inline tl::unexpected<Failure> Fail(Failure failure)
{
    return tl::unexpected(std::move(failure));
}

[[nodiscard]] inline tl::unexpected<Failure> Fail(QString text, QString title = {},
                                                  Severity severity = Severity::Exclamation)
{
    return Fail(Failure{std::move(text), std::move(title), severity});
}
