#pragma once

#include "document/output/OutputSizes.h"
#include "pictures/Pixels.h"

#include <QImage>
#include <QString>

class QPrinter;

// The output step of a picture: the stretched copy written as BMP, JPEG or GIF,
// or printed. Every size is checked before anything is allocated.
namespace sortie {

// The result of an output: done, or refused with the text to show (the page and
// its data then stay).
enum class OutputStatus { Done, BadSize, WriteFailed, NoName, Cancelled };
struct OutputResult {
    OutputStatus status = OutputStatus::Done;
    QString reason; // the writer's reason when the write failed
    bool ok() const { return status == OutputStatus::Done; }
};

// The picture stretched (nearest neighbour) to the output size; null when the
// size is not one an output may have.
QImage imageEtiree(const QImage& picture, int width, int height);

// Writes the picture stretched to width x height in the format, through a
// temporary file renamed into place: a failed write leaves the old file as it was.
OutputResult exporterImage(const QImage& picture, int width, int height, OutputFormat format, int quality,
                           const QString& path);

// The printer pixels per inch asked of every printer.
inline constexpr int kResolutionImprimante = 360;

// Prepares the printer for an output: resolution and orientation.
void preparerImprimante(QPrinter& printer, bool landscape);
// The printable area of the prepared printer, in printer pixels.
QSize pageImprimante(const QPrinter& printer);
// Prints the picture at its placement on the page (values as on the page); the
// printer must be prepared and not cancelled. BadSize when the placement is
// empty or too large to make.
OutputResult imprimerImage(QPrinter& printer, const QImage& picture, const PrintValues& values);

} // namespace sortie
