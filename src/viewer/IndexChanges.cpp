/*
 * Keeps a word list in word order that refuses an equal word (letter case ignored), and replays
 * the editor's recorded additions and deletions onto the word file. saveIndexChanges reads and
 * unscrambles the file, applyIndexChanges sorts it and applies every add before any delete, and
 * the result is written back scrambled.
 */
#include "IndexChanges.h"

#include "ViewerData.h"
#include "WordOrder.h"

#include "text/TextFile.h"

#include <algorithm>

namespace pellimar {

SortedWordList::SortedWordList(QStringList words)
    : m_words(std::move(words))
{
    sortWords(m_words);
}

bool SortedWordList::add(const QString& word)
{
    // The whole list is scanned because equality ignores case while the order comes from lessWord.
    for (const QString& w : m_words)
        if (sameWordIgnoringCase(w, word))
            return false;
    m_words.insert(std::lower_bound(m_words.begin(), m_words.end(), word, lessWord), word);
    return true;
}

bool SortedWordList::remove(const QString& word)
{
    for (int i = 0; i < m_words.size(); ++i)
        if (sameWordIgnoringCase(m_words.at(i), word)) {
            m_words.removeAt(i);
            return true;
        }
    return false;
}

void SortedWordList::removeAt(int i)
{
    if (i >= 0 && i < m_words.size())
        m_words.removeAt(i);
}

QStringList applyIndexChanges(const QStringList& fileWords, const IndexChanges& changes)
{
    SortedWordList list(fileWords);
    // Adds go first, so a word added and then deleted during the run ends up removed.
    for (const QString& word : changes.MotsAjoutes)
        list.add(word);
    for (const QString& word : changes.MotsSupprimes)
        list.remove(word);
    return list.words();
}

bool saveIndexChanges(const QString& indexPath, const IndexChanges& changes, QString* error)
{
    QStringList words;
    if (!textfile::readLines(indexPath, words, error))
        return false;
    DebrouillerListe(words);
    return SauverListeBrouillee(applyIndexChanges(words, changes), indexPath, error);
}

QString cleanedWord(const QString& typed) { return typed.trimmed(); }

} // namespace pellimar
