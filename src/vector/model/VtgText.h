#pragma once

#include "vector/model/ZoomView.h"

#include "records/DrawingRecords.h"
#include "records/Geometry.h"

#include <QString>
#include <QStringView>

// The text form of a vector drawing: one line per drawing record.
//
//   1<width¤trace colour¤background colour¤view colour¤option¤s0¤s1¤…¤s7¤%trace…µ%trace…µ>
//
// where every trace reads
//   %name¤text¤font$n1$…$n22$t1$t2$t3$t4$t5¤points¤segments¤closed¤length¤{l1¤l2…}¤{(x¤y)(x¤y)…}µ
//
// Numbers use a comma as decimal separator whatever the locale; points are
// written with three decimals. Header strings 1, 2, 5 and 6 hold view and
// background offsets: screen values in memory, whole drawing units in the text.
// Files keep this text scrambled (see VtgFile.h).
namespace vtgtext {

// The characters that delimit fields of the text: ¤ $ % µ { } ( ) < >.
bool isSeparator(QChar c);
// The text with every separator and every control character (line breaks
// included) replaced by a blank. The writer passes names, texts, font names,
// format strings and the path and spare header strings through it, so that what
// it writes always reads back; the text panel can use isSeparator to refuse
// those keys.
QString withoutSeparators(const QString& text);

// Puts "0" into the empty header strings 1, 2, 5 and 6 of the record, and into
// string 5 when it holds "0!0!0!0" (an empty bounding box put there by old
// drawings).
void completeOffsetStrings(icVTG& record);

// Writes one record. A record without trace gives an empty text (and true).
// Strings 1 and 5 are converted from screen to drawing X and strings 2 and 6 to
// drawing Y at `view`, written as whole numbers; an empty one (or "0!0!0!0" in
// string 5) counts as "0". When one of them is not a number nothing is written:
// the result is false, `text` is empty and `error` says which string failed.
// Points are written as they are (the caller passes the normalised copy), with
// three decimals rounded to seven significant digits; a coordinate beyond seven
// integer digits in the general form, one that is not a number as 0. A trace
// writes the points it holds and one length per segment (0 where none was
// measured), so that what is written always reads back whole. For the same
// reason a trace name beginning with "*" (the mark of an old trace) is written
// with a blank in place of that "*".
bool writeRecord(const icVTG& record, const ZoomView& view, QString& text,
                 QString* error = nullptr);

struct ReadSettings {
    // False: every record read gets the pen width 3 whatever the text holds.
    bool keepPenWidth = true;
    // The reading centre, added to every point read.
    PointS centre;
    // The zoom at which the screen points of the traces are computed.
    ZoomView view;
    // The most records kept (the first ones); 0 keeps them all. A caller that
    // uses only the first record reads only that one.
    std::size_t maxRecords = 0;
};

// Reads a text into a drawing, one element per record; never fails.
//
// A leading version character before "<" is dropped; a text without "<" is one
// bare record; records run from "<" to the next ">" (or to the end of a text cut
// short). Old forms are accepted: a header of four numbers and one more number
// before the first trace (option 0, strings 1, 2, 5 and 6 "0"), traces whose
// second character is "*" (named "Tr 1", with the default format), formats of
// 17 numbers. Strings 1 and 2 always come back "0"; strings 5 and 6 stay in
// drawing units.
//
// Only whole traces are kept: a trace that holds no point, whose counts do not
// agree (three points per anchor, one length per segment, so a single anchor
// is never kept) or whose point list runs short is dropped and reading goes on
// with the next trace. A number that does not convert (or does not fit a
// single) ends the reading: the records and traces read whole so far stay. An
// empty text gives one element with nothing filled. Nothing is allocated from a
// count before the text has been seen to hold that many entries.
//
// `stop`, when given, tells whether the reading ended on a value that does not
// convert (stopped) and quotes that value (at most 40 characters; empty when
// the text was cut short before a separator).
struct ReadStop {
    bool stopped = false;
    QString value;
};
EqVTG readDrawing(QStringView text, const ReadSettings& settings, ReadStop* stop = nullptr);

} // namespace vtgtext
