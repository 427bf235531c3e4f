// Texts along traces: 40 wavy traces of about 1,500 pixels, each carrying 60
// characters at 40 pixels with a border of 2, measured, laid out and drawn;
// against drawing the same glyph list (path, transform, fill, stroke) in a
// plain loop.
#include "BenchSupport.h"

#include "vector/look/EditorRendering.h"
#include "vector/text/TextLayout.h"

#include "pictures/Pixels.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

// With rows 25 pixels apart from y = 60, the 40th trace sits at y = 1035, inside the 1100-pixel
// canvas height.
constexpr int kTraces = 40;
const QSize kCanvas(1700, 1100);

// Built once through fixture() and reused by every run, so only drawing is measured, not trace
// building or layout.
struct Fixture {
    Tracet traces;
    std::vector<textlayout::TexteTrace> laid;
    QImage picture;

    Fixture()
    {
        // A fixed seed gives the same curves and texts on every run, so runs stay comparable.
        QRandomGenerator rng(33);
        for (int t = 0; t < kTraces; ++t) {
            Segm s;
            const int y = 60 + t * 25;
            // Each of the 5 anchors adds three screen points: one 120 pixels before it raised by
            // dy, the anchor, and one 120 after it lowered by dy. That makes the 15 points and 4
            // segments set below; the last point lands at x = 1580 + 120 = 1700, the canvas width.
            for (int a = 0; a < 5; ++a) {
                const int x = 60 + a * 380;
                const int dy = rng.bounded(-60, 61);
                s.PointsEcran.push_back(QPoint(x - 120, y - dy));
                s.PointsEcran.push_back(QPoint(x, y));
                s.PointsEcran.push_back(QPoint(x + 120, y + dy));
            }
            s.Points.resize(s.PointsEcran.size());
            s.NbPoints = 15;
            s.NbSegments = 4;
            QString text;
            // Every seventh character (i = 6, 13, …) is a space, the rest random capitals: 8
            // spaces in 60 characters.
            for (int i = 0; i < 60; ++i)
                text.append(i % 7 == 6 ? QChar(u' ') : QChar(u'A' + rng.bounded(26)));
            s.Texte = text;
            s.Format.Police = QStringLiteral("Liberation Sans");
            s.Format.Nombres[0] = 30;  // 40 pixels
            s.Format.Nombres[4] = 2;   // border
            s.Format.Nombres[16] = -1; // left
            // The trace is measured before its copy is stored, so the stored traces carry what
            // measureTrace computes.
            editorpaint::measureTrace(s);
            traces.push_back(s);
        }
        // Layout is done once here at scale 1.0, so the plain loop below draws finished glyph
        // lists.
        for (const Segm& s : traces)
            laid.push_back(textlayout::disposerTexte(s, 1.0, false, textlayout::V_MesurerTexte(s, 1.0, false)));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const bool registered = [] {
    bench::registerComparison(
        "text_layout", 1.2,
        [] {
            Fixture& f = fixture();
            textlayout::V_AfficherTextes(f.picture, f.traces, 1.0, {});
        },
        [] {
            Fixture& f = fixture();
            QPainter painter(&f.picture);
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (const textlayout::TexteTrace& t : f.laid) {
                painter.setPen(QPen(QColor(0, 0, 255), t.bord, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.setBrush(Qt::black);
                // Adding the text at the ascent puts the glyph's top edge at the path origin.
                const qreal ascent = QFontMetricsF(t.police).ascent();
                for (const textlayout::InfTxt& g : t.glyphes) {
                    QPainterPath path;
                    path.addText(0, ascent, t.police, g.caractere);
                    QTransform turn;
                    turn.translate(g.x, g.y);
                    // The escapement is divided by 10 before rotating in degrees, so 900 turns the
                    // glyph by -90 degrees about (g.x, g.y).
                    turn.rotate(-g.escapement / 10.0);
                    painter.drawPath(turn.map(path));
                }
            }
        },
        [] { fixture().picture = pixels::newPicture(kCanvas); });
    return true;
}();

} // namespace

VORN_BENCH_MAIN()
