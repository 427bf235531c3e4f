#pragma once

#include <QString>
#include <QStringList>

// The words the word indexes are built from, and the base forms they are filed
// under.
//
// Cutting an entry's text (a catalogue label, a library file name, a drawing
// name): the text is lowercased (accented letters kept) and read character by
// character; each of the 31 separators ends the current word:
//   space ( ) ; : , . ° ! ? + * [ ] / { } = # " ' and the digits 0 to 9
// ("-" is not one: "contre-hermine" is one word). A word is kept when it has at
// least two characters and is not a stop-word (compared exactly).
namespace indexwords {

// The words kept from the text, in text order (repeats kept).
QStringList cut(const QString& text);
// True for the stop-words (articles, numbers, the tinctures, centuries…).
bool isStopWord(const QString& lowercaseWord);

// The term forms (UINF0001): parallel lists of base forms and inflected forms.
struct WordForms {
    QStringList bases;
    QStringList inflected;
};
// The base form of a word: the base at the first inflected form equal to it
// (letter case ignored, accents significant); the word itself when none is.
QString baseForm(const WordForms& forms, const QString& word);

// The order of the keys of the word indexes: letter case ignored, then exact
// (character codes, so an accented letter comes after "z"; the order does not
// depend on the system's locale).
bool keyLess(const QString& a, const QString& b);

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
