// The viewer's data: its root, its scrambled text files, its shield pictures.
#include "ViewerFixtures.h"

#include "viewer/HqmPicture.h"
#include "viewer/ViewerData.h"
#include "viewer/ViewerPaths.h"

#include "common/Scrambling.h"
#include "common/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace pellimar;
using viewertest::LibraryFixture;

namespace {

TEST(ViewerScrambling, EveryCharacterOfTheAlphabetRoundTrips)
{
    const QString& plain = scrambling::alphabetB();
    for (int shift = 0; shift < 4; ++shift) {
        const QString line = QString(shift, u'-') + plain;
        const QString stored = BrouillerLigne(line);
        EXPECT_EQ(stored.size(), line.size());
        EXPECT_NE(stored, line);
        EXPECT_EQ(DebrouillerLigne(stored), line);
    }
}

TEST(ViewerScrambling, ThreeCharacterLineChangesOnlyItsFirst)
{
    const QString stored = BrouillerLigne(QStringLiteral("orl"));
    EXPECT_NE(stored.at(0), QChar(u'o'));
    EXPECT_EQ(stored.mid(1), QStringLiteral("rl"));
    EXPECT_EQ(DebrouillerLigne(stored), QStringLiteral("orl"));
}

TEST(ViewerDataRoot, CurrentFolderWithDataElseProgramFolder)
{
    QTemporaryDir withData;
    QTemporaryDir without;
    QDir(withData.path()).mkpath(QStringLiteral("sourcecus"));
    EXPECT_EQ(resolveDataRoot(withData.path(), without.path()), withData.path());
    EXPECT_EQ(resolveDataRoot(without.path(), withData.path()), withData.path());
}

TEST(ViewerDataRoot, MissingFilesGiveTheirMessage)
{
    LibraryFixture library;
    EXPECT_EQ(missingDataFileMessage(library.paths()),
              QStringLiteral("Le fichier index \"sourcecus\\index.txt\" est absent.\n\nTraitement impossible"));
    library.writeWords({QStringLiteral("lion")});
    EXPECT_EQ(missingDataFileMessage(library.paths()),
              QStringLiteral("Le fichier index \"sourcecus\\ecus.txt\" est absent.\n\nTraitement impossible"));
    library.writeShieldLines({}, {});
    EXPECT_EQ(missingDataFileMessage(library.paths()), QString());
}

TEST(ViewerLibrary, NamesSortedAndLinesUnscrambled)
{
    LibraryFixture library;
    // More pictures than lines: the extra shield has a name and no text.
    for (const char* name : {"Vair", "écu", "Bande", "aigle"})
        library.writePicture(QString::fromUtf8(name));
    library.writeShieldLines({QStringLiteral("aigle"), QStringLiteral("Bande"), QStringLiteral("écu")},
                             {QStringLiteral("D'or à l'aigle de sable."), QStringLiteral("D'azur à la bande d'or."),
                              QStringLiteral("D'argent plain.")});
    ShieldLibrary shields;
    ASSERT_TRUE(loadShieldLibrary(library.paths(), shields));
    EXPECT_EQ(shields.NomsEcus, QStringList({"aigle", "Bande", QStringLiteral("écu"), "Vair"}));
    EXPECT_EQ(shields.blazon(1), QStringLiteral("D'azur à la bande d'or."));
    EXPECT_EQ(shields.blazon(3), QString());
    EXPECT_EQ(shields.blazon(-1), QString());
    EXPECT_EQ(shields.name(3), QStringLiteral("Vair"));
}

TEST(ViewerLibrary, WordFileIsReadUnscrambled)
{
    LibraryFixture library;
    library.writeWords({QStringLiteral("lion"), QStringLiteral("étoile")});
    QStringList words;
    ASSERT_TRUE(ChargerIndex(library.paths(), words));
    EXPECT_EQ(words, QStringList({"lion", QStringLiteral("étoile")}));
}

// The stored name is checked against the file's name: up to the last ".", "\" or
// ":" of the stored name when it has one, else on all 35 characters.
TEST(HqmPicture, NameCheck)
{
    const QByteArray red = viewertest::onePixelGifStream(Qt::red);
    const QString longName = QString(35, u'A');
    struct Case {
        QString stored;
        QString file;
        bool shown;
    } cases[] = {
        {QStringLiteral("lion.gif"), QStringLiteral("lion"), true},
        {QStringLiteral("abc.gif"), QStringLiteral("abcdef"), true},   // three letters compared
        {QStringLiteral("abc.gif"), QStringLiteral("abd"), false},
        {QStringLiteral("Lion.gif"), QStringLiteral("lion"), false},   // case counts
        {QStringLiteral("ab\\lion"), QStringLiteral("abbaye"), true},  // a backslash cuts too
        {QStringLiteral("lion"), QStringLiteral("lion"), false},       // 35 bytes, blanks included
        {longName, longName + QStringLiteral("B"), true},
        {longName, QStringLiteral("AAAA"), false},
    };
    for (const Case& c : cases) {
        LibraryFixture library;
        library.writeRawPicture(c.file, viewertest::hqmBytes(c.stored, red));
        const QImage image = LireHqm(library.paths().picturePath(c.file));
        EXPECT_EQ(!image.isNull(), c.shown) << c.stored.toStdString() << " / " << c.file.toStdString();
        if (!image.isNull()) {
            EXPECT_EQ(image.format(), QImage::Format_RGB32);
            EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
        }
    }
}

TEST(HqmPicture, BadFilesGiveNoPicture)
{
    LibraryFixture library;
    const QByteArray good = viewertest::hqmBytes(QStringLiteral("ecu.gif"), viewertest::onePixelGifStream(Qt::red));
    library.writeRawPicture(QStringLiteral("court"), good.left(30));
    library.writeRawPicture(QStringLiteral("vide"), QByteArray());
    library.writeRawPicture(QStringLiteral("ecu"), good.left(43) + QByteArray("garbage"));
    EXPECT_TRUE(LireHqm(library.paths().picturePath(QStringLiteral("court"))).isNull());
    EXPECT_TRUE(LireHqm(library.paths().picturePath(QStringLiteral("vide"))).isNull());
    EXPECT_TRUE(LireHqm(library.paths().picturePath(QStringLiteral("ecu"))).isNull());
    EXPECT_TRUE(LireHqm(library.paths().picturePath(QStringLiteral("absent"))).isNull());
}

} // namespace
