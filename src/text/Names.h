#pragma once

#include <QString>
#include <QStringList>

// File-name and small text helpers shared by every module. Paths are native
// ("/" separated); a name read from a data file may also hold "\", which these
// helpers treat as a separator as well.

// The file-name part of the path less its last 4 characters (a dot and a
// three-letter extension): "b.jpeg" gives "b.".
QString NomSansExtension(const QString& path);
// The file-name part less its extension of any length, dot included: "b.jpeg" gives "b".
QString NomFichierSansExt(const QString& path);
// The text less its last 4 characters; the folder part stays.
QString RetirerExtension(const QString& text);
// The last n characters of n zeros followed by the number: (7, 3) -> "007", (1234, 3) -> "234".
QString NombreAvecZeros(qint64 number, int n);
// The last n characters of n - 1 zeros followed by the number, then ".txt" when withSuffix is 1.
QString NumeroFichier(qint64 number, int n, int withSuffix);
// Forward: folder + RetirerExtension(path) + the 3 extension letters + ".bmp" (a.jpg -> ajpg.bmp).
// Reverse: the folder of the path, a separator when there is one, the base name,
// "." and its last 3 letters (ajpg.bmp -> a.jpg).
QString NomMiniature(const QString& folder, const QString& path, bool forward);
// Field n (from 1) of a text whose fields are separated by "¤"; past the last
// separator, the last field.
QString ChampNumero(const QString& text, int n);

// Every tab, CR and LF removed.
QString NettoyerTexte(const QString& text);
// The lines joined with one blank between two lines.
QString JoindreLignes(const QStringList& lines);
// An empty text counts as "0"; the decimal text of the integer clamped to the
// bounds. A text that is not an integer counts as 0 too.
QString BornerTexteEntier(const QString& text, int minimum, int maximum);
// Millimetres to pixels (x 3.7795, rounded) unless unitIndex is 1, then pixels to
// millimetres (/ 3.7795, rounded). A text that is not a number counts as 0.
QString ConvertirMmPixels(int unitIndex, const QString& text);

// The file-name part of a path, with "/" and "\" both taken as separators.
QString fileNamePart(const QString& path);
// The folder part of a path (without a trailing separator).
QString folderPart(const QString& path);
// A relative name read from a data file ("a\b.bmp") made native ("a/b.bmp").
QString nativeRelative(const QString& name);
// Joins a folder and a relative name with exactly one separator.
QString joinPath(const QString& folder, const QString& relative);

// The most bytes one file or folder name takes on the file system.
inline constexpr qsizetype kMaxFileNameBytes = 255;
// The bytes the name takes on the file system: its length in the file system's
// encoding (UTF-8), a multi-byte character counted by its bytes.
qsizetype encodedNameLength(const QString& name);

// Why a name cannot become one file or folder name.
enum class NameFault {
    None,      // it can
    Empty,     // no name at all
    DotName,   // "." or ".."
    Forbidden, // a "/", "\", ":" (drive tricks) or a control character
    TooLong,   // more than kMaxFileNameBytes bytes once encoded
};
NameFault fileNameFault(const QString& name);
// True when the name can become one file or folder name: fileNameFault gives None.
bool isSafeFileName(const QString& name);
