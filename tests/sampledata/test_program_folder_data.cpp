// The data of the program folder itself: the historical registers, the help
// pages and the editor's text lists.
#include "SampleFixture.h"

#include "app/StartupFiles.h"
#include "archive/SafeZip.h"
#include "language/LanguageTable.h"
#include "support/TestSupport.h"
#include "text/Scrambling.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

using namespace samplefixture;

// Reads the register file named "dessins/x098_" followed by `name` under the unpacked folder, so
// "a25" gives "dessins/x098_a25". A scrambled register is handed to DecoderListe before the list
// is returned.
QStringList registerList(const Unpacked& u, const char* name, bool scrambled)
{
    QStringList list = lines(u.path(QStringLiteral("dessins/x098_")) + QLatin1String(name));
    if (scrambled)
        DecoderListe(list);
    return list;
}

TEST(SampleRegisters, CodesAgreeAndEveryPageDecodes)
{
    // The unpacked sample is shared through unpacked(). Its error text is asserted first, so a
    // failed unpacking stops the test with that message instead of a cascade of later failures.
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    EXPECT_FALSE(registerMarkerMissing(u.paths().dessins));

    // The registers are parallel lists. a25 and a24 pair index words with codes by position. a26,
    // a03, a05, a04, a17 and a06 hold one line per entry, so entry i's volume, page, blazon,
    // family and note are all at index i. Only a04, a17 and a06 (and a21 and a22 below) are
    // scrambled.
    const QStringList words = registerList(u, "a25", false);
    const QStringList codes = registerList(u, "a24", false);
    const QStringList entries = registerList(u, "a26", false);
    const QStringList volumes = registerList(u, "a03", false);
    const QStringList pages = registerList(u, "a05", false);
    const QStringList blazons = registerList(u, "a04", true);
    const QStringList families = registerList(u, "a17", true);
    const QStringList notes = registerList(u, "a06", true);
    ASSERT_GE(entries.size(), 8);
    ASSERT_EQ(words.size(), codes.size());
    // Turning the codes into a set drops duplicates, so equal sizes mean no code appears twice.
    // With a repeated code, indexOf below would always find the first of its words.
    EXPECT_EQ(QSet<QString>(codes.cbegin(), codes.cend()).size(), codes.size()) << "one code a word";
    for (const QStringList* list : {&volumes, &pages, &blazons, &families, &notes})
        EXPECT_EQ(list->size(), entries.size());
    // These two registers must be empty once decoded.
    EXPECT_TRUE(registerList(u, "a21", true).isEmpty());
    EXPECT_TRUE(registerList(u, "a22", true).isEmpty());

    for (int i = 0; i < entries.size(); ++i) {
        const QString& run = entries.at(i);
        // An entry's run is two-character codes laid end to end, so an odd length cannot be split
        // into codes.
        ASSERT_EQ(run.size() % 2, 0) << run.toStdString();
        // The blazon is uppercased because the words are matched against it with a case-sensitive
        // contains.
        const QString blazon = blazons.at(i).toUpper();
        for (int k = 0; k < run.size(); k += 2) {
            // Step k takes the characters at k and k+1, so a run of six characters yields codes at
            // 0, 2 and 4. The code's position in a24 is the position of its word in a25.
            const qsizetype w = codes.indexOf(run.mid(k, 2));
            ASSERT_GE(w, 0) << "unknown code in " << run.toStdString();
            // The word of the code is a word of the entry's blazon.
            EXPECT_TRUE(blazon.contains(words.at(w))) << words.at(w).toStdString() << " / " << blazon.toStdString();
        }
        // filter keeps only words made of two or more non-space characters, so the lists are equal
        // only when no word is dropped.
        EXPECT_TRUE(words == QStringList(words).filter(QRegularExpression(QStringLiteral("^\\S{2,}$"))))
            << "index words are single words of two letters or more";
        EXPECT_TRUE(families.at(i).contains(QStringLiteral("exemple"))) << "marked as an example";
        EXPECT_FALSE(notes.at(i).isEmpty());

        // The page: a GIF stream stored without its signature in the volume archive.
        SafeZip volume;
        // A volume archive sits in a folder of its own name: volume "v" is read from
        // "dessins/v/v.img". The page name taken from a05 is the member read from that archive.
        ASSERT_TRUE(volume.open(u.path(QStringLiteral("dessins/")) + volumes.at(i) + u'/' + volumes.at(i) +
                                    QStringLiteral(".img"),
                                SafeZip::OpenMode::ReadOnly));
        QByteArray stream;
        ASSERT_TRUE(volume.read(pages.at(i), stream)) << pages.at(i).toStdString();
        // The stored stream must lack the GIF signature. Prepending "GIF89a" is what lets QImage
        // recognise it, so a successful load shows the remaining bytes form a readable GIF.
        EXPECT_FALSE(stream.startsWith("GIF"));
        QImage page;
        EXPECT_TRUE(page.loadFromData(QByteArray("GIF89a") + stream, "GIF")) << pages.at(i).toStdString();
        EXPECT_FALSE(page.isNull());
    }
}

// The page on drawing a trace tells how this editor closes one, in each
// language with the captions the program shows: the Drawing menu's Automatic
// weld.
TEST(SampleHelp, TheTracePageClosesATraceWithTheEditorsOwnCommand)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    QStringList table;
    ASSERT_TRUE(readLanguageTable(table));
    constexpr int kDrawingMenu = 1319;  // "&Dessin"
    constexpr int kAutomaticWeld = 1213; // "Soudure automatique"
    // The order matters: table variant n is languages[n - 1], so French is variant 1 and pt_BR is
    // variant 8.
    const QStringList languages = {"fr", "en", "it", "de", "es", "nl", "pt_PT", "pt_BR"};
    for (int n = 1; n <= 8; ++n) {
        const QString language = languages.at(n - 1);
        const QString page =
            QString::fromUtf8(testsupport::readFile(u.path(QStringLiteral("aides/aidev/")) + language + "/traces.html"));
        // The menu caption loses its shortcut ampersand and is joined to the command by an
        // HTML-escaped "&gt;", as the page writes it. For n = 1 this gives "Dessin &gt; Soudure
        // automatique".
        const QString command = languageVariant(table.at(kDrawingMenu), n).remove(u'&') + QStringLiteral(" &gt; ")
                              + languageVariant(table.at(kAutomaticWeld), n);
        EXPECT_TRUE(page.contains(command)) << language.toStdString() << " does not name " << command.toStdString();
    }
}

TEST(SampleHelp, EveryLinkAndPictureOfTheHelpPagesResolvesInEveryLanguage)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    // Captures the double-quoted value of every href or src attribute.
    const QRegularExpression target(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    const QStringList languages = {"fr", "en", "it", "de", "es", "nl", "pt_PT", "pt_BR"};
    int links = 0;
    for (const char* folder : {"aides/aidev", "aides/exercicesv"}) {
        const QDir root(u.path(QLatin1String(folder)));
        // Each language holds the same pages; the pictures are shared.
        EXPECT_EQ(root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
                  QStringList({"de", "en", "es", "fr", "it", "nl", "pt_BR", "pt_PT"}));
        // The French folder's page list is the reference that every language's list must equal, in
        // names and order alike.
        const QStringList frenchPages = QDir(root.filePath("fr")).entryList({QStringLiteral("*.html")}, QDir::Files);
        // This set is collected across all languages of one folder, so a shared picture counts as
        // shown when any language's page displays it.
        QSet<QString> picturesReached;
        for (const QString& language : languages) {
            const QDir dir(root.filePath(language));
            ASSERT_TRUE(dir.exists(QStringLiteral("index.html"))) << folder << "/" << language.toStdString();
            EXPECT_EQ(dir.entryList({QStringLiteral("*.html")}, QDir::Files), frenchPages) << language.toStdString();
            // index.html is the entry page, so it counts as reached without any link to it.
            QSet<QString> reached = {QStringLiteral("index.html")};
            for (const QString& page : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
                const QString text = QString::fromUtf8(testsupport::readFile(dir.filePath(page)));
                EXPECT_TRUE(text.contains(QStringLiteral("charset=\"utf-8\""))) << page.toStdString();
                for (auto it = target.globalMatch(text); it.hasNext();) {
                    const QString name = it.next().captured(1);
                    // cleanPath resolves "..", so a link such as "../a.gif" reaches the shared
                    // picture in the folder root.
                    const QString path = QDir::cleanPath(dir.filePath(name));
                    EXPECT_TRUE(QFileInfo::exists(path)) << page.toStdString() << " -> " << name.toStdString();
                    if (name.endsWith(QStringLiteral(".gif"))) {
                        EXPECT_FALSE(picture(path).isNull()) << name.toStdString();
                        // Only the file name is kept, so it can be matched against the root's file
                        // list once the folder is done.
                        picturesReached.insert(QFileInfo(path).fileName());
                    }
                    // The link is recorded as written. The check below compares entries with the
                    // plain file names of the language folder, so only a link written as a bare
                    // name marks a page reached.
                    reached.insert(name);
                    ++links;
                }
            }
            // Every page of the language is reached from a page.
            for (const QString& file : dir.entryList(QDir::Files))
                EXPECT_TRUE(reached.contains(file))
                    << folder << "/" << language.toStdString() << "/" << file.toStdString() << " is linked from nowhere";
        }
        // Every file in the folder root, the shared pictures, must be displayed by a ".gif" link
        // from some page of some language.
        for (const QString& file : root.entryList(QDir::Files))
            EXPECT_TRUE(picturesReached.contains(file)) << folder << "/" << file.toStdString() << " is shown nowhere";
    }
    // The count runs over both folders and all eight languages, so this asks for more than 96
    // links in all.
    EXPECT_GT(links, 12 * 8);
}

TEST(SampleEditorTexts, MottosDecodeIntoEntriesAndPersonalTextsStartEmpty)
{
    const Unpacked& u = unpacked();
    ASSERT_TRUE(u.error.isEmpty()) << u.error.toStdString();
    // The motto file is read with lines() and decoded with DecoderListeChamps. The result must
    // hold at least six entries, none of them blank, including one known French motto.
    const QStringList mottos = DecoderListeChamps(lines(u.paths().vexdevis));
    EXPECT_GE(mottos.size(), 6);
    for (const QString& m : mottos)
        EXPECT_FALSE(m.trimmed().isEmpty());
    EXPECT_TRUE(mottos.contains(QStringLiteral("Fidèle et ferme")));
    // The personal texts file must exist yet be zero bytes long.
    EXPECT_TRUE(QFileInfo::exists(u.paths().vextexts));
    EXPECT_EQ(QFileInfo(u.paths().vextexts).size(), 0);
}

} // namespace
