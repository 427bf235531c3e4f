// Texts laid along traces: the locator, the tangent, measuring, the layout of
// one trace and the drawing of its glyphs (Liberation Sans).
#include "EditorFixtures.h"

#include "support/TestSupport.h"
#include "vector/look/EditorRendering.h"
#include "vector/text/TextLayout.h"

#include "pictures/Pixels.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace editorfixtures;
using namespace textlayout;

constexpr QRgb kWhite = 0xFFFFFF;

// A trace with a text in Liberation Sans of `points` points; lengths measured.
Segm textTrace(Segm s, const QString& text, int points = 30)
{
    s.Texte = text;
    s.Format.Police = QStringLiteral("Liberation Sans");
    s.Format.Nombres[0] = points;
    editorpaint::measureTrace(s);
    return s;
}

void setField(Segm& s, int number, int value) { s.Format.Nombres[std::size_t(number - 2)] = value; }

Segm straight(QPoint a, QPoint b)
{
    return trace({sharp(a.x(), a.y()), sharp(b.x(), b.y())});
}

// The point on the curve a glyph stands on: its cell corner moved back by the
// vertical shift along the glyph's normal.
QPointF base(const InfTxt& g, int shift)
{
    const double a = g.escapement / 10.0 * std::numbers::pi / 180.0;
    return {g.x + shift * std::sin(a), g.y + shift * std::cos(a)};
}

int advanceOf(const QString& family, int points, QChar c)
{
    return QFontMetrics(policeMesure(family, taillePixels(points))).horizontalAdvance(c);
}

TEST(TextLocator, FollowsTheCurveLengthOnSlantsAndEndsOnTheLastSegment)
{
    // A 45° trace of two segments: 300·√2 ≈ 424 pixels.
    const Segm s = trace({sharp(10, 10), sharp(160, 160), sharp(310, 310)});
    const Localisateur locator(s);
    EXPECT_NEAR(locator.longueur(), 300 * std::sqrt(2.0), 1.5);

    struct Case { double distance; int segment; float t; };
    const Case cases[] = {
        {0, 0, 0.0f},                      // the first step of segment 0
        {106.066, 0, 0.5f},               // half of segment 0
        {212.132 + 106.066, 1, 0.5f},     // half of segment 1
        {5000, 1, 0.99999f},               // never reached: the end of the last segment
    };
    for (const Case& c : cases) {
        const Emplacement e = locator.V_AplatirTrace(c.distance);
        EXPECT_EQ(e.segment, c.segment) << c.distance;
        EXPECT_NEAR(e.t, c.t, 0.01) << c.distance;
        EXPECT_GT(e.t, 0.0f);
        EXPECT_LT(e.t, 1.0f);
    }
    // A trace of one anchor has no segment.
    EXPECT_EQ(Localisateur(trace({sharp(5, 5)})).V_AplatirTrace(3).segment, 0);
}

TEST(TextLocator, TangentAnglesAreCounterClockwiseOnTheScreen)
{
    struct Case { QPoint a, b; double degrees; };
    const Case cases[] = {
        {{0, 0}, {100, 0}, 0},      // rightwards
        {{0, 0}, {100, 100}, -45},  // down the screen
        {{0, 100}, {100, 0}, 45},   // up the screen
        {{0, 0}, {0, 100}, -90},    // straight down
        {{0, 100}, {0, 0}, 90},     // straight up
        {{100, 0}, {0, 0}, -180},   // leftwards
    };
    for (const Case& c : cases) {
        const Segm s = straight(c.a, c.b);
        for (float t : {1e-8f, 0.5f, 0.9999f})
            EXPECT_NEAR(angleTangente(s, 0, t) * 180 / std::numbers::pi, c.degrees, 0.5) << c.b.x() << "," << c.b.y() << " t " << t;
    }
}

TEST(TextLayout, SlantedTextKeepsItsAdvancesAndStaysOnTheTrace)
{
    Segm s = textTrace(straight({10, 10}, {610, 610}), QStringLiteral("MMMMMMMMMM"));
    setField(s, 18, -1);  // left
    setField(s, 19, -1);  // high: the cell's bottom on the curve
    const TexteTrace laid = disposerTexte(s, 1.0, false, V_MesurerTexte(s, 1.0, false));
    ASSERT_EQ(laid.glyphes.size(), 10u);
    const int shift = taillePixels(30);
    const int advance = advanceOf(QStringLiteral("Liberation Sans"), 30, u'M');
    for (std::size_t i = 0; i < laid.glyphes.size(); ++i) {
        const QPointF p = base(laid.glyphes[i], shift);
        EXPECT_EQ(laid.glyphes[i].escapement, -450);
        EXPECT_NEAR(p.x(), p.y(), 1.5) << i;  // on the trace
        if (i > 0) {
            const QPointF q = base(laid.glyphes[i - 1], shift);
            EXPECT_NEAR(std::hypot(p.x() - q.x(), p.y() - q.y()), advance, 1.0) << i;
        }
    }
}

TEST(TextLayout, CutsPlacesAndShiftsAsTheFormatSays)
{
    const Segm line = straight({20, 200}, {420, 200});  // 400 pixels rightwards
    const int h = taillePixels(30);
    const int wM = advanceOf(QStringLiteral("Liberation Sans"), 30, u'M');

    struct Case {
        const char* name;
        QString text;
        int alignment, position, marginFlag, margin;
        std::size_t glyphs;  // how many are drawn
        int firstX;          // cell corner of the first glyph (-1: not checked)
        int y;               // cell top
    };
    const QString fifty(50, u'M');
    const Case cases[] = {
        {"left high", "MM", -1, -1, 0, 0, 2, 20, 200 - h},
        {"left centred", "MM", -1, 0, 0, 0, 2, 20, 200 - (2 * h) / 3},
        {"left low", "MM", -1, 1, 0, 0, 2, 20, 200 - h / 3},
        {"left with margin", "MM", -1, -1, 1, 30, 2, 50, 200 - h},
        {"margin flag off", "MM", -1, -1, 0, 30, 2, 20, 200 - h},
        {"too long: cut at the last whole character", fifty, -1, -1, 0, 0, std::size_t(400 / wM), 20, 200 - h},
        // Right aligned with a margin: shifted towards the end, the last
        // characters cut.
        {"right with margin", "MMMM", 1, -1, 1, 2 * wM + 4, 2, -1, 200 - h},
    };
    for (const Case& c : cases) {
        Segm s = textTrace(line, c.text);
        setField(s, 18, c.alignment);
        setField(s, 19, c.position);
        setField(s, 12, c.marginFlag);
        setField(s, 13, c.margin);
        const TexteTrace laid = disposerTexte(s, 1.0, false, V_MesurerTexte(s, 1.0, false));
        ASSERT_EQ(laid.glyphes.size(), c.glyphs) << c.name;
        if (c.firstX >= 0) {
            EXPECT_NEAR(laid.glyphes.front().x, c.firstX, 1) << c.name;
        }
        for (const InfTxt& g : laid.glyphes) {
            EXPECT_EQ(g.y, c.y) << c.name;
            EXPECT_EQ(g.escapement, 0) << c.name;
        }
    }

    // One anchor: nothing drawn.
    EXPECT_TRUE(disposerTexte(textTrace(trace({sharp(50, 50)}), "MM"), 1.0, false, 40).glyphes.empty());
    // A fixed angle and an inclination turn every character alike.
    Segm fixed = textTrace(straight({10, 10}, {400, 300}), "AB");
    setField(fixed, 9, 1);
    setField(fixed, 10, 30);
    setField(fixed, 8, 5);
    for (const InfTxt& g : disposerTexte(fixed, 1.0, false, 50).glyphes)
        EXPECT_EQ(g.escapement, 350);
}

// A text longer than its trace, centred or right-aligned: the characters that
// would start before the trace's start fall off it as those past its end do;
// the ones drawn stand one advance apart, none over another.
TEST(TextLayout, ATextLongerThanItsTraceLosesWhatFallsOffEitherEnd)
{
    const Segm line = straight({20, 200}, {420, 200});
    const int wM = advanceOf(QStringLiteral("Liberation Sans"), 30, u'M');
    for (const int alignment : {0, 1}) {
        Segm s = textTrace(line, QString(50, u'M'));
        setField(s, 18, alignment);
        const TexteTrace laid = disposerTexte(s, 1.0, false, V_MesurerTexte(s, 1.0, false));
        ASSERT_GE(laid.glyphes.size(), 2u) << alignment;
        EXPECT_GE(laid.glyphes.front().x, 20) << alignment;
        EXPECT_LE(laid.glyphes.back().x + wM, 420) << alignment;
        for (std::size_t i = 1; i < laid.glyphes.size(); ++i)
            EXPECT_NEAR(laid.glyphes[i].x - laid.glyphes[i - 1].x, wM, 1) << alignment << " glyph " << i;
    }
}

TEST(TextLayout, ScreenWidthExceedsTheExportWidthByOnePixelPerCharacter)
{
    const Segm s = textTrace(straight({0, 0}, {500, 0}), "Vorn texts");
    EXPECT_EQ(V_MesurerTexte(s, 1.0, false) - V_MesurerTexte(s, 1.0, true), 10);
    EXPECT_EQ(V_MesurerTexte(s, 2.0, false), 2 * V_MesurerTexte(s, 1.0, false));
    Segm spaced = s;
    setField(spaced, 11, 5);  // spacing: |w(.) - w(c)| + 5, no extra pixel
    EXPECT_EQ(V_MesurerTexte(spaced, 1.0, false), V_MesurerTexte(spaced, 1.0, true));
    EXPECT_EQ(V_MesurerTexte(textTrace(s, ""), 1.0, false), 0);
}

// Counts the pixels of one colour.
int count(const QImage& picture, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += at(picture, x, y) == colour;
    return n;
}

TEST(TextLayout, PatternsBordersAndValuesOutOfRange)
{
    const QImage tile = [] {
        QImage t(50, 30, QImage::Format_RGB32);
        t.fill(QColor(0, 160, 0));
        return t;
    }();
    const ChargeurMotif patterns = [&tile](int index) { return index >= 0 && index < 11 ? tile : QImage(); };
    const Segm line = straight({20, 120}, {600, 120});

    struct Case {
        const char* name;
        int pattern, border, size;
        QRgb fill;       // the colour inside the glyphs
        bool outlined;   // the blue border shows
    };
    const Case cases[] = {
        {"solid, no outline", -1, 0, 40, 0x000000, false},
        {"pattern, outlined", 3, 2, 40, 0x00A000, true},
        {"pattern 99 of 11: solid", 99, 0, 40, 0x000000, false},
        {"size 100000, border 5000: clamped", -1, 5000, 100000, 0x000000, true},
    };
    for (const Case& c : cases) {
        Segm s = textTrace(line, "HIH", 40);
        setField(s, 5, c.pattern);
        setField(s, 6, c.border);
        setField(s, 2, c.size);
        setField(s, 18, -1);
        const ypol before = s.Format;
        QImage picture = pixels::newPicture(640, 240);
        V_AfficherTextes(picture, Tracet{s}, 1.0, patterns);
        EXPECT_EQ(s.Format, before) << c.name;
        EXPECT_GT(count(picture, c.fill), 100) << c.name;
        EXPECT_EQ(count(picture, 0xFF0000) > 0, false) << c.name;
        EXPECT_EQ(count(picture, 0x0000FF) > 0, c.outlined) << c.name;
    }
    const FormatTexte f = lireFormat([] {
        ypol p = FormatParDefaut();
        p.Nombres[0] = 100000;
        p.Nombres[4] = 5000;
        p.Nombres[14] = -7;
        return p;
    }());
    EXPECT_EQ(f.taille, 300);
    EXPECT_EQ(f.bord, 30);
    EXPECT_EQ(f.graisse, 100);
}

TEST(TextLayout, ExportIsWhiteAroundTheTextAtZoomOne)
{
    Segm s = textTrace(straight({100, 100}, {500, 100}), "Ab", 20);
    s.Points = {PointS{100, 100}, PointS{100, 100}, PointS{100, 100}, PointS{500, 100}, PointS{500, 100}, PointS{500, 100}};
    const QImage out = V_AfficherTextesImpr(Tracet{s}, 50, 100, 80, 450, {});
    ASSERT_EQ(out.size(), QSize(450, 100));
    EXPECT_GT(count(out, 0x000000), 20);
    // The trace runs along y = 50 of the export: the high cells stand on it.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (at(out, x, y) != kWhite) {
                ASSERT_LT(y, 52) << x;
            }
    EXPECT_TRUE(V_AfficherTextesImpr(Tracet{s}, 0, 1 << 20, 0, 1 << 20, {}).isNull());
}

TEST(TextLayout, ScreenshotOfABorderedPatternedTextOnACurve)
{
    QImage tile(50, 30, QImage::Format_RGB32);
    tile.fill(QColor(200, 30, 30));
    {
        QPainter p(&tile);
        for (int y = 0; y < 30; y += 6)
            for (int x = (y / 6) % 2 * 5; x < 50; x += 10)
                p.fillRect(x, y, 5, 6, QColor(240, 200, 0));
    }
    Segm s = textTrace(trace({Anchor{QPoint(40, 300), QPoint(40, 300), QPoint(150, 40)},
                              Anchor{QPoint(450, 40), QPoint(560, 300), QPoint(560, 300)}}),
                       QStringLiteral("Fortis et fidelis semper"), 36);
    setField(s, 5, 0);
    setField(s, 6, 2);
    setField(s, 16, 700);
    QImage picture = pixels::newPicture(600, 340);
    V_AfficherTextes(picture, Tracet{s}, 1.0, [&tile](int) { return tile; });
    {
        QPainter p(&picture);
        editorpaint::V_DessinerTracesSeuls(p, Tracet{s}, 0x808080, 1);
    }
    EXPECT_GT(count(picture, 0x0000FF), 200);
    picture.save(QDir(testsupport::outputDir()).filePath(QStringLiteral("text_on_curve.png")));
}

} // namespace
