/*
 * Keeps the output page's width, height and percentage boxes in step, and builds output names and
 * print placements, all on plain values with no widgets. A typed side goes through sideTyped,
 * which sets the percentage in hundredths through percentText and the other side in proportion. A
 * typed percentage goes through percentValue and truncated to both sides. ANEX_CtrlZeroEI guards
 * the boxes after a change, and placementImpression turns the print values into a rectangle in
 * printer pixels.
 */
#include "document/output/OutputSizes.h"

#include "pictures/Pixels.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace sortie {

namespace {

// The percentage typed in edP92 (comma or point); false when it is none.
bool percentValue(const QString& text, double& value)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Both decimal separators are accepted, so "12,5" and "12.5" both give 12.5; a negative,
    // infinite or over-1e6 value is refused and leaves `value` as it was.
    if (!ok || !std::isfinite(v) || v < 0 || v > 1e6)
        return false;
    value = v;
    return true;
}

// Trunc of a value kept in the range of a box's number.
int truncated(double value)
{
    // The value is clamped before the cast, whose result would be undefined above int's range.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(std::trunc(value));
}

// One side typed: the percentage and the other side follow.
void sideTyped(int typed, int typedSource, int otherSource, QString& percent, QString& other)
{
    // Worked: with a source of 300 x 200, a typed height of 100 gives 100*10000/200 = 5000
    // hundredths ("50") and a width of 100*300/200 + 1 = 151.
    const qint64 hundredths = qint64(typed) * 10000 / typedSource;
    percent = percentText(int(std::min<qint64>(hundredths, std::numeric_limits<int>::max())));
    other = QString::number(qint64(typed) * otherSource / typedSource + 1);
}

} // namespace

bool wholeNumber(const QString& text, int& value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

QString percentText(int hundredths)
{
    const int whole = hundredths / 100;
    // For 5050, whole is 50 and rest is 50, written "50" and then chopped to "5", giving "50,5";
    // 1234 gives "12,34" and 5000 gives "50".
    int rest = std::abs(hundredths % 100);
    if (rest == 0)
        return QString::number(whole);
    QString decimals = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
    if (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return QString::number(whole) + QLatin1Char(',') + decimals;
}

void IMPR_HautKeyUp(QSize source, OutputBoxes& boxes)
{
    int typed = 0;
    if (source.isEmpty() || !wholeNumber(boxes.edTEH2, typed))
        return;
    sideTyped(typed, source.height(), source.width(), boxes.edP92, boxes.edTEL2);
}

void IMPR_LargKeyUp(QSize source, OutputBoxes& boxes)
{
    int typed = 0;
    if (source.isEmpty() || !wholeNumber(boxes.edTEL2, typed))
        return;
    sideTyped(typed, source.width(), source.height(), boxes.edP92, boxes.edTEH2);
}

void IMPR_Nbpourc(QSize source, OutputBoxes& boxes)
{
    double n = 0;
    if (!percentValue(boxes.edP92, n))
        return;
    // With a 300 x 200 source and "50", the sides become 150 and 100; the fraction is dropped, so
    // 12,5 % of 801 gives 100.
    boxes.edTEL2 = QString::number(truncated(source.width() * n / 100.0));
    boxes.edTEH2 = QString::number(truncated(source.height() * n / 100.0));
}

void ANEX_CtrlZeroEI(QSize source, OutputBox changed, OutputBoxes& boxes)
{
    auto atLeastOne = [](QString& box) {
        const QString t = box.trimmed();
        // Only an empty box or exactly "0" after trimming is replaced; "00" stays as typed.
        if (t.isEmpty() || t == QLatin1String("0"))
            box = QStringLiteral("1");
    };
    switch (changed) {
    case OutputBox::Width:
        atLeastOne(boxes.edTEL2);
        break;
    case OutputBox::Height:
        atLeastOne(boxes.edTEH2);
        break;
    case OutputBox::Percent:
        atLeastOne(boxes.edP92);
        IMPR_Nbpourc(source, boxes);
        break;
    }
}

QString ExtensionSortie(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Jpeg:
        return QStringLiteral(".jpg");
    case OutputFormat::Gif:
        return QStringLiteral(".gif");
    case OutputFormat::Bmp:
        break;
    }
    // Bmp and any other value fall through to ".bmp".
    return QStringLiteral(".bmp");
}

QString nameWithoutExtension(const QString& name)
{
    const int slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at or before the last slash belongs to a folder, so "a.b/name" stays whole, while
    // "a.b.jpg" loses only ".jpg".
    if (dot <= slash)
        return name;
    return name.left(dot);
}

QString defaultDocumentOutputName(const QString& storedPath, int view, const QString& viewWord)
{
    QString file = storedPath;
    // Backslashes become slashes so QFileInfo finds the file name on any platform; view 7 is
    // written "007".
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    file = QFileInfo(file).fileName();
    return nameWithoutExtension(file) + u' ' + viewWord + QStringLiteral("%1").arg(view, 3, 10, QLatin1Char('0'));
}

QString outputPath(const QString& folder, const QString& name, OutputFormat format)
{
    const QString trimmed = name.trimmed();
    // A name ending in a slash, or one that is "." or "..", names a folder, so no path is made.
    if (trimmed.isEmpty() || trimmed.endsWith(QLatin1Char('/')) || trimmed.endsWith(QLatin1Char('\\'))
        || trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return {};
    const QString file = nameWithoutExtension(name) + ExtensionSortie(format);
    // QDir::filePath returns an absolute name unchanged, so such a name ignores the folder.
    return QDir(folder).filePath(file);
}

bool isOutputSize(qint64 width, qint64 height)
{
    return width >= 1 && height >= 1 && pixels::isAcceptableSize(width, height);
}

QRect placementImpression(QSize page, const PrintValues& v)
{
    const qint64 f = v.factor;
    const qint64 W = qint64(v.outputWidth) * f;
    const qint64 H = qint64(v.outputHeight) * f;
    // The scaled output sizes are checked even for a full-page print, whose rectangle does not use
    // them.
    if (W <= 0 || H <= 0 || W > std::numeric_limits<int>::max() || H > std::numeric_limits<int>::max())
        return {};
    const qint64 top = v.top * f, bottom = v.bottom * f, left = v.left * f, right = v.right * f;
    qint64 x = left, y = top, width = W, height = H;
    if (v.centreH)
        x = (page.width() - W) / 2;
    if (v.centreV)
        y = (page.height() - H) / 2;
    if (v.fullPage) {
        if (v.sourceWidth <= 0 || v.sourceHeight <= 0)
            return {};
        width = page.width() - (left + right);
        height = page.height() - (top + bottom);
        // Worked: a page of 3000 x 4000 with margins of 100 times factor 3 (300) and a source of
        // 400 x 300 gives a width of 2400 and t = 300*2400/400 + 1 = 1801. That fits in 3400, so
        // the picture is 2400 x 1801 at (300, 1099).
        const qint64 t = qint64(v.sourceHeight) * width / v.sourceWidth + 1;
        if (height >= t)
            height = t;
        else
            width = qint64(v.sourceWidth) * height / v.sourceHeight + 1;
        x = (page.width() - width) / 2;
        y = (page.height() - height) / 2;
    }
    if (width <= 0 || height <= 0)
        return {};
    return QRect(int(x), int(y), int(width), int(height));
}

} // namespace sortie
