/*
 * Cuts texts into index words, checks key order, splits records and looks up term forms;
 * buildDrawingsIndex joins these through IndexBuilder. FormLookup hashes its two lists lazily:
 * before each lookup it hashes the positions appended since the last one. The owner may therefore
 * append between calls without telling it.
 */
#include "IndexWords.h"

#include "IndexBuilding.h"

#include "text/Names.h"

#include <QSet>

#include <algorithm>
#include <string>

namespace indexwords {

namespace {

// Only U+00B0 and ASCII characters can separate; other non-ASCII characters, accented letters
// among them, stay inside words. The ASCII set is the ten digits and the 20 characters of the
// string.
bool isSeparator(QChar c)
{
    const char16_t u = c.unicode();
    if (u == 0x00B0)
        return true;
    if (u >= 0x80)
        return false;
    return (u >= u'0' && u <= u'9') || std::char_traits<char>::find(" ();:,.!?+*[]/{}=#\"'", 20, char(u)) != nullptr;
}

const QSet<QString>& stopWords()
{
    // Built once, on first use.
    static const QSet<QString> words = [] {
        const char16_t* list[] = {
            u"de", u"du", u"des", u"au", u"et", u"la", u"le", u"les", u"avec", u"sa", u"son", u"ses",
            u"un", u"une", u"en", u"sur", u"ou", u"sans", u"deux", u"trois", u"quatre", u"cinq", u"six",
            u"sept", u"huit", u"neuf", u"dix", u"chargé", u"ancien", u"chargeant", u"ixe", u"xe",
            u"xie", u"xiie", u"xiiie", u"xive", u"xve", u"xvie", u"xviie", u"xviiie", u"siècle", u"age",
            u"naturel", u"ix", u"xii", u"xiii", u"xiv", u"xv", u"xvi", u"xvii", u"xviii", u"par",
            u"avant", u"or", u"argent", u"sable", u"azur", u"pourpre", u"hermine", u"gueules"};
        QSet<QString> set;
        for (const char16_t* w : list)
            set.insert(QString::fromUtf16(w));
        return set;
    }();
    return words;
}

} // namespace

bool isStopWord(const QString& lowercaseWord) { return stopWords().contains(lowercaseWord); }

QStringList cut(const QString& text, StopWords stopWords)
{
    QStringList words;
    QString word;
    const bool dropStopWords = stopWords == StopWords::Dropped;
    const auto keep = [&words, dropStopWords](QString& w) {
        if (w.size() >= 2 && !(dropStopWords && isStopWord(w)))
            words.append(w);
        w.clear();
    };
    // Example: "Lion d'or 2" gives only "lion". "d" is too short and "or" is a stop-word.
    for (const QChar c : text.toLower()) {
        if (isSeparator(c))
            keep(word);
        else
            word.append(c);
    }
    // Keeps the last word, which no separator ends.
    keep(word);
    return words;
}

bool keysAscending(const QStringList& keys)
{
    // keyLess is strict, so two keys that differ only by case also fail. An empty list passes.
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (keys.at(i).isEmpty() || (i > 0 && !keyLess(keys.at(i - 1), keys.at(i))))
            return false;
    return true;
}

QStringList cutRecord(QStringView record, QChar separator)
{
    QStringList hits;
    qsizetype from = 0;
    // Example: "a$b$c" gives "a" and "b", and "$$" gives two empty hits.
    for (qsizetype at = record.indexOf(separator); at >= 0; at = record.indexOf(separator, from)) {
        hits.append(record.mid(from, at - from).toString());
        from = at + 1;
    }
    return hits;
}

void FormLookup::catchUp()
{
    const qsizetype n = std::min(m_bases.size(), m_inflected.size());
    // Lists now shorter than the positions already hashed are taken as replaced, and hashing
    // restarts from the start.
    if (m_hashed > n) {
        m_positions.clear();
        m_hashed = 0;
    }
    for (; m_hashed < n; ++m_hashed) {
        // The first position of a form is the one a scan of the list finds.
        const QString form = m_inflected.at(m_hashed).toLower();
        if (!m_positions.contains(form))
            m_positions.insert(form, m_hashed);
    }
}

qsizetype FormLookup::position(const QString& word)
{
    catchUp();
    return m_positions.value(word.isLower() ? word : word.toLower(), -1);
}

QString FormLookup::baseForm(const QString& word)
{
    const qsizetype at = position(word);
    return at < 0 ? QString() : m_bases.at(at);
}

qsizetype FormLookup::positionAdding(const QString& word)
{
    const qsizetype at = position(word);
    if (at >= 0)
        return at;
    // Both lists are brought to the same length first, so the new form's position
    // is the same in each.
    const qsizetype n = std::min(m_bases.size(), m_inflected.size());
    m_bases.resize(n);
    m_inflected.resize(n);
    m_bases.append(word);
    m_inflected.append(word);
    return n;
}

WordIndex buildDrawingsIndex(const QStringList& drawingPaths, const WordForms& forms)
{
    // A copy, so the words learned while building stay out of the caller's forms.
    WordForms own = forms;
    FormLookup lookup(own.bases, own.inflected);
    IndexBuilder builder(lookup);
    for (qsizetype i = 0; i < drawingPaths.size(); ++i) {
        QString name = fileNamePart(drawingPaths.at(i));
        // The extension check ignores case, so ".VTG" is removed as well.
        if (name.endsWith(QStringLiteral(".vtg"), Qt::CaseInsensitive))
            name.chop(4);
        builder.addEntry(i, name);
    }
    return builder.index(drawingPaths, IndexBuilder::Hits::Sorted, u'$', true);
}

} // namespace indexwords
