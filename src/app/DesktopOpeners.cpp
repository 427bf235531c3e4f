/*
 * Fills the openers with the desktop's file opener, a detached starter and a PATH look-up.
 */
#include "DesktopOpeners.h"

#include "CompanionPrograms.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

DesktopOpeners DesktopOpeners::desktop()
{
    DesktopOpeners openers;
    openers.shellOpen = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    openers.startProgram = companions::detachedStarter();
    openers.findExecutable = [](const QString& name) { return QStandardPaths::findExecutable(name); };
    return openers;
}

bool DesktopOpeners::openExisting(const QString& path) const
{
    // Returns false without calling the opener when the file is missing or no opener is set.
    return QFileInfo::exists(path) && shellOpen && shellOpen(path);
}
