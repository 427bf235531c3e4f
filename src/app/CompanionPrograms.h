#pragma once

#include <QString>

#include <functional>

// The companion programs the help menu starts: the glossary viewer beside the
// program, the help and database programs when they are installed.
namespace companions {

// Starts a program detached with that working folder; true when it started.
using Starter = std::function<bool(const QString& program, const QString& workingFolder)>;
Starter detachedStarter();

// The companion's executable: in the program folder, else beside this
// executable; empty when neither holds it.
QString companionPath(const QString& programFolder, const QString& name, const QString& executableFolder);

// Starts the companion with the program folder as working folder; on failure
// returns the message naming the path tried ("" when it started).
QString startCompanion(const QString& programFolder, const QString& name, const QString& executableFolder,
                       const Starter& start);

} // namespace companions
