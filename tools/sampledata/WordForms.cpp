/*
 * Produces the term forms table from a fixed heraldic vocabulary. Each entry is expanded into its
 * base, the regular forms its kind letter implies and any extra forms it lists, and each distinct
 * form becomes one "base¤form" line. The vocabulary is read in array order, so the table's line
 * order follows the array. compiledTables() writes these lines as uinf0001 and also splits them
 * back into bases and forms to build the drawings index.
 */
#include "WordForms.h"

namespace sample {

namespace {

// The heraldic vocabulary, one base word an entry: the base, a kind, then any
// further forms.
//   n  a noun: the base and its plural in "s"
//   x  a noun whose plural takes "x"
//   a  an adjective or participle: base, "e", "s", "es"
//   i  invariable
// Words written without their accents, as users often type them, are further
// forms of the accented base.
const char16_t* const kVocabulary[] = {
    // Partitions and their lines.
    u"coupé a", u"parti a", u"tranché a", u"taillé a", u"écartelé a ecartele ecartelee ecarteles ecartelees",
    u"tiercé a", u"gironné a", u"mantelé a", u"chapé a", u"chaussé a", u"enté a", u"emmanché a",
    u"ondé a onde ondee ondes ondees", u"crénelé a crenele", u"bretessé a", u"denché a", u"dentelé a",
    u"engrêlé a", u"nébulé a", u"vivré a", u"componé a", u"contre-componé a", u"échiqueté a echiquete",
    u"losangé a", u"fuselé a", u"papelonné a", u"burelé a", u"fascé a", u"palé a", u"bandé a",
    u"barré a", u"chevronné a", u"vairé a", u"contre-vairé a", u"fretté a", u"treillissé a", u"diapré a",
    u"semé a", u"besanté a", u"billeté a", u"fleurdelisé a", u"herminé a",
    // Pieces.
    u"chef n", u"fasce n", u"pal n", u"bande n", u"barre n", u"chevron n", u"croix i", u"sautoir n",
    u"bordure n", u"orle n", u"trescheur n", u"pairle n", u"canton n", u"franc-quartier n", u"quartier n",
    u"giron n", u"pile n", u"pointe n", u"champagne n", u"gousset n", u"écusson n", u"burelle n", u"trangle n",
    u"vergette n", u"cotice n", u"bâton n", u"jumelle n", u"tierce n", u"divise n", u"filet n", u"lambel n",
    u"fret n", u"chape n", u"chaussure n", u"embrassure n", u"flanc n", u"flanque n",
    // Geometric charges.
    u"besant n", u"tourteau x", u"besant-tourteau x", u"losange n", u"macle n", u"rustre n", u"fusée n",
    u"annelet n", u"anneau x", u"billette n", u"carreau x", u"delta n", u"guttée a", u"goutte n",
    // Crosses.
    u"croisette n", u"patté a", u"potencé a", u"ancré a", u"recroisetté a", u"fleuronné a", u"pommeté a",
    u"tréflé a", u"fiché a", u"alésé a", u"tau n", u"potence n",
    // Heavenly bodies.
    u"étoile n etoile etoiles", u"rai n rais", u"molette n", u"comète n", u"soleil n", u"lune n",
    u"croissant n", u"versé a", u"contourné a", u"adossé a", u"affronté a", u"tourné a", u"ombre n",
    // Plants.
    u"trèfle n", u"quintefeuille n", u"quartefeuille n", u"tiercefeuille n", u"rose n", u"feuille n",
    u"fleur n", u"lis i lys", u"fleur-de-lis i fleurs-de-lis", u"arbre n", u"chêne n", u"pin n",
    u"olivier n", u"palme n", u"branche n", u"rameau x", u"épi n", u"gerbe n", u"grappe n", u"pomme n",
    u"grenade n", u"tige n", u"tigé a", u"feuillé a", u"fruité a", u"boutonné a", u"barbé a", u"arraché a",
    // Animals.
    u"lion n lionne lionnes", u"lionceau x", u"léopard n", u"aigle n", u"aiglette n", u"alérion n",
    u"aiglon n", u"merlette n", u"canette n", u"colombe n", u"coq n", u"cygne n", u"grue n", u"corbeau x",
    u"pélican n", u"paon n", u"hibou x", u"cerf n", u"daim n", u"bélier n", u"mouton n", u"agneau x",
    u"taureau x", u"vache n", u"boeuf n", u"sanglier n", u"hure n", u"loup n", u"renard n", u"chien n",
    u"lévrier n", u"ours i", u"cheval i chevaux", u"licorne n", u"griffon n", u"dragon n", u"dauphin n",
    u"bar n", u"poisson n", u"serpent n", u"guivre n", u"abeille n", u"papillon n", u"coquille n",
    u"rampant a", u"passant a", u"issant a", u"naissant a", u"armé a", u"lampassé a", u"couronné a",
    u"becqué a", u"membré a", u"onglé a", u"allumé a", u"accorné a", u"ailé a", u"éployé a",
    // Objects and buildings.
    u"tour n", u"château x", u"porte n", u"pont n", u"clef n clé clés", u"épée n", u"lance n", u"flèche n",
    u"arc n", u"hache n", u"marteau x", u"ancre n", u"cloche n", u"roue n", u"coeur n", u"main n",
    u"tête n", u"bras i", u"couronne n", u"tortil n", u"heaume n", u"casque n", u"cimier n", u"lambrequin n",
    u"manteau x", u"pavillon n", u"devise n", u"cri n", u"support n", u"tenant n", u"collier n",
    u"mural i murale muraux murales", u"ornement n", u"gonfanon n", u"bannière n", u"navire n",
    // Shields and their parts.
    u"écu n ecu ecus", u"champ n", u"dextre n", u"senestre n", u"abîme n", u"centre n", u"partition n",
    u"pièce n", u"meuble n", u"figure n", u"astre n", u"végétal i végétaux", u"position n",
    u"français i française françaises", u"ancien i anciens ancienne anciennes", u"moderne n",
    u"espagnol a", u"italien n italienne italiennes", u"allemand a", u"anglais i anglaise anglaises",
    u"suisse n", u"polonais i polonaise polonaises", u"ovale n", u"rond a", u"carré a",
    // Tinctures, furs and colours.
    u"émail i émaux", u"métal i métaux", u"couleur n", u"fourrure n", u"sinople n", u"carnation n",
    u"orangé a", u"tanné a", u"acier n", u"fer n", u"vair n", u"contre-vair n", u"contre-hermine n",
    u"pourpre n", u"sable n", u"azur n", u"gueules i", u"hermine n", u"argent n", u"or n",
    // Positions and dispositions.
    u"accompagné a", u"accosté a", u"cantonné a", u"chargé a", u"brochant a", u"entouré a", u"rangé a",
    u"mal-ordonné a", u"ordonné a", u"posé a", u"mouvant a", u"haut a", u"bas i basse basses",
    u"droit a", u"sommé a", u"surmonté a", u"soutenu a", u"adextré a", u"senestré a", u"bordé a",
    u"plein a", u"vidé a", u"ajouré a", u"percé a", u"ouvert a", u"maçonné a", u"essoré a",
    // Motifs.
    u"motif n", u"semis i",
};

} // namespace

// Walks the vocabulary in order and keeps that order in the result. Lines of different entries are
// never merged with one another.
QStringList sampleWordForms()
{
    QStringList lines;
    // U+00A4 "¤", the same separator compiledTables() splits each line at.
    const QChar sep(0x00A4);
    for (const char16_t* entry : kVocabulary) {
        // Splits on single spaces and drops empty tokens, so doubled spaces do no harm. No form
        // can contain a space, and a compound such as fleur-de-lis is a single token.
        const QStringList tokens = QString::fromUtf16(entry).split(u' ', Qt::SkipEmptyParts);
        // An entry without a kind letter produces no lines at all.
        if (tokens.size() < 2)
            continue;
        const QString base = tokens.at(0);
        const QString kind = tokens.at(1);
        QStringList forms{base};
        // Regular forms by kind: "n" adds base+s, "x" adds base+x, "a" adds base+e, base+s and
        // base+es. "i" and any other letter add nothing. For example, "tourteau x" gives tourteau
        // and tourteaux.
        if (kind == u"n")
            forms << base + u's';
        else if (kind == u"x")
            forms << base + u'x';
        else if (kind == u"a")
            forms << base + u'e' << base + u's' << base + QStringLiteral("es");
        // Extra tokens follow the regular forms: "ondé a onde ondee ondes ondees" yields ondé,
        // ondée, ondés, ondées, onde, ondee, ondes and ondees, eight lines with the base ondé.
        for (qsizetype i = 2; i < tokens.size(); ++i)
            forms << tokens.at(i);
        // Drops later repeats and keeps first-occurrence order. "rai n rais" produces rais twice,
        // so two lines remain, and the base stays first.
        forms.removeDuplicates();
        for (const QString& form : forms)
            lines.append(base + sep + form);
    }
    // One line per distinct form of each entry. "croix i" contributes only "croix¤croix", while
    // "clef n clé clés" contributes clef, clefs, clé and clés.
    return lines;
}

} // namespace sample
