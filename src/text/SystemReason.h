#pragma once

#include <QString>
#include <QStringList>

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

// What could not be done to a file or folder, which a message may show before
// the reason: "cannot create <path>". In the interface language's words, set
// with the texts above; until then, and where that language has none, English.
enum class Failed { Create, Add, Replace, Read, PutInPlace };
QString couldNot(Failed what, const QString& path);
// The interface language's words, in the order of Failed, each with "%1" where
// the path goes.
void setFailureTexts(const QStringList& texts);

} // namespace systemreason
