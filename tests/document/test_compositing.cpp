#include "DocumentFixture.h"

#include "pictures/ColourMixes.h"
#include "pictures/PictureArt.h"
#include "document/model/Compositing.h"
#include "document/model/FrameDrawing.h"
#include "document/filters/FilterEngine.h"

#include <QMap>
#include <QRandomGenerator>

#include <functional>
#include <optional>

namespace {

using pictureart::Palette;

constexpr PixelRGB kWhite = FaireRGB(255, 255, 255);
constexpr PixelRGB kP = FaireRGB(10, 20, 30);    // layer 1
constexpr PixelRGB kQ = FaireRGB(110, 120, 130); // layer 2, the current one
constexpr PixelRGB kB = FaireRGB(0, 0, 200);     // the background
constexpr PixelRGB kS = FaireRGB(40, 40, 40);    // outline of layer 1
constexpr PixelRGB kT = FaireRGB(60, 60, 60);    // outline of layer 2
constexpr PixelRGB kC = FaireRGB(0, 90, 0);      // module work picture from the cl file
constexpr PixelRGB kV = FaireRGB(0, 0, 90);      // module work picture from the sv file

const Palette kPalette = {
    {'W', kWhite}, {'P', kP}, {'Q', kQ}, {'B', kB}, {'S', kS}, {'T', kT}, {'C', kC}, {'V', kV},
    // The current layer mixed at 60 % over layer 1 and over the canvas.
    {'m', MelangerPourcent(60, kP, kQ)}, {'n', MelangerPourcent(60, kWhite, kQ)},
};

std::vector<int> maskRow(const Trans& mask, int y)
{
    return std::vector<int>(mask.row(y), mask.row(y) + mask.width());
}

Insv layerOf(PixelRGB colour, PixelRGB outline, std::vector<std::uint8_t> mask, int x)
{
    const int w = int(mask.size());
    Insv l;
    l.Image = pixels::newPicture(w, 1, colour);
    l.ImageSv = pixels::newPicture(w, 1, outline);
    l.Masque = Trans(w, 1, 0);
    std::copy(mask.begin(), mask.end(), l.Masque.row(0));
    l.X = x;
    return l;
}

// A document one row high and four columns wide:
//   column        0    1    2    3
//   background    .    .    .    B    (mask 100 on column 3 only)
//   layer 1       P   P/50  .         (masks 100, 50, 0)
//   layer 2 (current)  Q    Q         (masks 100, 100)
std::unique_ptr<Document> threeLayers(DocumentFixture& f)
{
    auto doc = f.make("D", 4, 1);
    doc->Images[0] = layerOf(kB, kB, {0, 0, 0, 100}, 0);
    doc->Images.push_back(layerOf(kP, kS, {100, 50, 0}, 0));
    doc->Images.push_back(layerOf(kQ, kT, {100, 100}, 1));
    doc->setCurrentLayer(2);
    return doc;
}

TEST(CombinerPixel, Cases)
{
    const PixelRGB grey100 = FaireRGB(100, 100, 100);
    const PixelRGB grey200 = FaireRGB(200, 200, 200);
    struct Case {
        int a, m;
        PixelRGB d, l;
        int channel, opacity;
    };
    const Case cases[] = {
        {0, 37, grey100, grey200, 200, 37},         // an empty place takes the pixel
        {100, 25, grey100, grey200, 125, 100},      // an opaque place mixes
        {50, 20, grey100, grey200, 193, 60},        // V = 193,33
        {50, 1, grey100, grey200, 184, 50},         // opacity 50,5 rounds to even
        {50, 50, FaireRGB(255, 255, 255), FaireRGB(0, 0, 0), 0, 75}, // negative V held at 0
        {236, 50, grey100, grey200, 150, 100},      // bytes above 100 count as 100
    };
    for (const Case& c : cases) {
        const CombinedPixel p = CombinerPixel(std::uint8_t(c.a), std::uint8_t(c.m), c.d, c.l);
        EXPECT_EQ(p.colour.r, c.channel) << c.a << " " << c.m;
        EXPECT_EQ(p.colour.g, c.channel) << c.a << " " << c.m;
        EXPECT_EQ(int(p.opacity), c.opacity) << c.a << " " << c.m;
    }
}

// Runs of pixels through each code the processor has (plain loops, 256-bit and
// 512-bit vectors) give the bytes of the pixel-by-pixel rules.
void expectRunsFollowThePixelRules(const std::vector<PixelRGB>& places, const std::vector<PixelRGB>& pixels,
                                   const std::vector<std::uint8_t>& placeOpacity,
                                   const std::vector<std::uint8_t>& pixelOpacity)
{
    const int count = int(places.size());
    for (const auto code : {colourmix::RunCode::Plain, colourmix::RunCode::Vector256, colourmix::RunCode::Vector512}) {
        if (colourmix::limitRunCode(code) != code)
            continue;
        std::vector<PixelRGB> run = places;
        std::vector<std::uint8_t> runOpacity = placeOpacity;
        combineRun(run.data(), runOpacity.data(), pixels.data(), pixelOpacity.data(), count);
        std::vector<PixelRGB> mixed = places;
        mixRun(mixed.data(), pixels.data(), pixelOpacity.data(), count);
        for (std::size_t n = 0; n < places.size(); ++n) {
            const CombinedPixel one = CombinerPixel(placeOpacity[n], pixelOpacity[n], places[n], pixels[n]);
            ASSERT_TRUE(CouleursEgales(run[n], one.colour)) << n << " code " << int(code);
            ASSERT_EQ(runOpacity[n], one.opacity) << n << " code " << int(code);
            ASSERT_LE(runOpacity[n], 100) << n;
            ASSERT_TRUE(CouleursEgales(mixed[n], MelangerPourcent(pixelOpacity[n], places[n], pixels[n])))
                << n << " code " << int(code);
        }
    }
    colourmix::limitRunCode(colourmix::RunCode::Vector512);
}

// The rule of partly opaque places in exact integers: the value rounded is exact,
// so a value that lies on a half goes to the even neighbour. Runs of pixels (the
// vector code) give the same bytes as the pixel-by-pixel rules.
TEST(CombinerPixel, ExactHalvesAndRunsAgreeWithThePixelRule)
{
    // a = 1, m = 0, D = 1, L = 151: V = (100 x 1 + 29900 x 151) / 30000 = 150,5 exactly.
    EXPECT_EQ(int(CombinerPixel(1, 0, FaireRGB(1, 1, 1), FaireRGB(151, 151, 151)).colour.r), 150);
    // a = 1, m = 0, D = 3, L = 153: 152,5 goes to 152.
    EXPECT_EQ(int(CombinerPixel(1, 0, FaireRGB(3, 3, 3), FaireRGB(153, 153, 153)).colour.g), 152);

    QRandomGenerator rng(53);
    constexpr int kCount = 4099; // not a multiple of any vector width
    std::vector<PixelRGB> places(kCount), pixels(kCount);
    std::vector<std::uint8_t> placeOpacity(kCount), pixelOpacity(kCount);
    for (int i = 0; i < kCount; ++i) {
        const auto byte = [&] { return std::uint8_t(rng.bounded(256)); };
        places[std::size_t(i)] = FaireRGB(byte(), byte(), byte());
        pixels[std::size_t(i)] = FaireRGB(byte(), byte(), byte());
        // Every opacity, bytes above 100 among them.
        placeOpacity[std::size_t(i)] = std::uint8_t(i % 7 == 0 ? 100 + rng.bounded(156) : rng.bounded(101));
        pixelOpacity[std::size_t(i)] = std::uint8_t(i % 11 == 0 ? 100 + rng.bounded(156) : 1 + rng.bounded(99));
    }
    expectRunsFollowThePixelRules(places, pixels, placeOpacity, pixelOpacity);

    // Every exact half the rules meet: for each pair of opacities, each channel
    // difference D - L whose value lies on a half (in blue; green and red random).
    places.clear();
    pixels.clear();
    placeOpacity.clear();
    pixelOpacity.clear();
    for (int a = 0; a <= 100; ++a)
        for (int m = 0; m <= 100; ++m)
            for (int delta = -255; delta <= 255; ++delta) {
                const int w = colourmix::placeWeight(a, m);
                const bool combinedHalf = ((w * delta) % 30000 + 30000) % 30000 == 15000;
                // Mixes (a = 100): (100 - m) D + m L = 100 L + (100 - m) delta.
                const bool mixedHalf = a == 100 && (((100 - m) * delta) % 100 + 100) % 100 == 50;
                if (!combinedHalf && !mixedHalf)
                    continue;
                const int l = std::max(0, -delta) + int(rng.bounded(256 - std::abs(delta)));
                places.push_back(FaireRGB(std::uint8_t(rng.bounded(256)), std::uint8_t(rng.bounded(256)),
                                          std::uint8_t(l + delta)));
                pixels.push_back(FaireRGB(std::uint8_t(rng.bounded(256)), std::uint8_t(rng.bounded(256)),
                                          std::uint8_t(l)));
                placeOpacity.push_back(std::uint8_t(a));
                pixelOpacity.push_back(std::uint8_t(m));
            }
    ASSERT_GT(places.size(), 1000u);
    expectRunsFollowThePixelRules(places, pixels, placeOpacity, pixelOpacity);
}

// Runs shorter than a vector step, or ending in one, follow the rules pixel by
// pixel and leave the places after them as they were.
TEST(CombinerPixel, ShortRunsTouchOnlyTheirPixels)
{
    QRandomGenerator rng(61);
    constexpr int kRoom = 40;
    std::vector<PixelRGB> places(kRoom), pixels(kRoom);
    std::vector<std::uint8_t> placeOpacity(kRoom), pixelOpacity(kRoom);
    for (int i = 0; i < kRoom; ++i) {
        places[std::size_t(i)] = FaireRGB(std::uint8_t(rng.bounded(256)), std::uint8_t(i), 9);
        pixels[std::size_t(i)] = FaireRGB(7, std::uint8_t(rng.bounded(256)), std::uint8_t(3 * i));
        placeOpacity[std::size_t(i)] = std::uint8_t(rng.bounded(120));
        pixelOpacity[std::size_t(i)] = std::uint8_t(1 + rng.bounded(110));
    }
    for (const auto code : {colourmix::RunCode::Plain, colourmix::RunCode::Vector256, colourmix::RunCode::Vector512}) {
        if (colourmix::limitRunCode(code) != code)
            continue;
        for (const int count : {1, 2, 5, 7, 8, 9, 15, 16, 17, 23, 31}) {
            std::vector<PixelRGB> run = places, mixed = places;
            std::vector<std::uint8_t> runOpacity = placeOpacity;
            combineRun(run.data(), runOpacity.data(), pixels.data(), pixelOpacity.data(), count);
            mixRun(mixed.data(), pixels.data(), pixelOpacity.data(), count);
            for (int n = 0; n < kRoom; ++n) {
                const std::size_t k = std::size_t(n);
                const CombinedPixel one = CombinerPixel(placeOpacity[k], pixelOpacity[k], places[k], pixels[k]);
                const bool inRun = n < count;
                ASSERT_TRUE(CouleursEgales(run[k], inRun ? one.colour : places[k])) << count << " " << n;
                ASSERT_EQ(runOpacity[k], inRun ? one.opacity : placeOpacity[k]) << count << " " << n;
                ASSERT_TRUE(CouleursEgales(mixed[k], inRun ? MelangerPourcent(pixelOpacity[k], places[k], pixels[k])
                                                           : places[k]))
                    << count << " " << n << " code " << int(code);
            }
        }
    }
    colourmix::limitRunCode(colourmix::RunCode::Vector512);
}

TEST(DisplayCompositing, EveryViewMode)
{
    struct Case {
        int vue;
        int module;
        std::string pixels;
        std::vector<int> mask;
    };
    const Case cases[] = {
        {views::kFull, -1, "PQQB", {100, 100, 100, 100}},
        {views::kMask, -1, "PmnB", {70, 30, 30, 100}},
        {views::kDrawing, -1, "PQQB", {30, 100, 100, 100}},
        {views::kLayer, -1, "WQQW", {0, 100, 100, 0}},
        {views::kOutlines, -1, "STTB", {100, 100, 100, 100}},
        {views::kColours, -1, "PPWB", {0, 50, 0, 100}},
        {-1, -1, "WWWB", {0, 0, 0, 100}},
        // The colouring module shows its work picture in place of the current layer.
        {views::kFull, 7, "PCCB", {100, 100, 100, 100}},
        {views::kMask, 7, "PCCB", {70, 100, 100, 100}},
        {views::kDrawing, 7, "PQQB", {30, 100, 100, 100}},
        {views::kColours, 7, "PCCB", {0, 100, 100, 100}},
        // The drawing module shows its outline work picture in the drawing view.
        {views::kDrawing, 3, "PVVB", {30, 100, 100, 100}},
        {views::kLayer, 3, "WQQW", {0, 100, 100, 0}},
    };
    DocumentFixture f;
    auto doc = threeLayers(f);
    for (const Case& c : cases) {
        ModuleWork module;
        module.ModuleCourant = c.module;
        if (c.module != -1) {
            module.TravailCl = pixels::newPicture(2, 1, kC);
            module.TravailSv = pixels::newPicture(2, 1, kV);
        }
        Imfd result;
        ComposerDocument(*doc, doc->Images[2], c.vue, module, kWhite, result);
        EXPECT_EQ(pictureart::read(result.Image, kPalette), std::vector<std::string>{c.pixels})
            << "view " << c.vue << " module " << c.module;
        EXPECT_EQ(maskRow(result.Masque, 0), c.mask) << "view " << c.vue << " module " << c.module;
    }
}

TEST(DisplayCompositing, HiddenLayersAndMissingOutlines)
{
    DocumentFixture f;
    auto doc = threeLayers(f);
    Imfd result;
    // A hidden background leaves the canvas; a hidden current layer is still shown
    // as the layer under work.
    doc->Images[0].Visible = 0;
    doc->Images[2].Visible = 0;
    ComposerDocument(*doc, doc->Images[2], views::kFull, ModuleWork{}, kWhite, result);
    EXPECT_EQ(pictureart::read(result.Image, kPalette), std::vector<std::string>{"PQQW"});

    // A layer without its outline picture is left out of the outline view.
    doc->Images[2].Visible = 1;
    doc->Images[2].ImageSv = QImage();
    ComposerDocument(*doc, doc->Images[2], views::kOutlines, ModuleWork{}, kWhite, result);
    EXPECT_EQ(pictureart::read(result.Image, kPalette), std::vector<std::string>{"SWWW"});
    EXPECT_EQ(maskRow(result.Masque, 0), (std::vector<int>{100, 0, 0, 0}));
}

TEST(DisplayCompositing, PartlyOpaquePixelsKeepTheirOpacity)
{
    // A mask-50 pixel over an empty place, then the same over it again.
    Imfd display{pixels::newPicture(3, 1, kWhite), Trans(3, 1, 0)};
    const Insv layer = layerOf(kP, kP, {50, 50, 100}, 0);
    ComposerImage(layer, display, 100, 1.0f);
    EXPECT_EQ(maskRow(display.Masque, 0), (std::vector<int>{50, 50, 100}));
    EXPECT_EQ(pictureart::read(display.Image, kPalette), std::vector<std::string>{"PPP"});
    ComposerImage(layer, display, 100, 1.0f);
    EXPECT_EQ(maskRow(display.Masque, 0), (std::vector<int>{75, 75, 100}));

    Imfd target{pixels::newPicture(3, 1, kWhite), Trans(3, 1, 0)};
    DessinerImageSur(layer, target);
    EXPECT_EQ(maskRow(target.Masque, 0), (std::vector<int>{50, 50, 100}));
}

// Long runs of every kind in one row (transparent, opaque, partly opaque and
// bytes above 100, from 1 to 40 bytes, at every alignment), laid over places of
// every opacity: each pixel follows its rule, whatever runs the loops find.
TEST(DisplayCompositing, RunsOfEveryKindFollowThePixelRules)
{
    constexpr int kWidth = 1200;
    QRandomGenerator rng(11);
    const auto colour = [&] {
        return FaireRGB(std::uint8_t(rng.bounded(256)), std::uint8_t(rng.bounded(256)), std::uint8_t(rng.bounded(256)));
    };
    std::vector<std::uint8_t> mask;
    while (int(mask.size()) < kWidth) {
        const int kind = int(rng.bounded(4));
        const int length = 1 + int(rng.bounded(40));
        for (int i = 0; i < length; ++i)
            mask.push_back(kind == 0   ? 0
                               : kind == 1 ? 100
                               : kind == 2 ? std::uint8_t(1 + rng.bounded(99))
                                           : std::uint8_t(101 + rng.bounded(155)));
    }
    mask.resize(kWidth);
    Insv layer = layerOf(kP, kP, mask, 0);
    Imfd display{pixels::newPicture(kWidth, 1), Trans(kWidth, 1, 0)};
    for (int x = 0; x < kWidth; ++x) {
        reinterpret_cast<PixelRGB*>(layer.Image.scanLine(0))[x] = colour();
        reinterpret_cast<PixelRGB*>(display.Image.scanLine(0))[x] = colour();
        display.Masque.row(0)[x] = std::uint8_t(rng.bounded(101));
    }
    const Imfd before{display.Image.copy(), display.Masque};
    ComposerImage(layer, display, 100, 1.0f);
    QImage background = pixels::newPicture(kWidth, 1);
    layOverGround(display, pixels::newPicture(kWidth, 1, kB), background, 0, 1);
    for (int x = 0; x < kWidth; ++x) {
        const std::uint8_t m = mask[std::size_t(x)];
        const PixelRGB pixel = pictureart::pixelAt(layer.Image, x, 0);
        const PixelRGB place = pictureart::pixelAt(before.Image, x, 0);
        const std::uint8_t opacity = before.Masque.at(0, x);
        const CombinedPixel combined = CombinerPixel(opacity, m, place, pixel);
        const PixelRGB expected = m == 0 ? place : m == 100 ? pixel : combined.colour;
        const int expectedOpacity = m == 0 ? opacity : m == 100 ? 100 : combined.opacity;
        ASSERT_TRUE(CouleursEgales(pictureart::pixelAt(display.Image, x, 0), expected)) << x;
        ASSERT_EQ(int(display.Masque.at(0, x)), expectedOpacity) << x;
        const int shown = display.Masque.at(0, x);
        const PixelRGB laid = shown == 0 ? kB : shown == 100 ? expected : MelangerPourcent(std::uint8_t(shown), kB, expected);
        ASSERT_TRUE(CouleursEgales(pictureart::pixelAt(background, x, 0), laid)) << x;
    }
}

TEST(DisplayCompositing, LayersAreClippedToTheDocument)
{
    Imfd display{pixels::newPicture(3, 2, kWhite), Trans(3, 2, 0)};
    Insv layer = layerOf(kP, kP, {100, 100, 100, 100}, -2);
    layer.Y = 1;
    ComposerImage(layer, display, 100, 1.0f);
    EXPECT_EQ(pictureart::read(display.Image, kPalette), (std::vector<std::string>{"WWW", "PPW"}));
    layer.X = 2;
    layer.Y = -1;
    ComposerImage(layer, display, 100, 1.0f); // entirely above the document
    layer.X = 1'000'000'000;
    layer.Y = 0;
    DessinerImageSur(layer, display);
    EXPECT_EQ(pictureart::read(display.Image, kPalette), (std::vector<std::string>{"WWW", "PPW"}));
}

// Layers laid all at once, the places under opaque pixels above left undrawn,
// give the bytes of the layers laid one by one: over a clear ground and over a
// drawn one, with layers that overlap, stick out, hide, carry every kind of mask
// byte (0, 100, partly opaque, above 100) in runs and alone, and work layers
// laid where opaque only from a picture of their own.
TEST(DisplayCompositing, LayersLaidTogetherGiveTheBytesOfLayersLaidOneByOne)
{
    constexpr int kWidth = 90, kHeight = 40;
    QRandomGenerator rng(23);
    const auto byte = [&](int kind) {
        return kind == 0 ? std::uint8_t(0)
            : kind == 1  ? std::uint8_t(100)
            : kind == 2  ? std::uint8_t(1 + rng.bounded(99))
                         : std::uint8_t(101 + rng.bounded(155));
    };
    // The last trials' masks are runs long enough for the masks to keep them.
    for (int trial = 0; trial < 60; ++trial) {
        const bool longRuns = trial >= 40;
        std::vector<Insv> layers(1); // index 0 stands for the background, not laid
        const int count = 1 + int(rng.bounded(7));
        for (int i = 0; i < count; ++i) {
            const int w = longRuns ? 200 + int(rng.bounded(400)) : 1 + int(rng.bounded(120));
            const int h = 1 + int(rng.bounded(50));
            Insv layer;
            layer.Image = pixels::newPicture(w, h);
            layer.Masque = Trans(w, h, 0);
            layer.X = longRuns ? int(rng.bounded(140)) - w / 2 : int(rng.bounded(140)) - 40;
            layer.Y = int(rng.bounded(70)) - 20;
            layer.Visible = rng.bounded(6) != 0;
            for (int y = 0; y < h; ++y) {
                auto* pixels = reinterpret_cast<PixelRGB*>(layer.Image.scanLine(y));
                // Mostly long runs (opaque ones cover the layers below), some alone.
                for (int x = 0; x < w;) {
                    const int kind = rng.bounded(5) == 0 ? 1 : int(rng.bounded(4));
                    const int length = 1 + int(rng.bounded(longRuns ? 600 : rng.bounded(3) == 0 ? 3 : 40));
                    for (int n = 0; n < length && x < w; ++n, ++x) {
                        pixels[x] = FaireRGB(std::uint8_t(rng.bounded(256)), std::uint8_t(rng.bounded(256)),
                                             std::uint8_t(rng.bounded(256)));
                        layer.Masque.row(y)[x] = byte(kind);
                    }
                }
            }
            layers.push_back(std::move(layer));
        }
        // Some stand for a module's work: their own pixels, laid where opaque only.
        std::vector<QImage> workPictures(layers.size());
        std::vector<LaidLayer> laid;
        for (std::size_t i = 1; i < layers.size(); ++i) {
            if (rng.bounded(4) == 0) {
                workPictures[i] = pixels::newPicture(layers[i].Image.size(), FaireRGB(std::uint8_t(i), 3, 5));
                laid.push_back({&layers[i], &workPictures[i], true});
            } else if (layers[i].Visible) {
                laid.push_back({&layers[i]});
            }
        }
        keepRuns(laid);
        if (longRuns) {
            ASSERT_TRUE(std::any_of(laid.begin(), laid.end(), [](const LaidLayer& l) { return l.runs != nullptr; }));
        }
        for (const Ground ground : {Ground::Clear, Ground::Drawn}) {
            Imfd oneByOne{pixels::newPicture(kWidth, kHeight, kWhite), Trans(kWidth, kHeight, 0)};
            if (ground == Ground::Drawn)
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x) {
                        reinterpret_cast<PixelRGB*>(oneByOne.Image.scanLine(y))[x] =
                            FaireRGB(std::uint8_t(rng.bounded(256)), 7, 9);
                        oneByOne.Masque.row(y)[x] = std::uint8_t(rng.bounded(101));
                    }
            Imfd together{oneByOne.Image.copy(), oneByOne.Masque};
            for (std::size_t i = 1; i < layers.size(); ++i) {
                if (!workPictures[i].isNull()) {
                    ModuleWork module;
                    module.TravailCl = workPictures[i];
                    ComposerTravailCl(layers[i], module, oneByOne);
                } else if (layers[i].Visible) {
                    DessinerImageSur(layers[i], oneByOne);
                }
            }
            // In bands of rows, as the threads lay them.
            for (int y0 = 0; y0 < kHeight; y0 += 7)
                drawLayersOnto(laid, together, ground, y0, y0 + 7);
            ASSERT_EQ(together.Image, oneByOne.Image) << "trial " << trial;
            ASSERT_EQ(together.Masque.bytes(), oneByOne.Masque.bytes()) << "trial " << trial;
        }
    }
}

// --- The document's own rendering ------------------------------------------------------

struct Rendered : DocumentFixture {
    std::unique_ptr<Document> doc;
    Rendered()
    {
        doc = make("R", 3, 1);
        // Layer 1: grey, opaque; the background: blue on the last column.
        doc->Images[0] = layerOf(kB, kB, {0, 0, 100}, 0);
        doc->Images.push_back(layerOf(FaireRGB(100, 100, 100), kS, {100, 50}, 0));
        doc->setCurrentLayer(1);
        // A general filter that lightens by 50 (profile red 78, strength 100).
        env.display.generalFilter.profiles = pixels::newPicture(3, 1, FaireRGB(78, 0, 0));
        env.display.generalFilter.strengths = QStringList({"100"});
        doc->IndexFiltreGeneralN = 0;
        doc->IndexFiltreGeneralA = 0;
    }
    PixelRGB composite(int x) const { return pictureart::pixelAt(doc->Composite, x, 0); }
};

TEST(Rendering, FiltersByModeAndNeverOnTheBackground)
{
    Rendered r;
    r.env.display.showGeneralFilter = true;
    r.env.display.show3DFilters = true;
    struct Case {
        int mode;
        bool shown;
        int grey;
    };
    for (const Case& c : {Case{0, true, 100}, Case{1, false, 150}, Case{2, true, 150}, Case{2, false, 100},
                          Case{5, true, 100}}) {
        r.env.display.showGeneralFilter = c.shown;
        r.doc->RendreComposite(c.mode);
        EXPECT_EQ(r.composite(0).r, c.grey) << "mode " << c.mode;
        // Column 1 is half the layer over white.
        EXPECT_EQ(r.composite(1).r, (255 + c.grey) / 2 + ((255 + c.grey) % 2 && ((255 + c.grey) / 2) % 2))
            << "mode " << c.mode;
        EXPECT_TRUE(CouleursEgales(r.composite(2), kB)) << "mode " << c.mode;
    }
    // A batch macro renders with both filters whatever the mode.
    r.env.MacroEnCours = true;
    r.doc->RendreComposite(0);
    EXPECT_EQ(r.composite(0).r, 150);
}

TEST(Rendering, HiddenLayersRenderWhite)
{
    Rendered r;
    for (Insv& l : r.doc->Images)
        l.Visible = 0;
    r.doc->RendreComposite(1);
    EXPECT_EQ(pictureart::read(r.doc->Composite, kPalette), std::vector<std::string>{"WWW"});
}

TEST(Rendering, TheDisplayLaysTheLayersOverTheBackgroundPattern)
{
    Rendered r;
    r.env.display.shieldPattern = pictureart::draw({"CV"}, kPalette);
    r.doc->RecomposerImages(false);
    const PixelRGB half = MelangerPourcent(50, kV, FaireRGB(100, 100, 100));
    EXPECT_TRUE(CouleursEgales(pictureart::pixelAt(r.doc->Fond, 0, 0), FaireRGB(100, 100, 100)));
    EXPECT_TRUE(CouleursEgales(pictureart::pixelAt(r.doc->Fond, 1, 0), half));
    EXPECT_TRUE(CouleursEgales(pictureart::pixelAt(r.doc->Fond, 2, 0), kB));

    // An arms document and a batch macro show white behind the layers.
    r.doc->Images[1].Visible = 0;
    r.doc->Images[0].Visible = 0;
    r.doc->EstEcu = 0;
    r.doc->RecomposerImages(false);
    EXPECT_EQ(pictureart::read(r.doc->Fond, kPalette), std::vector<std::string>{"WWW"});
    r.doc->EstEcu = 1;
    r.env.MacroEnCours = true;
    r.doc->RecomposerImages(false);
    EXPECT_EQ(pictureart::read(r.doc->Fond, kPalette), std::vector<std::string>{"WWW"});
}

TEST(Rendering, FramesOfTheCurrentLayerAndItsAssociates)
{
    DocumentFixture f;
    auto doc = f.make("F", 100, 60, false);
    doc->Images[0].Visible = 0;
    const int a = doc->AjouterImage(pixels::newPicture(30, 30), QImage(), nullptr, "in", "A");
    const int b = doc->AjouterImage(pixels::newPicture(40, 20), QImage(), nullptr, "in", "B");
    doc->Images[std::size_t(a)].X = 2;
    doc->Images[std::size_t(a)].Y = 2;
    doc->Images[std::size_t(b)].X = 20;
    doc->Images[std::size_t(b)].Y = 10;
    doc->Images[std::size_t(b)].Liens[1] = a;
    f.env.display.frameWidth = 1;
    f.env.display.frameColour = 0x0000FF;
    int rebuilt = 0;
    doc->events.displayRebuilt = [&] { ++rebuilt; };

    doc->RecomposerImages(false);
    EXPECT_EQ(doc->PointsCadre.P[0], QPoint(20, 10));
    EXPECT_EQ(doc->PointsCadre.P[1], QPoint(40, 10));
    EXPECT_EQ(doc->PointsCadre.P[7], QPoint(60, 30));
    EXPECT_EQ(doc->PointsCadre.centre, QPoint(40, 20));
    const QImage plain = doc->Fond;

    doc->RecomposerImages(true);
    EXPECT_EQ(rebuilt, 2);
    const auto at = [&](int x, int y) { return pictureart::pixelAt(doc->Fond, x, y); };
    // A blue handle square, the red frame side and the associate's side in green,
    // each over white.
    EXPECT_TRUE(CouleursEgales(at(17, 7), FaireRGB(0, 0, 255)));
    EXPECT_TRUE(CouleursEgales(at(30, 10), FaireRGB(255, 0, 0)));
    EXPECT_TRUE(CouleursEgales(at(9, 2), FaireRGB(0, 128, 0)));
    EXPECT_TRUE(CouleursEgales(at(45, 25), kWhite));
    // The frame inverts what it covers: drawing it again restores the picture.
    QImage twice = doc->Fond;
    DessinerCadre(twice, FramePoints::of(doc->Images[std::size_t(a)]), kAssociatedFrameColour, 1);
    DessinerCadre(twice, doc->PointsCadre, 0x0000FF, 1);
    EXPECT_EQ(twice, plain);
}

// A document whose layers have soft masks everywhere: stripes of every opacity,
// bytes above 100, transparent and opaque stretches, layers sticking out of the
// document, a hidden one, and a background layer partly opaque.
std::unique_ptr<Document> softDocument(DocumentFixture& f, int width, int height)
{
    f.env.display.shieldPattern = pixels::newPicture(5, 3, FaireRGB(200, 180, 160));
    auto doc = f.make("Soft", width, height);
    QRandomGenerator rng(7);
    const auto layer = [&](int w, int h, int x, int y) {
        Insv l;
        l.Image = pixels::newPicture(w, h);
        l.Masque = Trans(w, h, 0);
        for (int r = 0; r < h; ++r) {
            auto* row = reinterpret_cast<PixelRGB*>(l.Image.scanLine(r));
            std::uint8_t* mask = l.Masque.row(r);
            for (int c = 0; c < w; ++c) {
                row[c] = FaireRGB(std::uint8_t(rng.bounded(256)), std::uint8_t(r + c), std::uint8_t(3 * r));
                const int zone = (c / 13 + r / 9) % 5;
                mask[c] = zone == 0   ? 0
                    : zone == 1       ? 100
                    : zone == 2       ? std::uint8_t(101 + rng.bounded(155))
                                      : std::uint8_t(1 + rng.bounded(99));
            }
        }
        l.X = x;
        l.Y = y;
        return l;
    };
    doc->Images[0] = layer(width, height, 0, 0);
    const QRect places[] = {{-20, 10, 150, 90}, {30, -15, 120, 160}, {60, 40, 200, 100},
                            {5, 5, 90, 70},     {100, 90, 80, 150},  {-10, -10, 300, 30}};
    for (const QRect& r : places)
        doc->Images.push_back(layer(r.width(), r.height(), r.x(), r.y()));
    doc->Images[4].Visible = 0;
    doc->setCurrentLayer(3);
    return doc;
}

// What the window shows, and the display record where a layer lies (its places
// of opacity 0 hold nothing that is shown).
struct Display {
    QImage fond, picture;
    Trans mask;
    bool operator==(const Display&) const = default;
};
Display displayOf(const Document& doc)
{
    Display d{doc.Fond.copy(), doc.Affichage.Image.copy(), doc.Affichage.Masque};
    for (int y = 0; y < d.picture.height(); ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(d.picture.scanLine(y));
        for (int x = 0; x < d.picture.width(); ++x)
            if (d.mask.at(y, x) == 0)
                row[x] = FaireRGB(0, 0, 0);
    }
    return d;
}

// The display is the ground (the pattern tiled, or white in a macro) with the
// display record laid over it, though the ground is painted as the record is
// laid: pattern rows repeat down a picture whose height is no multiple of
// theirs, under opaque, soft and clear places (and bytes above 100).
TEST(Rendering, TheGroundPaintedAsTheRecordIsLaidIsTheGroundTiledThenLaidOver)
{
    DocumentFixture f;
    auto doc = softDocument(f, 240, 200);
    QImage pattern = pixels::newPicture(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            reinterpret_cast<PixelRGB*>(pattern.scanLine(y))[x] = FaireRGB(std::uint8_t(40 * x), std::uint8_t(70 * y), 9);
    f.env.display.shieldPattern = pattern;
    for (const bool macro : {false, true}) {
        f.env.MacroEnCours = macro;
        doc->RecomposerImages(false);
        // Each place: the ground, the record, or the record mixed over the ground.
        QImage expected = pixels::newPicture(doc->Fond.size(), CouleursCles::white);
        if (!macro)
            pixels::tileOnto(expected, pattern);
        for (int y = 0; y < expected.height(); ++y) {
            auto* row = reinterpret_cast<PixelRGB*>(expected.scanLine(y));
            for (int x = 0; x < expected.width(); ++x) {
                const std::uint8_t m = doc->Affichage.Masque.at(y, x);
                const PixelRGB laid = pictureart::pixelAt(doc->Affichage.Image, x, y);
                if (m != 0)
                    row[x] = m >= 100 ? laid : MelangerPourcent(m, row[x], laid);
            }
        }
        EXPECT_EQ(doc->Fond, expected) << (macro ? "macro" : "pattern");
    }
}

TEST(Rendering, OneThreadOrManyGiveTheSameBytes)
{
    DocumentFixture f;
    auto doc = softDocument(f, 240, 200);
    std::optional<Display> first;
    std::optional<QImage> firstComposite;
    for (const int threads : {1, 2, 3, 8}) {
        f.env.filterEngine->setThreadCount(threads);
        doc->RecomposerImages(true);
        doc->RendreComposite(0);
        if (!first) {
            first = displayOf(*doc);
            firstComposite = doc->Composite.copy();
            continue;
        }
        EXPECT_TRUE(displayOf(*doc) == *first) << threads << " threads";
        EXPECT_EQ(doc->Composite, *firstComposite) << threads << " threads";
    }
    // Soft places were mixed: the display differs from the pattern and white.
    EXPECT_NE(first->mask.at(50, 50), 0);
}

// Each step of a drag, composed in parts, gives the bytes of composing every
// layer again, on one thread or many; the steps survive a layer changed
// meanwhile.
// Adds `count` layers of the document's size on top whose masks are partly
// opaque at every place but a transparent band: the places below are partly
// covered in long runs.
void addSoftLayersOnTop(Document& doc, int count)
{
    QRandomGenerator rng(11);
    for (int k = 0; k < count; ++k) {
        Insv l;
        l.Image = pixels::newPicture(doc.Largeur, doc.Hauteur, FaireRGB(std::uint8_t(60 * k), 200, 90));
        l.Masque = Trans(doc.Largeur, doc.Hauteur, 0);
        for (int y = 0; y < doc.Hauteur; ++y)
            for (int x = 0; x < doc.Largeur; ++x)
                l.Masque.at(y, x) = x / 40 == k + 1 ? 0 : std::uint8_t(1 + rng.bounded(99));
        doc.Images.push_back(std::move(l));
    }
}

TEST(Rendering, DragStepsGiveTheFullComposition)
{
    struct Case {
        const char* name;
        std::vector<int> moving;
        bool backgroundVisible;
        int softOnTop = 0;
    };
    const Case cases[] = {
        {"middle layer", {3}, true},
        {"lowest layer", {1}, true},
        {"top layer", {6}, false},
        {"linked layers around a hidden one", {2, 5}, true},
        {"middle layer under soft layers", {3}, true, 2},
        {"lowest layer under a soft layer", {1}, false, 1},
        {"linked layers under soft layers", {2, 5}, true, 3},
    };
    const QPoint steps[] = {{5, 3}, {-40, 17}, {300, -10}, {-7, -90}};
    for (const Case& c : cases) {
        for (const int threads : {1, 8}) {
            DocumentFixture f;
            f.env.filterEngine->setThreadCount(threads);
            auto doc = softDocument(f, 220, 180);
            addSoftLayersOnTop(*doc, c.softOnTop);
            doc->Images[0].Visible = c.backgroundVisible;
            doc->RecomposerImages(true);
            doc->beginLayerDrag(c.moving);
            for (const QPoint step : steps) {
                for (const int i : c.moving) {
                    doc->Images[std::size_t(i)].X += step.x();
                    doc->Images[std::size_t(i)].Y += step.y();
                }
                doc->recomposeDragStep();
                const Display inParts = displayOf(*doc);
                doc->RecomposerImages(true);
                ASSERT_TRUE(inParts == displayOf(*doc)) << c.name << ", " << threads << " threads";
            }
            // A layer changed under the drag: the kept parts are made again.
            doc->Images[4].Visible = 1;
            doc->Images[std::size_t(c.moving.front())].X += 3;
            doc->recomposeDragStep();
            const Display afterChange = displayOf(*doc);
            doc->RecomposerImages(true);
            EXPECT_TRUE(afterChange == displayOf(*doc)) << c.name;
            EXPECT_TRUE(doc->endLayerDrag());
            EXPECT_FALSE(doc->endLayerDrag());
        }
    }
}

// Steps one after the other compose only what the dragged layers left and
// took: after each, the same bytes (frames included) as a twin document
// composed in full, whether the layers leave the picture, are fully clear or
// opaque, or the display was composed otherwise between two steps.
TEST(Rendering, DragStepsInARowGiveTheFullComposition)
{
    const auto clearMask = [](Document& doc, int i, std::uint8_t value) {
        Trans& mask = doc.Images[std::size_t(i)].Masque;
        mask = Trans(mask.width(), mask.height(), value);
    };
    struct Case {
        const char* name;
        std::vector<int> moving;
        int softOnTop = 0;
        std::vector<QPoint> steps;
        std::function<void(Document&)> setUp = [](Document&) {};
    };
    const std::vector<QPoint> small = {{1, 1}, {-1, -1}, {1, 0}, {5, 3}, {0, 0}, {-40, 17}, {2, -9}};
    const Case cases[] = {
        {"soft layers above and below", {3}, 2, small},
        {"the lowest layer under a soft layer", {1}, 1, small},
        {"leaving the picture and coming back", {3}, 1, {{3, 2}, {300, -10}, {400, 0}, {-690, 400}, {-10, -395}}},
        {"linked layers with the associate's frame", {2, 3}, 2, small,
         [](Document& doc) { doc.Images[3].Liens[1] = 2; }},
        {"a clear layer under an opaque one", {3}, 0, small,
         [&](Document& doc) {
             clearMask(doc, 3, 0);
             clearMask(doc, 5, 100);
         }},
        {"an opaque layer under soft ones", {3}, 2, small, [&](Document& doc) { clearMask(doc, 3, 100); }},
    };
    for (const Case& c : cases) {
        for (const int threads : {1, 8}) {
            DocumentFixture fa, fb;
            fa.env.filterEngine->setThreadCount(threads);
            std::unique_ptr<Document> docs[] = {softDocument(fa, 220, 180), softDocument(fb, 220, 180)};
            for (auto& doc : docs) {
                addSoftLayersOnTop(*doc, c.softOnTop);
                c.setUp(*doc);
            }
            Document& dragged = *docs[0];
            Document& full = *docs[1];
            dragged.RecomposerImages(true);
            dragged.beginLayerDrag(c.moving);
            const auto stepBoth = [&](QPoint step, const char* what) {
                for (auto& doc : docs)
                    for (const int i : c.moving) {
                        doc->Images[std::size_t(i)].X += step.x();
                        doc->Images[std::size_t(i)].Y += step.y();
                    }
                dragged.recomposeDragStep();
                full.RecomposerImages(true);
                return testing::AssertionResult(displayOf(dragged) == displayOf(full))
                    << c.name << ", " << what << " by " << step.x() << ", " << step.y() << ", " << threads
                    << " threads";
            };
            for (const QPoint step : c.steps)
                ASSERT_TRUE(stepBoth(step, "step"));
            // The display composed in full between two steps.
            dragged.RecomposerImages(true);
            ASSERT_TRUE(stepBoth({2, 1}, "after a full composition"));
            ASSERT_TRUE(stepBoth({-3, 4}, "the step after"));
            // A layer shown meanwhile.
            for (auto& doc : docs)
                doc->Images[4].Visible = 1;
            ASSERT_TRUE(stepBoth({1, -2}, "after a layer was shown"));
            ASSERT_TRUE(stepBoth({7, 7}, "the step after"));
            EXPECT_TRUE(dragged.endLayerDrag());
        }
    }
}

// Dark strokes in the layers, which the blur and the shadow spread around.
void addDarkStrokes(Document& doc)
{
    for (std::size_t i = 1; i < doc.Images.size(); ++i) {
        QImage& picture = doc.Images[i].Image;
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if ((x + 2 * y + int(i)) % 23 == 0 || (x * 3 + y) % 31 == 0)
                    row[x] = FaireRGB(std::uint8_t((x + y) % 4), 0, std::uint8_t(i % 3));
        }
    }
}

const QString kFieldA = QStringLiteral("\\sources\\filtres22\\champsec\\chsec01.gif");
const QString kFieldB = QStringLiteral("\\sources\\filtres22\\champsec\\chsec02.gif");
const QString kShapeFile = QStringLiteral("\\sources\\filtres22\\formes\\ecu0101-filet.gif");
const QString kTextureFile = QStringLiteral("\\sources\\filtres22\\textures\\toile.jpg");

// A picture of the filters: bands of colour of every kind, dark and light.
QImage filterPictureOf(int w, int h, int seed)
{
    QImage p = pixels::newPicture(w, h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(p.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = (x + y + seed) % 9 == 0 ? FaireRGB(255, 255, 255)
                                             : FaireRGB(std::uint8_t(x * 5 + seed), std::uint8_t(y * 3), std::uint8_t(90 + seed));
    }
    return p;
}

// A document of soft layers with dark strokes, the filters shown as the case
// sets them, its filter pictures held in memory.
std::unique_ptr<Document> filteredDocument(DocumentFixture& f, const std::function<void(EnsFIL&)>& filters,
                                           bool general)
{
    const QMap<QString, QImage> pictures = {
        {QStringLiteral("/prog/sources/filtres22/champsec/chsec01.gif"), filterPictureOf(50, 40, 1)},
        {QStringLiteral("/prog/sources/filtres22/champsec/chsec02.gif"), filterPictureOf(300, 210, 2)},
        {QStringLiteral("/prog/sources/filtres22/formes/ecu0101-filet.gif"), filterPictureOf(130, 90, 3)},
        {QStringLiteral("/prog/sources/filtres22/textures/toile.jpg"), filterPictureOf(70, 20, 4)},
    };
    f.env.filterEngine->setDossierBase(QStringLiteral("/prog"));
    f.env.filterEngine->setLoader([pictures](const QString& path) { return pictures.value(path); });
    f.env.filterEngine->setThreadCount(3);
    auto doc = softDocument(f, 230, 190);
    addDarkStrokes(*doc);
    f.env.display.show3DFilters = true;
    filters(doc->Filtres);
    f.env.display.showGeneralFilter = general;
    f.env.display.generalFilter.profiles = filterPictureOf(61, 3, 5);
    f.env.display.generalFilter.strengths = {QStringLiteral("0"), QStringLiteral("45"), QStringLiteral("-80")};
    doc->IndexFiltreGeneralN = 1;
    doc->IndexFiltreGeneralA = 2;
    return doc;
}

// Nudges and the end of a drag compose again only the places the layers left
// and took, with every filter around them: the same bytes as composing all
// again, nudge after nudge; a change of anything else composes all.
TEST(Rendering, MovedLayersGiveTheFullCompositionWithEveryFilter)
{
    struct Case {
        const char* name;
        std::function<void(EnsFIL&)> filters;
        bool general = false;
    };
    const auto blur = [](EnsFIL& e) {
        e.Flou = 1;
        e.FlouIntensite = 6;
        e.FlouLargeur = 4;
    };
    const auto hardShadow = [](EnsFIL& e) {
        e.Ombre = 1;
        e.OmbreIntensite = 5;
        e.OmbreDistance = 7;
        e.OmbreDirection = 4;
    };
    const auto softShadow = [](EnsFIL& e) {
        e.Ombre = 1;
        e.OmbreDegressive = 1;
        e.OmbreIntensite = 8;
        e.OmbreDistance = 25; // held at 20
        e.OmbreDirection = 7;
    };
    const auto fields = [](EnsFIL& e) {
        e.ChampsEcu = 1;
        e.ChampsEcuFichiers = {kFieldA, kFieldB};
        e.ChampsEcuIntensites = {QStringLiteral("5"), QStringLiteral("7")};
        e.ChampsEcuIndex = {QStringLiteral("0"), QStringLiteral("1")};
    };
    const auto shapes = [](EnsFIL& e) {
        e.Formes = 1;
        e.FormesFichiers = {kShapeFile};
        e.FormesIntensites = {QStringLiteral("12")};
        e.FormesIndex = {QStringLiteral("0")};
    };
    const auto texture = [](EnsFIL& e) {
        e.Texture = 1;
        e.TextureFichier = kTextureFile;
        e.TextureIntensite = 9;
    };
    const Case cases[] = {
        {"no filter", [](EnsFIL&) {}},
        {"general filter", [](EnsFIL&) {}, true},
        {"blur", blur},
        {"hard shadow", hardShadow},
        {"degressive shadow", softShadow},
        {"light fields", fields},
        {"shapes", shapes},
        {"texture", texture},
        {"every filter",
         [&](EnsFIL& e) {
             blur(e);
             softShadow(e);
             fields(e);
             shapes(e);
             texture(e);
         },
         true},
    };
    struct Move {
        std::vector<int> layers;
        QPoint by;
    };
    const Move moves[] = {{{3}, {1, 0}}, {{3}, {0, -1}}, {{2, 5}, {10, 10}}, {{3}, {-60, 25}}, {{1}, {0, 0}},
                          {{6}, {-9, 300}}};
    for (const Case& c : cases) {
        DocumentFixture fa, fb;
        auto moved = filteredDocument(fa, c.filters, c.general);
        auto full = filteredDocument(fb, c.filters, c.general);
        moved->RecomposerImages(true);
        const auto both = [&](const std::function<void(Document&)>& change) {
            change(*moved);
            change(*full);
        };
        const auto expectSame = [&](const char* what) {
            full->RecomposerImages(true);
            ASSERT_TRUE(displayOf(*moved) == displayOf(*full)) << c.name << ", " << what;
        };
        for (const Move& m : moves) {
            both([&](Document& doc) {
                for (const int i : m.layers) {
                    doc.Images[std::size_t(i)].X += m.by.x();
                    doc.Images[std::size_t(i)].Y += m.by.y();
                }
            });
            moved->recomposeMoved();
            expectSame("nudge");
        }
        // A drag, its steps composed without the filters, then its end.
        moved->beginLayerDrag({3});
        for (const QPoint step : {QPoint(4, 4), QPoint(-30, 2)}) {
            both([&](Document& doc) {
                doc.Images[3].X += step.x();
                doc.Images[3].Y += step.y();
            });
            moved->recomposeDragStep();
        }
        ASSERT_TRUE(moved->endLayerDrag());
        moved->recomposeMoved();
        expectSame("drag");
        // A layer shown meanwhile: everything is composed again.
        both([](Document& doc) {
            doc.Images[4].Visible = 1;
            doc.Images[3].X -= 2;
        });
        moved->recomposeMoved();
        expectSame("layer shown");
    }
}

// What a place no layer covers held from an earlier composition no longer
// reaches the filters that read around each place.
TEST(Rendering, TheFiltersSeeNothingOfWhatWasComposedBefore)
{
    const auto blurAndShadow = [](EnsFIL& e) {
        e.Flou = 1;
        e.FlouIntensite = 8;
        e.FlouLargeur = 6;
        e.Ombre = 1;
        e.OmbreIntensite = 8;
        e.OmbreDistance = 9;
        e.OmbreDirection = 3;
    };
    DocumentFixture fa, fb;
    auto before = filteredDocument(fa, blurAndShadow, true);
    auto fresh = filteredDocument(fb, blurAndShadow, true);
    before->RecomposerImages(true);
    for (Document* doc : {before.get(), fresh.get()}) {
        doc->Images[2].X += 70;
        doc->Images[5].Y -= 40;
    }
    before->RecomposerImages(true);
    fresh->RecomposerImages(true);
    EXPECT_TRUE(displayOf(*before) == displayOf(*fresh));
}

} // namespace
