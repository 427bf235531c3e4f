/*
 * Checks the text form of a filter model and its helpers. A line starts with a kind letter, 'E' or
 * 'A' depending on the flag given to makeLine, followed by the thumbnail name with ".jpg". Each
 * filter code follows after a '%', and a line with no codes has no '%'. The kind letter decides
 * whether a model fits a shield or arms. The thumbnail helpers accept only bare file names and fit
 * a picture into a 122 x 156 box.
 */
#include "colouring/FilterModels.h"

#include <gtest/gtest.h>

namespace {

using namespace filtermodels;

TEST(FilterModels, LinesSplitIntoKindThumbnailAndCodes)
{
    // A separator character placed inside each code; makeLine and codesOf must keep it as is.
    const QChar S(0xA4);
    const QString blur = QStringLiteral("FL3") + S + u'2';
    const QString field = QStringLiteral("CH40") + S + QStringLiteral("\\f.bmp");
    const QString line = makeLine(true, QStringLiteral("Lion"), {blur, field});
    EXPECT_EQ(line, QStringLiteral("ELion.jpg%") + blur + u'%' + field);
    EXPECT_EQ(kindOf(line), u'E');
    EXPECT_EQ(thumbnailOf(line), QStringLiteral("Lion.jpg"));
    EXPECT_EQ(codesOf(line), (QStringList{blur, field}));

    // No filter: no "%" at all, and no codes.
    const QString empty = makeLine(false, QStringLiteral("Aigle"), {});
    EXPECT_EQ(empty, QStringLiteral("AAigle.jpg"));
    EXPECT_EQ(thumbnailOf(empty), QStringLiteral("Aigle.jpg"));
    EXPECT_TRUE(codesOf(empty).isEmpty());
}

TEST(FilterModels, AModelFitsOnlyADocumentOfItsKind)
{
    // "E" lines fit only shields and "A" lines fit only arms, with or without codes; an unknown
    // letter or an empty line fits neither.
    const QList<std::tuple<QString, bool, bool>> table{
        {"ELion.jpg%FL1", true, true}, {"ELion.jpg", false, false}, {"AArmes.jpg", false, true},
        {"AArmes.jpg%FL1", true, false}, {"XAutre.jpg", true, false}, {"XAutre.jpg", false, false},
        {"", true, false},
    };
    for (const auto& [line, shield, fits] : table)
        EXPECT_EQ(fitsDocument(line, shield), fits) << line.toStdString() << (shield ? " on a shield" : " on arms");
}

TEST(FilterModels, OnlyBareThumbnailNamesAreUsed)
{
    // Paths with either slash, "..", an empty name, and a drive prefix are all refused.
    const QList<std::pair<QString, bool>> table{{"Lion.jpg", true},   {"..\\x.jpg", false}, {"../x.jpg", false},
                                                {"/tmp/x.jpg", false}, {"..", false},       {"", false},
                                                {"c:x.jpg", false}};
    for (const auto& [name, bare] : table)
        EXPECT_EQ(isBareThumbnail(name), bare) << name.toStdString();
}

TEST(FilterModels, ReplacingKeepsThePlaceOfTheModel)
{
    // Matching is by thumbnail name. "B" is replaced in place at index 1, and "D", which no line
    // has, is appended at index 3.
    QStringList lines{"EA.jpg%FL1", "EB.jpg", "AC.jpg%CH1"};
    EXPECT_EQ(replaceOrAppend(lines, QStringLiteral("B"), QStringLiteral("EB.jpg%TE9")), 1);
    EXPECT_EQ(replaceOrAppend(lines, QStringLiteral("D"), QStringLiteral("AD.jpg")), 3);
    EXPECT_EQ(lines, (QStringList{"EA.jpg%FL1", "EB.jpg%TE9", "AC.jpg%CH1", "AD.jpg"}));
}

TEST(FilterModels, ThumbnailsFitArmsAndFillShields)
{
    // Arms keep their proportions: 840 x 1080 scales by 156/1080, giving a width of 121.33, which
    // rounds to 121. Shields fill the whole box. For 100 x 300 the width is 52 and the left margin
    // is (122 - 52) / 2 = 35.
    const QList<std::tuple<int, int, bool, QRect>> table{
        {840, 1080, false, QRect(0, 0, 121, 156)}, // 121,33 wide: margin (122 - 121) / 2 rounds to 0
        {840, 1080, true, QRect(0, 0, 122, 156)},
        {1200, 600, false, QRect(0, 48, 122, 61)}, // top (156 - 61) / 2 = 47,5 rounds to 48
        {122, 156, false, QRect(0, 0, 122, 156)},
        {100, 300, false, QRect(35, 0, 52, 156)},
    };
    for (const auto& [w, h, shield, rect] : table)
        EXPECT_EQ(fittedRect(w, h, shield), rect) << w << "x" << h;

    // An all-black arms picture becomes a 122 x 156 thumbnail whose last column, outside the
    // 121-wide picture, is white.
    QImage arms(840, 1080, QImage::Format_RGB32);
    arms.fill(Qt::black);
    const QImage thumbnail = makeThumbnail(arms, false);
    ASSERT_EQ(thumbnail.size(), QSize(122, 156));
    EXPECT_EQ(thumbnail.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(thumbnail.pixel(120, 155), qRgb(0, 0, 0));
    EXPECT_EQ(thumbnail.pixel(121, 0), qRgb(255, 255, 255)) << "white beyond the picture";
}

} // namespace
