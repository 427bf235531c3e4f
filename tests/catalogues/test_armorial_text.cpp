/*
 * Checks the armorial text functions. Lines split into five columns (number, name, two comments,
 * blazon) and are joined back, with missing separators counted. The file's separator is detected
 * among the known ones, and the format verdict and reason are phrased in the user's language. Next
 * numbers and sorting work on integer values, and the tests check which names may become folders
 * and document paths. Language-dependent tests load the language table into a LanguageState and
 * build texts for a language number. The text lambda reads whichever language the state holds when
 * it is called, so switching language mid-test changes later messages.
 */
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
    // The first four separators split the columns, and the blazon takes the rest, separators
    // included. With fewer separators, the text after the last one found still goes to the blazon
    // and the comments stay empty. Missing counts the separators lacking: four for a line that
    // holds none, even an empty one.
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
        // Starting at -1 shows that the function wrote the count.
        int missing = -1;
        const ArmorialColumns a = TexteVersArmorial({QString::fromUtf8(c.line)}, u'$', &missing);
        // Even an empty line yields one entry, so the columns stay aligned with the input lines.
        ASSERT_EQ(a.size(), 1);
        EXPECT_EQ((QStringList{a.numbers[0], a.names[0], a.comments1[0], a.comments2[0], a.blazons[0]}), c.columns)
            << c.line;
        EXPECT_EQ(missing, c.missing) << c.line;
    }
}

TEST(ArmorialText, ASeparatorTypedIntoAColumnIsWrittenAsABlank)
{
    // On writing, a "¤" inside the name or a comment becomes a space. The blazon keeps its "¤"
    // because reading gives it everything after the fourth separator, so the round trip restores
    // it.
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
    // The bytes are written raw, so reading must decode Windows-1252 and writing must encode it
    // back, é as 0xE9, with CRLF endings.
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
    // Splitting on '\n' leaves each '\r' in place, so these comparisons check the CRLF endings
    // too. The second line must also keep the "$" inside its blazon.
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
    // Language 1 gives the French texts asserted below; language 4, set later, gives the German
    // ones.
    ConstruireTextesLangue(state, 1, QDir::tempPath() + QStringLiteral("/no-such-base"));
    const auto text = [&state](int n) { return state.text(n); };
    const QStringList good = {"1$a$$$b", "2$c$$$d", "3$e$f$g$h"};
    EXPECT_EQ(formatVerdict(checkFormat(good, u'$'), text), "Le texte comporte 3 lignes. Correspond au format VORN.");
    // "1$a$b" lacks two separators, which gives the 2 errors. An empty file counts one error, and
    // good lines checked with "#" fail.
    EXPECT_EQ(formatVerdict(checkFormat({"1$a$b", "2$c$$$d"}, u'$'), text),
              QStringLiteral("Le texte comporte 2 lignes. Ne correspond pas au format VORN. 2 erreurs comptabilisées."));
    EXPECT_EQ(checkFormat({}, u'$').errors, 1); // an empty file
    EXPECT_FALSE(checkFormat(good, u'#').ok());
    // One line is one, in each language.
    EXPECT_EQ(formatVerdict(checkFormat({"1$a$$$b"}, u'$'), text), "Le texte comporte 1 ligne. Correspond au format VORN.");
    ConstruireTextesLangue(state, 4, QDir::tempPath() + QStringLiteral("/no-such-base"));
    EXPECT_EQ(formatVerdict(checkFormat({"1$a$$$b"}, u'$'), text),
              QStringLiteral("Der Text enthält 1 Zeile. Entspricht dem VORN-Format."));
    EXPECT_TRUE(formatVerdict(checkFormat(good, u'$'), text).startsWith(QStringLiteral("Der Text enthält 3 Zeilen.")));
}

// The page starts on the separator a file uses: the first of the known ones
// that splits every line into the five columns. A file that none splits, or
// the check run with another separator, is told why: the line, what it should
// hold, and what would split it.
TEST(ArmorialText, TheSeparatorOfAFileIsFoundAndAFailedCheckSaysWhy)
{
    LanguageState state;
    ASSERT_TRUE(readLanguageTable(state.TableLangues));
    ConstruireTextesLangue(state, 1, QDir::tempPath() + QStringLiteral("/no-such-base"));
    const auto text = [&state](int n) { return state.text(n); };
    // The sentence appended to a reason when no known separator fits every line; it lists them in
    // the order they are tried.
    const QString none = QStringLiteral("Aucun des séparateurs $ ¤ § & # @ ne découpe toutes les lignes en cinq colonnes.");
    const struct {
        const char* name;
        QStringList lines;
        const char16_t* found; // null: none fits
        const char16_t* reasonWithDollar;
    } cases[] = {
        {"the program's own", {"1¤Arvelle¤¤¤Azure, a bend or", "2¤Brenadec¤¤¤"}, u"¤",
         u"Ligne 1 : quatre séparateurs « $ » attendus (cinq colonnes), 0 trouvé(s). "
         u"Les lignes se découpent en cinq colonnes avec « ¤ »."},
        {"dollar, a blazon holding it", {"1$Arvelle$$$D'or $ plein", "2$B$c1$c2$Parti"}, u"$", u""},
        {"section", {"1§A§§§b"}, u"§", nullptr},
        {"ampersand", {"1&A&&&b", "2&B&x&y&"}, u"&", nullptr},
        {"hash", {"1#A###b"}, u"#", nullptr},
        {"at", {"1@A@@@b"}, u"@", nullptr},
        {"a line short of its columns", {"1$a$$$b", "2$c$d"}, nullptr,
         u"Ligne 2 : quatre séparateurs « $ » attendus (cinq colonnes), 2 trouvé(s). "},
        {"tabs, which no armorial uses", {"1\tA\t\t\tb"}, nullptr,
         u"Ligne 1 : quatre séparateurs « $ » attendus (cinq colonnes), 0 trouvé(s). "},
        {"semicolons, likewise", {"1;A;;;b"}, nullptr,
         u"Ligne 1 : quatre séparateurs « $ » attendus (cinq colonnes), 0 trouvé(s). "},
        {"no line at all", {}, nullptr, u"Le fichier est vide : une ligne par famille est attendue."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null QChar means no separator fits. A found one must pass checkFormat with an empty
        // reason.
        const QChar found = detectSeparator(c.lines);
        EXPECT_EQ(found, c.found ? QChar(c.found[0]) : QChar());
        if (!found.isNull()) {
            EXPECT_TRUE(checkFormat(c.lines, found).ok());
            EXPECT_TRUE(formatReason(checkFormat(c.lines, found), found, text).isEmpty());
        }
        // A null reason skips the "$" check, while an empty one means "$" fits. When no separator
        // fits a non-empty file, the line's reason is followed by the none sentence, and an empty
        // file gets only its own sentence. For "¤" lines checked with "$", the reason names "¤" as
        // the separator that would split them.
        if (!c.reasonWithDollar)
            continue;
        QString expected = QString::fromUtf16(c.reasonWithDollar);
        if (!c.found && !c.lines.isEmpty())
            expected += none;
        EXPECT_EQ(formatReason(checkFormat(c.lines, u'$'), u'$', text), expected);
    }

    // In the user's language.
    ConstruireTextesLangue(state, 2, QDir::tempPath() + QStringLiteral("/no-such-base"));
    EXPECT_EQ(formatReason(checkFormat({"1#A###b", "2#B"}, u'#'), u'#', text),
              QStringLiteral("Line 2: four separators \"#\" expected (five columns), 1 found. "
                             "None of the separators $ ¤ § & # @ splits every line into five columns."));
}

TEST(ArmorialText, NumbersSortAsIntegersAndOtherTextsCountAsNought)
{
    ArmorialColumns a;
    // Each name is "f" plus its number, so the sort can be seen to move whole entries.
    for (const char* n : {"10", "9", "x", "12bis", "2"})
        a.append(QString::fromLatin1(n), QStringLiteral("f") + QString::fromLatin1(n), "", "", "");
    // Non-integer numbers count as 0, so the highest is 10 and the next is 11. An empty armorial
    // starts at 1.
    EXPECT_EQ(ProchainNumero(a), 11); // "12bis" counts as 0
    // Column 0 sorts as integers. The stable sort keeps "x" before "12bis", both counting 0, and
    // every column moves with its number.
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
    // A space and a later digit are accepted. Path characters, a leading digit, an accented first
    // letter and the empty name are refused.
    for (const auto& c : cases)
        EXPECT_EQ(isAcceptableArmorialName(QString::fromUtf8(c.name)), c.accepted) << c.name;

    // The folder text's trailing backslash becomes "/", and a missing slash after the armorial
    // folder is added. Then ".ptg" or " armes.ptg" follows the entry's name.
    EXPECT_EQ(shieldDocument("/a/Bretagne", "Ecus\\", "Arvelle"), "/a/Bretagne/Ecus/Arvelle.ptg");
    EXPECT_EQ(armsDocument("/a/Bretagne/", "Armes\\", "Arvelle"), "/a/Bretagne/Armes/Arvelle armes.ptg");
    // Names that are empty or could reach outside the folder give an empty path rather than a
    // document.
    for (const char* name : {"", "../x", "a/b", ".."})
        EXPECT_TRUE(shieldDocument("/a/Bretagne", "Ecus\\", QString::fromUtf8(name)).isEmpty()) << name;
}

} // namespace
