// The word searches of the catalogue area and the picture board they fill.
#include "CatalogueArea.h"
#include "CatalogueHost.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"

#include <QWidget>

namespace {

void setShown(QWidget* panel, bool shown)
{
    if (panel)
        panel->setVisible(shown);
}

} // namespace

void CatalogueArea::ChercherMotIndex(const QString& word)
{
    // An empty word leaves the lists, the earlier results and the board as they were.
    if (word.isEmpty())
        return;
    setShown(p30_D_List3, false);
    setShown(p30_D_List2, false);
    MotCourant = word;
    ResultatsMot.clear();
    // The earlier results and the size panel are cleared before the search, so a word with no hits
    // leaves an empty board.
    setShown(p30_D_List5, false);

    const int choice = indexChoice();
    if (choice == wordsearch::kInt)
        setShown(p30_D_List5, true); // the size of a catalogue charge added
    if (!wordsearch::hitsOfWord(indexes, choice, word, ResultatsMot)) {
        ViderVignettes(0);
        return;
    }
    ModeVignettes = 4;
    // Each index fills the board its own way; any choice other than the library or drawings index
    // uses the catalogue display.
    switch (choice) {
    case wordsearch::kExt:
        AfficherVignettesExternes();
        break;
    case wordsearch::kVtg:
        AfficherVignettesVtg();
        break;
    default:
        AfficherVignettesZip();
        break;
    }
}

void CatalogueArea::ChercherMotVtg(const QString& word)
{
    // This search ignores the chosen index, and its drawings go to the vector editor's thumbnail
    // panel, not to this board.
    const QStringList drawings =
        wordsearch::drawingsOfWord(indexes.search(wordsearch::kVtg), m_env.context().lists.ListeDessins, word);
    m_host->V_AfficherVignettes(drawings);
}
