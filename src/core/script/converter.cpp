#include "core/script/converter.h"

#include "core/script/loading.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>

namespace {

QString ProgramOf(const AppFolders& folders)
{
    return folders.shipped("xlatr.exe");
}

/// So that a relative path cannot be taken for an option.
QString AsArgument(const QString& path)
{
    return path.startsWith(u'-') ? "./" + path : path;
}

} // namespace

Result<void> Converter::checkInstalled(const QString& title) const
{
    if (!QFile::exists(ProgramOf(folders_)))
        return Fail("xlatr.exe does not exist in the MQL program directory\r" + folders_.AppDir(), title);
    return {};
}

ProgramCall Converter::call(const Conversion& conversion) const
{
    const QStringList job = {conversion.format, AsArgument(conversion.source), "-",
                             AsArgument(conversion.output)};
    return {ProgramOf(folders_), conversion.options + job, folders_.writable({})};
}

QString Converter::writtenFile(const Conversion& conversion) const
{
    return QDir(folders_.writable({})).filePath(conversion.output + u'.' + conversion.format);
}

QString Converter::errorLog() const
{
    return folders_.writable("xlatrerr.log");
}

void Converter::deleteErrorLog() const
{
    QFile::remove(errorLog());
}

Conversion ConversionToOpen(const QString& source)
{
    const QString base = WithoutExtension(source);
    QString output = base;
    for (int number = 1; FindIgnoringCase(output + ".mql"); ++number)
        output = base + u'_' + QString::number(number);
    return {"mql", source, output};
}

Failure FailedConversion()
{
    return {"xlatr.exe failed to convert script. Try using Batch Convert: the 'view last error log' and "
            "'edit script' buttons will help to identify and fix the problem",
            "Could not load script"};
}
