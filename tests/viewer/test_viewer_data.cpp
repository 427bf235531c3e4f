// The viewer's data: its root, its scrambled text files, its shield pictures.
#include "ViewerFixtures.h"

#include "viewer/HqmPicture.h"
#include "viewer/ViewerData.h"
#include "viewer/ViewerPaths.h"

#include "text/Scrambling.h"
#include "support/TestSupport.h"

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

// The viewer reads its shield pictures through the library picture reader (whose
// name check is tested with it): a matching file shows, any other gives nothing.
TEST(HqmPicture, ShownOnlyWhenWholeAndRightlyNamed)
{
    LibraryFixture library;
    const QByteArray good = viewertest::hqmBytes(QStringLiteral("ecu.gif"), Qt::red);
    library.writeRawPicture(QStringLiteral("ecu"), good);
    // Three letters and an extension pass for any file beginning with them.
    library.writeRawPicture(QStringLiteral("ecusson"), good);
    library.writeRawPicture(QStringLiteral("autre"), good);
    library.writeRawPicture(QStringLiteral("court"), good.left(30));
    library.writeRawPicture(QStringLiteral("tronque"),
                            viewertest::hqmBytes(QStringLiteral("tronque.gif"), Qt::red).left(50));
    library.writeRawPicture(QStringLiteral("vide"), QByteArray());
    const auto picture = [&library](const char* name) {
        return LireHqm(library.paths().picturePath(QString::fromLatin1(name)));
    };
    const QImage shown = picture("ecu");
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.format(), QImage::Format_RGB32);
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_FALSE(picture("ecusson").isNull());
    for (const char* refused : {"autre", "court", "tronque", "vide", "absent"})
        EXPECT_TRUE(picture(refused).isNull()) << refused;
}

} // namespace

// A stray file in the pictures folder is no shield and takes no blazon: every
// blazon stays with the shield its line names, whatever the order of the lines.
TEST(ViewerLibrary, BlazonsGoToTheShieldTheirLineNamesAndStrayFilesAreNoShields)
{
    LibraryFixture library;
    for (const char* name : {"Aigle", "Bande", "Croix"})
        library.writePicture(QString::fromLatin1(name));
    testsupport::writeFile(library.paths().picturesFolder() + "Bafouille.txt", "a note left here");
    testsupport::writeFile(library.paths().picturesFolder() + "Aigle.hqm.bak", "a copy");
    // The lines in another order, one shield without a line, one line without a
    // shield, and one line that carries no name.
    pellimar::SauverListeBrouillee({QStringLiteral("Croix") + QChar(0xA4) + "De gueules à la croix d'argent.",
                                    QStringLiteral("Perdu") + QChar(0xA4) + "D'un écu qui n'est plus là.",
                                    QStringLiteral("D'azur à la bande d'or.")},
                                   library.paths().shieldsFile());
    ShieldLibrary shields;
    ASSERT_TRUE(loadShieldLibrary(library.paths(), shields));
    EXPECT_EQ(shields.NomsEcus, QStringList({"Aigle", "Bande", "Croix"}));
    ASSERT_EQ(shields.LignesEcus.size(), 3);
    EXPECT_EQ(shields.blazon(0), QString()) << "no line names it and line 0 carries a name";
    EXPECT_EQ(shields.blazon(2), QStringLiteral("De gueules à la croix d'argent."));
    EXPECT_EQ(shields.blazon(1), QString()) << "line 1 carries a name, not Bande's";

    // The line without a name goes to the shield at its position.
    EXPECT_EQ(matchShieldLines({"Aigle", "Bande", "Croix"},
                               {"Perdu" + QString(QChar(0xA4)) + "x", "x", "D'azur à la bande d'or."}),
              QStringList({QString(), "x", "D'azur à la bande d'or."}));
}

TEST(ViewerLibrary, AWordFileThatCannotBeReadSaysSo)
{
    LibraryFixture library;
    QDir().mkpath(library.paths().indexFile()); // a folder where the file should be
    QStringList words{"left over"};
    QString error;
    EXPECT_FALSE(ChargerIndex(library.paths(), words, &error));
    EXPECT_TRUE(words.isEmpty());
    EXPECT_FALSE(error.isEmpty());
}
