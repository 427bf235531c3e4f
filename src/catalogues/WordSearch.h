#pragma once

#include "IndexWords.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Looking words up in the word indexes: the hits of a word, the drawings of a
// word, and the words of a blazon that have hits.
namespace wordsearch {

// The index chosen in the index radio group (tsxw_rgTx).
enum IndexChoice { kExt = 0, kInt = 1, kVtg = 2 };

// A word index ready for searching: its keys found through a hash of their
// lowercased forms (letter case ignored, accents significant, as keyLess), its
// records cut into hits once.
class SearchIndex {
public:
    // The index, its records read as those of the index `choice`.
    void set(const indexwords::WordIndex& index, int choice);
    const indexwords::WordIndex& plain() const { return m_index; }
    const QStringList& keys() const { return m_index.keys; }
    // The position of the word among the keys, -1 when it is none.
    qsizetype find(const QString& word) const;
    // The hits of key k, in record order.
    const QStringList& hitsAt(qsizetype k) const { return m_hits.at(k); }

private:
    indexwords::WordIndex m_index;
    QHash<QString, qsizetype> m_positions;
    QList<QStringList> m_hits;
};

// The three indexes, by choice.
class Indexes {
public:
    // The chosen index (anything but Ext. and Vtg is Int.).
    const indexwords::WordIndex& chosen(int choice) const { return search(choice).plain(); }
    const SearchIndex& search(int choice) const;
    void set(int choice, const indexwords::WordIndex& index);

private:
    SearchIndex m_ext; // library pictures: records "path¤path¤…"
    SearchIndex m_int; // catalogue pictures: records "path$path$…"
    SearchIndex m_vtg; // drawings: records "key¤path$path$…"
};

// The hits of a word in the chosen index, in record order; false (hits empty)
// when the word is no key of it.
bool hitsOfWord(const Indexes& indexes, int choice, const QString& word, QStringList& hits);

// The drawings of a word of the drawings index: for each plain line of the
// drawings catalogue, in catalogue order, whose category, sub-folder and file
// name are those of one of the word's paths ("category\sub-folder\file"), the
// entry "file name$!!$scrambled drawing text" (the line less its first two
// fields).
QStringList drawingsOfWord(const SearchIndex& indexVtg, const QStringList& catalogueLines,
                           const QString& word);

// A drawing path of the drawings index ("category\sub-folder\file") and a
// catalogue line's first three fields, as one key ("category$!!$sub-folder$!!$
// file"); empty for a path without its two separators or too few fields.
QString drawingKeyOfPath(const QString& path);
QString drawingKeyOfLine(const QStringList& fields);
// For each hit (a drawing path), the position of the catalogue line of the same
// category, sub-folder and file name, or -1 when the catalogue has none.
QList<qsizetype> drawingLinesOfHits(const QStringList& hits, const QStringList& catalogueLines);

// The blazon box's text made ready for the analysis: lowercased (accents kept),
// every line break and tab a blank, every run of blanks one blank. The caret's
// position follows the text it was in.
struct NormalisedText {
    QString text;
    qsizetype caret = 0;
};
NormalisedText normaliseBlazon(const QString& text, qsizetype caret);
// The blazon a document keeps for a text (the box's, or one read from an
// archive): normalised, without the blank at either end (an earlier version
// kept one at the end: read the same). Two blazons are the same when these are.
QString keptBlazon(const QString& text);

// The keys of an index that the words of a text reach: every word of two letters
// or more (stop-words included) that is an inflected form, brought to its base
// form, when that base form is a key. Sorted, each once, as the index spells it.
QStringList blazonKeys(const QString& text, indexwords::FormLookup& forms, const SearchIndex& index);

} // namespace wordsearch
