/*
 * Tests the language engine with small tables built here and with the shipped table. They cover
 * picking one language's variant from a table line and ConstruireTextesLangue, which sorts lines
 * by their leading kind letter into texts, shield shapes and operation words, keeping shapes only
 * when their preview picture exists. They also cover translating shield shape names and filter
 * picture captions, reading and rewriting the language number file, and the language names and
 * choice titles. Finally they check that ConstruireListesCategories groups category codes by their
 * first letter, listing only known codes whose archive is on disk.
 */
#include "language/CategoryLists.h"
#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "text/TextFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

// Building the texts of one language from a small table of our own, the language
// number file, and the category lists.
namespace {

// S separates the per-language fields of one table line, and every line built here joins its
// fields with it.
const QString S = QString(QChar(0xA4));

// Eight variants "<prefix>1" .. "<prefix>8" joined as a table line.
QString variants(const QString& kind, const QString& prefix)
{
    QStringList parts;
    for (int n = 1; n <= 8; ++n)
        parts << prefix + QString::number(n);
    // variants("C", "zero") gives "Czero1" through "zero8" joined by S, so reading language n back
    // gives "zero" followed by n.
    return kind + parts.join(S);
}

// Only the file's existence matters to the tests below; the few bytes written just make it
// non-empty.
bool touch(const QString& path) { return testsupport::writeFile(path, QByteArray("GIF89a")); }

TEST(LanguageTexts, VariantRules)
{
    // The leading kind letter is not part of the first field: field one is "un", which serves
    // language 1 and also language 0.
    const QString line = QStringLiteral("Cun") + S + QStringLiteral("two") + S + QStringLiteral("three");
    EXPECT_EQ(languageVariant(line, 0), QStringLiteral("un"));
    EXPECT_EQ(languageVariant(line, 1), QStringLiteral("un"));
    EXPECT_EQ(languageVariant(line, 2), QStringLiteral("two"));
    // A language beyond the last field takes the last field.
    EXPECT_EQ(languageVariant(line, 8), QStringLiteral("three")) << "fewer fields: the last one";
    // A line holding only its kind letter gives an empty string for any language.
    EXPECT_EQ(languageVariant(QStringLiteral("C"), 3), QString());
}

TEST(LanguageTexts, KindsGoToTheirLists)
{
    QTemporaryDir base;
    // A shape's preview is looked up here as <code>000-f05.gif. ecita is given no picture, so its
    // E line must be dropped.
    const QString shapes = base.path() + QStringLiteral("/sources/filtres22/formes_pre/");
    ASSERT_TRUE(touch(shapes + QStringLiteral("ecfrm000-f05.gif")));
    // The upper-case ".GIF" extension must still count as present.
    ASSERT_TRUE(touch(shapes + QStringLiteral("ecesp000-f05.GIF")));

    LanguageState state;
    // C and D lines become texts, E lines describe shield shapes as a code, a number and a name
    // per language, and the A lines appended below are operations.
    state.TableLangues = {
        variants(QStringLiteral("C"), QStringLiteral("zero")),
        QStringLiteral("Eecfrm01 Ecu français moderne") + S + QStringLiteral("ecfrm01 Modern French shield") + S +
            QStringLiteral("ecfrm01 Scudo francese moderno") + S,
        variants(QStringLiteral("C"), QStringLiteral("one")),
        QStringLiteral("Eecita02 Ecu italien") + S, // no preview picture
        QStringLiteral("Eecesp03 Ecu espagnol"),    // upper-case extension
        QStringLiteral("E") + S + S + S + S + S + S + S,
        variants(QStringLiteral("D"), QStringLiteral("mcat")),
    };
    // Operation lines are numbered from their line: pad the table up to 1402.
    while (state.TableLangues.size() < 1401)
        state.TableLangues.append(QStringLiteral("C"));
    state.TableLangues.append(variants(QStringLiteral("A"), QStringLiteral("op")));
    // A bare "A" line still receives its number, with an empty word.
    state.TableLangues.append(QStringLiteral("A"));

    // The stale entry proves that the texts are replaced, not appended to.
    state.TextesLangue = {QStringLiteral("stale")};
    ConstruireTextesLangue(state, 3, base.path());

    // text(n) reads TextesLangue in table order, so the two C lines and the D line become texts 0,
    // 1 and 2, each in language 3.
    EXPECT_EQ(state.text(0), QStringLiteral("zero3"));
    EXPECT_EQ(state.text(1), QStringLiteral("one3"));
    EXPECT_EQ(state.text(2), QStringLiteral("mcat3"));
    // The 1401 lines before the A lines hold four E lines, which leaves 1397 texts.
    EXPECT_EQ(state.TextesLangue.size(), 1401 - 4) << "every line but the E and A lines";
    // Codes are the five letters after E. ecita lacks its picture, and the E line of empty fields
    // has no code, so only two shapes remain.
    EXPECT_EQ(state.CodesFormesEcu, (QStringList{QStringLiteral("ecfrm"), QStringLiteral("ecesp")}));
    // In the chosen language; French where the line has no other name.
    EXPECT_EQ(state.NomsFormesEcu, (QStringList{QStringLiteral("01 Scudo francese moderno"),
                                                QStringLiteral("03 Ecu espagnol")}));
    EXPECT_EQ(state.NumerosOperations, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The word is in language 3, and the bare A line gives an empty word.
    EXPECT_EQ(state.MotsOperations, (QStringList{QStringLiteral("op3"), QString()}));

    // Rebuilding empties the side lists first.
    ConstruireTextesLangue(state, 1, QDir::tempPath() + QStringLiteral("/no-such-base"));
    // The base folder does not exist, so no picture is found and the shape list ends empty.
    // Operation lines depend on no file and are rebuilt in language 1, still two rather than four.
    EXPECT_TRUE(state.CodesFormesEcu.isEmpty());
    EXPECT_EQ(state.MotsOperations.first(), QStringLiteral("op1"));
    EXPECT_EQ(state.NumerosOperations.size(), 2);
}

TEST(LanguageTexts, ShieldShapeNamesFollowTheLanguage)
{
    LanguageState state;
    // In the first shape line, field 2 is English, field 3 is empty and field 4 is German. The
    // Spanish shape line has only its French field filled.
    state.TableLangues = {
        variants(QStringLiteral("C"), QStringLiteral("zero")),
        QStringLiteral("Eecfrm01 Ecu français moderne") + S + QStringLiteral("ecfrm01 Modern French shield") + S +
            S + QStringLiteral("ecfrm01 Moderner französischer Schild") + S + S + S + S,
        QStringLiteral("Eecesp03 Ecu espagnol") + S + S + S + S + S + S + S,
    };
    // shieldShapeName finds the French name and returns the chosen language's field, with the code
    // and number removed. An empty field, or language 0, keeps the French. An unknown name, or one
    // still carrying its number, comes back unchanged.
    const struct {
        int language;
        const char* french;
        const char* shown;
    } cases[] = {
        {2, "Ecu français moderne", "Modern French shield"},
        {4, "Ecu français moderne", "Moderner französischer Schild"},
        {3, "Ecu français moderne", "Ecu français moderne"}, // no Italian name
        {0, "Ecu français moderne", "Ecu français moderne"},
        {2, "Ecu espagnol", "Ecu espagnol"},                 // French only
        {2, "Lion", "Lion"},                                 // no shape
        {2, "01 Ecu français moderne", "01 Ecu français moderne"},
    };
    for (const auto& c : cases) {
        state.LangueCourante = c.language;
        EXPECT_EQ(shieldShapeName(state, QString::fromUtf8(c.french)), QString::fromUtf8(c.shown))
            << c.language << " " << c.french;
    }
}

// A filter picture of the sample data is captioned with its word in the
// language; the user's own pictures keep their names.
TEST(LanguageTable, FilterPicturesAreCaptionedWithTheirWordInTheLanguage)
{
    LanguageState state;
    // Reads the shipped table; the test stops here if it cannot be read.
    ASSERT_TRUE(readLanguageTable(state.TableLangues));
    // Only the part after the last hyphen, or the whole name when there is no hyphen, is looked
    // up. It is replaced only when the table knows it, so unknown words, empty words and languages
    // 0 and 1 leave the name as given.
    const struct {
        int language;
        const char* file;
        const char* shown;
    } cases[] = {
        {2, "chsec01-haut", "chsec01-top"},
        {4, "chsec03-bombe", "chsec03-gewölbt"},
        {4, "ecfrm02-ombre", "ecfrm02-Schatten"},
        {2, "parchemin", "parchment"},
        {1, "chsec01-haut", "chsec01-haut"},
        {2, "marbre", "marbre"},          // a picture of the user's
        {2, "haut-marbre", "haut-marbre"}, // the word is the last one
        {2, "chsec01-", "chsec01-"},
        {0, "chsec01-haut", "chsec01-haut"},
    };
    for (const auto& c : cases) {
        state.LangueCourante = c.language;
        EXPECT_EQ(filterPictureName(state, QString::fromUtf8(c.file)), QString::fromUtf8(c.shown))
            << c.language << " " << c.file;
    }
}

TEST(LanguageNumberFile, MissingFileIsCreatedAndTheChoiceRequested)
{
    QTemporaryDir base;
    // In a fresh base folder the number file must not exist yet, so the first read takes the
    // missing-file path.
    const QString path = languageNumberPath(base.path());
    ASSERT_FALSE(QFile::exists(path));

    // A missing file is created holding "1\r\n", reads as language 1 and requests a choice, even
    // though the current language passed in is 0.
    const LanguageNumberReading first = readLanguageNumber(path, 0);
    EXPECT_TRUE(first.choiceRequested);
    EXPECT_TRUE(first.saved);
    EXPECT_EQ(first.language, 1) << "the first start reads as French";
    EXPECT_EQ(testsupport::readFile(path), QByteArray("1\r\n"));

    // Once the file exists, the same call reads it without requesting a choice.
    const LanguageNumberReading again = readLanguageNumber(path, 0);
    EXPECT_FALSE(again.choiceRequested);
    EXPECT_EQ(again.language, 1);
}

TEST(LanguageNumberFile, FirstLineRules)
{
    QTemporaryDir base;
    const QString path = languageNumberPath(base.path());
    // Only the first line is read. When it is a number from 1 to 8, after trimming spaces, the
    // rest of the file is kept. Otherwise the file becomes "1\r\n". An empty file takes the
    // current language and requests a choice. " 7 \n" is rewritten with CRLF.
    struct Case {
        QByteArray stored;
        int current;
        int language;
        bool requested;
        QByteArray written;
    } cases[] = {
        {"4\r\nkept\r\n", 1, 4, false, "4\r\nkept\r\n"},
        {"abc\r\n", 5, 1, false, "1\r\n"},  // not a number
        {"12\r\n", 5, 1, false, "1\r\n"},   // no such language
        {"0\r\n", 5, 1, false, "1\r\n"},
        {"", 6, 6, true, "6\r\n"},          // empty file keeps the current language
        {" 7 \n", 1, 7, false, "7\r\n"},
    };
    for (const Case& c : cases) {
        // Each case rewrites the shared file first, so no case sees another's result.
        ASSERT_TRUE(testsupport::writeFile(path, c.stored));
        const LanguageNumberReading r = readLanguageNumber(path, c.current);
        EXPECT_EQ(r.language, c.language) << c.stored.constData();
        EXPECT_EQ(r.choiceRequested, c.requested) << c.stored.constData();
        EXPECT_EQ(testsupport::readFile(path), c.written) << c.stored.constData();
    }

    ASSERT_TRUE(testsupport::writeFile(path, "2\r\nsecond\r\n"));
    // Writing a number replaces only the first line and keeps the lines after it.
    EXPECT_TRUE(writeLanguageNumber(path, 8));
    EXPECT_EQ(testsupport::readFile(path), QByteArray("8\r\nsecond\r\n"));
}

TEST(LanguageNames, ChoiceTitles)
{
    // Each language named in itself, in table order.
    EXPECT_EQ(languageNames(),
              (QStringList{QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Italiano"),
                           QStringLiteral("Deutsch"), QStringLiteral("Español"), QStringLiteral("Nederlands"),
                           QStringLiteral("Português"), QStringLiteral("Português (Brasil)")}));
    // Titles are numbered from 1 like the names, so 0 and 9 fall outside the eight languages and
    // give empty titles.
    EXPECT_EQ(languageChoiceTitle(1), QStringLiteral("Choix de la langue"));
    EXPECT_EQ(languageChoiceTitle(4), QStringLiteral("Wahl der Sprache"));
    EXPECT_TRUE(languageChoiceTitle(0).isEmpty());
    EXPECT_TRUE(languageChoiceTitle(9).isEmpty());
}

TEST(CategoryLists, GroupsFolderArchivesAndKnownCodes)
{
    QTemporaryDir base;
    // An archive lies at sources/plus_aff/<folder>/<code>.zip, where the folder follows the code's
    // first letter: m and a go under ensemble/meubles, p under ensemble/partitions, z under
    // ensemble/pieces, o under ornements and e under bordures.
    const QString display = base.path() + QStringLiteral("/sources/plus_aff/");
    for (const char* archive : {"ensemble/meubles/manbo.zip", "ensemble/meubles/alett.zip",
                                "ensemble/meubles/mvear.zip", "ensemble/partitions/ppart.zip",
                                "ensemble/pieces/zchef.zip", "ornements/oheau.zip",
                                "bordures/ecadr.zip", "ensemble/meubles/zfasc.zip"})
        ASSERT_TRUE(touch(display + QString::fromLatin1(archive)));

    // Each line holds the code and its label in French, then English twice, so language 2 reads
    // the English label.
    auto line = [](const QString& code, const QString& fr, const QString& en) {
        return QStringLiteral("D") + code + fr + S + code + en + S + code + en;
    };
    const QStringList table = {
        QStringLiteral("Cnot a category"),
        line(QStringLiteral("manbo"), QStringLiteral("Animaux - Bovins"), QStringLiteral("Animals - Cattle")),
        line(QStringLiteral("mvear"), QStringLiteral("Végétaux - Arbres"), QStringLiteral("Plants - Trees")),
        line(QStringLiteral("mnone"), QStringLiteral("Objets - Rien"), QStringLiteral("Objects - None")),
        line(QStringLiteral("alett"), QStringLiteral("Autres - Lettres"), QStringLiteral("Others - Letters")),
        line(QStringLiteral("ppart"), QStringLiteral("Partis"), QStringLiteral("Per pale")),
        line(QStringLiteral("zchef"), QStringLiteral("Chefs"), QStringLiteral("Chiefs")),
        line(QStringLiteral("zfasc"), QStringLiteral("Fasces"), QStringLiteral("Fesses")), // archive in the wrong folder
        line(QStringLiteral("oheau"), QStringLiteral("Heaumes"), QStringLiteral("Helmets")),
        line(QStringLiteral("ecadr"), QStringLiteral("Cadres"), QStringLiteral("Frames")),
        line(QStringLiteral("xodd"), QStringLiteral("Autre"), QStringLiteral("Other")),
        QStringLiteral("D") + S + S,
    };
    // A code is listed only when it is in known and its archive exists. mvear has an archive but
    // is not known yet, and mnone is known but has no archive.
    QSet<QString> known = {QStringLiteral("manbo"), QStringLiteral("alett"), QStringLiteral("ppart"),
                           QStringLiteral("zchef"), QStringLiteral("zfasc"), QStringLiteral("oheau"),
                           QStringLiteral("ecadr"), QStringLiteral("mnone")};

    CategoryLists lists;
    // The stale code proves that the lists are rebuilt, not added to.
    lists.m.codes = {QStringLiteral("stale")};
    ConstruireListesCategories(table, 2, base.path(), known, lists);

    EXPECT_EQ(lists.m.codes, QStringList{QStringLiteral("manbo")}) << "mvear unknown, mnone without archive";
    EXPECT_EQ(lists.m.labels, QStringList{QStringLiteral("Animals - Cattle")});
    EXPECT_EQ(lists.a.labels, QStringList{QStringLiteral("Others - Letters")});
    EXPECT_EQ(lists.p.labels, QStringList{QStringLiteral("Per pale")});
    // zfasc is absent although known, because its archive lies in the charges folder rather than
    // under ensemble/pieces.
    EXPECT_EQ(lists.z.codes, QStringList{QStringLiteral("zchef")});
    EXPECT_EQ(lists.o.labels, QStringList{QStringLiteral("Helmets")});
    EXPECT_EQ(lists.e.codes, QStringList{QStringLiteral("ecadr")});

    known.insert(QStringLiteral("mvear"));
    // Once mvear is known, it is listed after manbo in table order, with its French label since
    // language 1 is chosen.
    ConstruireListesCategories(table, 1, base.path(), known, lists);
    EXPECT_EQ(lists.m.codes, (QStringList{QStringLiteral("manbo"), QStringLiteral("mvear")}));
    EXPECT_EQ(lists.m.labels.last(), QString::fromUtf8("Végétaux - Arbres"));
}

TEST(CategoryLists, ShippedTableFillsEveryGroupWhenItsArchivesExist)
{
    QStringList table;
    ASSERT_TRUE(readLanguageTable(table));
    QTemporaryDir base;
    QSet<QString> known;
    for (const QString& line : table) {
        // The lines of group "v" name the drawings catalogue: no category.
        if (!line.startsWith(u'D') || line.size() < 6 || line.at(1) == QChar(0xA4) || line.at(1) == u'v')
            continue;
        // The five characters after D are the code, and its first character chooses the folder
        // through categoryFolder.
        const QString code = line.mid(1, 5);
        known.insert(code);
        ASSERT_TRUE(touch(base.path() + QStringLiteral("/sources/plus_aff/")
                          + categoryFolder(code.at(0)) + code + QStringLiteral(".zip")));
    }
    CategoryLists lists;
    // Language 5 is chosen; the labels' language does not change which codes are grouped.
    ConstruireListesCategories(table, 5, base.path(), known, lists);
    qsizetype total = 0;
    // The shipped catalogue has charges, partitions, pieces, ornaments and
    // borders; no category of the "a" group.
    for (const CategoryList* list : {&lists.m, &lists.p, &lists.z, &lists.o, &lists.e}) {
        EXPECT_FALSE(list->codes.isEmpty());
        EXPECT_EQ(list->codes.size(), list->labels.size());
        total += list->codes.size();
    }
    EXPECT_TRUE(lists.a.codes.isEmpty());
    // The total matching the number of distinct codes shows that each code created is listed once,
    // in exactly one group.
    EXPECT_EQ(total, known.size());
}

} // namespace
