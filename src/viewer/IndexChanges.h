#pragma once

#include <QString>
#include <QStringList>

namespace pellimar {

// A list of words kept in word order in which a word equal to one already there
// (letter case ignored) is refused: the editor's working list and the word file
// rewritten at close.
class SortedWordList {
public:
    SortedWordList() = default;
    // The words sorted; repeats already in the list are kept, as a file may hold them.
    explicit SortedWordList(QStringList words);

    // Adds the word at its place; false when an equal word is already there.
    bool add(const QString& word);
    // Removes the first word equal to this one (case ignored); false when none is.
    bool remove(const QString& word);
    void removeAt(int i);

    const QStringList& words() const { return m_words; }
    int size() const { return int(m_words.size()); }

private:
    QStringList m_words;
};

// Words added and deleted in the index editor during one run of the viewer, in the
// order of the actions, repeats included (MotsAjoutes, MotsSupprimes).
struct IndexChanges {
    QStringList MotsAjoutes;
    QStringList MotsSupprimes;

    bool isEmpty() const { return MotsAjoutes.isEmpty() && MotsSupprimes.isEmpty(); }
};

// The word file's list after the changes: sorted, every added word once, then the
// first equal word of every deleted one removed.
QStringList applyIndexChanges(const QStringList& fileWords, const IndexChanges& changes);

// Reads the word file again, applies the changes and writes it back scrambled,
// atomically. Returns false with the reason when the file could not be read or
// written; the file is then as it was.
bool saveIndexChanges(const QString& indexPath, const IndexChanges& changes, QString* error = nullptr);

// A typed word as the editor adds it: surrounding blanks removed. An empty result
// means nothing is added.
QString cleanedWord(const QString& typed);

} // namespace pellimar
