/*
 * Exercises vtgtext::readDrawing, mostly through the fixture helper read, on written records, old
 * forms, and cut or damaged texts. The helpers build a current header and a well-formed trace of
 * two anchors, so a single bad trace can be placed between good ones. The tests check what each
 * record becomes: header numbers, Chaines, pen width, points shifted by the reading centre, and
 * screen points from the view. They also check that only whole traces survive and that a ReadStop
 * quotes the value that ended a reading.
 */
#include "VtgFixtures.h"

#include "vector/model/VectorEditorState.h"
#include "vector/model/VtgText.h"

#include "text/Scrambling.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace vtgfixtures;

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

// Five numbers, then Chaines 0 to 7, with strings 1, 2, 5 and 6 at "0" and the others empty, the
// same layout the writer tests expect.
const char* const kHeader = "3¤255¤16777215¤0¤0¤¤0¤0¤¤¤0¤0¤¤";
// The same format text the writer tests expect for a trace with the default format: a font name
// followed by numbers and empty strings joined by "$".
const char* const kDefaultFormat = "Arial$40$0$0$-1$0$16711680$0$0$0$0$0$10$0$0$400$0$0$-1$0$0$0$0$$$$$";
// Six points, three for each of two anchors, in a braced list, followed by the µ that ends a
// trace.
const char* const kSixPoints = "{(1¤2)(3¤4)(5¤6)(7¤8)(9¤10)(11¤12)}µ";

// A whole trace of two anchors named `name`.
QString goodTrace(const QString& name)
{
    // After the name come an empty Texte and the format, then the counts 6 points, 1 segment, 0, 0
    // and the lengths list {5}, then the points.
    return u8("%") + name + u8("¤¤") + u8(kDefaultFormat) + u8("¤6¤1¤0¤0¤{5}¤") + u8(kSixPoints);
}

// Gives the Nom of each trace in order, so tests can compare which traces survived a reading.
QStringList traceNames(const icVTG& record)
{
    QStringList names;
    for (const Segm& t : record.Traces)
        names << t.Nom;
    return names;
}

// The trace as read back: points moved by the reading centre, screen points at
// zoom 1 about the origin.
Segm movedBy(Segm trace, PointS centre)
{
    // Screen points are rebuilt from nothing, from the shifted points through a default ZoomView.
    trace.PointsEcran.clear();
    for (PointS& p : trace.Points) {
        // For a centre of (10, 20), a written point (1, 2) is expected back at (11, 22).
        p = PointS{p.x + centre.x, p.y + centre.y};
        trace.PointsEcran.push_back(ZoomView{}.ImageVersEcran(p));
    }
    return trace;
}

TEST(VtgReader, WritingThenReadingGivesTheDrawingBack)
{
    const icVTG original = threeTraces();
    const PointS centre{10, 20};
    // Written at zoom 2 about (1000, 1000): strings 5 and 6 go to drawing units.
    const QString text = written(original, ZoomView{2.0f, 1000.0f, 1000.0f});
    const EqVTG back = read(text, centre);

    ASSERT_EQ(back.size(), 1u);
    const icVTG& r = back[0];
    EXPECT_EQ(r.Epaisseur, 7);
    EXPECT_EQ(r.CoulTrace, original.CoulTrace);
    EXPECT_EQ(r.CoulFond, original.CoulFond);
    EXPECT_EQ(r.CoulVue, original.CoulVue);
    EXPECT_EQ(r.Option, 5);
    for (int i : {0, 3, 4, 7})
        EXPECT_EQ(r.Chaines[i], original.Chaines[i]) << i;
    EXPECT_EQ(r.Chaines[1], QStringLiteral("0"));
    EXPECT_EQ(r.Chaines[2], QStringLiteral("0"));
    EXPECT_EQ(r.Chaines[5], QStringLiteral("650")); // (300 - 1000) / 2 + 1000
    EXPECT_EQ(r.Chaines[6], QStringLiteral("700"));
    // The single-anchor trace does not come back.
    ASSERT_EQ(r.Traces.size(), 2u);
    // Traces compare whole, so points, screen points and every other field must match the shifted
    // original.
    EXPECT_EQ(r.Traces[0], movedBy(original.Traces[0], centre));
    EXPECT_EQ(r.Traces[1], movedBy(original.Traces[1], centre));
}

TEST(VtgReader, PenWidthIsKeptOnlyWhenAsked)
{
    const QString text = written(threeTraces());
    EXPECT_EQ(read(text, {}, true)[0].Epaisseur, 7);
    EXPECT_EQ(read(text, {}, false)[0].Epaisseur, 3);
    // A header that stops at its second field still gives one record, and it still gets 3 when the
    // width is not kept, not the 40 that was read.
    EXPECT_EQ(read(u8("<40¤x¤"), {}, false)[0].Epaisseur, 3);
}

TEST(VtgReader, ScreenPointsFollowTheZoom)
{
    vtgtext::ReadSettings settings;
    settings.view = ZoomView{2.0f, 1000.0f, 1000.0f};
    const EqVTG d = vtgtext::readDrawing(u8("1<") + u8(kHeader) + goodTrace(u8("T")) + u8(">"), settings);
    ASSERT_EQ(d[0].Traces.size(), 1u);
    EXPECT_EQ(d[0].Traces[0].PointsEcran[0], QPoint(-998, -996)); // (1 - 1000) * 2 + 1000
}

TEST(VtgReader, OldFormsAreAccepted)
{
    const QString body = u8(kHeader) + goodTrace(u8("T"));
    // The current form, "1<" before the record and ">" after it, is the reference that each older
    // form must equal.
    const EqVTG current = read(u8("1<") + body + u8(">"));
    ASSERT_EQ(current[0].Traces.size(), 1u);

    struct Case {
        const char* name;
        QString text;
        std::function<void(const icVTG&)> check;
    };
    const Case cases[] = {
        {"no version digit", u8("<") + body + u8(">"), [&](const icVTG& r) { EXPECT_EQ(r, current[0]); }},
        {"bare record", body, [&](const icVTG& r) { EXPECT_EQ(r, current[0]); }},
        {"old short header", u8("3¤255¤16777215¤0¤100") + goodTrace(u8("T")),
         [](const icVTG& r) {
             // The fifth header field, 100, runs straight into the trace's "%", yet Option comes
             // out 0. Strings 1, 2, 5 and 6 read as "0" and the others stay empty.
             EXPECT_EQ(r.Option, 0);
             EXPECT_EQ(r.CoulFond, 16777215u);
             for (int i : {0, 3, 4, 7})
                 EXPECT_TRUE(r.Chaines[i].isEmpty()) << i;
             for (int i : {1, 2, 5, 6})
                 EXPECT_EQ(r.Chaines[i], QStringLiteral("0")) << i;
             EXPECT_EQ(traceNames(r), QStringList{QStringLiteral("T")});
         }},
        {"asterisk trace", u8("1<") + u8(kHeader) + u8("%*ab6¤1¤1¤0¤{5}¤") + u8(kSixPoints) + u8(">"),
         [](const icVTG& r) {
             // A trace opened by "%*" skips to its counts. The name becomes "Tr 1", the text stays
             // empty and the format is the default; its third count, 1, gives Ferme 1.
             ASSERT_EQ(r.Traces.size(), 1u);
             EXPECT_EQ(r.Traces[0].Nom, QStringLiteral("Tr 1"));
             EXPECT_TRUE(r.Traces[0].Texte.isEmpty());
             EXPECT_EQ(r.Traces[0].Format, FormatParDefaut());
             EXPECT_EQ(r.Traces[0].Ferme, 1);
             EXPECT_EQ(r.Traces[0].Points[5], (PointS{11, 12}));
         }},
        {"17-number format",
         u8("1<") + u8(kHeader) + u8("%T¤txt¤Times$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤6¤1¤0¤0¤{5}¤") +
             u8(kSixPoints) + u8(">"),
         [](const icVTG& r) {
             ASSERT_EQ(r.Traces.size(), 1u);
             // A format of 17 numbers fills the first 17 of the 22 Nombres. The remaining five
             // take -1, 0, 0, 0 and 0, and every format string stays empty.
             const ypol& f = r.Traces[0].Format;
             EXPECT_EQ(f.Police, QStringLiteral("Times"));
             const std::array<std::int32_t, 22> numbers = {1,  2,  3,  4,  5,  6,  7, 8, 9, 10, 11,
                                                           12, 13, 14, 15, 16, 17, -1, 0, 0, 0,  0};
             EXPECT_EQ(f.Nombres, numbers);
             for (const QString& s : f.Chaines)
                 EXPECT_TRUE(s.isEmpty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EqVTG d = read(c.text);
        ASSERT_EQ(d.size(), 1u);
        c.check(d[0]);
    }
}

TEST(VtgReader, EmptyTextGivesOneElementWithNothingFilled)
{
    const EqVTG d = read(QString());
    // Even an empty text gives one element, which lets callers index [0] without a size check.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0], icVTG{});
}

TEST(VtgReader, EveryRecordBecomesOneElementAndTextAfterTheLastIsIgnored)
{
    const QString one = u8("1<") + u8(kHeader) + goodTrace(u8("A")) + u8(">");
    const QString two = u8("<") + u8(kHeader) + goodTrace(u8("B")) + goodTrace(u8("C")) + u8(">");
    // The records are split by CRLF and the second has no version digit. Text after its ">" is not
    // read as a third record.
    const EqVTG d = read(one + u8("\r\n") + two + u8("junk 1¤2"));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(traceNames(d[0]), QStringList{QStringLiteral("A")});
    EXPECT_EQ(traceNames(d[1]), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
}

TEST(VtgReader, EditorReadingFillsTheSharedResultAtTheReadingCentre)
{
    VectorEditorState editor;
    // Set beforehand so the test can see V_LireVtg reset the hovered trace to -1.
    editor.SurvolVtg.Trace = 4;
    // Three stale elements must be replaced, not added to: one record leaves size 1.
    editor.EqVtgLu.resize(3);
    // The two readings of the same text differ by (150, 100), half of 300 × 200. The point comes
    // back at (250, 300) after true and at (100, 200) after false.
    editor.CalculerCentreImage(QSize(300, 200), true);
    editor.V_LireVtg(written(threeTraces()), false);
    ASSERT_EQ(editor.EqVtgLu.size(), 1u);
    // The false passed to V_LireVtg gives the 3 seen whenever the pen width is not kept.
    EXPECT_EQ(editor.EqVtgLu[0].Epaisseur, 3);
    EXPECT_EQ(editor.EqVtgLu[0].Traces[0].Points[1], (PointS{250, 300}));
    EXPECT_EQ(editor.EqVtgLu[0].Traces[0].PointsEcran[1], QPoint(250, 300));
    EXPECT_EQ(editor.SurvolVtg.Trace, -1);

    editor.CalculerCentreImage(QSize(300, 200), false);
    editor.V_LireVtg(written(threeTraces()), true);
    EXPECT_EQ(editor.EqVtgLu[0].Traces[0].Points[1], (PointS{100, 200}));
}

// A bad trace between two good ones: which traces survive.
TEST(VtgReader, OnlyWholeTracesAreKept)
{
    struct Case {
        const char* name;
        const char* trace;
        QStringList kept;
    };
    const QStringList both{QStringLiteral("G1"), QStringLiteral("G2")};
    const QStringList first{QStringLiteral("G1")};
    // The good trace has 6 points for 1 segment, three points per anchor. "huge agreeing counts"
    // keeps that ratio, 3 × (666666665 + 1) = 1999999998, yet it is dropped because its list holds
    // a single point. "count beyond 32 bits" is 4294967302 = 2^32 + 6, which would look like 6 if
    // cut to 32 bits; instead it stops the reading.
    const Case cases[] = {
        // Dropped, the reading goes on.
        {"no point", "%M¤¤Arial$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤0¤-1¤0¤0¤{}¤{}µ", both},
        {"one anchor", "%M¤¤Arial$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤3¤0¤0¤0¤{}¤{(1¤2)(3¤4)(5¤6)}µ",
         both},
        {"points not three per anchor", "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤5¤1¤0¤0¤{5}¤{(1¤2)}µ",
         both},
        {"huge point count", "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤2147483646¤1¤0¤0¤{5}¤{(1¤2)}µ",
         both},
        {"huge agreeing counts",
         "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤1999999998¤666666665¤0¤0¤{5}¤{(1¤2)}µ", both},
        {"list shorter than the segments",
         "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤9¤2¤0¤0¤{5}¤{(1¤2)(3¤4)}µ", both},
        {"points run short",
         "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤9¤2¤0¤0¤{5¤6}¤{(1¤2)(3¤4)(5¤6)(7¤8)(9¤10)(11¤12)}µ",
         both},
        {"no lengths list", "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤6¤1¤0¤0¤5¤{(1¤2)}µ", both},
        {"no points list", "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤6¤1¤0¤0¤{5}¤(1¤2)µ", both},
        // A number that does not convert ends the reading.
        {"point not a number", "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤6¤1¤0¤0¤{5}¤{(1¤2)(x¤4)(5¤6)(7¤8)(9¤10)(11¤12)}µ",
         first},
        {"point beyond a single", "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤6¤1¤0¤0¤{5}¤{(1E39¤2)(3¤4)(5¤6)(7¤8)(9¤10)(11¤12)}µ",
         first},
        {"point without its y", "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤6¤1¤0¤0¤{5}¤{(1)(2)(3¤4)(5¤6)(7¤8)(9¤10)(11¤12)}µ", first},
        {"count not a number", "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤six¤1¤0¤0¤{5}¤{}µ", first},
        {"count beyond 32 bits", "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤4294967302¤1¤0¤0¤{5}¤{}µ",
         first},
        {"format number not a number", "%M¤¤A$1$2$x$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤6¤1¤0¤0¤{5}¤{}µ", first},
        {"length not a number", "%M¤¤A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17¤6¤1¤0¤0¤{}¤{}µ", first},
        {"no field ends", "%M and nothing elseµ", first},
    };
    for (const Case& c : cases) {
        const QString text =
            u8("1<") + u8(kHeader) + goodTrace(u8("G1")) + u8(c.trace) + goodTrace(u8("G2")) + u8(">");
        const EqVTG d = read(text);
        ASSERT_EQ(d.size(), 1u) << c.name;
        EXPECT_EQ(traceNames(d[0]), c.kept) << c.name;
        expectWholeTraces(d);
    }
}

// A reading that ends on a value that does not convert says so and quotes the
// value; a trace dropped, or a text cut short at a record's end, is no stop.
TEST(VtgReader, AReadingThatStopsQuotesTheValue)
{
    const QString format = u8("A$1$2$3$4$5$6$7$8$9$10$11$12$13$14$15$16$17");
    const auto trace = [&](const char* counts, const QString& points) {
        return u8("%M¤¤") + format + u8(counts) + points + u8("µ");
    };
    const QString sixAfter = u8("(3¤4)(5¤6)(7¤8)(9¤10)(11¤12)}");
    // A point cut short, "(1)" with no y, stops the reading but quotes nothing. In "y written
    // whole" the comma decimal 1,5 is accepted as x, and the NaN after it stops the reading.
    const struct {
        const char* name;
        QString trace;
        bool stopped;
        const char* value;
    } cases[] = {
        {"a whole trace", trace("¤6¤1¤0¤0¤{5}¤", u8("{(1¤2)(3¤4)(5¤6)(7¤8)(9¤10)(11¤12)}")), false, ""},
        {"a trace dropped", trace("¤9¤2¤0¤0¤{5}¤", u8("{(1¤2)}")), false, ""},
        {"x nan", trace("¤6¤1¤0¤0¤{5}¤", u8("{(nan¤2)") + sixAfter), true, "nan"},
        {"y inf", trace("¤6¤1¤0¤0¤{5}¤", u8("{(1¤inf)") + sixAfter), true, "inf"},
        {"x -inf", trace("¤6¤1¤0¤0¤{5}¤", u8("{(-inf¤2)") + sixAfter), true, "-inf"},
        {"x beyond a single", trace("¤6¤1¤0¤0¤{5}¤", u8("{(1E39¤2)") + sixAfter), true, "1E39"},
        {"y beyond a double", trace("¤6¤1¤0¤0¤{5}¤", u8("{(1¤1e400)") + sixAfter), true, "1e400"},
        {"y written whole", trace("¤6¤1¤0¤0¤{5}¤", u8("{(1,5¤NaN)") + sixAfter), true, "NaN"},
        {"a count", trace("¤six¤1¤0¤0¤{5}¤", u8("{}")), true, "six"},
        {"a length", trace("¤9¤2¤0¤0¤{5¤x}¤", u8("{}")), true, "x"},
        {"a point cut short", trace("¤6¤1¤0¤0¤{5}¤", u8("{(1)(2)") + sixAfter), true, ""},
    };
    for (const auto& c : cases) {
        const QString text = u8("1<") + u8(kHeader) + goodTrace(u8("G1")) + c.trace + u8(">");
        vtgtext::ReadStop stop;
        // Starts as "stale" so each case shows that readDrawing rewrites the value, to empty when
        // the reading did not stop.
        stop.value = u8("stale");
        vtgtext::readDrawing(text, vtgtext::ReadSettings{}, &stop);
        EXPECT_EQ(stop.stopped, c.stopped) << c.name;
        EXPECT_EQ(stop.value, u8(c.value)) << c.name;
    }
    // The header's numbers too, and a value quoted at most 40 characters long.
    vtgtext::ReadStop stop;
    // A header number that does not convert, here the second one, stops the reading too.
    vtgtext::readDrawing(u8("1<3¤red¤0¤0¤>"), vtgtext::ReadSettings{}, &stop);
    EXPECT_TRUE(stop.stopped);
    EXPECT_EQ(stop.value, u8("red"));
    // A first number of 100 digits is quoted by its first 40 characters only.
    vtgtext::readDrawing(u8("1<") + QString(100, u'9') + u8("¤0¤0¤0¤>"), vtgtext::ReadSettings{}, &stop);
    EXPECT_EQ(stop.value, QString(40, u'9'));
}

TEST(VtgReader, ATextCutAnywhereKeepsTheWholeTracesBeforeTheCut)
{
    icVTG original = threeTraces();
    original.Traces.pop_back(); // the single anchor would not come back anyway
    const QString text = written(original);
    const EqVTG whole = read(text);
    ASSERT_EQ(whole[0].Traces.size(), 2u);

    // Every prefix, from the empty text to the whole one, must keep a leading run of the full
    // reading's traces.
    for (qsizetype length = 0; length <= text.size(); ++length) {
        const EqVTG d = read(text.left(length));
        ASSERT_EQ(d.size(), 1u) << length;
        expectWholeTraces(d);
        const Tracet& traces = d[0].Traces;
        ASSERT_LE(traces.size(), 2u);
        for (std::size_t i = 0; i < traces.size(); ++i)
            EXPECT_EQ(traces[i], whole[0].Traces[i]) << "cut at " << length;
        // A trace is whole once its end has been read.
        const qsizetype firstEnd = text.indexOf(u'\u00B5');
        const qsizetype secondEnd = text.indexOf(u'\u00B5', firstEnd + 1);
        // A cut at a µ's own index leaves that µ out. A cut of length firstEnd therefore keeps 0
        // traces, and one of firstEnd + 1 keeps 1.
        const std::size_t expected = length > secondEnd ? 2 : length > firstEnd ? 1 : 0;
        EXPECT_EQ(traces.size(), expected) << "cut at " << length;
    }
}

TEST(VtgReader, RandomAndWronglyDecodedTextsReadWithoutHarm)
{
    // Every separator is in the alphabet, so random texts often reach field, trace and record
    // boundaries.
    const QString separators = u8("¤$%µ{}()<>");
    const QString alphabet = separators + u8("0123456789-,*aZ é\r\n");
    std::mt19937 random(20240611);
    for (int n = 0; n < 3000; ++n) {
        QString text;
        const int length = int(random() % 400);
        for (int i = 0; i < length; ++i)
            text += alphabet[int(random() % alphabet.size())];
        // Only the whole-trace check runs: nothing is expected of the content.
        expectWholeTraces(read(text));
    }

    // A scrambled file read with the wrong alphabet, or not unscrambled at all.
    const QString plain = written(threeTraces());
    const QString scrambled = CoderChaine(plain);
    // Three wrong inputs: the scrambled text itself, a text scrambled twice, and one unscrambled
    // twice.
    for (const QString& wrong : {scrambled, CoderChaine(scrambled), DecoderTexte(DecoderTexte(scrambled))}) {
        const EqVTG d = read(wrong);
        expectWholeTraces(d);
    }
}

} // namespace
