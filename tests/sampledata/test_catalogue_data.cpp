// The catalogue side of the sample data read back by the program's readers: the
// catalogue archives against the picture catalogue table, the shapes and
// categories of the language table, the word forms, the drawings and their index.
#include "SampleFixture.h"

#include "catalogues/DrawingsCatalogue.h"
#include "catalogues/IndexWords.h"
#include "catalogues/PictureCatalogue.h"
#include "common/Resources.h"
#include "document/model/VectorRendering.h"
#include "language/CategoryLists.h"
#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "pictures/LibraryPicture.h"
#include "pictures/Pixels.h"
#include "text/Names.h"
#include "text/Scrambling.h"
#include "vector/model/VtgText.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>

namespace {

using namespace samplefixture;

// A failed read is recorded without stopping the test, and the list is returned as it stands,
// possibly empty.
QStringList tableLines()
{
    QStringList table;
    EXPECT_TRUE(readLanguageTable(table));
    return table;
}

// The codes of the table's lines of a kind ("D" categories, "E" shapes), in
// table order; the "D" lines of group "v" name the drawings catalogue, no
// category.
QStringList tableCodes(const QStringList& table, QChar kind)
{
    QStringList codes;
    // A line counts when it starts with the kind letter, is longer than six characters, and has a
    // second character that is neither U+00A4 nor 'v'. Its code is the five characters after the
    // kind letter.
    for (const QString& line : table)
        if (line.startsWith(kind) && line.size() > 6 && line.at(1) != QChar(0xA4) && line.at(1) != u'v')
            codes.append(line.mid(1, 5));
    return codes;
}

std::vector<picturecatalogue::Line> catalogueLines()
{
    // The resources are registered before the ":/tables" path is read.
    initCommonResources();
    std::vector<picturecatalogue::Line> out;
    for (const QString& text : lines(QStringLiteral(":/tables/UINF0002"))) {
        picturecatalogue::Line line;
        // A line that fails to parse is recorded and still kept, so the checks that follow also
        // see it.
        EXPECT_TRUE(picturecatalogue::parse(text, line)) << text.toStdString();
        out.push_back(line);
    }
    return out;
}

// Builds, from the picture catalogue table, the set of members each archive should hold. It then
// opens every such archive and checks that the members match in both directions and that each
// non-motif picture decodes and has the expected look.
TEST(SampleCatalogue, ArchiveMembersAndTheTableMatchBothWaysAndPassTheNameCheck)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    const QStringList categories = tableCodes(tableLines(), u'D');
    // Archive (relative to sources/) -> the members the table expects in it.
    QMap<QString, QSet<QString>> expected;
    // Tells, for each archive, whether it is a display archive (under plus_aff/), which decides
    // how its pictures are checked below.
    QMap<QString, bool> displayArchive;
    for (const picturecatalogue::Line& line : catalogueLines()) {
        // A motif line expects its picture in motifs/<code>.zip, named code_label.gif, and in no
        // other archive.
        if (line.motif) {
            expected[QStringLiteral("motifs/") + line.code + QStringLiteral(".zip")].insert(
                line.code + u'_' + line.label + QStringLiteral(".gif"));
            continue;
        }
        // Categories lie in their folder; the shields and positions at the roots.
        const QString folder = categories.contains(line.code) ? categoryFolder(line.kind()) : QString();
        // Every other line expects its member twice: once in the display tree and once in the
        // full-size tree, in the same folder.
        QStringList archives = {QStringLiteral("plus_aff/") + folder, QStringLiteral("plus/") + folder};
        // Lines of kind 'm' are also expected in each of the four meubles_ size folders.
        if (line.kind() == u'm')
            for (const char* size : {"gt", "mt", "pt", "tt"})
                archives.append(QStringLiteral("plus/ensemble/meubles_") + QLatin1String(size) + u'/');
        for (const QString& a : archives) {
            expected[a + line.code + QStringLiteral(".zip")].insert(picturecatalogue::memberName(line));
            displayArchive[a + line.code + QStringLiteral(".zip")] = a.startsWith(QStringLiteral("plus_aff/"));
        }
    }
    // The table lists 13 categories once the drawings-catalogue lines are left out.
    EXPECT_EQ(categories.size(), 13);
    int checked = 0;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString archive = u.path(QStringLiteral("sources/") + it.key());
        // A missing archive stops the test, because its member checks would be meaningless.
        ASSERT_TRUE(QFileInfo::exists(archive)) << it.key().toStdString();
        QSet<QString> found;
        // Every member name goes into found, motif ones included, so the set comparison also
        // covers motif archives. Only non-motif pictures are decoded.
        for (const auto& [name, bytes] : members(archive)) {
            found.insert(name);
            if (it.key().startsWith(QStringLiteral("motifs/")))
                continue;
            // The library picture's own check: its embedded name is its file's.
            const pictures::LoadResult read = librarypicture::decode(bytes, NomSansExtension(name));
            ASSERT_TRUE(read.ok()) << name.toStdString() << ": " << read.reason.toStdString();
            // The name without its extension is at most 35 characters and holds no '.', '\\' or
            // ':'.
            EXPECT_LE(NomSansExtension(name).size(), 35) << name.toStdString();
            for (const QChar c : QStringLiteral(".\\:"))
                EXPECT_FALSE(NomSansExtension(name).contains(c)) << name.toStdString();
            // Display pictures are checked only for their 83 × 107 size. Full-size pictures must
            // use exactly three colours and have red at the top-left corner.
            if (displayArchive.value(it.key())) {
                EXPECT_EQ(read.image.size(), QSize(83, 107)) << name.toStdString();
            } else {
                // Black outlines, white zones, pure red outside: nothing else.
                const QSet<QRgb> colours = coloursOf(read.image);
                EXPECT_EQ(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0)}))
                    << name.toStdString();
                EXPECT_EQ(read.image.pixel(0, 0), qRgb(255, 0, 0)) << name.toStdString();
            }
            ++checked;
        }
        // Set equality fails both on a member the table does not list and on a listed member that
        // is missing.
        EXPECT_EQ(found, it.value()) << it.key().toStdString() << ": members and table lines differ";
    }
    // Makes sure the loops actually checked a meaningful number of pictures.
    EXPECT_GT(checked, 100);
}

// For each language, the shape codes built for the preview must equal the table's E codes in table
// order. The six category lists together must hold exactly the table's D codes.
TEST(SampleCatalogue, EveryShapeAndCategoryIsListedInEveryLanguage)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    const QStringList table = tableLines();
    const QStringList shapes = tableCodes(table, u'E');
    const QStringList categories = tableCodes(table, u'D');
    ASSERT_GE(shapes.size(), 10);
    QSet<QString> known;
    for (const picturecatalogue::Line& line : catalogueLines())
        known.insert(line.code);
    // Languages are numbered from 1 to language::kLanguageCount inclusive.
    for (int n = 1; n <= language::kLanguageCount; ++n) {
        LanguageState state;
        state.TableLangues = table;
        // ConstruireTextesLangue fills CodesFormesEcu, which is compared below.
        ConstruireTextesLangue(state, n, u.base);
        EXPECT_EQ(state.CodesFormesEcu, shapes) << "language " << n << ": every shape has its preview";
        CategoryLists lists;
        ConstruireListesCategories(table, n, u.base, known, lists);
        QStringList listed;
        for (const CategoryList* list : {&lists.a, &lists.m, &lists.p, &lists.z, &lists.o, &lists.e}) {
            listed += list->codes;
            for (const QString& label : list->labels)
                EXPECT_FALSE(label.isEmpty()) << "language " << n;
        }
        // Both sides are sorted, so the comparison ignores how codes are split across lists and in
        // what order. A code listed twice or left out would still make them differ.
        std::sort(listed.begin(), listed.end());
        QStringList all = categories;
        std::sort(all.begin(), all.end());
        EXPECT_EQ(listed, all) << "language " << n;
        // Only the labels of the m list are required to read as group, " - ", then category.
        for (const QString& label : lists.m.labels)
            EXPECT_TRUE(label.contains(QStringLiteral(" - "))) << "charges read Group - Category";
    }
}

// For each language, every category, sub-folder and drawing name in the drawings catalogue must
// have a label from the language table.
TEST(SampleCatalogue, EveryNameOfTheDrawingsCatalogueIsNamedInEveryLanguage)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    DrawingsCatalogue catalogue;
    ASSERT_EQ(readDrawingsCatalogue(u.paths().drawingsCatalogue, catalogue), CatalogueReading::Read);
    const QStringList table = tableLines();
    for (int n = 1; n <= language::kLanguageCount; ++n) {
        CategoryLists lists;
        ConstruireListesCategories(table, n, u.base, {}, lists);
        for (const QString& line : catalogue.lines) {
            const QStringList fields = drawingsCatalogueFields(line);
            // Each catalogue line must split into exactly four fields; the loop below uses fields
            // 0 to 2.
            ASSERT_EQ(fields.size(), 4);
            // Drops the last seven characters, that is a space, two digits and ".vtg". For "Chef
            // 01.vtg" (11 characters), left(4) gives "Chef".
            const QString drawing = fields[2].left(fields[2].size() - 7); // "Chef 01.vtg"
            for (const auto& [kind, name] : {std::pair{DrawingNameKind::Category, fields[0]},
                                             std::pair{DrawingNameKind::SubFolder, fields[1]},
                                             std::pair{DrawingNameKind::Drawing, drawing}}) {
                // Named by a line of the table, not shown as the catalogue names it.
                EXPECT_TRUE(lists.drawingLabels.contains(QChar(char16_t(kind)) + name))
                    << "language " << n << ": " << name.toStdString();
                // In language 1 the label is the catalogue's own name, because the catalogue names
                // things in that language.
                if (n == 1)
                    EXPECT_EQ(drawingLabel(lists, kind, name), name);
            }
        }
    }
    // A sub-folder and a drawing of the same French name are told apart.
    CategoryLists english;
    // Language 2's labels tell the two "Croix" apart only because the kind character is part of
    // the lookup key.
    ConstruireListesCategories(table, 2, u.base, {}, english);
    EXPECT_EQ(drawingLabel(english, DrawingNameKind::SubFolder, QStringLiteral("Croix")), "Crosses");
    EXPECT_EQ(drawingLabel(english, DrawingNameKind::Drawing, QStringLiteral("Croix")), "Cross");
}

// Checks the word-forms table, then checks that every word the index would cut from picture labels
// and drawing file names appears in it as a known form.
TEST(SampleCatalogue, EveryWordOfTheLabelsAndDrawingNamesIsAWordForm)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    initCommonResources();
    QStringList bases, inflected;
    // Each line is a base word, U+00A4, then a form. The separator must not come first, so the
    // base is never empty.
    for (const QString& line : lines(QStringLiteral(":/tables/uinf0001"))) {
        const qsizetype sep = line.indexOf(QChar(0xA4));
        ASSERT_GT(sep, 0) << line.toStdString();
        bases.append(line.left(sep));
        inflected.append(line.mid(sep + 1));
    }
    QSet<QString> distinct(bases.cbegin(), bases.cend());
    EXPECT_GE(distinct.size(), 200) << "a few hundred base words";
    for (const QString& base : distinct) {
        // indexOf finds the base's first line, and that line must give the base itself as its
        // form.
        const qsizetype i = bases.indexOf(base);
        EXPECT_EQ(inflected.at(i), base) << "each base word is first listed with itself: " << base.toStdString();
    }
    // A word counts as known if any form in the table matches it, ignoring case.
    const auto known = [&](const QString& word) {
        for (const QString& form : inflected)
            if (form.compare(word, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QStringList texts;
    for (const picturecatalogue::Line& line : catalogueLines())
        texts.append(line.label);
    DrawingsCatalogue drawings;
    ASSERT_EQ(readDrawingsCatalogue(u.paths().drawingsCatalogue, drawings), CatalogueReading::Read);
    // Drawing file names are cut into words in the same way as the labels.
    texts += drawings.files;
    int words = 0;
    for (const QString& text : texts)
        for (const QString& word : indexwords::cut(text)) {
            EXPECT_TRUE(known(word)) << word.toStdString() << " (from " << text.toStdString() << ")";
            ++words;
        }
    // Makes sure enough words were checked for the test to mean something.
    EXPECT_GT(words, 60);
}

// Reads a drawing text as the document side does and checks it is whole and
// normalised; returns the drawing.
EqVTG readNormalisedDrawing(const QString& plain, const QString& name)
{
    // keepPenWidth is set so the drawing is read as the document side reads it.
    vtgtext::ReadSettings settings;
    settings.keepPenWidth = true;
    const EqVTG drawing = vtgtext::readDrawing(plain, settings);
    // A drawing text must give exactly one record.
    EXPECT_EQ(drawing.size(), 1u) << name.toStdString();
    // Returns before front() would be called on an empty drawing.
    if (drawing.empty())
        return drawing;
    EXPECT_FALSE(drawing.front().Traces.empty()) << name.toStdString();
    for (const Segm& t : drawing.front().Traces) {
        // Every trace has at least one segment, and its stated point count matches the points it
        // holds.
        EXPECT_GE(t.NbSegments, 1) << name.toStdString();
        EXPECT_EQ(std::size_t(t.NbPoints), t.Points.size()) << name.toStdString();
    }
    const CadreVtg box = LireCadreVtg(drawing);
    EXPECT_GT(box.largeur, 0) << name.toStdString();
    EXPECT_GT(box.hauteur, 0) << name.toStdString();
    // Centred means the box starts at minus half its size. With a width of 100, for example, x
    // must be -50.
    EXPECT_EQ(box.x, -(box.largeur / 2)) << "centred: " << name.toStdString();
    EXPECT_EQ(box.y, -(box.hauteur / 2)) << "centred: " << name.toStdString();
    return drawing;
}

// Renders the drawing's zones: the mask picture, in which the outside is red.
QImage renderedZones(const EqVTG& drawing, const Unpacked& u)
{
    // The fills come from Palette A of the unpacked folder. The returned mask picture shows the
    // outside in red.
    const FillFolders folders = FillFolders::of(u.paths(), QStringLiteral("Palette A"));
    FillSource fills(folders, nullptr);
    // Chaines[3] holds the zone elements as text and is turned into elements for the renderer.
    return renderDrawing(drawing, TexteVersElements(drawing.front().Chaines[3]), &fills).masque;
}

// Reads each of the 12 catalogued drawings, renders its zones, and then checks that the drawings
// index and the catalogue agree.
TEST(SampleDrawings, EveryDrawingReadsToTracesWithABoxAndTheIndexNamesThem)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    DrawingsCatalogue catalogue;
    ASSERT_EQ(readDrawingsCatalogue(u.paths().drawingsCatalogue, catalogue), CatalogueReading::Read);
    ASSERT_EQ(catalogue.lines.size(), 12);
    EXPECT_EQ(catalogue.categories.size(), 3);
    QStringList paths;
    for (int i = 0; i < catalogue.lines.size(); ++i) {
        const QStringList fields = drawingsCatalogueFields(catalogue.lines.at(i));
        // Paths are joined with backslashes, the form in which the index records them.
        paths.append(fields[0] + u'\\' + fields[1] + u'\\' + fields[2]);
        // catalogue.paths and catalogue.files are used with the same index as catalogue.lines.
        const EqVTG drawing = readNormalisedDrawing(DecoderTexte(catalogue.paths.at(i)), catalogue.files.at(i));
        ASSERT_FALSE(drawing.empty());
        // The outside renders transparent; the figure keeps a white zone.
        const QImage zones = renderedZones(drawing, u);
        ASSERT_FALSE(zones.isNull());
        // Two opposite corners must be outside the figure and so red.
        EXPECT_EQ(zones.pixel(0, 0), qRgb(255, 0, 0)) << catalogue.files.at(i).toStdString();
        EXPECT_EQ(zones.pixel(zones.width() - 1, zones.height() - 1), qRgb(255, 0, 0));
        // Somewhere in the picture the figure must leave at least one white zone.
        EXPECT_TRUE(coloursOf(zones).contains(qRgb(255, 255, 255))) << catalogue.files.at(i).toStdString();
    }

    // The drawings index: keys and records agree, every path names a drawing
    // and every drawing is found.
    const QStringList keys = lines(QStringLiteral(":/tables/UINF0008"));
    const QStringList records = lines(QStringLiteral(":/tables/UINF0009"));
    // The keys resource and the records resource pair up line by line.
    ASSERT_EQ(keys.size(), records.size());
    QSet<QString> indexed;
    for (int k = 0; k < keys.size(); ++k) {
        // Record k must start with key k followed by U+00A4.
        EXPECT_TRUE(records.at(k).startsWith(keys.at(k) + QChar(0xA4))) << keys.at(k).toStdString();
        if (k > 0) {
            // Each key must come before the next under the index's own ordering.
            EXPECT_TRUE(indexwords::keyLess(keys.at(k - 1), keys.at(k))) << "keys sorted";
        }
        // The rest of the record is the list of hits. For a record "croix¤A\\B\\C$" with key
        // "croix", hits is "A\\B\\C$".
        const QString hits = records.at(k).mid(keys.at(k).size() + 1);
        // Each hit ends with '$', so the split drops only the empty piece after the last '$'.
        EXPECT_TRUE(hits.endsWith(u'$'));
        for (const QString& path : hits.split(u'$', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(paths.contains(path)) << path.toStdString();
            indexed.insert(path);
        }
    }
    // indexed holds only catalogue paths, so equal sizes mean that every distinct catalogue path
    // is found by some word.
    EXPECT_EQ(indexed.size(), paths.size()) << "every drawing is found by a word";
}

TEST(SampleDrawings, TheFullFieldDrawingCoversAShield)
{
    const Unpacked& u = unpacked();
    initCommonResources();
    // The full-field drawing is stored as a single text line in the resources.
    const QStringList stored = lines(QStringLiteral(":/tables/ChampPlein"));
    ASSERT_EQ(stored.size(), 1);
    const EqVTG drawing = readNormalisedDrawing(DecoderTexte(stored.front()), QStringLiteral("champ plein"));
    ASSERT_FALSE(drawing.empty());
    const QImage zones = renderedZones(drawing, u);
    // The render comes out at 840 × 1080, the size the test expects of a new shield.
    EXPECT_EQ(zones.size(), QSize(840, 1080)) << "rendered at the size of a new shield";
    EXPECT_EQ(zones.pixel(zones.width() / 2, zones.height() / 2), qRgb(255, 255, 255)) << "one field";
    // A point 12 pixels in from the bottom-left corner lies outside the shield's outline.
    EXPECT_EQ(zones.pixel(12, zones.height() - 12), qRgb(255, 0, 0)) << "outside the shield";
}

} // namespace
