#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The tincture a name speaks of: each plain tincture's name in every language of
// the table (texts 442 to 452, all eight variants) and its stored code, read as
// words whatever their letter case and accents ("11-Tenne.png" names Tenné,
// "A03-Azur.gif" Azur, "azul claro.jpg" Azul).
namespace palettes {

class TinctureWords {
public:
    // The words of the table's lines (all languages); the stored codes are
    // always known.
    explicit TinctureWords(const QStringList& tableLines);

    // The tincture (0..10, palette order) that the name's words name; -1 when
    // none does, or when they name more than one tincture. A folder and the
    // extension are left aside.
    int tinctureIn(const QString& name) const;

private:
    void add(const QString& word, int tincture);
    // Tincture by folded word; -2 for a word that names two tinctures.
    QHash<QString, int> m_words;
};

// A word folded for comparison: lower case, accents taken off.
QString foldedWord(const QString& word);

} // namespace palettes
