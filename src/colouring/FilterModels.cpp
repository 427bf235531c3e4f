/*
 * Reads and builds the lines of the filter-model list and draws their thumbnails. Every field
 * reader cuts the line at its first "%", and replaceOrAppend uses thumbnailOf to find a document's
 * existing line.
 */
#include "FilterModels.h"

#include "pictures/Pixels.h"
#include "text/Names.h"
#include "text/Numbers.h"

#include <QPainter>

namespace filtermodels {

namespace {
const QChar kSeparator = u'%';
const QString kExtension = QStringLiteral(".jpg");
} // namespace

// An empty line gives a null QChar, which fits neither kind.
QChar kindOf(const QString& line) { return line.isEmpty() ? QChar() : line.front(); }

QString thumbnailOf(const QString& line)
{
    const qsizetype cut = line.indexOf(kSeparator);
    // For "Ashield.jpg%a%b", cut is 11 and mid(1, 10) gives "shield.jpg"; without a "%" it is the
    // rest of the line.
    return line.mid(1, cut < 0 ? -1 : cut - 1);
}

QString codesTextOf(const QString& line)
{
    const qsizetype cut = line.indexOf(kSeparator);
    return cut < 0 ? QString() : line.mid(cut + 1);
}

QStringList codesOf(const QString& line)
{
    const qsizetype cut = line.indexOf(kSeparator);
    // A line ending in "%" gives one empty code.
    return cut < 0 ? QStringList() : line.mid(cut + 1).split(kSeparator);
}

bool fitsDocument(const QString& line, bool shieldDocument)
{
    return kindOf(line) == (shieldDocument ? u'E' : u'A');
}

QString makeLine(bool shieldDocument, const QString& documentName, const QStringList& filterList)
{
    QString line = QString(shieldDocument ? u'E' : u'A') + documentName + kExtension;
    // An empty filter list gives a line with no "%", read back as no codes.
    for (const QString& code : filterList)
        line += kSeparator + code;
    return line;
}

bool isBareThumbnail(const QString& name)
{
    return isSafeFileName(name);
}

int replaceOrAppend(QStringList& lines, const QString& documentName, const QString& line)
{
    const QString thumbnail = documentName + kExtension;
    // Only the first line with that thumbnail is replaced; later ones stay.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (thumbnailOf(lines[i]) == thumbnail) {
            lines[i] = line;
            return int(i);
        }
    lines.append(line);
    return int(lines.size() - 1);
}

QRect fittedRect(int width, int height, bool shieldDocument)
{
    const QRect whole(0, 0, kThumbnailWidth, kThumbnailHeight);
    if (shieldDocument || width <= 0 || height <= 0)
        return whole;
    // 100 x 200 is narrower than 122/156, so w = round(100*156/200) = 78 and x = round(22.0) = 22;
    // 300 x 200 gives h = round(81.33) = 81 and y = round(37.5) = 38.
    if (double(width) / height < double(kThumbnailWidth) / kThumbnailHeight) {
        const int w = numbers::roundToInt(double(width) * kThumbnailHeight / height);
        return QRect(numbers::roundToInt((kThumbnailWidth - w) / 2.0), 0, w, kThumbnailHeight);
    }
    const int h = numbers::roundToInt(double(height) * kThumbnailWidth / width);
    return QRect(0, numbers::roundToInt((kThumbnailHeight - h) / 2.0), kThumbnailWidth, h);
}

QImage makeThumbnail(const QImage& composite, bool shieldDocument)
{
    QImage out = pixels::newPicture(kThumbnailWidth, kThumbnailHeight, CouleursCles::white);
    // A null composite gives a plain white thumbnail.
    if (composite.isNull())
        return out;
    const QRect place = fittedRect(composite.width(), composite.height(), shieldDocument);
    QPainter painter(&out);
    painter.drawImage(place.topLeft(), pixels::scaledNearest(composite, place.size()));
    painter.end();
    return out;
}

} // namespace filtermodels
