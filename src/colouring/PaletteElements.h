#pragma once

#include "pictures/Colours.h"

#include <QChar>
#include <QImage>
#include <QString>
#include <QStringList>

struct LanguageState;

// The pictures of a palette. A palette "Palette <letter>" is a folder of the
// palettes folder holding eleven element pictures, one per plain tincture, with
// a display folder of the same name holding their small copies:
//   <palettes>/Palette A/A01-Acier.gif       1050 x 1650, 24-bit
//   <display>/Palette A/A01-Acier.jpg        its top-left 80 x 60, JPEG 85
// An element's base name is the letter, its number 01..11, "-" and its tincture
// name; the tincture name is the file name less its first four characters and
// its extension.
namespace palettes {

inline constexpr int kElementCount = 11;
inline constexpr int kElementWidth = 1050;
inline constexpr int kElementHeight = 1650;
inline constexpr int kDisplayWidth = 80;
inline constexpr int kDisplayHeight = 60;
inline constexpr int kJpegQuality = 85;

// The file format chosen for the elements ("Formats": BMP, JPG, GIF).
enum class ElementFormat { Bmp, Jpeg, Gif };
QString extension(ElementFormat format); // ".bmp", ".jpg", ".gif"

// The eleven plain tinctures (NomsEmaux), in palette order: texts 442 to 452 of
// the language table ("Acier", "Argent", … "Sinople" in French), the names the
// user reads.
QStringList NomsEmaux(const LanguageState& language);
// The names an element's file carries, in palette order: fixed codes, the French
// names ("Acier", "Argent", "Azur", "Carnation", "Fer", "Gueules", "Or",
// "Orange", "Pourpre", "Sable", "Sinople"), whatever the language of the
// interface, so that a palette's files and the documents that name them read
// alike in every language.
const QStringList& storedTinctureNames();

// "Palette " + letter.
QString paletteName(QChar letter);
// The element's base name: letter, number on two digits, "-", tincture name.
QString elementBaseName(QChar letter, int number, const QString& tincture);
// The tincture name of an element file: its name less the first four characters
// and the extension.
QString tinctureOfFile(const QString& fileName);

// An element of one plain colour (CreerEmailUni): 1050 x 1650 filled with it.
QImage plainElement(ColorRef colour);

// Writes an element (EnregistrerImagePalette): the picture under
// <paletteFolder>/<baseName><extension>, then its top-left 80 x 60 pixels,
// unscaled, as a JPEG of quality 85 under <displayFolder>/<baseName>.jpg. The
// folders must exist. False with the reason when a file could not be written.
bool EnregistrerImagePalette(const QImage& element, const QString& paletteFolder,
                             const QString& displayFolder, const QString& baseName,
                             ElementFormat format, QString* error = nullptr);

} // namespace palettes
