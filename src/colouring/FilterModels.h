#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

// The filter models: the file "Models.txt" of the models folder holds one line
// per model, in the order of creation:
//   the document kind ("E" shield, "A" arms), the thumbnail file name
//   "<name>.jpg", then "%" and one filter code line for each line of the
//   document's filter list.
// The thumbnail name runs from the second character to the first "%"; the codes
// are the text after it, split at each further "%". Each model has its JPEG
// thumbnail of 122 x 156 in the same folder.
namespace filtermodels {

constexpr int kThumbnailWidth = 122;
constexpr int kThumbnailHeight = 156;
constexpr int kThumbnailQuality = 75;

// The fields of a model line.
QChar kindOf(const QString& line);
QString thumbnailOf(const QString& line);
// The codes as stored (the text after the first "%"), and split.
QString codesTextOf(const QString& line);
QStringList codesOf(const QString& line);
// True when the model is of the document's kind: "E" for a shield document,
// "A" for an arms document; a line of any other letter fits neither.
bool fitsDocument(const QString& line, bool shieldDocument);
// A line for the document's kind, name and filter list.
QString makeLine(bool shieldDocument, const QString& documentName, const QStringList& filterList);

// True when the thumbnail name is a bare file name the models folder may hold:
// no folder part ("/" or "\"), no "." or "..", no control character. A line
// naming anything else is never loaded or deleted.
bool isBareThumbnail(const QString& name);

// Replaces the line whose thumbnail is `documentName` + ".jpg", or appends it;
// returns the index of the line.
int replaceOrAppend(QStringList& lines, const QString& documentName, const QString& line);

// Where the composite goes in the thumbnail: a shield document fills it; an arms
// document keeps its proportions, centred (halves to even).
QRect fittedRect(int width, int height, bool shieldDocument);
// The thumbnail of a document's composite: 122 x 156, white around an arms
// document's picture.
QImage makeThumbnail(const QImage& composite, bool shieldDocument);

} // namespace filtermodels
