/*
 * Tests of the text form of a list of clicks. Each record is its fields joined by '!' and ended by
 * '$', with numbers written using a decimal comma. ElementsVersTexte writes a list, and
 * TexteVersElements reads it back while tolerating bad fields. ElaguerElements drops the clicks
 * that a later all-zones fill supersedes. An empty list is written as one default record, which
 * reads back as a default UnClic.
 */
#include "records/ElementList.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// One record in the same layout that record() builds, with every field zero or empty.
const QString kDefault = QStringLiteral("0!0!0!0!!0!0!0!0!0!0!0!0!0!0!0!!!!!!!!!!$");

// A record text of the given leading fields, the rest zero or empty.
QString record(const QString& kind, const QString& allZones, const QString& x, const QString& y,
               const QString& name = {}, const QString& value = QStringLiteral("0"),
               const QString& light = QStringLiteral("0"), const QString& contrast = QStringLiteral("0"))
{
    const QStringList fields = {kind, allZones, x, y, name, value, light, contrast};
    // Eight zero integer fields and ten empty text fields follow the leading ones, in the places
    // of the reserved fields.
    return fields.join(u'!') + QStringLiteral("!0!0!0!0!0!0!0!0!!!!!!!!!!$");
}

// Builds a click with only its kind and all-zones flag set, the rest default.
UnClic click(std::int32_t kind, std::int32_t allZones)
{
    UnClic c;
    c.kind = kind;
    c.allZones = allZones;
    return c;
}

TEST(ElementList, EmptyListWritesTheDefaultRecord)
{
    EXPECT_EQ(ElementsVersTexte({}), kDefault);
    EXPECT_EQ(defaultElementText(), kDefault);
    const LesClics back = TexteVersElements(kDefault);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], UnClic{}) << "one transparent-zone click at the centre";
}

TEST(ElementList, NumbersRoundTripWithTheDecimalComma)
{
    const QString text = record(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("12,5"),
                                QStringLiteral("-3"));
    const LesClics list = TexteVersElements(text);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, 0);
    EXPECT_FLOAT_EQ(list[0].x, 12.5f);
    EXPECT_FLOAT_EQ(list[0].y, -3.0f);
    // Writing the list back gives the identical text, so an exact value such as -3 is written with
    // no fraction.
    EXPECT_EQ(ElementsVersTexte(list), text);

    // A single that is not exact is written with the fifteen digits of its
    // widened value, and reads back to the same single.
    UnClic c;
    c.x = 0.1f;
    const QString written = ElementsVersTexte({c});
    EXPECT_TRUE(written.startsWith(QStringLiteral("0!0!0,100000001490116!0!"))) << written.toStdString();
    // Fifteen digits are enough for the widened value of 0.1f to narrow back to exactly the same
    // single.
    EXPECT_EQ(TexteVersElements(written).at(0).x, 0.1f);
}

TEST(ElementList, EveryFieldKeepsItsPlace)
{
    UnClic c;
    c.kind = clickkinds::kTincture;
    c.allZones = 1;
    c.x = -7.25f;
    c.y = 40;
    c.pictureName = QStringLiteral("Palette B\\B03-Azur.bmp");
    c.value = 2;
    c.light = -14;
    c.contrast = 30;
    c.reservedInts[7] = 9;
    c.reservedTexts[9] = QStringLiteral("end");
    const QString text = ElementsVersTexte({c, click(clickkinds::kOpaque, 0)});
    // The order is kind, all-zones, x, y, picture name, value, light, contrast, then the reserved
    // fields.
    EXPECT_TRUE(text.startsWith(QStringLiteral("2!1!-7,25!40!Palette B\\B03-Azur.bmp!2!-14!30!0!")));
    // Both records read back equal in every field, including the reserved ones.
    EXPECT_EQ(TexteVersElements(text), (LesClics{c, click(clickkinds::kOpaque, 0)}));
}

TEST(ElementList, ReaderIsTolerant)
{
    struct Case {
        const char* what;
        QString text;
        std::size_t records;
    };
    const QString one = record(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("3"));
    // A record counts only once its '$' is seen. A record whose first field is not a number is
    // dropped whole.
    for (const Case& c : {
             Case{"empty text", QString(), 0},
             Case{"no record end", QStringLiteral("0!0!1!2!!0"), 0},
             Case{"two records", one + one, 2},
             Case{"text after the last record ignored", one + QStringLiteral("1!0!5"), 1},
             Case{"a record of a single field", QStringLiteral("3$"), 1},
             Case{"kind not a number: skipped", QStringLiteral("x!0!1!1$") + one, 1},
             Case{"empty records: skipped", QStringLiteral("$$$"), 0},
         })
        EXPECT_EQ(TexteVersElements(c.text).size(), c.records) << c.what;
}

TEST(ElementList, BadFieldsTakeZeroAndTheOthersStay)
{
    const LesClics badX = TexteVersElements(record(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("abc"),
                                                   QStringLiteral("4,5"), QStringLiteral("f.bmp"),
                                                   QStringLiteral("12")));
    ASSERT_EQ(badX.size(), 1u);
    // A bad number becomes 0 without shifting or spoiling the fields after it.
    EXPECT_EQ(badX[0].x, 0.0f);
    EXPECT_EQ(badX[0].kind, 2);
    EXPECT_EQ(badX[0].allZones, 1);
    EXPECT_FLOAT_EQ(badX[0].y, 4.5f);
    EXPECT_EQ(badX[0].pictureName, QStringLiteral("f.bmp"));
    EXPECT_EQ(badX[0].value, 12);

    const LesClics commas = TexteVersElements(record(QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
                                                     QStringLiteral("0"), {}, QStringLiteral("x"),
                                                     QStringLiteral("12,7"), QStringLiteral("-3,5")));
    ASSERT_EQ(commas.size(), 1u);
    EXPECT_EQ(commas[0].light, 12) << "the integer before the comma";
    EXPECT_EQ(commas[0].contrast, -3);
    // A non-numeric value gives 0 as well.
    EXPECT_EQ(commas[0].value, 0);

    const LesClics huge = TexteVersElements(record(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1E300"),
                                                   QStringLiteral("1")));
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_EQ(huge[0].x, 0.0f) << "beyond a single";
}

TEST(ElementList, TextsNeverBreakTheRecords)
{
    UnClic c = click(clickkinds::kSeme, 0);
    // '!', '$', '%' and a newline in a name are each written as a space, so the text still splits
    // into exactly two records.
    c.pictureName = QStringLiteral("a!b$c%d\ne.bmp");
    const LesClics back = TexteVersElements(ElementsVersTexte({c, click(clickkinds::kOpaque, 0)}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].pictureName, QStringLiteral("a b c d e.bmp"));
    EXPECT_EQ(back[1].kind, clickkinds::kOpaque);
}

TEST(ElementList, PruningKeepsWhatTheLatestAllZonesFillLeaves)
{
    UnClic tincture = click(clickkinds::kTincture, 0);
    tincture.pictureName = QStringLiteral("t.bmp");
    const UnClic colour = click(clickkinds::kColour, 1);
    const UnClic transparent = click(clickkinds::kTransparent, 0);
    UnClic seme = click(clickkinds::kSeme, 0);
    seme.pictureName = QStringLiteral("s.bmp");

    // The all-zones colour fill drops the tincture before it, while the clicks after it are kept
    // in order.
    EXPECT_EQ(TexteVersElements(ElaguerElements(ElementsVersTexte({tincture, colour, transparent, seme}))),
              (LesClics{colour, transparent, seme}));

    const LesClics oneZoneOnly{transparent, tincture, seme, click(clickkinds::kOpaque, 0)};
    // With no all-zones click, pruning returns the very same text.
    EXPECT_EQ(ElaguerElements(ElementsVersTexte(oneZoneOnly)), ElementsVersTexte(oneZoneOnly));

    // Only an all-zones fill supersedes: an all-zones transparent click does not.
    const LesClics mixed{tincture, click(clickkinds::kTransparent, 1)};
    EXPECT_EQ(TexteVersElements(ElaguerElements(ElementsVersTexte(mixed))), mixed);

    // Empty text prunes to the default record.
    EXPECT_EQ(ElaguerElements(QString()), kDefault);
}

} // namespace
