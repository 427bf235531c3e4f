/*
 * Looks up a companion program by bare file name, in the program folder and then beside the
 * executable, and starts it through a replaceable starter.
 */
#include "CompanionPrograms.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace companions {

Starter detachedStarter()
{
    return [](const QString& program, const QString& workingFolder) {
        return QProcess::startDetached(program, {}, workingFolder);
    };
}

QString companionPath(const QString& programFolder, const QString& name, const QString& executableFolder)
{
    // A bare file name only: the name never leads out of the folders.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QLatin1String("..") ||
        name == QLatin1String("."))
        return {};
    // The program folder wins when both folders hold an executable of that name; an empty folder
    // is skipped.
    for (const QString& folder : {programFolder, executableFolder}) {
        if (folder.isEmpty())
            continue;
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return {};
}

QString startCompanion(const QString& programFolder, const QString& name, const QString& executableFolder,
                       const Starter& start)
{
    const QString path = companionPath(programFolder, name, executableFolder);
    // When nothing was found, the message names the path in the program folder.
    const QString tried = path.isEmpty() ? QDir(programFolder).filePath(name) : path;
    // A missing starter counts as a failure, like a start that returned false.
    if (path.isEmpty() || !start || !start(path, programFolder))
        return tried;
    return {};
}

} // namespace companions
