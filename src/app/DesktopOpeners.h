#pragma once

#include <QString>

#include <functional>

// How the main window hands files and programs to the desktop: the desktop's
// opener, the start of a program, the look-up of an installed program. Tests
// put recorders here.
struct DesktopOpeners {
    std::function<bool(const QString& path)> shellOpen;
    std::function<bool(const QString& program, const QString& workingFolder)> startProgram;
    std::function<QString(const QString& name)> findExecutable;

    // Hands an existing file to shellOpen; nothing when it does not exist.
    // True when the opener took it.
    bool openExisting(const QString& path) const;

    // The desktop's own: QDesktopServices, a detached process, the PATH.
    static DesktopOpeners desktop();
};
