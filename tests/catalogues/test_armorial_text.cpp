#include "catalogues/ArmorialText.h"

#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace armorials;

TEST(ArmorialText, LinesSplitIntoFiveColumnsAndTheBlazonKeepsTheRest)
{
    const struct {
        const char* line;
        QStringList columns;
        int missing;
    } cases[] = {
        {"1$Arvelle$c1$c2$Coupé d'azur et d'or", {"1", "Arvelle", "c1", "c2", "Coupé d'azur et d'or"}, 0},
        {"1$Arvelle$D'or", {"1", "Arvelle", "", "", "D'or"}, 2},        // two separators: 2 errors
        {"1$A$$$D'or $ plein", {"1", "A", "", "", "D'or $ plein"}, 0},  // the blazon holds "$"
        {"seul", {"", "", "", "", "seul"}, 4},
        {"", {"", "", "", "", ""}, 4},
    };
    for (const auto& c : cases) {
        int missing = -1;
        const ArmorialColumns a = TexteVersArmorial({QString::fromUtf8(c.line)}, u'$', &missing);
        ASSERT_EQ(a.size(), 1);
        EXPECT_EQ((QStringList{a.numbers[0], a.names[0], a.comments1[0], a.comments2[0], a.blazons[0]}), c.columns)
            << c.line;
        EXPECT_EQ(missing, c.missing) << c.line;
    }
}

TEST(ArmorialText, ASeparatorTypedIntoAColumnIsWrittenAsABlank)
{
    ArmorialColumns a;
    a.append("1", "Ar¤velle", "un ¤ deux", "", QStringLiteral("D'or ¤ plein"));
    const QStringList lines = ArmorialVersTexte(a, kOwnSeparator);
    EXPECT_EQ(lines, QStringList{QStringLiteral("1¤Ar velle¤un   deux¤¤D'or ¤ plein")});
    const ArmorialColumns back = TexteVersArmorial(lines, kOwnSeparator);
    EXPECT_EQ(back.names, QStringList{"Ar velle"});
    EXPECT_EQ(back.blazons, QStringList{QStringLiteral("D'or ¤ plein")});
}

TEST(ArmorialText, ALoadedArmorialEditedAndSavedKeepsItsOtherLines)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/Bretagne.txt";
    // Windows-1252 bytes, as such files are stored.
    const QByteArray stored = "1$Arvelle$$$Coup\xe9 d'azur et d'or\r\n"
                              "2$Br\xe9nadec$note$$Parti de gueules $ et d'argent\r\n"
                              "3$Cormerais$$$D'or au chef de sable\r\n";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stored);
    f.close();
    QStringList lines;
    ASSERT_TRUE(textfile::readLines(path, lines));
    ArmorialColumns a = TexteVersArmorial(lines, u'$');
    a.comments1[2] = QStringLiteral("vérifié");
    ASSERT_TRUE(textfile::writeLines(path, ArmorialVersTexte(a, u'$')));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> written = f.readAll().split('\n');
    const QList<QByteArray> before = stored.split('\n');
    EXPECT_EQ(written[0], before[0]);
    EXPECT_EQ(written[1], before[1]);
    EXPECT_EQ(written[2], QByteArray("3$Cormerais$v\xe9rifi\xe9$$D'or au chef de sable\r"));
}

TEST(ArmorialText, TheVerdictOfTheFormatCheck)
{
    LanguageState state;
    ASSERT_TRUE(readLanguageTable(state.TableLangues));
    ConstruireTextesLangue(state, 1, QDir::tempPath() + QStringLiteral("/no-such-base"));
    const auto text = [&state](int n) { return state.text(n); };
    const QStringList good = {"1$a$$$b", "2$c$$$d", "3$e$f$g$h"};
    EXPECT_EQ(formatVerdict(checkFormat(good, u'$'), text), "Le texte comporte 3 lignes. Correspond au format VORN.");
    EXPECT_EQ(formatVerdict(checkFormat({"1$a$b", "2$c$$$d"}, u'$'), text),
              QStringLiteral("Le texte comporte 2 lignes. Ne correspond pas au format VORN. 2 erreurs comptabilisées."));
    EXPECT_EQ(checkFormat({}, u'$').errors, 1); // an empty file
    EXPECT_FALSE(checkFormat(good, u'#').ok());
}

TEST(ArmorialText, NumbersSortAsIntegersAndOtherTextsCountAsNought)
{
    ArmorialColumns a;
    for (const char* n : {"10", "9", "x", "12bis", "2"})
        a.append(QString::fromLatin1(n), QStringLiteral("f") + QString::fromLatin1(n), "", "", "");
    EXPECT_EQ(ProchainNumero(a), 11); // "12bis" counts as 0
    sortEntries(a, 0);
    EXPECT_EQ(a.numbers, (QStringList{"x", "12bis", "2", "9", "10"})); // stable among the noughts
    EXPECT_EQ(a.names, (QStringList{"fx", "f12bis", "f2", "f9", "f10"}));
    EXPECT_EQ(ProchainNumero({}), 1);
}

TEST(ArmorialText, NamesThatBecomeFilesAreChecked)
{
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {{"Bretagne", true}, {"bretagne 2", true}, {"../x", false}, {"a/b", false},
                 {"a\\b", false},     {"1830", false},      {"Évêques", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isAcceptableArmorialName(QString::fromUtf8(c.name)), c.accepted) << c.name;

    EXPECT_EQ(shieldDocument("/a/Bretagne", "Ecus\\", "Arvelle"), "/a/Bretagne/Ecus/Arvelle.ptg");
    EXPECT_EQ(armsDocument("/a/Bretagne/", "Armes\\", "Arvelle"), "/a/Bretagne/Armes/Arvelle armes.ptg");
    for (const char* name : {"", "../x", "a/b", ".."})
        EXPECT_TRUE(shieldDocument("/a/Bretagne", "Ecus\\", QString::fromUtf8(name)).isEmpty()) << name;
}

} // namespace
