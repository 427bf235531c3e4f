#pragma once

#include <QString>

// Document archives copied or moved under another name: every member of a
// document is named after it (PtgMembers.h), so the members follow the new
// name. No widget here.
namespace archivecopy {

// Why a copy failed, and at which step.
struct Failure {
    bool copying = false; // the bytes could not be copied (else the members could not be renamed, or the copy
                          // could not take the target's place)
    QString reason;
};

// Copies the archive `source` to `target`, the first `oldLength` characters of
// each member's name becoming the target's name: the copy is made beside the
// target and takes its place only once complete, so that a failure leaves the
// target as it was.
bool copyRenamed(const QString& source, const QString& target, qsizetype oldLength, Failure* failure = nullptr);

// Moves the document archive `source` to `target` (a file there is replaced),
// its members renamed after its new name: the name its descriptor bears (its
// former one when it was renamed outside the program) becomes the target's.
// The source goes once the copy stands in its place; false with the reason,
// the source and the target as they were.
bool moveDocument(const QString& source, const QString& target, QString* error = nullptr);

} // namespace archivecopy
