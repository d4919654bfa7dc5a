#pragma once

#include "platform/result.h"

#include <QByteArray>

/// Each tab as a blank, and each lone CR or LF as CR LF, in the encoding that the text is read in.
[[nodiscard]] QByteArray ToPcFormat(QByteArrayView bytes);

/// Writes the file in that format beside itself, as "convrted." and what follows the first "." of its name.
/// Gives the path of that copy, which may be the source's own.
[[nodiscard]] Result<QString> ConvertToPcFormat(const QString& source);
