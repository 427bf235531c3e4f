// Hostile files of the glossary viewer: the input holds its word file
// ("index.txt") and its shield file ("ecus.txt"), both stored scrambled,
// separated by the first zero byte. They are read as the viewer reads them:
// the shields named by their lines (and a few names no line gives), each line
// matched to its shield, the glossary index built from the words and the
// lines; then the index editor's changes (some words of the shield lines added,
// some words deleted) are applied to the word list. Properties: every input
// reads without a crash, a sanitizer report or a hang; one line per shield;
// every glossary word is a word of the file with at least one shield, its
// shields ascending, each a shield of the library whose line holds the word or
// one of its forms; the changed word list is in word order and every word
// scrambled reads back as itself.

#include "FuzzSupport.h"

#include "viewer/GlossaryIndex.h"
#include "viewer/IndexChanges.h"
#include "viewer/ViewerData.h"
#include "viewer/WordOrder.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

QStringList scrambledLines(const std::uint8_t* data, std::size_t size)
{
    QStringList lines = inputLines(data, size);
    pellimar::DebrouillerListe(lines);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pellimar;
    if (size > 64 * 1024)
        return 0;
    const auto* zero = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t indexSize = zero ? std::size_t(zero - data) : size;
    const QStringList words = scrambledLines(data, indexSize);
    const QStringList lines = zero ? scrambledLines(zero + 1, size - indexSize - 1) : QStringList();

    // The shields: the names the lines begin with, and two no line names.
    QStringList names{QStringLiteral("Zzz"), QStringLiteral("aaa")};
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(QChar(0xA4));
        if (at > 0)
            names.append(line.left(at));
    }
    sortWords(names);
    ShieldLibrary library;
    library.NomsEcus = names;
    library.LignesEcus = matchShieldLines(names, lines);
    require(library.LignesEcus.size() == library.NomsEcus.size(), "one line per shield");
    for (int shield = 0; shield < library.count(); ++shield)
        library.blazon(shield);

    GlossaryIndex index;
    index.ConstruireIndex(words, library.LignesEcus);
    const QStringList& glossary = index.MotsGlossaire();
    require(std::size_t(glossary.size()) == index.RenvoisGlossaire().size(), "one posting list per glossary word");
    for (int g = 0; g < glossary.size(); ++g) {
        require(words.contains(glossary[g]), "a glossary word is a word of the file");
        const std::vector<int>& postings = index.postings(g);
        require(!postings.empty(), "a glossary word has a shield");
        require(std::adjacent_find(postings.begin(), postings.end(), std::greater_equal<int>()) == postings.end(),
                "its shields ascend, each once");
        for (const int shield : postings) {
            require(shield >= 0 && shield < library.count(), "a posting is a shield of the library");
            bool found = false;
            for (const int w : index.CodesDuTexte(library.LignesEcus[shield]))
                found = found || words[w] == glossary[g];
            require(found, "the shield's line holds the word or one of its forms");
        }
    }

    // The index editor: the first word of each line added, every other word of the file deleted.
    IndexChanges changes;
    for (const QString& line : lines)
        if (const QString word = cleanedWord(line.section(u' ', 0, 0)); !word.isEmpty())
            changes.MotsAjoutes.append(word);
    for (qsizetype i = 0; i < words.size(); i += 2)
        changes.MotsSupprimes.append(words[i]);
    const QStringList changed = applyIndexChanges(words, changes);
    for (qsizetype i = 1; i < changed.size(); ++i)
        require(!lessWord(changed[i], changed[i - 1]), "the word list is in word order");
    for (const QString& word : changed)
        require(DebrouillerLigne(BrouillerLigne(word)) == word, "a word scrambled reads back as itself");
    return 0;
}
