#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The words the word indexes are built from, and the base forms they are filed
// under.
//
// Cutting an entry's text (a catalogue label, a library file name, a drawing
// name, a blazon): the text is lowercased (accented letters kept) and read
// character by character; each of the 31 separators ends the current word:
//   space ( ) ; : , . ° ! ? + * [ ] / { } = # " ' and the digits 0 to 9
// ("-" is not one: "contre-hermine" is one word). A word is kept when it has at
// least two characters and, when building an index, is not a stop-word (compared
// exactly).
namespace indexwords {

enum class StopWords { Dropped, Kept };

// The words kept from the text, in text order (repeats kept).
QStringList cut(const QString& text, StopWords stopWords = StopWords::Dropped);
// True for the stop-words (articles, numbers, the tinctures, centuries…).
bool isStopWord(const QString& lowercaseWord);

// The one order of the keys, of the hits of the catalogue index and of every key
// search: letter case ignored, accents significant (an accented letter comes after
// "z"; the order does not depend on the system's locale). Two texts that differ
// only by case are the same key.
inline int compareKeys(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }
inline bool keyLess(const QString& a, const QString& b) { return compareKeys(a, b) < 0; }
// True when every key is non-empty and comes strictly after the one before.
bool keysAscending(const QStringList& keys);

// The hits of a record: the pieces that end with the separator ("$" or "¤"); text
// after the last separator is no hit.
QStringList cutRecord(QStringView record, QChar separator);

// The term forms (UINF0001): parallel lists of base forms and inflected forms.
struct WordForms {
    QStringList bases;
    QStringList inflected;
};

// The term forms looked up by inflected form through a hash from each lowercased
// inflected form to its first position, kept beside the two lists it reads. The
// lists change only by appending (through baseFormAdding, or by their owner);
// lists replaced by shorter ones are hashed again from the start.
class FormLookup {
public:
    FormLookup(QStringList& bases, QStringList& inflected) : m_bases(bases), m_inflected(inflected) {}

    // The first position whose inflected form equals the word, letter case
    // ignored; -1 when none does.
    qsizetype position(const QString& word);
    // The base form of the word, empty when it is no inflected form.
    QString baseForm(const QString& word);
    // The base form of the word; an unknown word is appended to both lists as its
    // own base form (for the rest of the run) and returned.
    QString baseFormAdding(const QString& word) { return m_bases.at(positionAdding(word)); }
    // The position of the word, an unknown word appended first as above.
    qsizetype positionAdding(const QString& word);

private:
    void catchUp();

    QStringList& m_bases;
    QStringList& m_inflected;
    QHash<QString, qsizetype> m_positions;
    qsizetype m_hashed = 0;
};

// A word index: keys and, at the same positions, their records.
struct WordIndex {
    QStringList keys;
    QStringList records;
};

// The index of the built-in drawings (IndexVtg) from their paths
// ("category\sub-folder\Name 01.vtg"): each path is filed under the base form of every word
// of its file name less ".vtg". Keys sorted (keyLess); a record is the key, "¤",
// then each path followed by "$", paths in key order without repeats.
WordIndex buildDrawingsIndex(const QStringList& drawingPaths, const WordForms& forms);

} // namespace indexwords
