#pragma once

#include <QString>

class QFileDevice;

// Why a file operation failed, as a user can act on it: no space left, a
// read-only disk or folder, no permission. The words are the interface
// language's, set whenever the language's texts are built; until then, and for
// every other reason, the system's own words.
namespace systemreason {

enum class Kind { Other, NoSpace, ReadOnly, NoPermission };

Kind classify(int errorNumber);

// The error number of a failed open, write or commit of the file: Qt reports
// a full disk as a resource error; otherwise `errnoAfterFailure`, the errno the
// failed call left.
int errorNumberOf(const QFileDevice& file, int errnoAfterFailure);

// The reason in words (never empty for a non-zero number).
QString text(int errorNumber);

// The interface language's words for the three kinds above.
void setTexts(const QString& noSpace, const QString& readOnly, const QString& noPermission);

} // namespace systemreason
