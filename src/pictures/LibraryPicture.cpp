/*
 * Reads and writes the library picture container. ChargerGif reads a file whole and passes it to
 * decode, which compares storedName with the file's base name through nameMatches. Only then does
 * the GIF decoder see the stream, with gifSignature put back in front. write names the picture
 * through storedNameFor and builds the same layout in encode. On a NameMismatch, ChargerGif
 * attaches the text numbers that refusalMessage joins.
 */
#include "LibraryPicture.h"

#include "text/Names.h"
#include "PictureDecoders.h"
#include "FileBytes.h"
#include "PictureWriters.h"
#include "text/Scrambling.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

namespace librarypicture {
namespace {

const QByteArray& gifSignature()
{
    static const QByteArray signature("GIF89a");
    return signature;
}

const QByteArray& writerMark()
{
    static const QByteArray mark("VORNPIC\x01", 8);
    return mark;
}

} // namespace

QString storedName(const QByteArray& file)
{
    if (file.size() < kHeaderSize)
        return {};
    // The 35 bytes at kNameOffset are turned into text first and unscrambled after, the reverse of
    // the order encode uses.
    return scrambling::decodeNameField(textcodec::fromWindows1252(file.mid(kNameOffset, kNameSize)));
}

bool nameMatches(const QString& stored, const QString& fileBaseName)
{
    // The last of the three separators sets the compared prefix. Stored "SHIELD.gif" plus zero
    // padding has its last separator at 6, so "SHIELD" must head the base name. With no separator,
    // last stays -1 and the whole field is compared.
    qsizetype last = -1;
    for (QChar c : {QChar(u'\\'), QChar(u'.'), QChar(u':')})
        last = std::max(last, stored.lastIndexOf(c));
    if (last >= 0)
        return fileBaseName.size() >= last && stored.left(last) == fileBaseName.left(last);
    return fileBaseName.size() >= kNameSize && stored == fileBaseName.left(kNameSize);
}

pictures::LoadResult decode(const QByteArray& file, const QString& fileBaseName)
{
    using pictures::LoadError;
    using pictures::LoadResult;
    // At least one byte of stream must follow the 43-byte header.
    if (file.size() <= kHeaderSize)
        return LoadResult::failure(LoadError::Corrupt,
                                   QStringLiteral("library picture shorter than its header"));
    const QString name = storedName(file);
    if (!nameMatches(name, fileBaseName))
        return LoadResult::failure(
            LoadError::NameMismatch,
            QStringLiteral("embedded name \"%1\" does not match \"%2\"")
                .arg(QString(name).remove(QChar(0)), fileBaseName));
    // The six signature bytes are put back so the decoder sees a whole GIF stream.
    return pictures::decodeWithQt(gifSignature() + file.mid(kHeaderSize), pictures::PictureFormat::Gif);
}

QString storedNameFor(const QString& path)
{
    return (NomSansExtension(path) + QStringLiteral(".gif")).left(kNameSize);
}

bool encode(const QImage& picture, const QString& name, QByteArray& out, QString* error)
{
    out.clear();
    const QString field = name.left(kNameSize);
    if (!textcodec::canEncodeWindows1252(field)) {
        if (error)
            *error = QStringLiteral("the name \"%1\" has characters a library picture cannot hold")
                         .arg(field);
        return false;
    }
    QByteArray gif;
    if (!pictures::encodeGif(picture, gif, error))
        return false;
    // The first six bytes are dropped below, so they must be a GIF signature.
    if (!gif.startsWith("GIF8")) {
        if (error)
            *error = QStringLiteral("GIF stream without signature");
        return false;
    }
    QByteArray nameBytes = textcodec::toWindows1252(scrambling::codeNameField(field));
    // Zeros pad the field to 35 bytes. "SHIELD.gif" takes 10, so 25 zeros follow, and the stream
    // starts at byte 43.
    nameBytes.append(QByteArray(kNameSize - nameBytes.size(), '\0'));
    out = writerMark() + nameBytes + gif.mid(gifSignature().size());
    return true;
}

bool write(const QString& path, const QImage& picture, QString* error)
{
    QByteArray bytes;
    // Nothing is written when encoding fails, since && stops there.
    return encode(picture, storedNameFor(path), bytes, error) && textfile::writeBytes(path, bytes, error);
}

QString refusalMessage(const QString& path, const std::function<QString(int)>& text)
{
    return text(13) + u' ' + path + u' ' + text(893) + QStringLiteral("\r\n") + text(894);
}

} // namespace librarypicture

pictures::LoadResult ChargerGif(const QString& path)
{
    QByteArray bytes;
    QString reason;
    const pictures::LoadError error = pictures::readWholeFile(path, bytes, &reason);
    if (error != pictures::LoadError::None)
        return pictures::LoadResult::failure(error, reason);
    pictures::LoadResult result = librarypicture::decode(bytes, NomSansExtension(path));
    // These are the same text numbers, in the same order, that refusalMessage uses.
    if (result.error == pictures::LoadError::NameMismatch)
        result.messageTexts = {13, 893, 894};
    return result;
}
