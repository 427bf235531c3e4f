/*
 * Builds the on-disk library that the viewer tests read. LibraryFixture makes a temporary root
 * holding sourcecus/images and writes the word list, the shield lines and the .hqm pictures
 * through ViewerPaths, so each file lands where paths() says the viewer looks. writeShields writes
 * one picture per name and then all the matching lines. The free helpers build picture bytes,
 * collect dialog texts and read back saved lists.
 */
#include "ViewerFixtures.h"

#include "viewer/ViewerData.h"

#include "pictures/LibraryPicture.h"
#include "text/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>

namespace viewertest {

QByteArray hqmBytes(const QString& storedName, QColor colour)
{
    QImage picture(4, 5, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    librarypicture::encode(picture, storedName, bytes);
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
    // The stored name is the file name plus .gif, which is the pairing the picture reader accepts;
    // writeRawPicture stores bytes that do not match.
    writeRawPicture(name, hqmBytes(name + QStringLiteral(".gif"), colour));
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
        // Two-digit padding (i = 3 gives ecu03) keeps up to 100 names in text order; hue (i * 37)
        // % 360 gives neighbours distinct colours, e.g. i = 10 gives 10.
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
