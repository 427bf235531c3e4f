#pragma once

#include "PictureLoadResult.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

// Library pictures: the program's own picture container, also the viewer's shield
// pictures. Layout of a file:
//   bytes 0..7    a mark of the writer, never read
//   bytes 8..42   the picture's own name, 35 Windows-1252 bytes, every byte
//                 scrambled (scrambling::codeNameField), padded with zero bytes
//   bytes 43..    a GIF stream without its six-byte signature "GIF89a"
// A file is accepted only when its embedded name matches its file name (a file
// renamed or copied under another name is refused). Everything is decoded in
// memory; nothing is written or deleted.
namespace librarypicture {

inline constexpr int kHeaderSize = 43;
inline constexpr int kNameOffset = 8;
inline constexpr int kNameSize = 35;

// The embedded name, unscrambled (35 characters, zero bytes included); empty when
// the bytes are shorter than the header.
QString storedName(const QByteArray& file);

// The name check, against the file name less its last four characters (n). When
// the stored name holds "\", "." or ":", the text before the last of them must
// equal as many leading characters of n; otherwise the whole 35-character field
// must equal the first 35 characters of n. Letter case counts.
bool nameMatches(const QString& storedName, const QString& fileBaseName);

// Name check, then the GIF stream decoded. A mismatch gives NameMismatch (no
// message texts: the caller decides what to show).
pictures::LoadResult decode(const QByteArray& file, const QString& fileBaseName);

// The name a writer embeds for a file path: the file name less its last four
// characters, then ".gif" (cut to 35 characters), which passes the check.
QString storedNameFor(const QString& path);

// The container of the picture under that embedded name. Fails when the name has a
// character that Windows-1252 cannot hold or the picture cannot be encoded.
bool encode(const QImage& picture, const QString& storedName, QByteArray& out,
            QString* error = nullptr);
// Encodes under storedNameFor(path) and writes the file atomically.
bool write(const QString& path, const QImage& picture, QString* error = nullptr);

// The refusal message of a mismatch: text 13, the path, text 893, CR LF, text 894,
// built from the language table through `text`.
QString refusalMessage(const QString& path, const std::function<QString(int)>& text);

} // namespace librarypicture

// A library picture file read as a picture. A name mismatch is refused with the
// message texts 13, 893 and 894 (see librarypicture::refusalMessage); the file is
// left alone.
pictures::LoadResult ChargerGif(const QString& path);
