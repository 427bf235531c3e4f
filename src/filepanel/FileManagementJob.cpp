#include "FileManagementJob.h"

#include "archive/SafeZip.h"
#include "common/BackgroundWork.h"
#include "language/ShortList.h"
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

// Where a file of the selection goes: mode 1 under its own name, mode 2 its
// preview under the document's name.
QString targetOf(const FileManagementRequest& request, const QString& destination, const QString& name)
{
    if (request.mode == 2)
        return inFolder(destination, NomSansExtension(name) + (request.bmpPreviews ? ".bmp" : ".jpg"));
    return inFolder(destination, name);
}

// The open file the processing of `name` would delete or replace; null when none.
// A file that is its own target stays as it is.
const OpenFile* openFileTouched(const FileManagementRequest& request, const QString& destination,
                                const QString& name)
{
    const QString source = inFolder(request.sourceFolder, name);
    if (request.mode == 3)
        return openFileAt(request.openFiles, source);
    const QString target = targetOf(request, destination, name);
    if (request.mode == 1 && isSameFile(source, target))
        return nullptr;
    if (const OpenFile* open = openFileAt(request.openFiles, target))
        return open;
    const bool moved = request.mode == 1 && request.second == 1;
    return moved ? openFileAt(request.openFiles, source) : nullptr;
}

int holderText(OpenFile::Holder holder)
{
    switch (holder) {
    case OpenFile::Holder::DrawingEditor:
        return kDrawingEditorText;
    case OpenFile::Holder::Armorial:
        return kArmorialText;
    case OpenFile::Holder::DocumentWindow:
        break;
    }
    return kDocumentWindowText;
}

// The selection less the files open in the program; those are told in one
// message (each file's path and what holds it) and named as refused.
QStringList withoutOpenFiles(const FileManagementRequest& request, const QString& destination,
                             const FileManagementDialogs& dialogs, FileManagementOutcome& outcome)
{
    QStringList kept;
    QStringList lines{textOf(dialogs, kOpenFilesText), QString()};
    for (const QString& name : request.selected) {
        const OpenFile* open = openFileTouched(request, destination, name);
        if (!open) {
            kept.append(name);
            continue;
        }
        outcome.refused.append(name);
        lines.append(QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(open->path),
                                                    textOf(dialogs, holderText(open->holder))));
    }
    if (!outcome.refused.isEmpty())
        tell(dialogs, lines.join(QStringLiteral("\r\n")));
    return kept;
}

// The question naming the operation, its files and where they go.
QString questionFor(const FileManagementRequest& request, const QStringList& files, const QString& destination,
                    const FileManagementDialogs& dialogs)
{
    const QString named = namedFiles(files, dialogs.text);
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(destination));
    if (request.mode == 3)
        return textOf(dialogs, kDeleteQuestionText).arg(named);
    if (request.mode == 1)
        return textOf(dialogs, request.second == 1 ? kMoveQuestionText : kCopyQuestionText).arg(named, folder);
    return textOf(dialogs, kConfirmText);
}

int captionText(const FileManagementRequest& request)
{
    if (request.mode == 3)
        return kDelete;
    if (request.mode == 2)
        return kCopyPreviewsText;
    return request.second == 1 ? kMoveText : kCopy;
}

// 431 alone when everything went through; otherwise what was done (how far a
// stopped processing came) and the files that failed or were left alone, one
// a line.
QString closingMessage(const FileManagementDialogs& dialogs, const FileManagementOutcome& outcome, int total)
{
    if (outcome.failed.isEmpty() && outcome.skipped.isEmpty() && !outcome.stopped)
        return textOf(dialogs, kDoneText);
    QStringList lines;
    if (outcome.stopped)
        lines.append(textOf(dialogs, kStoppedText).arg(QString::number(outcome.handled), QString::number(total)));
    if (!outcome.failed.isEmpty() || !outcome.skipped.isEmpty()) {
        lines.append(textOf(dialogs, kNotDoneText));
        lines += outcome.failed;
        lines += outcome.skipped;
    }
    return lines.join(QStringLiteral("\r\n"));
}

// A copy complete and of the source's size.
bool copyComplete(const QString& source, const QString& target)
{
    const QFileInfo s(source);
    const QFileInfo t(target);
    return t.exists() && t.isFile() && t.size() == s.size();
}

// What became of one file.
enum class Result { Done, Failed, Skipped };

Result deleteFile(const FileManagementRequest& request, const QString& name)
{
    return QFile::remove(inFolder(request.sourceFolder, name)) ? Result::Done : Result::Failed;
}

// Mode 1: a copy, or a move when `second` is 1. A source is deleted only after
// its copy is complete; a target that is its own source is left alone.
Result copyFile(const FileManagementRequest& request, const QString& destination, const QString& name)
{
    const QString source = inFolder(request.sourceFolder, name);
    const QString target = inFolder(destination, name);
    if (isSameFile(source, target))
        return Result::Skipped;
    // A target its owner made read-only is never replaced.
    if (isReadOnlyFile(target) || !CopierFichier(source, target) || !copyComplete(source, target))
        return Result::Failed;
    if (request.second == 1 && !QFile::remove(source))
        return Result::Failed;
    return Result::Done;
}

// Mode 2: the preview member of a document, read into memory and written as
// destination/<name less extension><extension>.
Result extractPreview(const FileManagementRequest& request, const QString& destination, const QString& name)
{
    const QString member = NomSansExtension(name) + (request.bmpPreviews ? "ap.bmp" : "ap.jpg");
    SafeZip zip;
    QByteArray bytes;
    if (!zip.open(inFolder(request.sourceFolder, name), SafeZip::OpenMode::ReadOnly) || !zip.contains(member))
        return Result::Skipped;
    if (!zip.read(member, bytes, kMaxPreviewBytes))
        return Result::Failed;
    QSaveFile out(targetOf(request, destination, name));
    if (!savefile::open(out, nullptr) || !savefile::write(out, bytes, nullptr) || !savefile::commit(out, nullptr))
        return Result::Failed;
    return Result::Done;
}

// The files processed one after the other, the progress counting them; a stop
// asked ends the processing before the next file. Runs off the interface
// thread: it touches files only.
void processFiles(const FileManagementRequest& request, const QString& destination, const QStringList& files,
                  WorkProgress& progress, FileManagementOutcome& outcome)
{
    progress.countItems(files.size());
    for (const QString& name : files) {
        if (progress.cancelled()) {
            outcome.stopped = true;
            return;
        }
        const Result result = request.mode == 3   ? deleteFile(request, name)
                              : request.mode == 2 ? extractPreview(request, destination, name)
                                                  : copyFile(request, destination, name);
        if (result == Result::Failed)
            outcome.failed.append(name);
        else if (result == Result::Skipped)
            outcome.skipped.append(name);
        ++outcome.handled;
        progress.advance();
    }
}

} // namespace

QString namedFiles(const QStringList& names, const std::function<QString(int entry)>& text)
{
    if (names.size() == 1)
        return names.first();
    const QString count = text ? text(kFileCountText) : QString();
    return count.arg(QString::number(names.size()), shortlist::names(names, text));
}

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

    const QString destination = request.mode == 3 ? QString() : request.destination;
    if (request.mode != 3) {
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
    }

    const QStringList files = withoutOpenFiles(request, destination, dialogs, outcome);
    if (files.isEmpty() || !ask(dialogs, questionFor(request, files, destination, dialogs)))
        return outcome;

    if (request.mode != 3) {
        bool anyExists = false;
        for (const QString& name : files) {
            const QString target = targetOf(request, destination, name);
            anyExists = anyExists ||
                        (QFileInfo::exists(target) && !isSameFile(inFolder(request.sourceFolder, name), target));
        }
        if (anyExists && !ask(dialogs, textOf(dialogs, kReplaceText)))
            return outcome;
    }

    // The work gets its own copies: it may run on another thread.
    FileManagementOutcome worked;
    runWork(dialogs.work, textOf(dialogs, captionText(request)), true,
            [request, destination, files, &worked](WorkProgress& progress) {
                processFiles(request, destination, files, progress, worked);
            });
    outcome.failed = worked.failed;
    outcome.skipped = worked.skipped + outcome.refused;
    outcome.handled = worked.handled;
    outcome.stopped = worked.stopped;

    outcome.processed = true;
    outcome.refreshLibrary = refreshable;
    outcome.closingMessage = closingMessage(dialogs, outcome, int(files.size()));
    if (dialogs.processed)
        dialogs.processed();
    tell(dialogs, outcome.closingMessage);
    return outcome;
}
