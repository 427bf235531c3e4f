#include "vector/model/VtgFile.h"

#include "text/Scrambling.h"
#include "text/TextFile.h"

namespace {

// A drawing of the 2000-unit page holds tens of thousands of points at most; a
// file far beyond that is not a drawing.
constexpr qint64 kLargestDrawingFile = 64 * 1024 * 1024;

} // namespace

bool V_EcrireVtgCode(const QStringList& lines, const QString& path, QString* error)
{
    // CoderChaine and CoderTexte are one substitution.
    return EcrireListeCodee(lines, path, error);
}

bool readVtgFileLines(const QString& path, QStringList& lines, QString* error)
{
    if (!textfile::readLines(path, lines, error, kLargestDrawingFile))
        return false;
    DecoderListe(lines); // DecoderTexte on every line
    return true;
}

bool readVtgFileText(const QString& path, QString& text, QString* error)
{
    QStringList lines;
    text.clear();
    if (!readVtgFileLines(path, lines, error))
        return false;
    text = lines.join(QStringLiteral("\r\n"));
    return true;
}
