#pragma once

#include "vector/model/VtgText.h"

#include "records/DrawingRecords.h"

#include <QString>

struct LanguageState;

// A drawing read for a road that takes it whole: the editor's Open and Add,
// the drawings boards (the file panel's and the editor's own), a drawing added
// to a document as a layer. A drawing that does not read whole is refused with
// the reason: nothing is half read, whatever records or traces came before the
// fault.
struct DrawingReading {
    enum class Status {
        Read,       // `drawing` holds at least one record, the first with a trace
        Unreadable, // the file is missing or could not be read: `error` says why
        Empty,      // no whole trace in the first record, or a text cut short
        BadValue,   // `value` is not a number, or not a finite one within a drawing's limits
    };
    Status status = Status::Empty;
    EqVTG drawing;  // empty unless read
    QString text;   // the drawing text (a file's lines unscrambled and joined)
    QString error;
    QString value;

    bool ok() const { return status == Status::Read; }
};

// The refusal of a reading that stopped (see vtgtext::ReadStop): a value
// quoted, or a text cut short.
DrawingReading refusalOf(const vtgtext::ReadStop& stop);

// Reads a drawing text at `settings` (see vtgtext::readDrawing).
DrawingReading readWholeDrawing(const QString& text, const vtgtext::ReadSettings& settings);
// Reads a drawing file (see readVtgFileText) the same way.
DrawingReading readWholeDrawingFile(const QString& path, const vtgtext::ReadSettings& settings);

// The message of a refused reading: it names the drawing (a file's path or a
// listed drawing's name) and says why, in the language of the texts (French
// without a table). Empty for a drawing read.
QString drawingRefusal(const LanguageState* language, const QString& name, const DrawingReading& reading);
