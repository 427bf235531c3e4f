#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading and writing the system's text files.
//
// Files are decoded with textcodec::decode (UTF-8 when valid, else Windows-1252)
// and encoded with textcodec::encode. Lines are split at CR LF, LF or a lone CR;
// a final line break adds no empty line. Writing ends every line, the last one
// included, with CR LF, and goes through QSaveFile: a failed write leaves the old
// file as it was and is reported. Nothing is written through a link of the
// program folder that leads outside it (ProgramFolderGuard.h).
namespace textfile {

// The lines of a text, split as a list loaded from a file splits them.
QStringList splitLines(const QString& text);
// The lines joined, each followed by CR LF (the text a list writes to its file).
QString joinLines(const QStringList& lines);

// The lines of raw bytes, each decoded on its own (UTF-8 when the line is valid
// UTF-8, else Windows-1252), cut as splitLines cuts a text.
QStringList splitLinesEachDecoded(const QByteArray& bytes);

// What a file may cost when it is read whole: its bytes, and the lines a list
// keeps in memory (each line costs more than its bytes).
inline constexpr qint64 kMaxTextBytes = qint64(256) * 1024 * 1024;
inline constexpr qsizetype kMaxTextLines = 1000000;

// Why a file was not read.
enum class ReadProblem {
    None,
    Missing,      // nothing of that name (or a link that leads nowhere)
    NotAFile,     // a folder, a device, a pipe… stands in its place
    TooLarge,     // more bytes than the reader takes
    TooManyLines, // more lines than the reader keeps
    Unreadable,   // it could not be opened or read (rights…)
};

// Reads a file's bytes. Only a regular file is read (links followed): a folder,
// a device or a pipe is refused without waiting on it. No more than maxBytes
// are ever read, whatever size the file reports; only the file's own size is
// allocated, never the cap. A file of more than maxLines lines (as splitLines
// cuts them; no cap when negative) is refused too. `reason` gets the reason in
// words. A path of the program's resources (":/…") is read as it is.
ReadProblem readFile(const QString& path, QByteArray& bytes, qint64 maxBytes, QString* reason = nullptr,
                     qsizetype maxLines = -1);

// The reason of a problem in words: the interface language's once its texts
// are set (setTexts), else English. `cap` is the cap passed (bytes or lines).
QString problemText(ReadProblem problem, qint64 cap, int errorNumber = 0);

// Reads a file's bytes (readFile). Returns false (error set) when the file is
// missing, not a regular file, unreadable, larger than maxBytes or of more
// lines than maxLines.
bool readBytes(const QString& path, QByteArray& bytes, QString* error = nullptr, qint64 maxBytes = kMaxTextBytes,
               qsizetype maxLines = -1);
// Reads a file as lines. Returns false (lines cleared, error set) when the file
// cannot be read (readBytes) or holds more than maxLines lines.
bool readLines(const QString& path, QStringList& lines, QString* error = nullptr, qint64 maxBytes = kMaxTextBytes,
               qsizetype maxLines = kMaxTextLines);
// Reads a file as lines, each line decoded on its own (UTF-8 when the line is
// valid UTF-8, else Windows-1252), so one damaged line does not change how the
// others read. Same failure and size rules as readLines.
bool readLinesEachDecoded(const QString& path, QStringList& lines, QString* error = nullptr,
                          qint64 maxBytes = kMaxTextBytes, qsizetype maxLines = kMaxTextLines);
// Reads a whole file as text (same decoding and size rule).
bool readText(const QString& path, QString& text, QString* error = nullptr, qint64 maxBytes = kMaxTextBytes);
// The last `count` lines of a file, decoded and split as readLines does, read
// from its end: no more than count lines of maxLineBytes (and their line
// breaks) are read, whatever the file's size; a line the reading cuts is left
// out, with those before it. Same failure rules as readBytes.
bool readLastLines(const QString& path, qsizetype count, QStringList& lines, QString* error = nullptr,
                   qint64 maxLineBytes = 4096);

// The interface language's words for the reasons that are no system error:
// not a regular file, more bytes than allowed (followed by the cap), more lines
// than allowed (followed by the cap). Set with the language's texts.
void setTexts(const QString& notAFile, const QString& tooLarge, const QString& tooManyLines);

// Writes the lines atomically. Returns false with the reason when anything failed;
// the previous file is then untouched. A file that already holds exactly these
// lines is not rewritten. Lines that would make a file beyond maxBytes or
// maxLines (the caps of the file's reader; none when negative) are refused
// before anything is written, with the reason: what is written always reads.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr, qint64 maxBytes = -1,
                qsizetype maxLines = -1);
// Writes raw bytes atomically (QSaveFile), same failure rule.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same for a working file, which the program can always make again from
// what it holds: written to a scratch file beside it and renamed into place (a
// failed write leaves the old file), without waiting for the disk to have it.
bool writeWorkingBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace textfile
