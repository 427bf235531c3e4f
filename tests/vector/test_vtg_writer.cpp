/*
 * Checks vtgtext::writeRecord, mostly through the fixture helper written, against the exact text
 * it produces: comma decimals with three places whatever the locale, offset strings 1, 2, 5 and 6
 * turned into whole drawing units through the view, and separators in free text replaced so the
 * record stays readable. An offset that is not a number makes writeRecord return false with an
 * empty text and an error naming the string's index. A drawing without traces succeeds with an
 * empty text. V_EcrireEnregVtg is checked to store the written offsets back into its record.
 */
#include "VtgFixtures.h"

#include "vector/model/VectorEditorState.h"
#include "vector/model/VtgText.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace vtgfixtures;

namespace {

// One open trace of two anchors, default header and format.
icVTG twoAnchorDrawing()
{
    icVTG r;
    Segm s;
    s.Nom = QStringLiteral("Fasce");
    // The fourth point, 123.4567, checks rounding to 123,457 in the text.
    s.Points = {{90, 200}, {100, 200}, {110, 200}, {123.4567f, -45}, {300, 400}, {310, 400}};
    s.NbPoints = 6;
    s.NbSegments = 1;
    s.Longueur = 250;
    s.LongueursSegments = {250};
    r.Traces = {s};
    return r;
}

// "1<", the header, then "%" and the name, the empty text and the format. Next come 6 points, 1
// segment, 0, the length 250 and the lengths list {250}, then the points list, µ and ">".
const QString kTwoAnchorText = QString::fromUtf8(
    "1<3¤0¤16777215¤0¤0¤¤0¤0¤¤¤0¤0¤¤"
    "%Fasce¤¤Arial$40$0$0$-1$0$16711680$0$0$0$0$0$10$0$0$400$0$0$-1$0$0$0$0$$$$$¤"
    "6¤1¤0¤250¤{250}¤"
    "{(90,000¤200,000)(100,000¤200,000)(110,000¤200,000)(123,457¤-45,000)(300,000¤400,000)"
    "(310,000¤400,000)}µ>");

TEST(VtgWriter, OpenTraceOfTwoAnchorsGivesTheExactTextWhateverTheLocale)
{
    // Both the process locale (what C formatting follows) and Qt's default locale.
    const QLocale before;
    // setlocale with nullptr only queries the locale. The name is copied because the returned
    // pointer may be changed by the next setlocale call.
    const std::string savedLocale = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
        if (!std::setlocale(LC_ALL, name))
            continue; // not installed here
        // Qt is given the part before the dot, so "de_DE.UTF-8" sets QLocale("de_DE").
        QLocale::setDefault(QLocale(QString::fromLatin1(name).section(u'.', 0, 0)));
        EXPECT_EQ(written(twoAnchorDrawing()), kTwoAnchorText) << name;
        const EqVTG back = read(kTwoAnchorText);
        ASSERT_EQ(back[0].Traces.size(), 1u) << name;
        // The text holds 123,457, so that is what reads back, not 123.4567.
        EXPECT_FLOAT_EQ(back[0].Traces[0].Points[3].x, 123.457f) << name;
        EXPECT_FLOAT_EQ(back[0].Traces[0].Points[3].y, -45.0f) << name;
    }
    // Both locales are restored so that later tests in the same process see the original ones.
    std::setlocale(LC_ALL, savedLocale.c_str());
    QLocale::setDefault(before);
}

TEST(VtgWriter, CoordinatesHaveThreeDecimalsAndSevenSignificantDigits)
{
    struct Case {
        float value;
        const char* text;
    };
    // Three decimals are kept while seven significant digits last: 12345.678 gives 12345,680 and
    // 123456.78 gives 123456,800. -0.0001 loses its sign as 0,000, and 2.5e8 is written with no
    // decimal part.
    const Case cases[] = {
        {123.4567f, "123,457"},  {-45.0f, "-45,000"},      {0.0625f, "0,062"}, // a tie goes to even
        {0.0f, "0,000"},         {-0.0001f, "0,000"},      {1999.9996f, "2000,000"},
        {12345.678f, "12345,680"}, {123456.78f, "123456,800"}, {2.5e8f, "250000000"},
    };
    for (const Case& c : cases) {
        icVTG r = twoAnchorDrawing();
        r.Traces[0].Points[0] = {c.value, 0};
        const QString text = written(r);
        EXPECT_TRUE(text.contains(QStringLiteral("{(%1\u00A40,000)").arg(QLatin1String(c.text))))
            << c.text << " in " << text.toStdString();
    }
}

TEST(VtgWriter, OffsetStringsBecomeWholeDrawingUnits)
{
    // Zoom 2 about (1000, 1000): drawing = (screen - 1000) / 2 + 1000.
    icVTG r = twoAnchorDrawing();
    r.Chaines[1] = QStringLiteral("1200");    // 1100
    r.Chaines[2] = QStringLiteral("800,0");   // 900
    r.Chaines[5] = QStringLiteral("0!0!0!0"); // counts as 0: 500
    r.Chaines[6] = QStringLiteral("1001");    // 1000,5: halves to even, 1000
    const QString text = written(r, ZoomView{2.0f, 1000.0f, 1000.0f});
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("1<3¤0¤16777215¤0¤0¤¤1100¤900¤¤¤500¤1000¤¤%")))
        << text.toStdString();
}

TEST(VtgWriter, AnOffsetThatIsNotANumberIsAFailureNotAnEmptyDrawing)
{
    // A failure must also clear the output text, here "old", and the error must name the failing
    // string's index.
    for (int index : {1, 2, 5, 6}) {
        for (const char* bad : {"abc", "12px", "1!2"}) {
            icVTG r = twoAnchorDrawing();
            r.Chaines[index] = QString::fromLatin1(bad);
            QString text = QStringLiteral("old");
            QString error;
            EXPECT_FALSE(vtgtext::writeRecord(r, ZoomView{}, text, &error)) << index << bad;
            EXPECT_TRUE(text.isEmpty());
            EXPECT_TRUE(error.contains(QString::number(index))) << error.toStdString();
        }
    }
    // Only string 5 takes an empty bounding box as 0.
    icVTG r = twoAnchorDrawing();
    r.Chaines[6] = QStringLiteral("0!0!0!0");
    QString text;
    EXPECT_FALSE(vtgtext::writeRecord(r, ZoomView{}, text));
}

TEST(VtgWriter, ADrawingWithoutTraceWritesAnEmptyText)
{
    icVTG r;
    // Not a number, yet with no trace writeRecord returns true and an empty text.
    r.Chaines[1] = QStringLiteral("not even looked at");
    QString text = QStringLiteral("old");
    EXPECT_TRUE(vtgtext::writeRecord(r, ZoomView{}, text));
    EXPECT_TRUE(text.isEmpty());
}

TEST(VtgWriter, EditorWriteFillsTheEmptyOffsetStringsOfTheRecord)
{
    VectorEditorState editor;
    icVTG r = twoAnchorDrawing();
    r.Chaines[5] = QStringLiteral("0!0!0!0");
    r.Chaines[6] = QStringLiteral("12");
    QString text;
    ASSERT_TRUE(editor.V_EcrireEnregVtg(r, text));
    // The "0!0!0!0" in string 5 is written as 0, and string 6 keeps 12.
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("1<3¤0¤16777215¤0¤0¤¤0¤0¤¤¤0¤12¤¤%")))
        << text.toStdString();
    // The record afterwards holds what was written: "0" in strings 1, 2 and 5, and "12" still in
    // 6.
    EXPECT_EQ(r.Chaines[1], QStringLiteral("0"));
    EXPECT_EQ(r.Chaines[2], QStringLiteral("0"));
    EXPECT_EQ(r.Chaines[5], QStringLiteral("0"));
    EXPECT_EQ(r.Chaines[6], QStringLiteral("12"));
}

TEST(VtgWriter, SeparatorsAndLineBreaksInFreeTextNeverMakeTheTextUnreadable)
{
    icVTG r = threeTraces();
    Segm& t = r.Traces[0];
    t.Nom = QString::fromUtf8("a¤b%c");
    t.Texte = QString::fromUtf8("x$y µ{z}(1)<2>\r\nfin");
    t.Format.Police = QString::fromUtf8("Ari$al");
    t.Format.Chaines[1] = QString::fromUtf8("p$q¤");
    r.Chaines[0] = QString::fromUtf8("/a<b>/c%d¤.bmp");
    r.Chaines[7] = QString::fromUtf8("r¤s>");
    // String 3 keeps its "!" and "$", but its ">" and its line break must not survive.
    r.Chaines[3] = QString::fromUtf8("1!2$3!4>$\n");

    const QString text = written(r);
    EXPECT_EQ(text.count(u'\u00B5'), 3); // one end per trace
    // The only ">" left is the one that closes the record.
    EXPECT_EQ(text.count(u'>'), 1);
    EXPECT_FALSE(text.contains(u'\n'));

    const EqVTG back = read(text);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back[0].Traces.size(), 2u); // the single anchor is not kept
    EXPECT_EQ(back[0].Traces[0].Nom, QStringLiteral("a b c"));
    // The separators, the ">" and each of "\r" and "\n" become one space each, so "2>\r\nfin"
    // reads back as "2   fin".
    EXPECT_EQ(back[0].Traces[0].Texte, QStringLiteral("x y   z  1  2   fin"));
    EXPECT_EQ(back[0].Traces[0].Format.Police, QStringLiteral("Ari al"));
    EXPECT_EQ(back[0].Traces[0].Format.Chaines[1], QStringLiteral("p q "));
    EXPECT_EQ(back[0].Traces[1].Nom, QStringLiteral("Bordure"));
    EXPECT_EQ(back[0].Chaines[0], QStringLiteral("/a b /c d .bmp"));
    EXPECT_EQ(back[0].Chaines[7], QStringLiteral("r s "));
    // The element list keeps its own "!" and "$".
    EXPECT_EQ(back[0].Chaines[3], QStringLiteral("1!2$3!4 $ "));
}

TEST(VtgWriter, ANameBeginningWithAnAsteriskIsNotTakenForAnOldTrace)
{
    // "%*" opens an old trace, whose fields the reader skips: written as it
    // stands, such a name would lose every trace of the drawing.
    icVTG r = threeTraces();
    r.Traces[0].Nom = QStringLiteral("*Fasce*");
    r.Traces[1].Nom = QStringLiteral("*");
    const EqVTG back = read(written(r));
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back[0].Traces.size(), 2u);
    // Only the leading "*" becomes a space; the closing one in "*Fasce*" stays.
    EXPECT_EQ(back[0].Traces[0].Nom, QStringLiteral(" Fasce*"));
    EXPECT_EQ(back[0].Traces[1].Nom, QStringLiteral(" "));
    // The name "*" alone must not cost the trace its text or format.
    EXPECT_EQ(back[0].Traces[1].Texte, r.Traces[1].Texte);
    EXPECT_EQ(back[0].Traces[1].Format, r.Traces[1].Format);
}

TEST(VtgWriter, UnmeasuredSegmentsAreWrittenAsZeroLengths)
{
    icVTG r = twoAnchorDrawing();
    r.Traces[0].LongueursSegments.clear();
    const QString text = written(r);
    // With no lengths recorded, the single segment is written as {0}, and reading gives {0} back.
    EXPECT_TRUE(text.contains(QString::fromUtf8("¤{0}¤{"))) << text.toStdString();
    const EqVTG back = read(text);
    ASSERT_EQ(back[0].Traces.size(), 1u);
    EXPECT_EQ(back[0].Traces[0].LongueursSegments, std::vector<std::int32_t>{0});
}

} // namespace
