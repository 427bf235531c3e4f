#include "FileManagementJob.h"

#include "archive/SafeZip.h"
#include "text/FileCopy.h"
#include "text/Names.h"
#include "text/SaveFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

using namespace filemanagement;

namespace {

// The most a preview member may unpack to.
constexpr qint64 kMaxPreviewBytes = qint64(64) * 1024 * 1024;

QString textOf(const FileManagementDialogs& dialogs, int entry)
{
    return dialogs.text ? dialogs.text(entry) : QString();
}

bool ask(const FileManagementDialogs& dialogs, const QString& question)
{
    return dialogs.confirm && dialogs.confirm(question);
}

void tell(const FileManagementDialogs& dialogs, const QString& message)
{
    if (dialogs.inform)
        dialogs.inform(message);
}

QString inFolder(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

// 431 alone when everything went through; otherwise the files that failed or were
// left alone, one a line.
QString closingMessage(const FileManagementDialogs& dialogs, const FileManagementOutcome& outcome)
{
    if (outcome.failed.isEmpty() && outcome.skipped.isEmpty())
        return textOf(dialogs, kDoneText);
    QStringList lines{textOf(dialogs, kNotDoneText)};
    lines += outcome.failed;
    lines += outcome.skipped;
    return lines.join(QStringLiteral("\r\n"));
}

// A copy complete and of the source's size.
bool copyComplete(const QString& source, const QString& target)
{
    const QFileInfo s(source);
    const QFileInfo t(target);
    return t.exists() && t.isFile() && t.size() == s.size();
}

bool deleteSelection(const FileManagementRequest& request, const FileManagementDialogs& dialogs,
                     FileManagementOutcome& outcome)
{
    if (!ask(dialogs, textOf(dialogs, kConfirmText)))
        return false;
    for (const QString& name : request.selected)
        if (!QFile::remove(inFolder(request.sourceFolder, name)))
            outcome.failed.append(name);
    return true;
}

// Mode 1: copies, or moves when `second` is 1. A source is deleted only after its
// copy is complete; a target that is its own source is left alone.
void copySelection(const FileManagementRequest& request, const QString& destination, FileManagementOutcome& outcome)
{
    const bool move = request.second == 1;
    for (const QString& name : request.selected) {
        const QString source = inFolder(request.sourceFolder, name);
        const QString target = inFolder(destination, name);
        if (isSameFile(source, target)) {
            outcome.skipped.append(name);
            continue;
        }
        // A target its owner made read-only is never replaced.
        if (isReadOnlyFile(target) || !CopierFichier(source, target) || !copyComplete(source, target)) {
            outcome.failed.append(name);
            continue;
        }
        if (move && !QFile::remove(source))
            outcome.failed.append(name);
    }
}

// Mode 2: the preview member of each document, read into memory and written as
// destination/<name less extension><extension>.
void extractPreviews(const FileManagementRequest& request, const QString& destination,
                     FileManagementOutcome& outcome)
{
    const QString member = request.bmpPreviews ? QStringLiteral("ap.bmp") : QStringLiteral("ap.jpg");
    const QString extension = request.bmpPreviews ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
    for (const QString& name : request.selected) {
        const QString stem = NomSansExtension(name);
        const QString target = inFolder(destination, stem + extension);
        SafeZip zip;
        QByteArray bytes;
        if (!zip.open(inFolder(request.sourceFolder, name), SafeZip::OpenMode::ReadOnly) ||
            !zip.contains(stem + member)) {
            outcome.skipped.append(name);
            continue;
        }
        if (!zip.read(stem + member, bytes, kMaxPreviewBytes)) {
            outcome.failed.append(name);
            continue;
        }
        QSaveFile out(target);
        if (!savefile::open(out, nullptr) || !savefile::write(out, bytes, nullptr) || !savefile::commit(out, nullptr))
            outcome.failed.append(name);
    }
}

} // namespace

bool isSameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (!fa.exists() || !fb.exists())
        return false;
    if (fa.canonicalFilePath() == fb.canonicalFilePath())
        return true;
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

FileManagementOutcome TraiterFichiersGestion(const FileManagementRequest& request,
                                             const FileManagementDialogs& dialogs)
{
    FileManagementOutcome outcome;
    const bool refreshable = request.operation == 204;

    if (request.selected.isEmpty()) {
        tell(dialogs, textOf(dialogs, kSelectFirstText));
        outcome.refreshLibrary = refreshable;
        return outcome;
    }

    if (request.mode == 3) {
        if (!deleteSelection(request, dialogs, outcome))
            return outcome;
    } else {
        const QString destination = request.destination;
        const QString badName = textOf(dialogs, kBadFolderText);
        // A relative name would land in the process's current folder.
        if (destination.isEmpty() || QDir::isRelativePath(destination)) {
            tell(dialogs, badName);
            return outcome;
        }
        if (!QFileInfo(destination).isDir()) {
            const QString question = textOf(dialogs, kMissingFolderText).replace(QStringLiteral("%s"), destination) +
                                     QStringLiteral("\r\n\r\n") + textOf(dialogs, kCreateFolderText);
            if (!ask(dialogs, question))
                return outcome;
            if (!QDir().mkpath(destination) || !QFileInfo(destination).isDir()) {
                tell(dialogs, badName);
                return outcome;
            }
        }
        if (!ask(dialogs, textOf(dialogs, kConfirmText)))
            return outcome;

        bool anyExists = false;
        for (const QString& name : request.selected) {
            const QString target = request.mode == 2
                ? inFolder(destination, NomSansExtension(name) + (request.bmpPreviews ? ".bmp" : ".jpg"))
                : inFolder(destination, name);
            anyExists = anyExists ||
                        (QFileInfo::exists(target) && !isSameFile(inFolder(request.sourceFolder, name), target));
        }
        if (anyExists && !ask(dialogs, textOf(dialogs, kReplaceText)))
            return outcome;

        if (request.mode == 2)
            extractPreviews(request, destination, outcome);
        else
            copySelection(request, destination, outcome);
    }

    outcome.processed = true;
    outcome.refreshLibrary = refreshable;
    outcome.closingMessage = closingMessage(dialogs, outcome);
    if (dialogs.processed)
        dialogs.processed();
    tell(dialogs, outcome.closingMessage);
    return outcome;
}
