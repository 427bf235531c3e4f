#include "DocumentFixture.h"

#include "document/model/TurnBitmap.h"
#include "pictures/ColourMixes.h"
#include "pictures/PictureArt.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// A 60 x 20 picture of bands of colour, none of them the red background.
QImage bands()
{
    QImage picture(60, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        for (int x = 0; x < 60; ++x)
            row[x] = FaireRGB(std::uint8_t(x * 4), std::uint8_t(100 + y * 5), 200);
    }
    return picture;
}

// The turn written as its description gives it: radius and arc cosine of each
// source pixel, then the hole pass.
QImage turnedDirectly(const QImage& source, double theta)
{
    const int W = source.width(), H = source.height();
    const int side = int(std::nearbyint(std::sqrt(double(W * W + H * H))));
    QImage out(side, side, QImage::Format_RGB32);
    out.fill(QColor(255, 0, 0));
    const double R = side / 2.0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const PixelRGB p = reinterpret_cast<const PixelRGB*>(source.constScanLine(y))[x];
            if (CouleursEgales(p, CouleursCles::red))
                continue;
            const double dx = x - W / 2.0, dy = H / 2.0 - y;
            const double r = std::sqrt(dx * dx + dy * dy);
            double a = r == 0 ? std::numbers::pi : std::acos(dx / r);
            if (y > H / 2.0)
                a = -a;
            const int tx = int(std::nearbyint(R + r * std::cos(a - theta)));
            const int ty = int(std::nearbyint(R - r * std::sin(a - theta)));
            if (tx >= 0 && tx < side && ty >= 0 && ty < side)
                reinterpret_cast<PixelRGB*>(out.scanLine(ty))[tx] = p;
        }
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(out.scanLine(y));
        for (int x = 1; x < side - 1; ++x)
            if (CouleursEgales(row[x], CouleursCles::red) && !CouleursEgales(row[x - 1], CouleursCles::red)
                && !CouleursEgales(row[x + 1], CouleursCles::red))
                row[x] = FaireRGB(std::uint8_t((row[x - 1].r + row[x + 1].r) / 2),
                                  std::uint8_t((row[x - 1].g + row[x + 1].g) / 2),
                                  std::uint8_t((row[x - 1].b + row[x + 1].b) / 2));
    }
    return out;
}

const PixelRGB& pixelAt(const QImage& picture, int x, int y)
{
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y))[x];
}

} // namespace

TEST(TurnBitmap, ThirtyDegreesFillsTheTurnedRectangle)
{
    const float theta = float(30 * std::numbers::pi / 180);
    const QImage turned = TournerBitmap(bands(), theta, CouleursCles::red);
    ASSERT_EQ(turned.size(), QSize(63, 63));
    EXPECT_EQ(turned, turnedDirectly(bands(), theta));

    // Every target pixel whose place turned back lies well inside the source is
    // coloured; every corner is red.
    const double R = 31.5, c = std::cos(theta), s = std::sin(theta);
    for (int ty = 0; ty < 63; ++ty)
        for (int tx = 0; tx < 63; ++tx) {
            const double u = tx - R, v = R - ty; // target offsets, y upwards
            const double dx = u * c - v * s, dy = u * s + v * c;
            if (std::abs(dx) < 29 && std::abs(dy) < 9) {
                EXPECT_FALSE(CouleursEgales(pixelAt(turned, tx, ty), CouleursCles::red)) << tx << "," << ty;
            }
        }
    for (const QPoint corner : {QPoint(0, 0), QPoint(62, 0), QPoint(0, 62), QPoint(62, 62)})
        EXPECT_TRUE(CouleursEgales(pixelAt(turned, corner.x(), corner.y()), CouleursCles::red));
}

// Each code the processor has turns a picture to the same bytes: pixels of the
// key scattered among the others, rows of a width that is no multiple of the
// vector's, a side rounded down from the diagonal (corners land past it), and
// angles where pixels land on one place and holes open.
TEST(TurnBitmap, EveryCodeTurnsToTheSameBytes)
{
    QImage picture(103, 40, QImage::Format_RGB32);
    std::uint32_t state = 7;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = (state >> 28) < 3 ? FaireRGB(255, 0, 0)
                                       : FaireRGB(std::uint8_t(state >> 8), std::uint8_t(state >> 16), std::uint8_t(x));
        }
    }
    for (const double degrees : {0.0, 1.0, 30.0, 45.0, 89.5, 137.0, -60.0, 200.0}) {
        const float angle = float(degrees * std::numbers::pi / 180);
        colourmix::limitRunCode(colourmix::RunCode::Plain);
        const QImage plain = TournerBitmap(picture, angle, CouleursCles::red);
        for (const auto code : {colourmix::RunCode::Vector256, colourmix::RunCode::Vector512}) {
            if (colourmix::limitRunCode(code) == code) {
                EXPECT_EQ(TournerBitmap(picture, angle, CouleursCles::red), plain) << degrees << " code " << int(code);
            }
        }
    }
    colourmix::limitRunCode(colourmix::RunCode::Vector512);
}

TEST(TurnBitmap, BackgroundPixelsStayBehind)
{
    QImage picture = bands();
    picture.fill(QColor(255, 0, 0));
    const QImage turned = TournerBitmap(picture, 0.5f, CouleursCles::red);
    QImage red(turned.size(), QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    EXPECT_EQ(turned, red);
    EXPECT_TRUE(TournerBitmap(QImage(), 0.5f, CouleursCles::red).isNull());
}

struct LayerTransforms : ::testing::Test, DocumentFixture {
    std::unique_ptr<Document> doc = make(QStringLiteral("Turn"), 400, 300);
    int layer = -1;

    void SetUp() override
    {
        ASSERT_TRUE(doc);
        layer = doc->AjouterImage(bands(), QImage(), nullptr, QStringLiteral("ex"), QStringLiteral("band"));
        ASSERT_GE(layer, 1);
        doc->Images[std::size_t(layer)].X = 100;
        doc->Images[std::size_t(layer)].Y = 100;
    }
    Insv& current() { return doc->Images[std::size_t(layer)]; }
};

TEST_F(LayerTransforms, TurnedLayerIsCentredOnTheRotationCentre)
{
    ASSERT_TRUE(doc->TournerImageCourante(float(30 * std::numbers::pi / 180), QPoint(130, 110)));
    EXPECT_EQ(current().Image.size(), QSize(63, 63));
    // 130 - 31.5 and 110 - 31.5, halves to even.
    EXPECT_EQ(current().X, 98);
    EXPECT_EQ(current().Y, 78);
    EXPECT_EQ(current().Masque.at(0, 0), 0);
    EXPECT_EQ(current().Masque.at(31, 31), 100);
    // The turned picture is the at picture now, on disk too.
    EXPECT_EQ(workPicture(*doc, current().FichierAt).size(), QSize(63, 63));
}

TEST_F(LayerTransforms, ResizeStartsFromTheAtPictureEachTime)
{
    const QImage first = current().Image;
    ASSERT_TRUE(doc->RedimensionnerImage(40, 120));
    EXPECT_EQ(current().Image.size(), QSize(120, 40));
    EXPECT_EQ(current().Masque.width(), 120);
    EXPECT_EQ(current().ImageAt.size(), QSize(60, 20));
    ASSERT_TRUE(doc->RedimensionnerImage(7, 13));
    ASSERT_TRUE(doc->RedimensionnerImage(20, 60));
    EXPECT_EQ(current().Image, first);
    EXPECT_EQ(workPicture(*doc, current().FichierCl), first);
}

TEST_F(LayerTransforms, RefusedSizesChangeNothing)
{
    const QImage before = current().Image;
    for (const QSize size : {QSize(0, 20), QSize(20, -1), QSize(40000, 40000)}) {
        QString error;
        EXPECT_FALSE(doc->RedimensionnerImage(size.height(), size.width(), &error)) << size.width();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(current().Image, before);
    }
}

TEST_F(LayerTransforms, AKeyedPictureTurnedOrResizedKeepsNoKeyRedWhereItShows)
{
    // A charge on a pure red background, imported: the red is keyed out. Turned
    // by 30°, then resized, its mask is rebuilt as the import made it: no pixel
    // the mask shows is a key red, not even at the interpolated edges.
    // Its edge is smoothed into the background: a ring of darker key red.
    QImage charge = pixels::newPicture(60, 40, FaireRGB(255, 0, 0));
    {
        QPainter painter(&charge);
        painter.fillRect(QRect(14, 9, 32, 22), QColor(140, 0, 0));
        painter.fillRect(QRect(15, 10, 30, 20), QColor(20, 120, 40));
    }
    const int keyed = doc->AjouterImage(charge, QImage(), nullptr, QStringLiteral("ex"), QStringLiteral("charge"));
    ASSERT_GE(keyed, 1);
    const auto keyRedShown = [this, keyed] {
        const Insv& l = doc->Images[std::size_t(keyed)];
        int count = 0;
        for (int y = 0; y < l.Image.height(); ++y)
            for (int x = 0; x < l.Image.width(); ++x)
                if (l.Masque.at(y, x) > 0 && EstRougePur5(pictureart::pixelAt(l.Image, x, y)))
                    ++count;
        return count;
    };
    ASSERT_EQ(keyRedShown(), 0);
    ASSERT_TRUE(doc->TournerImageCourante(float(30 * std::numbers::pi / 180), QPoint(200, 150)));
    EXPECT_EQ(keyRedShown(), 0) << "turned";
    ASSERT_TRUE(doc->RedimensionnerImage(57, 83));
    EXPECT_EQ(keyRedShown(), 0) << "resized";
    const Insv& l = doc->Images[std::size_t(keyed)];
    EXPECT_EQ(l.Masque.at(l.Image.height() / 2, l.Image.width() / 2), 100) << "the charge itself shows";
}
