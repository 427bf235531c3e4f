#include "vector/model/DrawingFileLook.h"

#include "vector/model/DrawingReading.h"
#include "vector/model/DrawingThumbnails.h"
#include "vector/model/VtgFile.h"

#include "pictures/DecodeBudget.h"
#include "pictures/Pixels.h"

#include <QFileInfo>
#include <QPainter>
#include <QPen>

namespace {

// What reading and drawing hold, by the character of text (a file's byte gives
// at most one): reading holds the bytes, the text (two bytes a character) and,
// while the lines are cut and joined again, two copies of the text: five bytes.
// The record read holds 16 bytes a point, a point taking at least five
// characters; each trace kept holds its own 368 bytes (three times that while
// the list of traces grows) and a few small blocks, a trace taking at least 45
// characters; each name or string of a trace a block of its own. Drawings of
// the editor come to 4 to 6 bytes a character, the worst texts the reader
// keeps to about 30. The paths painted are made one trace at a time; the
// thumbnails themselves are a few hundred kilobytes.
constexpr qint64 kBytesPerFileByte = 32;
constexpr qint64 kFixedBytes = qint64(1024) * 1024;

// The first record of the file when the file reads whole up to it (no value
// that is not a finite number, no text cut short); false when the file cannot
// be read. The text is gone before the caller draws the record.
bool readFirstRecord(const QString& path, icVTG& record)
{
    QString text;
    if (!readVtgFileText(path, text))
        return false;
    vtgtext::ReadSettings settings;
    settings.maxRecords = 1;
    DrawingReading reading = readWholeDrawing(text, settings);
    text.clear();
    if (reading.ok())
        record = std::move(reading.drawing.front());
    return true;
}

bool isValid(const icVTG& record) { return !record.Traces.empty(); }

} // namespace

qint64 drawingFileMemory(qint64 fileBytes) { return kFixedBytes + kBytesPerFileByte * std::max<qint64>(0, fileBytes); }

bool tooLargeForBoard(qint64 fileBytes)
{
    return fileBytes > kBoardDrawingBytes || drawingFileMemory(fileBytes) > pictures::decodeBudget();
}

QImage tooLargePlaceholder(int width, int height)
{
    QImage picture = pixels::newPicture(width, height, CouleursCles::white);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    for (int d = 8 - height; d < width; d += 8)
        painter.drawLine(d, height - 1, d + height - 1, 0);
    painter.setPen(QPen(QColor(128, 128, 128), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(1, 1, width - 3, height - 3));
    return picture;
}

DrawingFileLook lookAtDrawingFile(const QString& path, int width, int height)
{
    DrawingFileLook look;
    const qint64 bytes = QFileInfo(path).size();
    if (tooLargeForBoard(bytes)) {
        look.tooLarge = true;
        look.thumbnail = tooLargePlaceholder(width, height);
        return look;
    }
    const qint64 need = drawingFileMemory(bytes);
    const pictures::DecodeReservation reservation(need);
    icVTG record;
    if (!readFirstRecord(path, record))
        return look;
    look.valid = isValid(record);
    look.thumbnail = V_DessinerVignette(record, width, height);
    return look;
}

bool drawingFileIsValid(const QString& path)
{
    const pictures::DecodeReservation reservation(drawingFileMemory(QFileInfo(path).size()));
    icVTG record;
    return readFirstRecord(path, record) && isValid(record);
}
