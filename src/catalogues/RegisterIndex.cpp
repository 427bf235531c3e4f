/*
 * Loads the register lists from a folder and builds an inverted index that maps each two-character
 * word code to the ascending list of entries holding it. A query is answered by splitting it into
 * words, mapping them to codes through the word list, and intersecting the postings of those
 * codes. load or setLists must run first, since setLists rebuilds every derived table. Page
 * pictures are read from each volume's archive under the folder and decoded once their signature
 * is put back.
 */
#include "RegisterIndex.h"

#include "archive/SafeZip.h"
#include "pictures/PictureLoader.h"
#include "text/Names.h"
#include "text/Scrambling.h"
#include "text/TextFile.h"

#include <QDir>

#include <algorithm>

namespace registers {

namespace {

// The characters that end a query word.
bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case u' ': case u'!': case u'"': case u'\'': case u'(': case u')': case u',': case u'.':
    case u'/': case u':': case u';': case u'?': case u'[': case u']': case u'{': case u'}':
        return true;
    default:
        return false;
    }
}

// Codes of two characters below 256 are numbered directly.
constexpr int kNarrowCodes = 256 * 256;

// The most bytes one page picture may take in its volume.
constexpr qint64 kMaxPageBytes = qint64(64) * 1024 * 1024;
// A list file larger than this is no list the program was given (its lines
// are capped as every list's, textfile::kMaxTextLines).
constexpr qint64 kMaxListBytes = qint64(64) * 1024 * 1024;

} // namespace

bool CorrespondRequete(QStringView entryCodes, const QStringList& queryCodes, bool all)
{
    // A trailing odd character of entryCodes is never compared.
    const auto holds = [&](const QString& code) {
        for (qsizetype p = 0; p + 1 < entryCodes.size(); p += 2)
            if (entryCodes.mid(p, 2) == code)
                return true;
        return false;
    };
    // An empty query matches nothing, in both modes.
    if (queryCodes.isEmpty())
        return false;
    for (const QString& code : queryCodes) {
        const bool found = holds(code);
        if (all && !found)
            return false;
        if (!all && found)
            return true;
    }
    // The loop leaves early at the first missing code (all) or the first found one (not all);
    // reaching the end means every code was found (all) or none was (not all).
    return all;
}

QString RegisterIndex::element(const QStringList& list, qsizetype i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QString();
}

bool RegisterIndex::load(const QString& folder, QString* error)
{
    // The base ends with "/", so list names and later volume names are joined to it directly.
    const QString base = QDir(folder).absolutePath() + u'/';
    RegisterLists lists;
    QStringList missing;
    const auto read = [&](const char* name, QStringList& lines, bool scrambled) {
        // A list that fails to read stays empty and is named; a scrambled list is decoded only
        // once it has been read.
        if (!textfile::readLines(base + QLatin1String(name), lines, nullptr, kMaxListBytes)) {
            missing.append(QLatin1String(name));
            return;
        }
        if (scrambled)
            DecoderListe(lines);
    };
    read("x098_a03", lists.volumes, false);
    read("x098_a04", lists.texts, true);
    read("x098_a05", lists.pages, false);
    read("x098_a06", lists.notes, true);
    read("x098_a17", lists.titles, true);
    read("x098_a21", lists.extra21, true);
    read("x098_a22", lists.extra22, true);
    read("x098_a24", lists.codes, false);
    read("x098_a25", lists.words, false);
    read("x098_a26", lists.entries, false);
    // The lists are kept even when some are missing, so a partial set can still be searched.
    setLists(std::move(lists));
    m_folder = base;
    if (error)
        *error = missing.isEmpty() ? QString() : QStringLiteral("missing or unreadable: ") + missing.join(u", ");
    return missing.isEmpty();
}

void RegisterIndex::setLists(RegisterLists lists)
{
    m_lists = std::move(lists);
    m_wordPosition.clear();
    m_wordPosition.reserve(m_lists.words.size());
    // The first word of a spelling wins, as a front-to-back lookup finds it.
    for (qsizetype k = m_lists.words.size() - 1; k >= 0; --k)
        m_wordPosition.insert(m_lists.words.at(k).toUpper(), int(k));

    // Two passes: count the entries of each code, then lay them out one code
    // after the other. A code twice in one entry counts once.
    m_wideCodes.clear();
    std::vector<int> count(kNarrowCodes, 0);
    std::vector<int> lastEntry(kNarrowCodes, -1);
    for (qsizetype i = 0; i < m_lists.entries.size(); ++i) {
        const QString& run = m_lists.entries.at(i);
        for (qsizetype p = 0; p + 1 < run.size(); p += 2) {
            const int id = codeId(run.at(p), run.at(p + 1), true);
            // Wide ids are numbered in the order they are first seen, starting at 65536, so a new
            // id is at most one past the table's size and a single resize covers it.
            if (id >= int(count.size())) {
                count.resize(std::size_t(id) + 1, 0);
                lastEntry.resize(std::size_t(id) + 1, -1);
            }
            // Entries are visited in ascending order, so lastEntry holding i means this code was
            // already counted for entry i.
            if (lastEntry[std::size_t(id)] != int(i)) {
                lastEntry[std::size_t(id)] = int(i);
                ++count[std::size_t(id)];
            }
        }
    }
    // Prefix sums: counts {2, 0, 3} give the starts {0, 2, 2, 5}.
    m_postingStart.assign(count.size() + 1, 0);
    for (std::size_t c = 0; c < count.size(); ++c)
        m_postingStart[c + 1] = m_postingStart[c] + count[c];
    m_postingEntries.assign(std::size_t(m_postingStart.back()), 0);
    // next[c] is where code c's next entry is written; it begins at that code's start.
    std::vector<int> next(m_postingStart.begin(), m_postingStart.end() - 1);
    // This is reset so that the second pass skips the same repeated codes as the first, and each
    // write stays within its code's slot.
    std::fill(lastEntry.begin(), lastEntry.end(), -1);
    for (qsizetype i = 0; i < m_lists.entries.size(); ++i) {
        const QString& run = m_lists.entries.at(i);
        for (qsizetype p = 0; p + 1 < run.size(); p += 2) {
            // Every code was numbered in the first pass, so this lookup finds it. Writing entries
            // in ascending i keeps each posting list sorted.
            const std::size_t id = std::size_t(codeId(run.at(p), run.at(p + 1)));
            if (lastEntry[id] != int(i)) {
                lastEntry[id] = int(i);
                m_postingEntries[std::size_t(next[id]++)] = int(i);
            }
        }
    }
}

int RegisterIndex::codeId(QChar a, QChar b, bool add)
{
    if (a.unicode() < 256 && b.unicode() < 256)
        return a.unicode() << 8 | b.unicode();
    // Both characters are packed into one 32-bit key for the table of wide codes.
    const quint32 wide = quint32(a.unicode()) << 16 | b.unicode();
    const auto at = m_wideCodes.constFind(wide);
    if (at != m_wideCodes.constEnd())
        return *at;
    if (!add)
        return -1;
    const int id = kNarrowCodes + int(m_wideCodes.size());
    m_wideCodes.insert(wide, id);
    return id;
}

int RegisterIndex::codeId(QChar a, QChar b) const
{
    if (a.unicode() < 256 && b.unicode() < 256)
        return a.unicode() << 8 | b.unicode();
    // -1 when no loaded entry holds this wide code.
    return m_wideCodes.value(quint32(a.unicode()) << 16 | b.unicode(), -1);
}

void RegisterIndex::clear()
{
    m_folder.clear();
    m_lists = {};
    m_wordPosition.clear();
    m_postingStart.clear();
    m_postingEntries.clear();
    m_wideCodes.clear();
}

QueryCodes RegisterIndex::DecouperRequete(const QString& query) const
{
    QueryCodes out;
    QString word;
    const auto keep = [&] {
        // Words of a single character are dropped.
        if (word.size() > 1)
            out.words.append(word);
        word.clear();
    };
    for (const QChar c : query.toUpper()) {
        if (isSeparator(c))
            keep();
        else
            word.append(c);
    }
    keep();
    // Sorting and removing repeats makes each word count once; the codes then follow the sorted
    // order of the words.
    std::sort(out.words.begin(), out.words.end());
    out.words.erase(std::unique(out.words.begin(), out.words.end()), out.words.end());
    for (const QString& w : out.words) {
        const auto at = m_wordPosition.constFind(w);
        // A word the index lacks adds no code, so there can be fewer codes than words. A position
        // past the codes list adds an empty code, for which ChercherRegistres finds nothing.
        if (at != m_wordPosition.constEnd())
            out.codes.append(element(m_lists.codes, *at));
    }
    return out;
}

std::vector<int> RegisterIndex::ChercherRegistres(const QStringList& queryCodes) const
{
    struct Posting {
        const int* begin;
        const int* end;
    };
    std::vector<Posting> postings;
    for (const QString& code : queryCodes) {
        // A code that is not two characters is never one of an entry's codes.
        if (code.size() != 2)
            return {};
        const int id = codeId(code.at(0), code.at(1));
        // This also covers an index with nothing loaded, where m_postingStart is empty.
        if (id < 0 || std::size_t(id) + 1 >= m_postingStart.size())
            return {};
        const int* base = m_postingEntries.data();
        const Posting posting{base + m_postingStart[std::size_t(id)], base + m_postingStart[std::size_t(id) + 1]};
        // Any code that no entry holds makes the intersection empty, so the search stops here.
        if (posting.begin == posting.end)
            return {};
        postings.push_back(posting);
    }
    if (postings.empty())
        return {};
    // The shortest posting list is intersected first, so the list of survivors starts as small as
    // it can be.
    std::sort(postings.begin(), postings.end(),
              [](const Posting& a, const Posting& b) { return a.end - a.begin < b.end - b.begin; });
    std::vector<int> result(postings.front().begin, postings.front().end);
    for (std::size_t n = 1; n < postings.size() && !result.empty(); ++n) {
        const int* from = postings[n].begin;
        const int* const end = postings[n].end;
        std::size_t kept = 0;
        for (const int entry : result) {
            // Both lists are ascending, so the search resumes from the last position. Example: the
            // survivors {3, 8, 12} against {1, 8, 9} keep only 8, and the search breaks at 12
            // because the list is exhausted.
            from = std::lower_bound(from, end, entry);
            if (from == end)
                break;
            if (*from == entry)
                result[kept++] = entry;
        }
        result.resize(kept);
    }
    return result;
}
QImage decodeRegisterPage(const QByteArray& stored)
{
    // The stored bytes lack the first six bytes of the GIF signature, so they are put back before
    // decoding.
    QByteArray whole = QByteArrayLiteral("GIF89a");
    whole += stored;
    pictures::LoadResult loaded = pictures::loadPictureData(whole, QStringLiteral("page.gif"));
    return loaded.ok() ? loaded.image : QImage();
}

QImage RegisterIndex::ExtraireImageRegistre(int entry) const
{
    const QString volume = element(m_lists.volumes, entry);
    const QString member = element(m_lists.pages, entry);
    // The volume name becomes both a folder and a file name under the registers folder. An entry
    // past the lists gives empty names and no picture.
    if (m_folder.isEmpty() || !isSafeFileName(volume) || member.isEmpty())
        return {};
    SafeZip zip;
    // The archive is <folder>/<volume>/<volume>.img, and the member is read with its size capped
    // at kMaxPageBytes.
    if (!zip.open(m_folder + volume + u'/' + volume + QStringLiteral(".img"), SafeZip::OpenMode::ReadOnly))
        return {};
    QByteArray stored;
    if (!zip.read(member, stored, kMaxPageBytes))
        return {};
    return decodeRegisterPage(stored);
}

} // namespace registers
