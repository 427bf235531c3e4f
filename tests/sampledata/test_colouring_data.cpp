// The colouring side of the sample data read back by the program's readers:
// Palette A, the furs, the semé motifs and the filter pictures.
#include "SampleFixture.h"

#include "colouring/PaletteElements.h"
#include "colouring/SemeEditing.h"
#include "document/filters/FilterList.h"
#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "pictures/Colours.h"
#include "pictures/FurRecolouring.h"
#include "pictures/Pixels.h"
#include "text/Names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cmath>

namespace {

using namespace samplefixture;

// Relative to the program folder; every use goes through u.path.
const QString kFilters = QStringLiteral("sources/filtres22/");

QStringList fileNames(const QString& folder)
{
    // Returns only files, sorted by name; subfolders are not searched.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Checks Palette A: the tinctures read from its file names match the language's tincture names in
// file-name order, each element is a flat colour that the program's special colours never match,
// and each element has a display copy.
TEST(SamplePalette, TinctureNamesAreTheTincturesAndNoColourIsAMark)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    LanguageState french;
    ASSERT_TRUE(readLanguageTable(french.TableLangues));
    // Builds the language 1 texts so that NomsEmaux can return the tincture names.
    ConstruireTextesLangue(french, 1, u.base);

    const QString folder = u.path(QStringLiteral("sources/plus/palettes/Palette A"));
    const QString display = u.path(QStringLiteral("sources/plus_aff/palettes22/Palette A"));
    const QStringList files = fileNames(folder);
    QStringList tinctures;
    for (const QString& f : files)
        tinctures.append(palettes::tinctureOfFile(f));
    EXPECT_EQ(tinctures, palettes::NomsEmaux(french));
    EXPECT_EQ(paletteElementNames(folder), files) << "palette order is name order";

    QSet<QRgb> seen;
    for (const QString& f : files) {
        const QImage element = picture(folder + u'/' + f);
        // A wrong size stops the test before its colours are checked.
        ASSERT_EQ(element.size(), QSize(palettes::kElementWidth, palettes::kElementHeight)) << f.toStdString();
        const QSet<QRgb> colours = coloursOf(element);
        // A single colour means a flat tincture; anything more stops the test.
        ASSERT_EQ(colours.size(), 1) << "a flat tincture: " << f.toStdString();
        const QRgb c = *colours.begin();
        const PixelRGB p = FaireRGB(std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
        // The tincture must match none of these key colours, or the program would take it for a
        // mark.
        for (const PixelRGB& key : {CouleursCles::black, CouleursCles::white, CouleursCles::red, CouleursCles::cyan,
                                    CouleursCles::paleCyan, CouleursCles::green, CouleursCles::zoneMarker,
                                    CouleursCles::overlayEmpty, CouleursCles::blue})
            EXPECT_FALSE(CouleursEgales(p, key)) << f.toStdString() << " is a key colour";
        // The colour also must not pass the red and green-equals-blue tests that the program
        // applies.
        EXPECT_FALSE(EstRougePur5(p)) << f.toStdString() << " reads as transparent red";
        EXPECT_FALSE(VertEgalBleu6(p)) << f.toStdString() << " reads as grey-blue";
        seen.insert(c);
        // The display copy has the same base name, with a .jpg extension.
        const QImage copy = picture(display + u'/' + NomFichierSansExt(f) + QStringLiteral(".jpg"));
        EXPECT_EQ(copy.size(), QSize(palettes::kDisplayWidth, palettes::kDisplayHeight)) << f.toStdString();
    }
    // Counts distinct colours, so two elements sharing a colour would fail here.
    EXPECT_EQ(seen.size(), palettes::kElementCount) << "eleven different tinctures";
}

// Checks that each fur uses only the two key colours and that recolouring it from Palette A leaves
// neither of them.
TEST(SampleFurs, EveryPixelIsAKeyAndThePaletteRecoloursThem)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    const QString furs = u.path(QStringLiteral("sources/fourrures"));
    const QStringList names = fileNames(furs);
    EXPECT_EQ(names, (QStringList{"f01-hermine.gif", "f02-contre-hermine.gif", "f03-vair.gif",
                                  "f04-contre-vair.gif", "f05-potence.gif"}));
    QStringList codes;
    for (const QString& n : names)
        codes.append(furLetterCode(n));
    EXPECT_EQ(codes, (QStringList{"n", "z", "b", "b", "b"}));

    const QString palette = u.path(QStringLiteral("sources/plus/palettes/Palette A/"));
    FurTinctureLists lists;
    lists.elements = paletteElementNames(palette);
    lists.display = lists.elements;
    // The two key colours of a fur: the first is the field, the second the spots.
    const QSet<QRgb> keys = {qRgb(100, 255, 255), qRgb(0, 255, 255)};
    for (const QString& n : names) {
        QImage fur = picture(furs + u'/' + n);
        ASSERT_FALSE(fur.isNull()) << n.toStdString();
        EXPECT_EQ(coloursOf(fur), keys) << n.toStdString() << ": the field and the spots, nothing else";
        QString error;
        ASSERT_TRUE(RecolorerFourrure(fur, 1, furLetterCode(n), palette, lists, &error)) << error.toStdString();
        // After recolouring, no pixel may keep either key colour.
        EXPECT_TRUE(coloursOf(fur).intersect(keys).isEmpty()) << n.toStdString() << " keeps a key pixel";
    }
}

// The runs of one line of a tile, read round the tile (a run that leaves by the
// right edge goes on from the left one): for each, its colour, the place of its
// middle and its length.
struct ColourRun {
    // The colour of the run.
    QRgb colour;
    // Column of the run's middle, taken modulo the tile width.
    double middle;
    // Number of pixels in the run.
    int length;
};
QList<ColourRun> runsAround(const QImage& tile, int y)
{
    const int w = tile.width();
    int start = 0;
    // Starts at the first column whose colour differs from its left neighbour, wrapping at the
    // left edge. A run that crosses the right edge is then read whole, not split in two.
    while (start < w && tile.pixel(start, y) == tile.pixel((start + w - 1) % w, y))
        ++start;
    QList<ColourRun> runs;
    // A row of one colour has no change point; it counts as one run filling the width.
    if (start == w)
        return {{tile.pixel(0, y), w / 2.0, w}};
    // Walks exactly one tile width from the start column, wrapping indexes with % w.
    for (int x = start; x < start + w;) {
        const QRgb colour = tile.pixel(x % w, y);
        int length = 0;
        while (length < w && tile.pixel((x + length) % w, y) == colour)
            ++length;
        // For a 120-wide tile, a run starting at 110 with length 20 has its middle at 110 + 9.5 =
        // 119.5, which modulo 120 stays 119.5.
        runs.append({colour, std::fmod(x + (length - 1) / 2.0, w), length});
        x += length;
    }
    return runs;
}

// The lengths of the runs of that colour, all alike, and their middles.
int runLength(const QList<ColourRun>& runs, QRgb colour, QList<double>* middles = nullptr)
{
    // Stays -1 when the row has no run of that colour.
    int length = -1;
    for (const ColourRun& r : runs) {
        if (r.colour != colour)
            continue;
        // Every run of the colour must have the same length as the first one found.
        EXPECT_TRUE(length < 0 || length == r.length) << "runs of one row differ";
        length = r.length;
        if (middles)
            middles->append(r.middle);
    }
    return length;
}

// The sample vair and counter-vair as heraldry draws them: rows of bells, the
// azure (the second key colour) pointing one way and the argent (the first)
// the other, each bell of the one tincture the other's upside down; in vair the
// second row is the first moved by half a bell, in counter-vair the second row
// is the first upside down, unmoved.
TEST(SampleFurs, VairRowsAlternateByHalfABell)
{
    // For vair and counter-vair, samples two rows of bells near the top and bottom of each. It
    // compares run widths to see which way each tincture's bells point, then measures the
    // horizontal shift between the two rows.
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    const QRgb argent = qRgb(100, 255, 255);
    const QRgb azure = qRgb(0, 255, 255);
    for (const bool counter : {false, true}) {
        SCOPED_TRACE(counter ? "counter-vair" : "vair");
        const QImage tile =
            picture(u.path(counter ? QStringLiteral("sources/fourrures/f04-contre-vair.gif")
                                   : QStringLiteral("sources/fourrures/f03-vair.gif")));
        // The tile is 120 × 120: two rows of bells 60 pixels high.
        ASSERT_EQ(tile.size(), QSize(120, 120));
        QList<double> middles[2];
        for (int row = 0; row < 2; ++row) {
            // Samples 2 pixels below and 3 pixels above the edges of each row: y 2 and 57, then 62
            // and 117.
            const QList<ColourRun> top = runsAround(tile, row * 60 + 2);
            const QList<ColourRun> bottom = runsAround(tile, row * 60 + 57);
            const int azureTop = runLength(top, azure, &middles[row]);
            const int azureBottom = runLength(bottom, azure);
            const int argentTop = runLength(top, argent);
            const int argentBottom = runLength(bottom, argent);
            ASSERT_GT(azureTop, 0);
            // Azure points up in every row except the second row of counter-vair.
            const bool azureUp = row == 1 && counter ? false : true;
            // A bell pointing up is narrower near its top, so its top run is shorter than its
            // bottom run.
            EXPECT_EQ(azureTop < azureBottom, azureUp) << "row " << row << ": azure " << azureTop << " over "
                                                       << azureBottom;
            EXPECT_EQ(argentTop > argentBottom, azureUp) << "row " << row << ": argent points the other way";
            // The argent bell is the azure bell upside down.
            EXPECT_EQ(argentTop, azureBottom);
            EXPECT_EQ(argentBottom, azureTop);
        }
        // Each row must hold two azure bells; the period and shift below depend on it.
        ASSERT_EQ(middles[0].size(), 2);
        ASSERT_EQ(middles[1].size(), 2);
        // Two bells across 120 pixels give a period of 60.
        const double period = 120.0 / middles[0].size();
        // Adding 120 keeps the difference positive before taking it modulo the period.
        const double shift = std::fmod(middles[1][0] - middles[0][0] + 120.0, period);
        // Folding the shift with min treats a shift just under the period as near zero. Vair must
        // be moved by 30 and counter-vair by 0, within 0.6 pixel.
        EXPECT_NEAR(std::min(shift, period - shift), counter ? 0.0 : period / 2, 0.6)
            << "the second row is moved by " << shift;
    }
}

// The flat colour of Palette A's element for a tincture.
PixelRGB paletteTincture(const Unpacked& u, const QString& tincture)
{
    // Takes the first Palette A element whose tincture name matches, ignoring case. The colour is
    // read at (0, 0) because the elements are flat.
    const QString folder = u.path(QStringLiteral("sources/plus/palettes/Palette A"));
    for (const QString& f : fileNames(folder))
        if (palettes::tinctureOfFile(f).compare(tincture, Qt::CaseInsensitive) == 0) {
            const QRgb c = picture(folder + u'/' + f).pixel(0, 0);
            return FaireRGB(std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
        }
    // Records the failure and returns black so that the calling test can go on.
    ADD_FAILURE() << "no " << tincture.toStdString() << " in Palette A";
    return CouleursCles::black;
}

// Checks that every motif is a 120 × 120 GIF whose zone colours the semé editor can find and that
// argent replaces exactly, pixel for pixel.
TEST(SampleMotifs, TileableZonesThatEveryTinctureReplaces)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    const PixelRGB argent = paletteTincture(u, QStringLiteral("argent"));
    const QStringList archives = fileNames(u.path(QStringLiteral("sources/motifs")));
    EXPECT_EQ(archives, (QStringList{"yautr.zip", "ysmac.zip"}));
    int motifs = 0;
    for (const QString& archive : archives) {
        for (const auto& [name, bytes] : members(u.path(QStringLiteral("sources/motifs/")) + archive)) {
            // Each member's name starts with its archive's base name and '_'.
            EXPECT_TRUE(name.startsWith(NomFichierSansExt(archive) + u'_')) << name.toStdString();
            QImage motif;
            ASSERT_TRUE(motif.loadFromData(bytes, "GIF")) << name.toStdString();
            // Converting to RGB32 makes the colour comparisons opaque and independent of the GIF's
            // palette.
            motif = motif.convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(motif.size(), QSize(120, 120)) << name.toStdString();
            for (const QRgb c : coloursOf(motif)) {
                // Black is skipped: it is the outline, not a zone.
                if (c == qRgb(0, 0, 0))
                    continue;
                // A zone colour: its unused channels at zero so the semé editor finds
                // the zone, flat so that a tincture replaces it (a shaded colour is
                // multiplied and an argent zone would keep its hue), and not one of
                // the program's marks.
                const PixelRGB zone = FaireRGB(std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c)));
                // A zone colour has one or two channels above zero; the others must be zero.
                const int nonZero = (qRed(c) > 0) + (qGreen(c) > 0) + (qBlue(c) > 0);
                EXPECT_TRUE(nonZero == 1 || nonZero == 2) << name.toStdString() << std::hex << c;
                EXPECT_FALSE(EstCouleurNuancee(zone)) << name.toStdString() << std::hex << " colour " << c;
                for (const PixelRGB& key : {CouleursCles::red, CouleursCles::green, CouleursCles::blue,
                                            CouleursCles::cyan, CouleursCles::zoneMarker})
                    EXPECT_FALSE(CouleursEgales(zone, key)) << name.toStdString() << std::hex << " colour " << c;

                // A click on the zone with argent gives argent, pixel for pixel.
                QPoint at(-1, -1);
                // Finds the first pixel of the colour in reading order. The outer loop stops once
                // one is found. Such a pixel always exists, because the colour came from this
                // picture.
                for (int y = 0; y < motif.height() && at.x() < 0; ++y)
                    for (int x = 0; x < motif.width(); ++x)
                        if (motif.pixel(x, y) == c) {
                            at = QPoint(x, y);
                            break;
                        }
                QImage painted = motif;
                semeedit::ClassBounds bounds;
                // Paints the class of that pixel with argent; the call must report more than zero
                // for the class.
                EXPECT_GT(semeedit::colourClass(painted, bounds, at, argent, nullptr), 0) << name.toStdString();
                // Every pixel of the zone colour must now be argent, wherever it is in the tile.
                for (int y = 0; y < motif.height(); ++y)
                    for (int x = 0; x < motif.width(); ++x)
                        if (motif.pixel(x, y) == c)
                            ASSERT_EQ(painted.pixel(x, y), qRgb(argent.r, argent.g, argent.b))
                                << name.toStdString() << std::hex << " colour " << c << std::dec << " at " << x << ','
                                << y;
            }
            ++motifs;
        }
    }
    // Eight motifs across the two archives.
    EXPECT_EQ(motifs, 8);
}

// The filter picture lists as the filters panel builds them at start-up, for a
// shield shape.
FilterPictureLists filterLists(const Unpacked& u, const QStringList& shapes, const QString& shape)
{
    // Builds the lists from the unpacked folder, with full paths, in the way the panel builds them
    // at start-up.
    FilterPictureLists lists;
    lists.DossierBase = u.base;
    // Lists the full paths of a folder's files whose names start with the prefix; an empty prefix
    // keeps them all.
    const auto full = [&](const QString& folder, const QString& prefix) {
        QStringList out;
        for (const QString& f : fileNames(u.path(kFilters + folder)))
            if (f.startsWith(prefix))
                out.append(u.path(kFilters + folder + u'/' + f));
        return out;
    };
    // The shield fields are all of champsec plus only the champsecp pictures of this shape.
    lists.ListeChampsEcu = full(QStringLiteral("champsec"), QString()) + full(QStringLiteral("champsecp"), shape);
    lists.ListeChampsArmes = full(QStringLiteral("champsar"), QString());
    lists.ListeFormes = full(QStringLiteral("formes"), QString());
    lists.ListeTextures = full(QStringLiteral("textures"), QString());
    lists.IdentifiantsEcus = shapes;
    return lists;
}

// Every filter picture the panel lists is captioned in each language: the word
// its file's name ends with is one of the table's words of the filter pictures.
TEST(SampleFilters, EveryFilterPictureIsCaptionedInEachLanguage)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    LanguageState state;
    ASSERT_TRUE(readLanguageTable(state.TableLangues));
    QStringList words;
    // The allowed words are the language 1 variants of the filter word lines of the table, both
    // bounds included.
    for (int t = language::kFirstFilterWordLine; t <= language::kLastFilterWordLine; ++t)
        words.append(languageVariant(state.TableLangues.at(t), 1));
    int pictures = 0;
    for (const char* folder : {"champsec", "champsar", "champsecp", "formes", "textures"})
        for (const QString& file : fileNames(u.path(kFilters + QLatin1String(folder)))) {
            const QString name = QFileInfo(file).completeBaseName();
            // The part of the base name after the last '-' must be one of those words.
            EXPECT_TRUE(words.contains(name.section(u'-', -1))) << folder << "/" << file.toStdString();
            // With language 4 selected, the caption must differ from the file's own name, which
            // shows that it was translated.
            state.LangueCourante = 4;
            EXPECT_NE(filterPictureName(state, name), name) << folder << "/" << file.toStdString();
            ++pictures;
        }
    EXPECT_GT(pictures, 30);
}

TEST(SampleFilters, TheFilterListFindsEveryFilterPictureAndItsThumbnail)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    LanguageState french;
    ASSERT_TRUE(readLanguageTable(french.TableLangues));
    ConstruireTextesLangue(french, 1, u.base);
    const QStringList shapes = french.CodesFormesEcu;
    ASSERT_GE(shapes.size(), 10);
    // U+00A4 separates a filter line's code from its stored path.
    const QChar sep(0xA4);
    // The form in which a path is stored: rooted at the program folder, with backslashes.
    const auto stored = [](const QString& folder, const QString& file) {
        return QStringLiteral("\\sources\\filtres22\\") + folder + u'\\' + file;
    };

    int lines = 0;
    // Builds, for each shape, every filter line the shield and arms could hold, and reads each
    // line back through LireListeFiltres.
    for (const QString& shape : shapes) {
        const FilterPictureLists lists = filterLists(u, shapes, shape);
        QStringList shield, arms;
        for (const QString& f : fileNames(u.path(kFilters + QStringLiteral("champsec"))))
            shield.append(QStringLiteral("CH7") + sep + stored(QStringLiteral("champsec"), f));
        for (const QString& f : fileNames(u.path(kFilters + QStringLiteral("champsecp"))))
            if (f.startsWith(shape))
                shield.append(QStringLiteral("CH5") + sep + stored(QStringLiteral("champsecp"), f));
        for (const QString& f : fileNames(u.path(kFilters + QStringLiteral("formes"))))
            if (f.startsWith(shape))
                shield.append(QStringLiteral("FO9") + sep + stored(QStringLiteral("formes"), f));
        for (const QString& f : fileNames(u.path(kFilters + QStringLiteral("textures"))))
            shield.append(QStringLiteral("TE4") + sep + stored(QStringLiteral("textures"), f));
        for (const QString& f : fileNames(u.path(kFilters + QStringLiteral("champsar"))))
            arms.append(QStringLiteral("CH3") + sep + stored(QStringLiteral("champsar"), f));
        // Each shape must give at least nine shield lines.
        ASSERT_GE(shield.size(), 9) << shape.toStdString();

        EnsFIL filters;
        QStringList absent;
        // One texture at a time (a set holds one).
        for (const QString& line : shield) {
            // Each line is read on its own; a false result stops the test and shows the line.
            ASSERT_TRUE(LireListeFiltres(true, {line}, lists, filters, &absent)) << line.toStdString();
            ++lines;
        }
        // Arms lines are read with the first argument false, shield lines with true.
        for (const QString& line : arms)
            ASSERT_TRUE(LireListeFiltres(false, {line}, lists, filters, &absent)) << line.toStdString();
        // No line may report a missing picture.
        EXPECT_TRUE(absent.isEmpty()) << absent.join(u' ').toStdString();
        // A contour shape is filed under its shape's index.
        ASSERT_TRUE(LireListeFiltres(true, {shield.filter(QStringLiteral("formes")).first()}, lists, filters));
        // The first FormesIndex entry is the shape's position in the shape list, as text; for the
        // third shape it is "2".
        EXPECT_EQ(filters.FormesIndex.value(0), QString::number(shapes.indexOf(shape)));
        // Each shape also needs its contour preview picture in formes_pre/.
        EXPECT_TRUE(QFileInfo::exists(u.path(kFilters + QStringLiteral("formes_pre/")) + shape +
                                      QStringLiteral("000-f05.gif")));
    }
    EXPECT_GT(lines, 100);

    // Thumbnails: the same file names, at the size of their frames.
    for (const char* folder : {"champsec", "champsar", "champsecp", "formes", "textures"}) {
        const QString f = QLatin1String(folder);
        const QStringList pictures = fileNames(u.path(kFilters + f));
        // Every folder of filter pictures has an _aff folder with the same file names.
        EXPECT_EQ(fileNames(u.path(kFilters + f + QStringLiteral("_aff"))), pictures) << folder;
        // Texture thumbnails are 160 × 58; the others are 74 × 74.
        const QSize size = f == u"textures" ? QSize(160, 58) : QSize(74, 74);
        for (const QString& name : pictures)
            EXPECT_EQ(picture(u.path(kFilters + f + QStringLiteral("_aff/") + name)).size(), size) << name.toStdString();
    }
    // The full-size contour shapes are 840 × 1080.
    for (const QString& name : fileNames(u.path(kFilters + QStringLiteral("formes"))))
        EXPECT_EQ(picture(u.path(kFilters + QStringLiteral("formes/") + name)).size(), QSize(840, 1080));
}

} // namespace
