/*
 * Tests the engine that applies a document's filters (fields, blur, shadow, shapes and texture) to
 * a picture. A run returns the filtered picture, one code line per applied filter and the files
 * that failed. Single steps are also called directly: MasquerTraits fills a TamponsFiltres with
 * per-row lists of dark pixels, and FiltrerFlou, FiltrerForme, FiltrerTexture, AssombrirParCalque,
 * FiltrerChamp and MelangerChamps each work on a band of rows [y0, y1). Several tests therefore
 * require the same bytes whether the work runs band by band, on one thread or on eight. The Engine
 * helper serves pictures from a QMap and logs every load, so tests can check which paths were read
 * and how often.
 */
#include "document/filters/FilterEngine.h"
#include "document/filters/FilterList.h"
#include "document/filters/FilterSteps.h"

#include "pictures/Pixels.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Separates the values in a filter code line, as in "FL8¤1" for a blur of intensity 8 and width 1.
const QChar S(0xA4); // ¤

// Reads each scan line as an array of PixelRGB, so the pictures are taken to have 4-byte pixels.
PixelRGB at(const QImage& p, int x, int y) { return reinterpret_cast<const PixelRGB*>(p.constScanLine(y))[x]; }
void put(QImage& p, int x, int y, PixelRGB c) { reinterpret_cast<PixelRGB*>(p.scanLine(y))[x] = c; }
PixelRGB grey(int v) { return FaireRGB(std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)); }
// Compares width x 4 bytes per row, so the fourth byte of each pixel counts too. Pictures of
// different sizes are never the same.
bool same(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.width()) * 4) != 0)
            return false;
    return true;
}

// A picture from rows of text: '#' black, '+' a dark grey (mask value 28), '.' white.
QImage drawn(const std::vector<const char*>& rows)
{
    QImage p = pixels::newPicture(int(strlen(rows[0])), int(rows.size()));
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            put(p, x, y, rows[std::size_t(y)][x] == '#' ? grey(0) : rows[std::size_t(y)][x] == '+' ? grey(3) : grey(255));
    return p;
}

// A gradient with strokes, big enough to be split in bands.
QImage sample(int w, int h, int seed)
{
    // Stroke pixels, where (x + seed) % 17 == 0 or (3y + x) % 41 == 0, get a dark grey from 0 to
    // 19. The rest get a gradient with blue at 180, where the red x * 7 + seed wraps at 256
    // through the uint8_t cast.
    QImage p = pixels::newPicture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool stroke = (x + seed) % 17 == 0 || (y * 3 + x) % 41 == 0;
            put(p, x, y, stroke ? grey((x * y) % 20) : FaireRGB(std::uint8_t(x * 7 + seed), std::uint8_t(y * 3), 180));
        }
    return p;
}

// An engine over the program folder /prog whose pictures are held in memory.
struct Engine {
    // The loader stands in for file reading. QMap::value gives a null QImage for an unknown path,
    // which is how a missing file looks, and each requested path is logged in reads.
    FilterEngine engine{QStringLiteral("/prog")};
    QMap<QString, QImage> files;
    QStringList reads;

    Engine()
    {
        engine.setLoader([this](const QString& path) {
            reads << path;
            return files.value(path);
        });
    }
    // Turns the stored backslashes into slashes and adds the /prog prefix, so kField1 is held as
    // "/prog/sources/filtres22/champsec/chsec01.gif".
    void add(const QString& stored, const QImage& picture)
    {
        QString path = stored;
        path.replace(u'\\', u'/');
        files.insert(QStringLiteral("/prog") + path, picture);
    }
};

const QString kField1 = QStringLiteral("\\sources\\filtres22\\champsec\\chsec01.gif");
const QString kField2 = QStringLiteral("\\sources\\filtres22\\champsec\\chsec02.gif");
const QString kShape = QStringLiteral("\\sources\\filtres22\\formes\\ecu0101-filet.gif");
const QString kTexture = QStringLiteral("\\sources\\filtres22\\textures\\toile.jpg");

// Turns on the field filter with the files and their intensities (given as strings), and numbers
// the index list "0", "1" and so on, one entry per file.
EnsFIL withFields(const QStringList& files, const QStringList& intensities)
{
    EnsFIL f;
    f.ChampsEcu = 1;
    f.ChampsEcuFichiers = files;
    f.ChampsEcuIntensites = intensities;
    for (qsizetype i = 0; i < files.size(); ++i)
        f.ChampsEcuIndex << QString::number(i);
    return f;
}

TEST(FilterEngine, NothingOnGivesThePicture)
{
    Engine e;
    const QImage picture = sample(30, 20, 1);
    const FilterRun run = e.engine.AppliquerFiltres(true, EnsFIL{}, picture);
    EXPECT_TRUE(same(run.picture, picture));
    EXPECT_TRUE(run.lines.isEmpty());
    EXPECT_TRUE(e.engine.CodesFiltresAppliques.isEmpty());
}

TEST(FilterEngine, BlurAndShadowLayers)
{
    // Width 1, intensity 8: k = 30, e = 120 on the eight neighbours only.
    TamponsFiltres b;
    // AllouerMasque takes the height before the width (compare kH, kW below). MasquerTraits over
    // rows 0 to 5 collects the single black dot.
    ASSERT_TRUE(AllouerMasque(b, 5, 5));
    const QImage dot = drawn({".....", ".....", "..#..", ".....", "....."});
    MasquerTraits(dot, b, 0, 5);
    // The dot itself gets no blur value, so its own place stays 255 in Blur. Only the eight
    // neighbours at distance 1 take 0 + 120.
    FiltrerFlou(b.dark, b.Blur, 1, 8, 0, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool ring = std::max(std::abs(x - 2), std::abs(y - 2)) == 1;
            EXPECT_EQ(b.Blur.row(y)[x], ring ? 120 : 255) << x << "," << y;
        }

    Engine e;
    EnsFIL blur;
    blur.Flou = 1;
    blur.FlouIntensite = 8;
    blur.FlouLargeur = 1;
    const FilterRun blurred = e.engine.AppliquerFiltres(true, blur, dot);
    EXPECT_EQ(blurred.lines, QStringList{QStringLiteral("FL8") + S + u'1'});
    // 255 - 135 x 135 / 255, rounded.
    EXPECT_EQ(at(blurred.picture, 1, 1).g, 184);
    EXPECT_EQ(at(blurred.picture, 2, 2).g, 0);

    // A hard shadow of 3 pixels east at strength 6: 255 - 255 x 0,6.
    EnsFIL hard;
    // The expected row has 255 at x = 0, the dot's 0 at x = 1, and 102 on columns 2 to 4, three
    // pixels east. Columns 5 and 6 stay 255, and row 0 stays white because the shadow only moves
    // east.
    hard.Ombre = 1;
    hard.OmbreIntensite = 6;
    hard.OmbreDistance = 3;
    hard.OmbreDirection = 3;
    const FilterRun shadowed = e.engine.AppliquerFiltres(true, hard, drawn({".......", ".#.....", "......."}));
    const int expected[] = {255, 0, 102, 102, 102, 255, 255};
    for (int x = 0; x < 7; ++x) {
        EXPECT_EQ(at(shadowed.picture, x, 1).r, expected[x]) << x;
        EXPECT_EQ(at(shadowed.picture, x, 0).r, 255) << x;
    }
    // The code line holds intensity, distance, 0 and direction, in that order.
    EXPECT_EQ(shadowed.lines, QStringList{QStringLiteral("OM6") + S + "3" + S + "0" + S + "3"});
}

// The blur on a hatched picture (dark rows, dark columns, scattered dark
// pixels up to the edges), made in bands of any height, against its rule: every
// dark pixel moved by d = 1..width in the eight directions lays its faded value
// where that is darker.
TEST(FilterEngine, TheBlurLaysTheDarkestMovedValue)
{
    constexpr int kW = 45, kH = 38;
    // The first rows white: a band may hold no dark pixel.
    QImage hatched = pixels::newPicture(kW, kH, FaireRGB(255, 255, 255));
    for (int y = 9; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (y % 3 == 0 || x == 0 || x == kW - 1 || (x * 7 + y * 5) % 23 == 0)
                put(hatched, x, y, grey((x + 2 * y) % 29));
    TamponsFiltres b;
    ASSERT_TRUE(AllouerMasque(b, kH, kW));
    MasquerTraits(hatched, b, 0, kH);
    // The eight steps, clockwise from north, by which each dark pixel is moved.
    const int directions[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (const int width : {1, 3, 8}) {
        for (const int intensity : {8, 5, 0}) {
            std::vector<int> expected(std::size_t(kW * kH), 255);
            for (int d = 1; d <= width; ++d) {
                // For example, width 3, intensity 8 and d = 2 give nearbyint(30 / 3 x 2) x (8 - 4)
                // = 20 x 4 = 80. Intensity 0 doubles the factor to 8.
                const double e = std::nearbyint(30.0 / width * d) * (8.0 - intensity / 2.0);
                for (int y = 0; y < kH; ++y)
                    for (const DarkPixel& p : b.dark[std::size_t(y)])
                        for (const auto& dir : directions) {
                            const int x = p.x + dir[0] * d, ty = y + dir[1] * d;
                            if (x < 0 || x >= kW || ty < 0 || ty >= kH)
                                continue;
                            const int v = int(std::clamp(std::nearbyint(p.value + e), 0.0, 255.0));
                            int& at = expected[std::size_t(ty * kW + x)];
                            at = std::min(at, v);
                        }
            }
            // Blur is reset to white before each band size. Bands of 7 end with a 3-row band (rows
            // 35 to 37), and bands of 1 row call the step 38 times. Dark pixels from other rows
            // still have to reach each band.
            for (const int band : {kH, 7, 1}) {
                b.Blur.reset(kW, kH, 255);
                for (int y0 = 0; y0 < kH; y0 += band)
                    FiltrerFlou(b.dark, b.Blur, width, intensity, y0, std::min(kH, y0 + band));
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x)
                        ASSERT_EQ(b.Blur.row(y)[x], expected[std::size_t(y * kW + x)])
                            << x << "," << y << " width " << width << " intensity " << intensity << " band " << band;
            }
        }
    }
}

// The per-pixel steps (made through tables and inline rounding) give, on random
// pictures, the bytes of their rules computed in doubles pixel by pixel.
TEST(FilterEngine, ThePixelStepsFollowTheirRules)
{
    constexpr int kW = 53, kH = 31;
    QRandomGenerator rng(29);
    const auto randomPicture = [&] {
        QImage p = pixels::newPicture(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                put(p, x, y, FaireRGB(std::uint8_t(rng.bounded(256)), std::uint8_t(rng.bounded(256)),
                                      std::uint8_t(rng.bounded(256))));
        return p;
    };
    // Rounds to the nearest integer and clamps to 0 to 255, as the byte steps are expected to do.
    const auto round = [](double v) { return int(std::clamp(std::nearbyint(v), 0.0, 255.0)); };
    const auto channels = [](PixelRGB p) { return std::array<int, 3>{p.r, p.g, p.b}; };
    const QImage base = randomPicture(), other = randomPicture();
    GreyPlane layer;
    layer.reset(kW, kH, 0);
    for (std::uint8_t& v : layer.bytes)
        v = std::uint8_t(rng.bounded(256));

    // The intensities include a negative one and 2'000'000'000, where (255 - o) x intensity leaves
    // int range. The shape rule is therefore computed in long long and clamped, and the step has
    // to give those clamped bytes.
    for (const int intensity : {10, 3, -7, 2'000'000'000}) {
        QImage shaped = base.copy();
        FiltrerForme(shaped, other, intensity, 0, kH);
        QImage textured = base.copy();
        FiltrerTexture(textured, other, intensity, 0, kH);
        QImage darkened = pixels::newPicture(kW, kH);
        // This step writes into a separate picture and reads base and the random grey layer.
        AssombrirParCalque(darkened, base, layer, intensity, 0, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const auto b = channels(at(base, x, y)), o = channels(at(other, x, y));
                const int l = layer.row(y)[x];
                const double textureA = (255.0 - at(other, x, y).r) / 255.0 * intensity / 10.0;
                const double layerA = (255.0 - l) / 255.0 * intensity / 10.0;
                for (int c = 0; c < 3; ++c) {
                    // Uses C++ integer division, which truncates toward zero. For example, b =
                    // 100, o = 155 and intensity 10 give (2000 - 1000) / 20 = 50.
                    const auto shape = std::clamp<long long>((20LL * b[c] - (255LL - o[c]) * intensity) / 20, 0, 255);
                    ASSERT_EQ(channels(at(shaped, x, y))[c], shape) << x << "," << y << " " << intensity;
                    // The alpha comes from the other picture's red channel alone and applies to
                    // all three channels. For example, o = 0 at intensity 10 gives alpha 1, so the
                    // result is b - 255, which clamps to 0.
                    ASSERT_EQ(channels(at(textured, x, y))[c], round(b[c] - (255 - o[c]) * textureA))
                        << x << "," << y << " " << intensity;
                    // Layer bytes of 200 or more leave the base as it is. For example, l = 100 and
                    // intensity 10 give 155 x 155 / 255 = 94.2 to subtract, so b = 200 becomes
                    // 105.8, rounded to 106.
                    ASSERT_EQ(channels(at(darkened, x, y))[c], l >= 200 ? b[c] : round(b[c] - (255 - l) * layerA))
                        << x << "," << y << " " << intensity;
                }
            }
    }
}

TEST(FilterEngine, HostileSettingsAreBounded)
{
    Engine e;
    const QImage picture = sample(60, 40, 3);
    // A blur of width one million takes the time of width 8 and gives its bytes.
    EnsFIL wide, eight;
    wide.Flou = eight.Flou = 1;
    wide.FlouIntensite = eight.FlouIntensite = 1;
    wide.FlouLargeur = 1000000;
    eight.FlouLargeur = 8;
    const FilterRun a = e.engine.AppliquerFiltres(true, wide, picture);
    // The width is bounded for the picture, yet the code line below still carries the 1000000 as
    // it was given.
    EXPECT_TRUE(same(a.picture, e.engine.AppliquerFiltres(true, eight, picture).picture));
    EXPECT_EQ(a.lines, QStringList{QStringLiteral("FL1") + S + "1000000"});

    // A degressive shadow of intensity -1 fades past white: the far steps stay
    // white, none wraps dark.
    EnsFIL fade;
    fade.Ombre = fade.OmbreDegressive = 1;
    fade.OmbreIntensite = -1;
    fade.OmbreDistance = 20;
    fade.OmbreDirection = 3;
    // A single '+' pixel at x = 0 of a 25-pixel row casts a 20-step shadow east. The near column 1
    // darkens, while columns 16 to 20 have to stay 255.
    const FilterRun faded = e.engine.AppliquerFiltres(true, fade, drawn({"+........................"}));
    for (int x = 16; x <= 20; ++x)
        EXPECT_EQ(at(faded.picture, x, 0).r, 255) << x;
    EXPECT_LT(at(faded.picture, 1, 0).r, 255);
}

TEST(FilterEngine, FieldPercents)
{
    const struct {
        std::vector<int> intensities;
        int pct;
    } cases[] = {{{1}, 15}, {{3}, 44}, {{7}, 104}, {{10}, 150}, {{10, 10}, 225}};
    for (const auto& c : cases) {
        QImage layer = pixels::newPicture(2, 2);
        const QImage field = pixels::newPicture(2, 2, grey(90));
        float factor = 1.0f;
        bool first = true;
        for (int i : c.intensities) {
            // The flag returned by FiltrerChamp is passed to the next call. With identical fields
            // the layer ends equal to the field either way.
            first = FiltrerChamp(first, field, layer, 0, 2);
            factor = facteurChamp(factor, i);
        }
        EXPECT_EQ(fieldPercent(factor), c.pct) << c.intensities.front();
        EXPECT_TRUE(same(layer, field));
    }
    // A white field mixed in leaves the accumulator as it was.
    QImage acc = sample(20, 10, 5);
    const QImage before = acc.copy();
    // newPicture with no colour is the white field here, and mixing it in leaves every byte of the
    // accumulator unchanged.
    MelangerChamps(acc, pixels::newPicture(20, 10), 0, 10);
    EXPECT_TRUE(same(acc, before));
}

TEST(FilterEngine, MissingPicturesAreSkippedAlone)
{
    Engine e;
    const QImage picture = sample(40, 30, 2);
    // Only kField2 is held, so any other path loads as a null picture.
    e.add(kField2, sample(10, 10, 9));

    // The first field cannot be read (missing, or named out of the program
    // folder): the second applies as if alone.
    const FilterRun alone = e.engine.AppliquerFiltres(true, withFields({kField2}, {"7"}), picture);
    // The cases are a missing file, a path climbing out of the program folder and a drive path.
    // Each is expected to match kField2 alone, with one "CH7" line, and to be named in failed.
    for (const QString& bad : {kField1, QStringLiteral("\\..\\..\\etc\\passwd"), QStringLiteral("C:\\x.bmp")}) {
        const FilterRun run = e.engine.AppliquerFiltres(true, withFields({bad, kField2}, {"7", "7"}), picture);
        EXPECT_TRUE(same(run.picture, alone.picture)) << bad.toStdString();
        EXPECT_EQ(run.lines, QStringList{QStringLiteral("CH7") + S + kField2});
        EXPECT_EQ(run.failed, QStringList{bad});
    }
    // No logged read contains "passwd", so the climbing path is turned away before the loader is
    // called.
    EXPECT_FALSE(e.reads.join(u' ').contains(QStringLiteral("passwd")));
    // An intensity that is no number skips its field too.
    const FilterRun noNumber = e.engine.AppliquerFiltres(true, withFields({kField2, kField2}, {"x", "7"}), picture);
    EXPECT_TRUE(same(noNumber.picture, alone.picture));
    EXPECT_EQ(noNumber.failed, QStringList{kField2});
    // The filtered picture differs from the source, so the equalities above are not met trivially.
    EXPECT_FALSE(same(alone.picture, picture));
}

TEST(FilterEngine, ShapesOnShieldsOnly)
{
    Engine e;
    const QImage picture = sample(40, 30, 4);
    e.add(kField1, sample(40, 30, 8));
    e.add(kShape, pixels::newPicture(20, 15, grey(0)));
    EnsFIL f = withFields({kField1}, {"5"});
    const FilterRun fieldOnly = e.engine.AppliquerFiltres(true, f, picture);
    f.Formes = 1;
    f.FormesFichiers = {kShape};
    f.FormesIntensites = {"20"};
    f.FormesIndex = {"0"};

    // A shape of half the size darkens its quarter only.
    const FilterRun run = e.engine.AppliquerFiltres(true, f, picture);
    EXPECT_EQ(run.lines.last(), QStringLiteral("FO20") + S + kShape);
    // filterCodeLines gives, without running anything, the same lines as the run.
    EXPECT_EQ(run.lines, filterCodeLines(true, f));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const PixelRGB got = at(run.picture, x, y);
            const PixelRGB without = at(fieldOnly.picture, x, y);
            // A black shape at intensity 20 gives (20b - 255 x 20) / 20 = b - 255 ≤ 0, clamped to
            // 0. That is why the covered quarter sums to 0 while the rest keeps the field-only
            // bytes.
            if (x < 20 && y < 15)
                EXPECT_EQ(got.r + got.g + got.b, 0);
            else
                EXPECT_EQ(memcmp(&got, &without, 3), 0) << x << "," << y;
        }

    // A run after another picture's gives the bytes of a first run.
    e.engine.AppliquerFiltres(true, f, sample(40, 30, 11));
    Engine fresh;
    fresh.files = e.files;
    EXPECT_TRUE(same(e.engine.AppliquerFiltres(true, f, picture).picture,
                     fresh.engine.AppliquerFiltres(true, f, picture).picture));

    // An arms document lays no shape and names none.
    EnsFIL arms;
    arms.Formes = 1;
    arms.FormesFichiers = {kShape};
    arms.FormesIntensites = {"20"};
    // With false as the first argument the run lays no shape and writes no line, even with Formes
    // set and no FormesIndex.
    const FilterRun armsRun = e.engine.AppliquerFiltres(false, arms, picture);
    EXPECT_TRUE(same(armsRun.picture, picture));
    EXPECT_TRUE(armsRun.lines.isEmpty());
    EXPECT_TRUE(filterCodeLines(false, arms).isEmpty());
}

TEST(FilterEngine, ThreadsGiveTheSameBytes)
{
    Engine e;
    // The picture has 157 rows, which do not divide evenly over 8 threads, and the field, shape
    // and texture pictures all have other sizes than the picture.
    const QImage picture = sample(83, 157, 6);
    e.add(kField1, sample(30, 40, 1));
    e.add(kField2, sample(50, 20, 2));
    e.add(kShape, sample(60, 90, 3));
    e.add(kTexture, sample(17, 23, 4));
    EnsFIL f = withFields({kField1, kField2}, {"10", "3"});
    f.Flou = 1;
    f.FlouIntensite = 8;
    f.FlouLargeur = 8;
    f.Ombre = f.OmbreDegressive = 1;
    f.OmbreIntensite = 4;
    f.OmbreDistance = 20;
    f.OmbreDirection = 6;
    f.Formes = 1;
    f.FormesFichiers = {kShape};
    f.FormesIntensites = {"12"};
    f.FormesIndex = {"0"};
    f.Texture = 1;
    f.TextureIntensite = 9;
    f.TextureFichier = kTexture;

    // The same engine runs both times, so the second run uses the pictures already loaded by the
    // first. Four distinct files in all then give four reads.
    e.engine.setThreadCount(1);
    const FilterRun one = e.engine.AppliquerFiltres(true, f, picture);
    e.engine.setThreadCount(8);
    const FilterRun eight = e.engine.AppliquerFiltres(true, f, picture);
    EXPECT_TRUE(same(one.picture, eight.picture));
    EXPECT_EQ(one.lines, filterCodeLines(true, f));
    EXPECT_EQ(eight.lines, one.lines);
    EXPECT_TRUE(one.failed.isEmpty());
    // The cache read each picture once.
    EXPECT_EQ(e.reads.size(), 4);
}

} // namespace
