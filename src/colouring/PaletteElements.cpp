/*
 * Names and writes the element pictures of a palette. File names use fixed French tincture codes,
 * while the interface shows language-table names at the same indexes. A base name is the letter,
 * the two-digit number, a dash and the tincture, and tinctureOfFile reads the tincture back from
 * such a name. EnregistrerImagePalette writes each element in the chosen format, then a JPEG
 * display copy beside it.
 */
#include "PaletteElements.h"

#include "language/LanguageState.h"
#include "pictures/PictureWriters.h"
#include "pictures/QtColours.h"
#include "text/Names.h"

#include <QPainter>

namespace palettes {

QString extension(ElementFormat format)
{
    // Gif, and any value outside the enum, falls through to ".gif".
    switch (format) {
    case ElementFormat::Bmp:
        return QStringLiteral(".bmp");
    case ElementFormat::Jpeg:
        return QStringLiteral(".jpg");
    case ElementFormat::Gif:
        break;
    }
    return QStringLiteral(".gif");
}

QStringList NomsEmaux(const LanguageState& language)
{
    QStringList names;
    // Entries 442 to 452 inclusive give the eleven names, in the same order as
    // storedTinctureNames, so index n names the same tincture in both.
    for (int entry = 442; entry <= 452; ++entry)
        names.append(language.text(entry));
    return names;
}

const QStringList& storedTinctureNames()
{
    static const QStringList names = {"Acier", "Argent", "Azur", "Carnation", "Fer",   "Gueules",
                                      "Or",    "Orange", "Pourpre", "Sable",   "Sinople"};
    return names;
}

QString paletteName(QChar letter) { return QStringLiteral("Palette ") + letter; }

QString elementBaseName(QChar letter, int number, const QString& tincture)
{
    // Example: 'A', 3 and "Azur" give "A03-Azur".
    return letter + NombreAvecZeros(number, 2) + u'-' + tincture;
}

QString tinctureOfFile(const QString& fileName)
{
    // ".../A03-Azur.gif" gives "A03-Azur", then "Azur" once the four characters of letter, number
    // and dash are dropped. A name with no dot keeps its whole length.
    const QString name = fileNamePart(fileName);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    return base.mid(4);
}

QImage plainElement(ColorRef colour)
{
    QImage element(kElementWidth, kElementHeight, QImage::Format_RGB32);
    if (!element.isNull())
        element.fill(toQColor(colour));
    return element;
}

bool EnregistrerImagePalette(const QImage& element, const QString& paletteFolder,
                             const QString& displayFolder, const QString& baseName,
                             ElementFormat format, QString* error)
{
    const QString path = joinPath(paletteFolder, baseName + extension(format));
    bool written = false;
    switch (format) {
    case ElementFormat::Bmp:
        written = pictures::writeBmp(path, element, error);
        break;
    case ElementFormat::Jpeg:
        written = pictures::writeJpeg(path, element, kJpegQuality, error);
        break;
    case ElementFormat::Gif:
        written = pictures::writeGif(path, element, error);
        break;
    }
    // A failed element write returns before the display copy, so no display file is made without
    // its element.
    if (!written)
        return false;
    // The display copy is the element's corner, not a reduction of it.
    QImage display(kDisplayWidth, kDisplayHeight, QImage::Format_RGB32);
    // The white fill shows around an element smaller than 80 x 60; a larger element is cut at the
    // copy's edges.
    display.fill(Qt::white);
    {
        QPainter painter(&display);
        painter.drawImage(0, 0, element);
    }
    return pictures::writeJpeg(joinPath(displayFolder, baseName + QStringLiteral(".jpg")), display,
                               kJpegQuality, error);
}

} // namespace palettes
