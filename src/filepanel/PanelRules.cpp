/*
 * Pure helpers for the file panel, each working only on its arguments with no shared state: free
 * file names, proposed document names, the lines of a procedure's text, panel heights, the
 * recent-files list, and the size of new arms.
 */
#include "PanelRules.h"

#include "document/output/OutputSizes.h"
#include "pictures/Pixels.h"
#include "text/Names.h"
#include "text/Numbers.h"
#include "text/TextFile.h"

#include <QFileInfo>

#include <QSet>

namespace panelrules {

// Takes each file name less its last 4 characters, case-folded, and returns base + " n" for the
// first n from 1 not taken. For example, with "Doc copy 1.ptg" present, "Doc copy 1" is taken and
// "Doc copy 2" is returned.
QString NomFichierLibre(const QStringList& fileNames, const QString& base)
{
    QSet<QString> taken;
    taken.reserve(fileNames.size());
    for (const QString& name : fileNames)
        taken.insert(name.left(std::max<qsizetype>(0, name.size() - 4)).toCaseFolded());
    for (qint64 n = 1;; ++n) {
        const QString candidate = base + u' ' + QString::number(n);
        if (!taken.contains(candidate.toCaseFolded()))
            return candidate;
    }
}

QString proposedDocumentName(const QString& storedPath, int code, int view, const QStringList& fileNames,
                             const NameWords& words)
{
    // Code 130 takes the document's default output name with the view; every other code starts
    // from the stored file name.
    if (code == 130)
        return sortie::defaultDocumentOutputName(storedPath, view, words.view);
    QString name = fileNamePart(storedPath);
    // A name without a suffix gets ".ptg", so the chop of 4 characters below removes an extension
    // and not part of the name; "Arms" and "Arms.ptg" both become "Arms".
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".ptg");
    name.chop(std::min<qsizetype>(4, name.size()));
    switch (code) {
    // 109 and 120 propose the first free numbered name after the version or copy word; any other
    // code keeps the bare name.
    case 109: return NomFichierLibre(fileNames, name + u' ' + words.version);
    case 120: return NomFichierLibre(fileNames, name + u' ' + words.copy);
    default: return name;
    }
}

QList<int> procedureMacro(int kind)
{
    const char* groups = nullptr;
    switch (kind) {
    case 1: groups = "574   575576577578579580"; break;
    case 2: groups = "584   585580"; break;
    case 4: groups = "586   575587590579580"; break;
    case 5: groups = "608   585580"; break;
    default: return {};
    }
    QList<int> lines;
    const QString text = QLatin1String(groups);
    // The string is read in three-character groups: a blank group becomes -1, every other group
    // becomes its number. A trailing group shorter than three characters is ignored.
    for (qsizetype i = 0; i + 3 <= text.size(); i += 3) {
        const QString group = text.mid(i, 3);
        lines.append(group == QLatin1String("   ") ? -1 : group.toInt());
    }
    return lines;
}

PanelHeights AjusterHauteursPanneaux(const PanelHeightsInput& in)
{
    PanelHeights out;
    // Both shown: 60/40 split of the miniature height, for example 500 gives board 300 and preview
    // 200.
    if (in.previewShown && in.boardShown) {
        out.board = int(0.6 * in.miniatHeight);
        out.preview = int(0.4 * in.miniatHeight);
    } else if (in.previewShown) {
        out.preview = in.miniatHeight;
    } else {
        out.board = in.miniatHeight;
    }
    const int H = in.H;
    if (in.destShown) {
        if (in.outputShown) {
            // For example, H = 800 with an output panel of 200 gives source = dest = destTop =
            // 300.
            out.source = (H - in.outputHeight) / 2;
            out.dest = out.source;
            out.destTop = out.source;
        } else {
            out.source = H / 2;
            out.dest = H / 2;
            out.destTop = 0;
        }
    } else if (in.newArmsShown) {
        out.source = H - in.newArmsHeight - 100;
    } else if (in.librariesShown || in.outputShown || in.armorialShown) {
        const int panel = in.librariesShown ? in.librariesHeight
                          : in.outputShown  ? in.outputHeight
                                            : in.armorialHeight;
        out.source = H - panel;
        out.optionTop = out.source;
    } else {
        out.source = H - 100;
    }
    return out;
}

bool readRecentFiles(const QString& path, int count, QStringList& recent, QString* error)
{
    // A negative count is treated as 0, and reading is limited to kMaxRecentFileBytes.
    return textfile::readLastLines(path, std::max(count, 0), recent, error, kMaxRecentFileBytes);
}

QStringList updatedRecentFiles(QStringList list, const QString& path, int keep)
{
    // A path that is already last changes nothing. Otherwise its last earlier occurrence is
    // removed and the path is appended, so [a, b, c] with a becomes [b, c, a]. The oldest entries
    // are then dropped down to keep.
    if (list.isEmpty()) {
        list.append(path);
    } else if (list.last() != path) {
        for (qsizetype i = list.size() - 2; i >= 0; --i)
            if (list[i] == path) {
                list.removeAt(i);
                break;
            }
        list.append(path);
    }
    while (list.size() > std::max(keep, 0))
        list.removeFirst();
    return list;
}

namespace {
bool sideOf(const QString& text, int unit, int& pixels)
{
    int value = 0;
    if (!numbers::parseInt(QStringView(text).trimmed(), value))
        return false;
    // Unit 1 scales by 3.7795 and rounds; for example, 10 gives 38. Any other unit takes the value
    // as pixels, and a result under 1 is refused.
    pixels = unit == 1 ? numbers::roundToInt(value * 3.7795) : value;
    return pixels >= 1;
}
} // namespace

bool newArmsSize(const QString& width, int widthUnit, const QString& height, int heightUnit,
                 int& outWidth, int& outHeight)
{
    // Either side left blank accepts without touching the outputs, so the caller's sizes stay as
    // they were.
    if (width.trimmed().isEmpty() || height.trimmed().isEmpty())
        return true;
    int w = 0, h = 0;
    if (!sideOf(width, widthUnit, w) || !sideOf(height, heightUnit, h) || !pixels::isAcceptableSize(w, h))
        return false;
    outWidth = w;
    outHeight = h;
    return true;
}

} // namespace panelrules
