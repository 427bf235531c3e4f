/*
 * Maps glossary words to the shield lines that mention them and finds glossary words in free text.
 * ConstruireIndex clears everything and turns each word, plus the forms FormesDuMot gives for it,
 * into entries. It sorts them with ComparerEntrees, records where each block of one length and
 * first-letter rank begins, and lets CompleterTable fill the cells of empty blocks, so a lookup
 * binary-searches one block only. The same build runs CodesDuTexte over every shield line to
 * gather postings. Until ConstruireIndex has run, lookups give -1 and postings are empty.
 */
#include "GlossaryIndex.h"

#include <algorithm>

namespace pellimar {
namespace {

// Shared empty list that postings returns by reference for an out-of-range word, so no temporary
// is ever returned.
const std::vector<int> kNoPostings;

} // namespace

// The ¤ mark ends a word too, so a shield's name and the first word of its blazon come out as
// separate words.
bool isGlossarySeparator(QChar c)
{
    switch (c.unicode()) {
    case u' ': case u',': case u'.': case u'(': case u')': case u'?': case u';':
    case u':': case u'/': case u'!': case u'"': case u'\'': case 0xA4:
        return true;
    default:
        return false;
    }
}

bool isStopWord(QStringView word)
{
    static const char16_t* const kStopWords[] = {
        u"au", u"aux", u"acc", u"avec", u"un", u"une", u"de", u"du", u"des", u"à", u"en",
        u"la", u"le", u"les", u"tout", u"sur", u"et", u"entre", u"pour", u"mais", u"chacun",
        u"chacune"};
    // No stop word is longer than seven characters ("chacune"), so longer words skip the scan; the
    // match is exact, so callers pass lower-case text, as CodesDuTexte does.
    if (word.size() > 7)
        return false;
    for (const char16_t* stop : kStopWords)
        if (word == QStringView(stop))
            return true;
    return false;
}

// Longer forms come first, then lower rank, then form order, so each (length, rank) block is
// contiguous and sorted for lower_bound; among equal forms the base entry comes first, then the
// lower word index, which makes the first match the winner the header describes.
bool GlossaryIndex::ComparerEntrees(const Entry& a, const Entry& b)
{
    if (a.form.size() != b.form.size())
        return a.form.size() > b.form.size();
    if (a.rank != b.rank)
        return a.rank < b.rank;
    if (const int c = a.form.compare(b.form))
        return c < 0;
    if (a.base != b.base)
        return a.base;
    return a.word < b.word;
}

void GlossaryIndex::clear()
{
    m_entries.clear();
    // -1 marks a cell no block has claimed yet; CompleterTable only fills cells still at -1.
    for (auto& row : m_start)
        row.fill(-1);
    m_words.clear();
    m_postings.clear();
}

void GlossaryIndex::addEntry(const QString& form, int word, bool base)
{
    // A form that no lookup can ask for (too long, too short, or beginning with a
    // character that begins no word) is left out.
    if (form.isEmpty() || form.size() > kMaxFormLength)
        return;
    const int rank = RangLettre(form.at(0));
    if (rank > kLetterCount)
        return;
    m_entries.push_back({form, rank, word, base});
}

// Gives each unset cell the start of the block that follows it in sort order: the next rank of the
// same length, or, for the last rank, rank 1 of the next shorter length, or the entry count after
// length 1. Lengths go up and ranks go down, so the cell read is already set. Example: if no
// length-3 form has rank 5, [3][5] takes [3][6], and that block starts and ends at the same entry.
void GlossaryIndex::CompleterTable()
{
    const int count = int(m_entries.size());
    for (int length = 1; length <= kMaxFormLength; ++length)
        for (int rank = kLetterCount; rank >= 1; --rank) {
            int& cell = m_start[length][rank];
            if (cell >= 0)
                continue;
            if (rank < kLetterCount)
                cell = m_start[length][rank + 1];
            else
                cell = length == 1 ? count : m_start[length - 1][1];
        }
}

// The end of a block is the start of the next block in sort order, by the same rule as
// CompleterTable.
int GlossaryIndex::blockEnd(int length, int rank) const
{
    if (rank < kLetterCount)
        return m_start[length][rank + 1];
    return length == 1 ? int(m_entries.size()) : m_start[length - 1][1];
}

void GlossaryIndex::ConstruireIndex(const QStringList& motsIndex, const QStringList& lignesEcus,
                                    const Step& step)
{
    const auto advance = [&step] {
        if (step)
            step();
    };
    clear();

    // Entries: each word, lower-cased, and its forms.
    m_entries.reserve(size_t(motsIndex.size()) * 4);
    for (int w = 0; w < motsIndex.size(); ++w) {
        // Words are lower-cased so entries match the lower-cased text that CodesDuTexte searches.
        const QString lower = motsIndex.at(w).toLower();
        addEntry(lower, w, true);
        for (const QString& form : FormesDuMot(lower))
            if (!form.isEmpty())
                addEntry(form, w, false);
        advance();
    }
    // The sort must come before the start table, which records positions in the sorted order.
    std::sort(m_entries.begin(), m_entries.end(), ComparerEntrees);

    // Start table: the first entry of each block of one length and one first letter.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        // A block starts wherever the length or rank differs from the previous entry.
        const bool newBlock = i == 0 || e.form.size() != m_entries[i - 1].form.size()
                              || e.rank != m_entries[i - 1].rank;
        if (newBlock)
            m_start[e.form.size()][e.rank] = int(i);
        advance();
    }
    CompleterTable();

    // Postings: lines are walked in order, so each word's line numbers come
    // ascending and a repeat within one line is the last number added.
    std::vector<std::vector<int>> postings(size_t(motsIndex.size()));
    for (int line = 0; line < lignesEcus.size(); ++line) {
        for (const int w : CodesDuTexte(lignesEcus.at(line))) {
            std::vector<int>& p = postings[size_t(w)];
            if (p.empty() || p.back() != line)
                p.push_back(line);
        }
        advance();
    }
    // Words with no line are dropped, so an index into MotsGlossaire and RenvoisGlossaire can
    // differ from the same word's index in MotsIndex.
    for (int w = 0; w < motsIndex.size(); ++w) {
        if (postings[size_t(w)].empty())
            continue;
        m_words.append(motsIndex.at(w));
        m_postings.push_back(std::move(postings[size_t(w)]));
    }
}

int GlossaryIndex::ChercherMotGlossaire(QStringView form) const
{
    // One-character forms are never looked up; with no entries the table cells may still be -1, so
    // the search is skipped.
    if (form.size() < 2 || form.size() > kMaxFormLength || m_entries.empty())
        return -1;
    const int length = int(form.size());
    const int rank = RangLettre(form.at(0));
    if (rank > kLetterCount)
        return -1;
    const auto begin = m_entries.begin() + m_start[length][rank];
    const auto end = m_entries.begin() + blockEnd(length, rank);
    // Finds the first entry not less than the form; by the entry order, that is the preferred word
    // among those sharing it.
    const auto found = std::lower_bound(begin, end, form, [](const Entry& e, QStringView f) {
        return QStringView(e.form).compare(f) < 0;
    });
    return found != end && QStringView(found->form) == form ? found->word : -1;
}

std::vector<int> GlossaryIndex::CodesDuTexte(const QString& text) const
{
    std::vector<int> codes;
    const QString lower = text.toLower();
    const qsizetype n = lower.size();
    qsizetype start = 0;
    // Running up to n lets the end of the text close the last word, like a separator. Example:
    // "or, à la croix" gives "or", an empty word between the comma and the space, then "à" and
    // "la", both skipped, then "croix" at the end.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && !isGlossarySeparator(lower.at(i)))
            continue;
        const QStringView word = QStringView(lower).mid(start, i - start);
        if (word.size() > 1 && !isStopWord(word)) {
            const int w = ChercherMotGlossaire(word);
            if (w >= 0)
                codes.push_back(w);
        }
        start = i + 1;
    }
    return codes;
}

const std::vector<int>& GlossaryIndex::postings(int glossaryWord) const
{
    if (glossaryWord < 0 || size_t(glossaryWord) >= m_postings.size())
        return kNoPostings;
    return m_postings[size_t(glossaryWord)];
}

} // namespace pellimar
