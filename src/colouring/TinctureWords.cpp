/*
 * Maps words to tincture indices. The constructor folds each stored tincture name, and each
 * language variant of its table line, into one hash, and marks a word that two tinctures share.
 * tinctureIn splits a file's base name into runs of letters and looks up each run. A name resolves
 * only when all its known words agree on one tincture.
 */
#include "TinctureWords.h"

#include "PaletteElements.h"

#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "text/Names.h"

#include <QRegularExpression>

namespace palettes {

namespace {

constexpr int kFirstTinctureText = 442;
constexpr int kAmbiguous = -2;

} // namespace

QString foldedWord(const QString& word)
{
    // Decomposing first splits an accented letter into its base and a combining mark, so dropping
    // the non-spacing marks turns "Tenné" into "tenne".
    const QString decomposed = word.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c.toLower());
    return folded;
}

TinctureWords::TinctureWords(const QStringList& tableLines)
{
    for (int t = 0; t < kElementCount; ++t) {
        add(storedTinctureNames().at(t), t);
        const int line = kFirstTinctureText + t;
        if (line >= tableLines.size())
            continue;
        for (int n = 1; n <= language::kLanguageCount; ++n)
            add(languageVariant(tableLines.at(line), n), t);
    }
}

void TinctureWords::add(const QString& word, int tincture)
{
    const QString folded = foldedWord(word.trimmed());
    if (folded.isEmpty())
        return;
    // A word seen again for the same tincture keeps that tincture; for another tincture it becomes
    // ambiguous, and stays so for any later addition.
    const auto known = m_words.constFind(folded);
    if (known == m_words.constEnd())
        m_words.insert(folded, tincture);
    else if (*known != tincture)
        m_words.insert(folded, kAmbiguous);
}

int TinctureWords::tinctureIn(const QString& name) const
{
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}\\p{M}]+"));
    const QString file = fileNamePart(name);
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString base = dot > 0 ? file.left(dot) : file;
    int found = -1;
    for (const QString& word : base.split(notLetters, Qt::SkipEmptyParts)) {
        const int tincture = m_words.value(foldedWord(word), -1);
        if (tincture == -1)
            continue;
        // One ambiguous word, or two words naming different tinctures, leaves the whole name
        // unresolved.
        if (tincture == kAmbiguous || (found >= 0 && found != tincture))
            return -1;
        found = tincture;
    }
    return found;
}

} // namespace palettes
