#pragma once

#include "core/script/writer.h"
#include "platform/result.h"

#include <QByteArray>

/// Each tab as a blank, and each lone CR or LF as CR LF, in the encoding that the text is read in.
[[nodiscard]] QByteArray ToPcFormat(QByteArrayView bytes);

/// Where the source's copy in that format goes: beside it, as "convrted." and what follows the first "." of
/// its name. It may be the source's own path.
[[nodiscard]] QString PcFormatCopyOf(const QString& source);

/// Writes the source in that format into the copy.
[[nodiscard]] Result<WrittenFile> ConvertToPcFormat(const QString& source, const QString& copy);
