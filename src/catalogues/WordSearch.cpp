/*
 * Builds searchable forms of the three word indexes and answers lookups against them.
 * SearchIndex::set trims keys and records to one count, hashes each lowercased key to its position
 * and cuts each record into hits once, so that find and hitsAt share positions. Indexes holds one
 * SearchIndex per choice. The drawing functions match index paths to catalogue lines through one
 * three-field key. normaliseBlazon and keptBlazon prepare a blazon's text, and blazonKeys turns
 * its words into keys of an index.
 */
#include "WordSearch.h"

#include "DrawingsCatalogue.h"

#include <QSet>

#include <algorithm>

namespace wordsearch {

using indexwords::WordIndex;

void SearchIndex::set(const WordIndex& index, int choice)
{
    m_index = index;
    m_positions.clear();
    m_hits.clear();
    // Keys and records are cut to the shorter list so that position k names the same word in keys,
    // hits and the hash: 5 keys and 4 records keep 4.
    const qsizetype n = std::min(index.keys.size(), index.records.size());
    m_index.keys.resize(n);
    m_index.records.resize(n);
    m_positions.reserve(n);
    m_hits.reserve(n);
    for (qsizetype k = 0; k < n; ++k) {
        // Two keys that lower alike ("Or", "or") keep the later position, since insert replaces
        // the earlier.
        m_positions.insert(index.keys.at(k).toLower(), k);
        const QString& record = index.records.at(k);
        switch (choice) {
        case kExt:
            m_hits.append(indexwords::cutRecord(record, QChar(0x00A4)));
            break;
        case kVtg:
            // Only the part after the first ¤ is cut on $; a record without ¤ gives indexOf -1, so
            // mid(0) cuts the whole record.
            m_hits.append(indexwords::cutRecord(QStringView(record).mid(record.indexOf(QChar(0x00A4)) + 1), u'$'));
            break;
        default:
            m_hits.append(indexwords::cutRecord(record, u'$'));
            break;
        }
    }
}

qsizetype SearchIndex::find(const QString& word) const
{
    // Keys are most often lowercase already: no lowered copy then.
    return m_positions.value(word.isLower() ? word : word.toLower(), -1);
}

const SearchIndex& Indexes::search(int choice) const
{
    switch (choice) {
    case kExt:
        return m_ext;
    case kVtg:
        return m_vtg;
    default:
        return m_int;
    }
}

void Indexes::set(int choice, const WordIndex& index)
{
    // Any choice other than kExt or kVtg lands in m_int, as search reads it back.
    SearchIndex& target = choice == kExt ? m_ext : choice == kVtg ? m_vtg : m_int;
    target.set(index, choice);
}

bool hitsOfWord(const Indexes& indexes, int choice, const QString& word, QStringList& hits)
{
    const SearchIndex& index = indexes.search(choice);
    const qsizetype k = index.find(word);
    hits = k < 0 ? QStringList() : index.hitsAt(k);
    return k >= 0;
}

QString drawingKeyOfPath(const QString& path)
{
    const qsizetype first = path.indexOf(u'\\');
    // "a\b\c.bmp" gives first 1 and second 3, hence "a", "b" and "c.bmp"; a path with fewer than
    // two backslashes has no key.
    const qsizetype second = first < 0 ? -1 : path.indexOf(u'\\', first + 1);
    if (second < 0)
        return {};
    const QString separator = QString::fromUtf16(kDrawingsFieldSeparator);
    return path.left(first) + separator + path.mid(first + 1, second - first - 1) + separator + path.mid(second + 1);
}

QString drawingKeyOfLine(const QStringList& fields)
{
    if (fields.size() < 3)
        return {};
    const QString separator = QString::fromUtf16(kDrawingsFieldSeparator);
    return fields[0] + separator + fields[1] + separator + fields[2];
}

QList<qsizetype> drawingLinesOfHits(const QStringList& hits, const QStringList& catalogueLines)
{
    // The first line of each key: a catalogue naming one drawing twice shows the first.
    QHash<QString, qsizetype> lineOfKey;
    for (qsizetype i = 0; i < catalogueLines.size(); ++i) {
        const QString key = drawingKeyOfLine(drawingsCatalogueFields(catalogueLines[i]));
        if (!key.isEmpty() && !lineOfKey.contains(key))
            lineOfKey.insert(key, i);
    }
    QList<qsizetype> lines;
    lines.reserve(hits.size());
    for (const QString& hit : hits) {
        const QString key = drawingKeyOfPath(hit);
        // A hit without a key, or whose key no line has, gets -1, so the result always has one
        // entry per hit.
        lines.append(key.isEmpty() ? -1 : lineOfKey.value(key, -1));
    }
    return lines;
}

QStringList drawingsOfWord(const SearchIndex& indexVtg, const QStringList& catalogueLines, const QString& word)
{
    const qsizetype k = indexVtg.find(word);
    if (k < 0)
        return {};
    // Category, sub-folder and file name of each path, joined by the catalogue's
    // separator so that a line's first three fields find them.
    QSet<QString> wanted;
    for (const QString& path : indexVtg.hitsAt(k)) {
        const QString key = drawingKeyOfPath(path);
        if (!key.isEmpty())
            wanted.insert(key);
    }
    const QString separator = QString::fromUtf16(kDrawingsFieldSeparator);
    QStringList drawings;
    for (const QString& line : catalogueLines) {
        const QStringList fields = drawingsCatalogueFields(line);
        if (fields.isEmpty())
            continue;
        if (wanted.contains(drawingKeyOfLine(fields)))
            drawings.append(fields[2] + separator + fields[3]);
    }
    return drawings;
}

NormalisedText normaliseBlazon(const QString& text, qsizetype caret)
{
    NormalisedText out;
    out.text.reserve(text.size());
    // A caret outside the text is brought to its nearest end before the scan.
    caret = std::clamp<qsizetype>(caret, 0, text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The caret is recorded before its character is skipped or merged, so it lands where that
        // character would have gone.
        if (i == caret)
            out.caret = out.text.size();
        QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // CR LF is one break: the LF makes the blank
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == QChar::ParagraphSeparator ||
            c == QChar::LineSeparator)
            c = u' ';
        else if (!c.isSurrogate())
            c = c.toLower();
        // Runs of blanks collapse as they are built: "a\t\r\n b" gives "a b".
        if (c == u' ' && out.text.endsWith(u' '))
            continue;
        out.text.append(c);
    }
    // The loop never reaches i == text.size(), so a caret at the end is set here.
    if (caret == text.size())
        out.caret = out.text.size();
    return out;
}

QString keptBlazon(const QString& text)
{
    // Normalising leaves at most one blank at each end, so one chop and one remove suffice.
    QString kept = normaliseBlazon(text, 0).text;
    if (kept.endsWith(u' '))
        kept.chop(1);
    if (kept.startsWith(u' '))
        kept.remove(0, 1);
    return kept;
}

QStringList blazonKeys(const QString& text, indexwords::FormLookup& forms, const SearchIndex& index)
{
    QStringList found;
    for (const QString& word : indexwords::cut(text, indexwords::StopWords::Kept)) {
        const qsizetype at = forms.position(word);
        // A word that is no known form is skipped even when it is itself a key.
        if (at < 0)
            continue;
        const qsizetype k = index.find(forms.baseForm(word));
        if (k >= 0)
            found.append(index.keys().at(k));
    }
    // Sorting by keyLess puts keys that compare equal side by side, so unique keeps one of each.
    std::sort(found.begin(), found.end(), indexwords::keyLess);
    found.erase(std::unique(found.begin(), found.end(),
                            [](const QString& a, const QString& b) { return indexwords::compareKeys(a, b) == 0; }),
                found.end());
    return found;
}

} // namespace wordsearch
