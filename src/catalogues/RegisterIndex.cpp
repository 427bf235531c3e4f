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

// The most bytes one page picture may take in its volume.
constexpr qint64 kMaxPageBytes = qint64(64) * 1024 * 1024;

} // namespace

bool CorrespondRequete(QStringView entryCodes, const QStringList& queryCodes, bool all)
{
    const auto holds = [&](const QString& code) {
        for (qsizetype p = 0; p + 1 < entryCodes.size(); p += 2)
            if (entryCodes.mid(p, 2) == code)
                return true;
        return false;
    };
    if (queryCodes.isEmpty())
        return false;
    for (const QString& code : queryCodes) {
        const bool found = holds(code);
        if (all && !found)
            return false;
        if (!all && found)
            return true;
    }
    return all;
}

QString RegisterIndex::element(const QStringList& list, qsizetype i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QString();
}

bool RegisterIndex::load(const QString& folder, QString* error)
{
    const QString base = QDir(folder).absolutePath() + u'/';
    RegisterLists lists;
    QStringList missing;
    const auto read = [&](const char* name, QStringList& lines, bool scrambled) {
        if (!textfile::readLines(base + QLatin1String(name), lines)) {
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
    m_postings.clear();
    m_wordPosition.reserve(m_lists.words.size());
    // The first word of a spelling wins, as a front-to-back lookup finds it.
    for (qsizetype k = m_lists.words.size() - 1; k >= 0; --k)
        m_wordPosition.insert(m_lists.words.at(k).toUpper(), int(k));

    m_postings.reserve(m_lists.codes.size());
    for (qsizetype i = 0; i < m_lists.entries.size(); ++i) {
        const QString& run = m_lists.entries.at(i);
        for (qsizetype p = 0; p + 1 < run.size(); p += 2) {
            std::vector<int>& posting = m_postings[key(run.at(p), run.at(p + 1))];
            if (posting.empty() || posting.back() != int(i))
                posting.push_back(int(i));
        }
    }
}

void RegisterIndex::clear()
{
    m_folder.clear();
    m_lists = {};
    m_wordPosition.clear();
    m_postings.clear();
}

QueryCodes RegisterIndex::DecouperRequete(const QString& query) const
{
    QueryCodes out;
    QString word;
    const auto keep = [&] {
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
    std::sort(out.words.begin(), out.words.end());
    out.words.erase(std::unique(out.words.begin(), out.words.end()), out.words.end());
    for (const QString& w : out.words) {
        const auto at = m_wordPosition.constFind(w);
        if (at != m_wordPosition.constEnd())
            out.codes.append(element(m_lists.codes, *at));
    }
    return out;
}

std::vector<int> RegisterIndex::ChercherRegistres(const QStringList& queryCodes) const
{
    std::vector<const std::vector<int>*> postings;
    for (const QString& code : queryCodes) {
        // A code that is not two characters is never one of an entry's codes.
        if (code.size() != 2)
            return {};
        const auto at = m_postings.constFind(key(code.at(0), code.at(1)));
        if (at == m_postings.constEnd())
            return {};
        postings.push_back(&*at);
    }
    if (postings.empty())
        return {};
    std::sort(postings.begin(), postings.end(), [](auto* a, auto* b) { return a->size() < b->size(); });
    std::vector<int> result = *postings.front();
    for (std::size_t n = 1; n < postings.size() && !result.empty(); ++n) {
        const std::vector<int>& other = *postings[n];
        auto from = other.begin();
        std::size_t kept = 0;
        for (const int entry : result) {
            from = std::lower_bound(from, other.end(), entry);
            if (from == other.end())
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
    QByteArray whole = QByteArrayLiteral("GIF89a");
    whole += stored;
    pictures::LoadResult loaded = pictures::loadPictureData(whole, QStringLiteral("page.gif"));
    return loaded.ok() ? loaded.image : QImage();
}

QImage RegisterIndex::ExtraireImageRegistre(int entry) const
{
    const QString volume = element(m_lists.volumes, entry);
    const QString member = element(m_lists.pages, entry);
    if (m_folder.isEmpty() || !isSafeFileName(volume) || member.isEmpty())
        return {};
    SafeZip zip;
    if (!zip.open(m_folder + volume + u'/' + volume + QStringLiteral(".img"), SafeZip::OpenMode::ReadOnly))
        return {};
    QByteArray stored;
    if (!zip.read(member, stored, kMaxPageBytes))
        return {};
    return decodeRegisterPage(stored);
}

} // namespace registers
