#pragma once

#include <QString>

// A file the program cannot use (a pack that cannot be installed, a preferences
// file that does not parse) is kept, never deleted: it is renamed
// "<name>.bad" ("<name>.bad1", "<name>.bad2"… when that name is taken), so that
// it is no longer taken up and the user finds what it held. A link is renamed
// itself, never what it leads to.
//
// Returns the new path; empty, with the system's reason, when the file could
// not be renamed (it then stands as it was).
QString setFileAside(const QString& path, QString* error = nullptr);
