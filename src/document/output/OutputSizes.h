#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// The headless arithmetic of the picture output page: the size boxes, the output
// name and the placement of a print on its page. Every size is whole pixels and
// every division truncates, so the boxes show what the page always showed.
namespace sortie {

// The three boxes that follow one another: output width (edTEL2), output height
// (edTEH2) and the percentage (edP92, comma decimal separator).
struct OutputBoxes {
    QString edTEL2;
    QString edTEH2;
    QString edP92;
    friend bool operator==(const OutputBoxes&, const OutputBoxes&) = default;
};

// A whole number typed in a box; false when the text is not one.
bool wholeNumber(const QString& text, int& value);
// A percentage as the page writes it: "50", "50,5".
QString percentText(int hundredths);

// The height was typed: percentage and width follow (width gets the added 1).
// The boxes stay as they are when the height box is empty or not a number, or
// when the source is empty.
void IMPR_HautKeyUp(QSize source, OutputBoxes& boxes);
// The width was typed: the mirror of the above.
void IMPR_LargKeyUp(QSize source, OutputBoxes& boxes);
// The percentage was typed (or chosen): both sizes follow from it.
void IMPR_Nbpourc(QSize source, OutputBoxes& boxes);

// The zero guard of the output boxes. When the percentage box changed, both
// sizes are recomputed from it (an empty or zero percentage becomes "1" first);
// when a size box changed, only an empty box or "0" becomes "1", so a typed
// size is never undone.
enum class OutputBox { Width, Height, Percent };
void ANEX_CtrlZeroEI(QSize source, OutputBox changed, OutputBoxes& boxes);

// The output extension of each item of the format choice.
enum class OutputFormat { Bmp = 0, Jpeg = 1, Gif = 2 };
QString ExtensionSortie(OutputFormat format);

// The name box's text without its extension (a name without one stays whole).
QString nameWithoutExtension(const QString& name);
// The name a document's output starts with: its stored file name without folder
// and extension, a space, `viewWord` (the user's word for a view: "vue") and the
// memorised view on three digits.
QString defaultDocumentOutputName(const QString& storedPath, int view, const QString& viewWord);
// The file the output goes to: folder + name, the name's extension replaced by
// (or, without one, completed with) the format's. Empty when the name is empty or
// names a folder rather than a file.
QString outputPath(const QString& folder, const QString& name, OutputFormat format);

// True when a picture of that size may be made for output (each side at least 1
// and within the pictures library's limits).
bool isOutputSize(qint64 width, qint64 height);

// The values of the print placement, all in output pixels except the factor.
struct PrintValues {
    int sourceWidth = 0;  // edTAL2
    int sourceHeight = 0; // edTAH2
    int outputWidth = 0;  // edTEL2
    int outputHeight = 0; // edTEH2
    int factor = 3;       // edCM: printer pixels per output pixel
    int top = 100, bottom = 100, left = 100, right = 100; // ed_MIH, ed_MIB, ed_MIG, ed_MID
    bool centreH = false;
    bool centreV = false;
    bool fullPage = false;
};

// Where the picture lands on a page of the given printable size (printer pixels):
// margins and sizes times the factor, centring on either axis, or a full-page fit
// that keeps the source's proportions and centres it. An empty rectangle when the
// scaled output size is 0 or less (nothing is printed).
QRect placementImpression(QSize page, const PrintValues& values);

} // namespace sortie
