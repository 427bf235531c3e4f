#include "ViewerFixtures.h"

#include "viewer/ViewerData.h"

#include "common/Scrambling.h"
#include "common/TextCodec.h"
#include "common/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>

namespace viewertest {

QByteArray onePixelGifStream(QColor colour)
{
    QByteArray gif;
    // Logical screen 1 × 1, global colour table of two entries.
    gif.append("\x01\x00\x01\x00\x80\x00\x00", 7);
    gif.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    gif.append("\x00\x00\x00", 3);
    // Image descriptor 1 × 1 at (0, 0), then the LZW codes clear, 0, end (2-bit minimum).
    gif.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
    gif.append("\x02\x02\x44\x01\x00", 5);
    gif.append(';');
    return gif;
}

QByteArray hqmBytes(const QString& storedName, const QByteArray& gifStream)
{
    QByteArray bytes("PELLIMAR", 8);
    const QString field = scrambling::codeEvery(storedName.leftJustified(35, u' ', true));
    bytes.append(textcodec::toWindows1252(field));
    bytes.append(gifStream);
    return bytes;
}

LibraryFixture::LibraryFixture()
{
    QDir(root()).mkpath(QStringLiteral("sourcecus/images"));
}

void LibraryFixture::writeWords(const QStringList& words) const
{
    pellimar::SauverListeBrouillee(words, paths().indexFile());
}

void LibraryFixture::writeShieldLines(const QStringList& names, const QStringList& blazons) const
{
    QStringList lines;
    for (int i = 0; i < names.size(); ++i)
        lines.append(names.at(i) + QChar(0xA4) + blazons.value(i));
    pellimar::SauverListeBrouillee(lines, paths().shieldsFile());
}

void LibraryFixture::writePicture(const QString& name, QColor colour) const
{
    writeRawPicture(name, hqmBytes(name + QStringLiteral(".gif"), onePixelGifStream(colour)));
}

void LibraryFixture::writeRawPicture(const QString& name, const QByteArray& bytes) const
{
    testsupport::writeFile(paths().picturePath(name), bytes);
}

void LibraryFixture::writeShields(int n) const
{
    QStringList names;
    QStringList blazons;
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("ecu%1").arg(i, 2, 10, QChar(u'0'));
        names.append(name);
        blazons.append(QStringLiteral("d'or au lion de gueules n°%1").arg(i));
        writePicture(name, QColor::fromHsv((i * 37) % 360, 200, 220));
    }
    writeShieldLines(names, blazons);
}

QStringList shownTexts(const ScriptedDialogService& dialogs)
{
    QStringList texts;
    for (const ScriptedDialogService::Shown& shown : dialogs.shown())
        texts.append(shown.text);
    return texts;
}

QStringList readScrambledLines(const QString& path)
{
    QStringList lines;
    textfile::readLines(path, lines);
    pellimar::DebrouillerListe(lines);
    return lines;
}

} // namespace viewertest
