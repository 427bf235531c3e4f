#include "IndexWords.h"

#include "text/Names.h"

#include <QMap>
#include <QSet>

#include <algorithm>

namespace indexwords {

namespace {

bool isSeparator(QChar c)
{
    static const QString separators = QStringLiteral(" ();:,.\u00B0!?+*[]/{}=#\"'0123456789");
    return separators.contains(c);
}

const QSet<QString>& stopWords()
{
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

QStringList cut(const QString& text)
{
    QStringList words;
    QString word;
    const auto keep = [&words](QString& w) {
        if (w.size() >= 2 && !isStopWord(w))
            words.append(w);
        w.clear();
    };
    for (const QChar c : text.toLower()) {
        if (isSeparator(c))
            keep(word);
        else
            word.append(c);
    }
    keep(word);
    return words;
}

QString baseForm(const WordForms& forms, const QString& word)
{
    const qsizetype n = std::min(forms.bases.size(), forms.inflected.size());
    for (qsizetype i = 0; i < n; ++i)
        if (forms.inflected.at(i).compare(word, Qt::CaseInsensitive) == 0)
            return forms.bases.at(i);
    return word;
}

bool keyLess(const QString& a, const QString& b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

WordIndex buildDrawingsIndex(const QStringList& drawingPaths, const WordForms& forms)
{
    // Key -> its paths; keys compared exactly, ordered afterwards.
    QMap<QString, QStringList> hits;
    for (const QString& path : drawingPaths) {
        QString name = fileNamePart(path);
        if (name.endsWith(QStringLiteral(".vtg"), Qt::CaseInsensitive))
            name.chop(4);
        for (const QString& word : cut(name)) {
            QStringList& paths = hits[baseForm(forms, word)];
            if (!paths.contains(path))
                paths.append(path);
        }
    }
    QStringList keys = hits.keys();
    std::sort(keys.begin(), keys.end(), keyLess);
    WordIndex index;
    for (const QString& key : keys) {
        QStringList paths = hits.value(key);
        std::sort(paths.begin(), paths.end(), keyLess);
        QString record = key + QChar(0x00A4);
        for (const QString& path : paths)
            record += path + u'$';
        index.keys.append(key);
        index.records.append(record);
    }
    return index;
}

} // namespace indexwords
