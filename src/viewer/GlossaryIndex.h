#pragma once

#include "WordForms.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <vector>

namespace pellimar {

// The longest word form the index can look up.
inline constexpr int kMaxFormLength = 54;

// The characters that end a word in a shield line: space , . ( ) ? ; : / ! " '
// and "¤", which stands between a shield's name and its blazon.
bool isGlossarySeparator(QChar c);
// The short words of a blazon that are never looked up ("au", "de", "sur", …).
bool isStopWord(QStringView word);

// The glossary index: for every glossary word, the shields whose line holds the
// word or one of its forms. Built in memory from the glossary words (MotsIndex)
// and the shield lines (LignesEcus); a word is named by its index in MotsIndex.
//
// Every word and its forms become entries sorted by form length (longest first),
// then by the number of their first letter, then by form; TableDepart gives, for
// each length and first letter, where that block of entries begins, so a lookup
// searches one block only.
class GlossaryIndex {
public:
    // Called once per unit of work (word, entry, line) so a progress bar can move.
    using Step = std::function<void()>;

    GlossaryIndex() { clear(); }

    void ConstruireIndex(const QStringList& motsIndex, const QStringList& lignesEcus,
                         const Step& step = {});
    void clear();

    // The index in MotsIndex of the word that has this form (lower case), or -1.
    // Where several words share a form, a word that is the form itself wins, then
    // the first word of MotsIndex.
    int ChercherMotGlossaire(QStringView form) const;
    // The words (indexes in MotsIndex) recognised in a text, once per occurrence.
    std::vector<int> CodesDuTexte(const QString& text) const;

    // The words of MotsIndex, as written there and in that order, that have at least
    // one shield, and for each the shield line numbers, ascending and without repeats.
    const QStringList& MotsGlossaire() const { return m_words; }
    const std::vector<std::vector<int>>& RenvoisGlossaire() const { return m_postings; }
    // The postings of the i-th word of MotsGlossaire (empty when out of range).
    const std::vector<int>& postings(int glossaryWord) const;

private:
    struct Entry {
        QString form;
        int rank = 0;     // number of the first letter
        int word = 0;     // index in MotsIndex
        bool base = false; // the word itself rather than one of its forms
    };
    static bool ComparerEntrees(const Entry& a, const Entry& b);
    void addEntry(const QString& form, int word, bool base);
    void CompleterTable();
    int blockEnd(int length, int rank) const;

    std::vector<Entry> m_entries;
    // TableDepart[length][rank]: first entry of the block at or after it; -1 unset.
    std::array<std::array<int, kLetterCount + 1>, kMaxFormLength + 1> m_start{};
    QStringList m_words;
    std::vector<std::vector<int>> m_postings;
};

} // namespace pellimar
