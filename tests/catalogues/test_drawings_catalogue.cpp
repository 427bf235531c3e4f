/*
 * Tests composing and reading the drawings catalogue. Each line holds a category, a sub-category,
 * a file name and the drawing text, separated by "$!!$". Composing refuses the separator in the
 * first three fields. Reading splits at the first three separators only, so the drawing keeps any
 * it holds. It strips ".vtg" from file names and reports Partial when a line can't be split,
 * keeping the others.
 */
#include "catalogues/DrawingsCatalogue.h"

#include "text/Scrambling.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(DrawingsCatalogue, TheDrawingTextIsTheWholeRestOfTheLine)
{
    // A drawing text that holds the separator itself, as a scrambled text may.
    const QString drawing = QStringLiteral("1<3¤0¤$!!$¤abc$!!$$!!$def>");
    QString line;
    ASSERT_TRUE(composeDrawingsCatalogueLine(QStringLiteral("Meubles"), QStringLiteral("Astres"),
                                             QStringLiteral("Etoile 01.vtg"), drawing, line));
    QString second;
    ASSERT_TRUE(composeDrawingsCatalogueLine(QStringLiteral("Pièces"), QStringLiteral("Croix"),
                                             QStringLiteral("Croix 01.vtg"), QStringLiteral("x"), second));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dessins.txt"));
    // Both lines are written with EcrireListeCodee and read back. Paths holds each drawing text
    // with its own separators, files the name without ".vtg", and lines the composed lines
    // unchanged.
    ASSERT_TRUE(EcrireListeCodee({line, second}, path));
    DrawingsCatalogue catalogue;
    ASSERT_EQ(readDrawingsCatalogue(path, catalogue), CatalogueReading::Read);
    EXPECT_EQ(catalogue.paths, (QStringList{drawing, QStringLiteral("x")}));
    EXPECT_EQ(catalogue.files, (QStringList{QStringLiteral("Etoile 01"), QStringLiteral("Croix 01")}));
    EXPECT_EQ(catalogue.categories, (QStringList{QStringLiteral("Meubles"), QStringLiteral("Pièces")}));
    EXPECT_EQ(catalogue.lines, (QStringList{line, second}));
}

TEST(DrawingsCatalogue, SeparatorInTheFirstThreeFieldsIsRefused)
{
    // Starting from a non-empty line shows that a refused compose clears its output.
    QString line = QStringLiteral("unchanged");
    EXPECT_FALSE(composeDrawingsCatalogueLine(QStringLiteral("a$!!$b"), QStringLiteral("s"),
                                              QStringLiteral("f.vtg"), QStringLiteral("t"), line));
    EXPECT_TRUE(line.isEmpty());
    EXPECT_FALSE(composeDrawingsCatalogueLine(QStringLiteral("a"), QStringLiteral("s$!!$"),
                                              QStringLiteral("f.vtg"), QStringLiteral("t"), line));
    EXPECT_FALSE(composeDrawingsCatalogueLine(QStringLiteral("a"), QStringLiteral("s"),
                                              QStringLiteral("$!!$f.vtg"), QStringLiteral("t"), line));
    // Three fields only: no drawing.
    EXPECT_TRUE(drawingsCatalogueFields(QStringLiteral("a$!!$b$!!$c")).isEmpty());
    // A fourth separator with nothing after it gives an empty drawing, which still counts as four
    // fields.
    EXPECT_EQ(drawingsCatalogueFields(QStringLiteral("a$!!$b$!!$c$!!$")),
              (QStringList{"a", "b", "c", ""}));
}

TEST(DrawingsCatalogue, ABadLineIsSkippedAndTheOthersStay)
{
    QString good;
    ASSERT_TRUE(composeDrawingsCatalogueLine(QStringLiteral("Meubles"), QStringLiteral("Astres"),
                                             QStringLiteral("Etoile 01.vtg"), QStringLiteral("t"), good));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dessins.txt"));
    // The line with no separator and the empty line are skipped, but reading goes on and reports
    // Partial.
    ASSERT_TRUE(EcrireListeCodee({QStringLiteral("no fields"), good, QString()}, path));
    DrawingsCatalogue catalogue;
    EXPECT_EQ(readDrawingsCatalogue(path, catalogue), CatalogueReading::Partial);
    EXPECT_EQ(catalogue.lines, QStringList{good});
    EXPECT_EQ(catalogue.files, QStringList{QStringLiteral("Etoile 01")});
}

} // namespace
