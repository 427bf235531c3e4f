/*
 * Holds the fixed sample catalogue: categories grouped as charges, partitions, pieces, borders and
 * ornaments, each with eight labels and numbered members, plus two root archives of shield shapes
 * and positions, the motif archives, the sample drawings and the labels for their names. Each list
 * is built once in a function-local static and returned by reference, so every caller shares the
 * same object. The table-line functions turn a category or a drawing name into one line: "D", then
 * each label prefixed with its code, joined by U+00A4. Drawing file names and index paths are
 * derived from SampleDrawing fields.
 */
#include "SampleCatalogue.h"

#include "ShieldShapes.h"

#include "text/Names.h"

namespace sample {

namespace {

// Converts each UTF-16 literal in the given order. The count is whatever the caller passes: eight
// for categories and drawing names, four for motif archives.
QStringList languages(std::initializer_list<const char16_t*> texts)
{
    QStringList out;
    for (const char16_t* t : texts)
        out.append(QString::fromUtf16(t));
    return out;
}

// Numbers start at 1 on every call, so a number is unique only within one category. For example,
// {{"Besant","besant"},{"Losange","losange"}} gives (1, Besant, besant) and (2, Losange, losange).
// Labels are read as UTF-16, figure names as Latin-1.
QList<CatalogueMember> members(std::initializer_list<std::pair<const char16_t*, const char*>> list)
{
    QList<CatalogueMember> out;
    int number = 1;
    for (const auto& [label, figure] : list)
        out.append({number++, QString::fromUtf16(label), QString::fromLatin1(figure)});
    return out;
}

} // namespace

// The first letter of each code follows the group in the comments below: m for charges, p for
// partitions, z for pieces, e for borders, o for ornaments. Callers see the categories in this
// order.
const QList<CatalogueCategory>& catalogueCategories()
{
    static const QList<CatalogueCategory> categories = {
        // Charges, "Group - Category" in every language.
        {"mgeom",
         languages({u"Figures - Géométriques", u"Figures - Geometric", u"Figure - Geometriche",
                    u"Figuren - Geometrische", u"Figuras - Geométricas", u"Figuren - Meetkundige",
                    u"Figuras - Geométricas", u"Figuras - Geométricas"}),
         members({{u"Besant", "besant"},
                  {u"Losange", "losange"},
                  {u"Macle", "macle"},
                  {u"Annelet", "annelet"},
                  {u"Billette", "billette"},
                  {u"Fusée", "fusee"}})},
        {"mcroi",
         languages({u"Figures - Croix", u"Figures - Crosses", u"Figure - Croci", u"Figuren - Kreuze",
                    u"Figuras - Cruces", u"Figuren - Kruisen", u"Figuras - Cruzes", u"Figuras - Cruzes"}),
         members({{u"Croisette", "croisette"}, {u"Croix pattée", "croix-pattee"}, {u"Croix potencée", "croix-potencee"}})},
        {"mastr",
         languages({u"Astres - Étoiles", u"Celestial - Stars", u"Astri - Stelle", u"Gestirne - Sterne",
                    u"Astros - Estrellas", u"Hemellichamen - Sterren", u"Astros - Estrelas", u"Astros - Estrelas"}),
         members({{u"Étoile", "etoile"}, {u"Étoile à six rais", "etoile-six"}, {u"Molette", "molette"}})},
        {"mlune",
         languages({u"Astres - Croissants", u"Celestial - Crescents", u"Astri - Crescenti", u"Gestirne - Halbmonde",
                    u"Astros - Crecientes", u"Hemellichamen - Wassende manen", u"Astros - Crescentes",
                    u"Astros - Crescentes"}),
         members({{u"Croissant", "croissant"},
                  {u"Croissant versé", "croissant-verse"},
                  {u"Croissant contourné", "croissant-contourne"}})},
        {"mvege",
         languages({u"Végétaux - Fleurs et feuilles", u"Plants - Flowers and leaves", u"Vegetali - Fiori e foglie",
                    u"Pflanzen - Blumen und Blätter", u"Vegetales - Flores y hojas", u"Planten - Bloemen en bladeren",
                    u"Vegetais - Flores e folhas", u"Vegetais - Flores e folhas"}),
         members({{u"Trèfle", "trefle"}, {u"Quintefeuille", "quintefeuille"}, {u"Rose", "rose"}, {u"Feuille", "feuille"}})},
        // Partitions.
        {"pcoup",
         languages({u"Coupés", u"Per fess", u"Troncati", u"Geteilt", u"Cortados", u"Doorsneden", u"Cortados",
                    u"Cortados"}),
         members({{u"Coupé", "coupe"}, {u"Coupé ondé", "coupe-onde"}, {u"Coupé crénelé", "coupe-crenele"}})},
        {"ppart",
         languages({u"Partis", u"Per pale", u"Partiti", u"Gespalten", u"Partidos", u"Gedeeld", u"Partidos",
                    u"Partidos"}),
         members({{u"Parti", "parti"}, {u"Parti ondé", "parti-onde"}, {u"Parti denché", "parti-denche"}})},
        {"pecar",
         languages({u"Écartelés", u"Quarterly", u"Inquartati", u"Geviert", u"Cuartelados", u"Gevierendeeld",
                    u"Esquartelados", u"Esquartelados"}),
         members({{u"Écartelé", "ecartele"}, {u"Écartelé en sautoir", "ecartele-sautoir"}})},
        // Pieces.
        {"zchef",
         languages({u"Chefs", u"Chiefs", u"Capi", u"Schildhäupter", u"Jefes", u"Schildhoofden", u"Chefes",
                    u"Chefes"}),
         members({{u"Chef", "chef"}, {u"Chef ondé", "chef-onde"}})},
        {"zband",
         languages({u"Bandes et barres", u"Bends", u"Bande e sbarre", u"Schrägbalken", u"Bandas y barras",
                    u"Schuinbalken", u"Bandas e barras", u"Bandas e barras"}),
         members({{u"Bande", "bande"}, {u"Barre", "barre"}})},
        {"zcroi",
         languages({u"Croix et sautoirs", u"Crosses and saltires", u"Croci e decussi", u"Kreuze und Schrägkreuze",
                    u"Cruces y sotueres", u"Kruisen en schuinkruisen", u"Cruzes e aspas", u"Cruzes e aspas"}),
         members({{u"Croix", "croix"}, {u"Sautoir", "sautoir"}})},
        // Borders.
        {"ebord",
         languages({u"Bordures", u"Bordures", u"Bordure", u"Borde", u"Bordaduras", u"Zomen", u"Bordaduras",
                    u"Bordaduras"}),
         members({{u"Bordure", "bordure"}, {u"Bordure componée", "bordure-componee"}, {u"Orle", "orle"}})},
        // Ornaments.
        {"ocour",
         languages({u"Couronnes", u"Crowns", u"Corone", u"Kronen", u"Coronas", u"Kronen", u"Coroas", u"Coroas"}),
         members({{u"Couronne", "couronne"}, {u"Couronne murale", "couronne-murale"}, {u"Tortil", "tortil"}})},
    };
    return categories;
}

// Built by a lambda that runs once, on the first call. Both archives have no labels, so
// categoryTableLine gives just "D" for them.
const QList<CatalogueCategory>& rootArchives()
{
    static const QList<CatalogueCategory> archives = [] {
        CatalogueCategory shields{QStringLiteral("eecus"), {}, {}};
        const QList<ShieldShape>& shapes = shieldShapes();
        // Shields are numbered from 1 in shieldShapes() order, and each figure is "shield:"
        // followed by the shape's code.
        for (int i = 0; i < shapes.size(); ++i)
            shields.members.append({i + 1, shapes.at(i).name, QStringLiteral("shield:") + shapes.at(i).code});
        // Positions go through members(), so their numbering starts again at 1.
        CatalogueCategory positions{QStringLiteral("odpos"), {},
                                    members({{u"Chef", "pos-chef"},
                                             {u"Pointe", "pos-pointe"},
                                             {u"Flanc dextre", "pos-flanc-dextre"},
                                             {u"Flanc senestre", "pos-flanc-senestre"},
                                             {u"Coeur", "pos-coeur"}})};
        return QList<CatalogueCategory>{shields, positions};
    }();
    return archives;
}

// For example, code "pcoup" with labels "Coupés", "Per fess", … gives "DpcoupCoupés¤pcoupPer
// fess¤…". The labels keep their stored order.
QString categoryTableLine(const CatalogueCategory& category)
{
    QStringList variants;
    for (const QString& label : category.labels)
        variants.append(category.code + label);
    return u'D' + variants.join(QChar(0x00A4));
}

// Two archives, each with four names. Unlike categories, their entries carry no numbers.
const QList<MotifArchive>& motifArchives()
{
    static const QList<MotifArchive> archives = {
        {"yautr", languages({u"échiqueté", u"fuselé", u"losangé", u"papelonné"})},
        {"ysmac", languages({u"annelets", u"besants", u"billettes", u"croisettes"})},
    };
    return archives;
}

// Each category, sub-folder and name here matches the first label of a 'c', 's' or 'd' entry in
// drawingNameLabels. The names appear in the same order as the 'd' entries.
const QList<SampleDrawing>& sampleDrawings()
{
    static const QList<SampleDrawing> drawings = {
        {"Pièces honorables", "Pièces", "Chef", 1, "vtg-chef", 1.0},
        {"Pièces honorables", "Pièces", "Fasce", 1, "vtg-fasce", 1.0},
        {"Pièces honorables", "Pièces", "Pal", 1, "vtg-pal", 1.0},
        {"Pièces honorables", "Pièces", "Bande", 1, "vtg-bande", 1.0},
        {"Pièces honorables", "Pièces", "Chevron", 1, "vtg-chevron", 1.0},
        {"Pièces honorables", "Croix", "Croix", 1, "vtg-croix", 1.0},
        {"Pièces honorables", "Croix", "Sautoir", 1, "vtg-sautoir", 1.0},
        {"Bordures", "Bordures", "Bordure", 1, "vtg-bordure", 1.0},
        {"Meubles", "Astres", "Etoile", 1, "etoile", 0.4},
        {"Meubles", "Astres", "Croissant", 1, "croissant", 0.45},
        {"Meubles", "Figures", "Losange", 1, "losange", 0.5},
        {"Meubles", "Figures", "Annelet", 1, "annelet", 0.4},
    };
    return drawings;
}

// Joins the name, a space, the number formatted by NombreAvecZeros with width 2, and ".vtg". So
// "Chef" with number 1 ends in ".vtg" after "Chef ".
QString drawingFileName(const SampleDrawing& drawing)
{
    return drawing.name + u' ' + NombreAvecZeros(drawing.number, 2) + QStringLiteral(".vtg");
}

// Uses backslash separators: category, then sub-folder, then the file name. For example, "Pièces
// honorables\Pièces\" followed by the Chef file name.
QString drawingIndexPath(const SampleDrawing& drawing)
{
    return drawing.category + u'\\' + drawing.subFolder + u'\\' + drawingFileName(drawing);
}

// Not part of sampleDrawings(), and its name "Champ plein" has no 'd' entry in drawingNameLabels.
// Its empty category and sub-folder leave only the name and number to shape a file name.
SampleDrawing fullFieldDrawing()
{
    return {QString(), QString(), QStringLiteral("Champ plein"), 1, QStringLiteral("vtg-champ"), 1.0};
}

// Kinds are 'c' for category, 's' for sub-folder and 'd' for drawing. "Bordures" appears under
// both 'c' and 's' as separate entries, and each entry gives its own table line. Each entry holds
// eight labels.
const QList<DrawingNameLabels>& drawingNameLabels()
{
    static const QList<DrawingNameLabels> names = {
        // Categories.
        {'c', languages({u"Pièces honorables", u"Ordinaries", u"Pezze onorevoli", u"Heroldsbilder",
                         u"Piezas honorables", u"Eerstukken", u"Peças honrosas", u"Peças honrosas"})},
        {'c', languages({u"Bordures", u"Bordures", u"Bordure", u"Borde", u"Bordaduras", u"Zomen", u"Bordaduras",
                         u"Bordaduras"})},
        {'c', languages({u"Meubles", u"Charges", u"Figure araldiche", u"Gemeine Figuren", u"Muebles",
                         u"Wapenfiguren", u"Móveis", u"Móveis"})},
        // Sub-folders.
        {'s', languages({u"Pièces", u"Pieces", u"Pezze", u"Stücke", u"Piezas", u"Stukken", u"Peças", u"Peças"})},
        {'s', languages({u"Croix", u"Crosses", u"Croci", u"Kreuze", u"Cruces", u"Kruisen", u"Cruzes", u"Cruzes"})},
        {'s', languages({u"Bordures", u"Bordures", u"Bordure", u"Borde", u"Bordaduras", u"Zomen", u"Bordaduras",
                         u"Bordaduras"})},
        {'s', languages({u"Astres", u"Celestial", u"Astri", u"Gestirne", u"Astros", u"Hemellichamen", u"Astros",
                         u"Astros"})},
        {'s', languages({u"Figures", u"Figures", u"Figure", u"Figuren", u"Figuras", u"Figuren", u"Figuras",
                         u"Figuras"})},
        // Drawings.
        {'d', languages({u"Chef", u"Chief", u"Capo", u"Schildhaupt", u"Jefe", u"Schildhoofd", u"Chefe", u"Chefe"})},
        {'d', languages({u"Fasce", u"Fess", u"Fascia", u"Balken", u"Faja", u"Dwarsbalk", u"Faixa", u"Faixa"})},
        {'d', languages({u"Pal", u"Pale", u"Palo", u"Pfahl", u"Palo", u"Paal", u"Pala", u"Pala"})},
        {'d', languages({u"Bande", u"Bend", u"Banda", u"Schrägbalken", u"Banda", u"Schuinbalk", u"Banda", u"Banda"})},
        {'d', languages({u"Chevron", u"Chevron", u"Scaglione", u"Sparren", u"Cabrio", u"Keper", u"Asna", u"Asna"})},
        {'d', languages({u"Croix", u"Cross", u"Croce", u"Kreuz", u"Cruz", u"Kruis", u"Cruz", u"Cruz"})},
        {'d', languages({u"Sautoir", u"Saltire", u"Decusse", u"Schrägkreuz", u"Sotuer", u"Schuinkruis", u"Aspa",
                         u"Aspa"})},
        {'d', languages({u"Bordure", u"Bordure", u"Bordura", u"Bord", u"Bordura", u"Zoom", u"Bordadura",
                         u"Bordadura"})},
        {'d', languages({u"Etoile", u"Star", u"Stella", u"Stern", u"Estrella", u"Ster", u"Estrela", u"Estrela"})},
        {'d', languages({u"Croissant", u"Crescent", u"Crescente", u"Halbmond", u"Creciente", u"Wassende maan",
                         u"Crescente", u"Crescente"})},
        {'d', languages({u"Losange", u"Lozenge", u"Losanga", u"Raute", u"Losange", u"Ruit", u"Losango",
                         u"Losango"})},
        {'d', languages({u"Annelet", u"Annulet", u"Anelletto", u"Ring", u"Anillo", u"Ringetje", u"Anel", u"Anel"})},
    };
    return names;
}

// The number comes from the caller, not from the entry's position. The code is "v", the kind, then
// the number formatted by NombreAvecZeros with width 3. A 'd' entry with labels "Chef", "Chief", …
// gives "D", then code+"Chef", code+"Chief", …, joined by U+00A4.
QString drawingNameTableLine(const DrawingNameLabels& name, int number)
{
    const QString code = u'v' + QChar::fromLatin1(name.kind) + NombreAvecZeros(number, 3);
    QStringList variants;
    for (const QString& label : name.labels)
        variants.append(code + label);
    return u'D' + variants.join(QChar(0x00A4));
}

} // namespace sample
