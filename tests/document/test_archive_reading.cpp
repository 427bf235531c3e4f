/*
 * Tests for reading archives: each builds a saved two-layer document "Lion", edits its decoded
 * members or descriptor lines, rewrites the archive and reads it through the fixture. Refusals are
 * checked in three ways: by the words of the single message shown, by the absence of a working
 * folder, and by no file being added anywhere. Other tests cover descriptor parsing, filters,
 * scale, blazon lines and the "at" pictures of a layer.
 */
#include "ArchiveFixture.h"

#include "document/model/PtgDescriptor.h"

#include "pictures/PictureWriters.h"
#include "text/TextFile.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QFileInfo>

#include <random>

namespace {

// Field separator inside the lines of the filter members (".fil", ".fge") that these tests write
// and expect.
const QChar kSep(0x00A4);

// Opening words of every refusal; cases refused after extraction only check that the message
// starts with them.
QString text143(const QString& path) { return "Ouverture impossible : " + path; }
// The words for a file that is no document of the program or is damaged.
QString notADocument(const QString& path)
{
    // Whole message for an archive refused at extraction; damaged files must show exactly this,
    // while hostile members only need it as a prefix.
    return text143(path) + "\n« " + QFileInfo(path).fileName() + " » n'est pas un document de ce programme, ou il est abîmé.";
}

// Counts the lines of the descriptor the last save left in the working folder, named after the
// document with ".tmp".
qsizetype descriptorLineCount(const Document& doc)
{
    QStringList lines;
    textfile::readLines(doc.DossierTravail + doc.NomDocument + ".tmp", lines);
    return lines.size();
}

// A saved two-layer document "Lion" and its members.
struct SavedDocument {
    // Owns the temporary folders and settings that every reading of this document uses.
    ArchiveFixture f;
    QString path;
    // Decoded members that a test edits; nothing reaches the archive until read() rewrites it.
    Members members;

    // Closing the document removes its working folder, so the first reading in a test starts with
    // the name free.
    SavedDocument()
    {
        auto doc = f.savedTwoLayers();
        doc->TexteBlason = "D'or";
        EXPECT_TRUE(doc->EnregistrerDocument(true));
        path = doc->CheminPtg;
        f.close(doc);
        members = readMembers(path);
    }

    // The descriptor member is Latin-1 text; setDescriptor writes the edited lines back into
    // members, not into the archive.
    QStringList descriptor() { return textfile::splitLines(QString::fromLatin1(*member(members, "Lion.tmp"))); }
    void setDescriptor(const QStringList& lines)
    {
        *member(members, "Lion.tmp") = textfile::joinLines(lines).toLatin1();
    }
    // Rewrites the archive from members on every call, so edits made since the last call take
    // effect; returns null when the reading is refused.
    std::unique_ptr<Document> read()
    {
        EXPECT_TRUE(writeRawArchive(path, members));
        return f.read(path);
    }
};

// Each case spoils a fresh saved document and must give exactly one message, no working folder and
// no new file anywhere, including outside the fixture.
TEST(ArchiveReading, HostileArchivesAreRefusedAndWriteNothingOutside)
{
    struct Case {
        const char* what;
        std::function<void(SavedDocument&)> spoil;
        bool extraction; // refused at extraction, as a damaged file (else as a document that cannot be opened)
    };
    // Adds a member with the given name and the single byte "x".
    const auto withMember = [](const char* name) {
        return [name](SavedDocument& s) { s.members.emplace_back(QString::fromUtf8(name), QByteArray("x")); };
    };
    const auto descriptorLine = [](int line, const char* text) {
        return [line, text](SavedDocument& s) {
            QStringList d = s.descriptor();
            d[line] = QString::fromUtf8(text);
            s.setDescriptor(d);
        };
    };
    const Case cases[] = {
        {"a member ../x", withMember("../x"), true},
        {"a member in a folder", withMember("sub/x.bmp"), true},
        {"an absolute member", withMember("/tmp/vorn-absolute.bmp"), true},
        {"a backslash name", withMember("..\\x"), true},
        {"a link", [](SavedDocument& s) {
             // The third argument marks "Lionlink" as a link with target "/etc", so this case
             // writes its own archive.
             s.members.emplace_back("Lionlink", QByteArray("/etc"));
             ASSERT_TRUE(writeRawArchive(s.path, s.members, {"Lionlink"}));
         }, true},
        {"huge dimensions", descriptorLine(1, "100000"), false},
        {"a huge layer", descriptorLine(11, "40000"), false},
        {"a layer name with /", descriptorLine(10, "a/bine"), false},
        {"a layer count beyond the lines", descriptorLine(0, "7"), false},
        {"a position that is not a number", descriptorLine(13, "1x"), false},
        {"a mask of another size", [](SavedDocument& s) {
             QByteArray bmp;
             ASSERT_TRUE(pictures::encodeBmp(pixels::newPicture(2, 2), bmp));
             *member(s.members, "LionAigleT.bmp") = bmp;
         }, false},
        {"a picture of another size", [](SavedDocument& s) {
             QByteArray bmp;
             ASSERT_TRUE(pictures::encodeBmp(pixels::newPicture(4, 2), bmp));
             *member(s.members, "LionAiglecl.bmp") = bmp;
         }, false},
        {"a damaged picture", [](SavedDocument& s) { member(s.members, "LionAiglecl.bmp")->truncate(60); }, false},
        {"no descriptor", [](SavedDocument& s) {
             s.members.erase(std::find_if(s.members.begin(), s.members.end(),
                                          [](const auto& m) { return m.first == "Lion.tmp"; }));
         }, false},
        {"a general filter list without lines", [](SavedDocument& s) { *member(s.members, "Lion.fge") = ""; }, false},
    };
    for (const Case& c : cases) {
        SavedDocument s;
        c.spoil(s);
        // The link case has already written its archive with the link marking; writing again here
        // would be done without it.
        if (std::string(c.what) != "a link") {
            ASSERT_TRUE(writeRawArchive(s.path, s.members)) << c.what;
        }
        // Taken after the archive is written, so the comparison below sees only what the reading
        // itself added.
        const QStringList archiveFiles = s.f.allFiles();
        EXPECT_FALSE(s.f.read(s.path)) << c.what;
        EXPECT_FALSE(s.f.env.OuvertureReussie) << c.what;
        ASSERT_EQ(s.f.dialogs.shown().size(), 1) << c.what;
        if (c.extraction)
            EXPECT_TRUE(s.f.dialogs.lastText().startsWith(notADocument(s.path)))
                << c.what << ": " << s.f.dialogs.lastText().toStdString();
        else
            EXPECT_TRUE(s.f.dialogs.lastText().startsWith(text143(s.path)))
                << c.what << ": " << s.f.dialogs.lastText().toStdString();
        // Nothing is left: no working folder, no file anywhere else.
        EXPECT_EQ(s.f.allFiles(), archiveFiles) << c.what;
        EXPECT_FALSE(QFileInfo::exists(s.f.env.DossierTemporaire + "Lion")) << c.what;
        // An absolute member name must never be extracted to that absolute place.
        EXPECT_FALSE(QFileInfo::exists("/tmp/vorn-absolute.bmp"));
    }
}

TEST(ArchiveReading, MembersOfOtherTypesNeverKeepTheWorkingFolder)
{
    // A composition saved as its own archive packs every file of its folder, a
    // note included. Whether the document opens or not, its working folder goes
    // whole when it is closed or refused, so the name can be opened again.
    SavedDocument s;
    // Members of other types are taken in without refusing the document, yet must not keep the
    // working folder alive.
    s.members.emplace_back("Lionnotes.txt", QByteArray("x"));
    s.members.emplace_back(".Lionhidden", QByteArray("x"));
    auto doc = s.read();
    ASSERT_TRUE(doc) << s.f.dialogs.lastText().toStdString();
    s.f.close(doc);
    EXPECT_FALSE(QFileInfo::exists(s.f.env.DossierTemporaire + "Lion"));
    EXPECT_TRUE(s.read()) << s.f.dialogs.lastText().toStdString();
    // The document of the line above is dropped without the fixture's close, so its folder is
    // removed here before the refused reading below.
    SupprimerDossierTravail(s.f.env.DossierTemporaire, "Lion");

    QStringList d = s.descriptor();
    // A layer count that is not a number is refused after extraction, with the opening words, and
    // the folder still goes.
    d[0] = "x";
    s.setDescriptor(d);
    s.f.dialogs.clear();
    EXPECT_FALSE(s.read());
    EXPECT_TRUE(s.f.dialogs.lastText().startsWith(text143(s.path))) << s.f.dialogs.lastText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(s.f.env.DossierTemporaire + "Lion"));
}

TEST(ArchiveReading, DamagedArchivesAreToldAsSuchInTheUsersWords)
{
    SavedDocument s;
    const QByteArray whole = testsupport::readFile(s.path);
    std::mt19937 random(11);
    QByteArray noise(4000, '\0');
    for (char& c : noise)
        c = char(random());
    // Three damaged forms: the first half of a real archive, 4000 seeded random bytes, and an
    // empty file; each gives exactly the damaged-file message.
    for (const QByteArray& bytes : {whole.left(whole.size() / 2), noise, QByteArray()}) {
        ASSERT_TRUE(testsupport::writeFile(s.path, bytes));
        s.f.dialogs.clear();
        EXPECT_FALSE(s.f.read(s.path));
        EXPECT_EQ(s.f.dialogs.lastText(), notADocument(s.path));
        EXPECT_FALSE(QFileInfo::exists(s.f.env.DossierTemporaire + "Lion"));
    }
}

TEST(ArchiveReading, LinksOutsideTheLayersAreFreed)
{
    SavedDocument s;
    QStringList d = s.descriptor();
    d[16] = "1,5,99,0,-7" + QString(",-1").repeated(26);
    s.setDescriptor(d);
    auto doc = s.read();
    ASSERT_TRUE(doc) << s.f.dialogs.lastText().toStdString();
    std::array<std::int32_t, 30> links = Insv::freeLinks(1);
    links[2] = 0;
    EXPECT_EQ(doc->Images[1].Liens, links);
}

TEST(ArchiveReading, BlazonLinesAndOlderDescriptors)
{
    // A blazon of eight lines comes back whole and adds no layer.
    {
        ArchiveFixture f;
        auto doc = f.make("Lion", 8, 6);
        QStringList blazon;
        for (int i = 1; i <= 8; ++i)
            blazon << QString("ligne %1").arg(i);
        // An empty line in the middle of the blazon must survive the round trip.
        blazon[3] = "";
        doc->TexteBlason = blazon.join('\n');
        ASSERT_TRUE(doc->EnregistrerDocument(true));
        // 3 header lines, 7 for the single layer and 8 blazon lines give 18.
        EXPECT_EQ(descriptorLineCount(*doc), 3 + 7 + 8);
        auto read = f.reopen(doc);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Images.size(), 1u);
        EXPECT_EQ(read->TexteBlason, blazon.join('\n'));
    }
    // A descriptor of the older form: one blazon line, short link lines.
    {
        SavedDocument s;
        QStringList d = s.descriptor();
        d[9] = "1";
        d[16] = "";
        s.setDescriptor(d);
        auto doc = s.read();
        ASSERT_TRUE(doc) << s.f.dialogs.lastText().toStdString();
        EXPECT_EQ(doc->TexteBlason, "D'or");
        EXPECT_EQ(doc->Images[0].Liens, Insv::freeLinks(0));
        EXPECT_EQ(doc->Images[1].Liens, Insv::freeLinks(1));
        EXPECT_EQ(doc->Images[1].Visible, 1);
    }
    // An archive without drawings list holds picture layers.
    {
        SavedDocument s;
        // Without the drawings list member, both layers come back as picture layers.
        s.members.erase(std::find_if(s.members.begin(), s.members.end(),
                                     [](const auto& m) { return m.first == "Lion.fvt"; }));
        auto doc = s.read();
        ASSERT_TRUE(doc) << s.f.dialogs.lastText().toStdString();
        EXPECT_EQ(doc->Images.size(), 2u);
        EXPECT_FALSE(doc->Images[1].isVector());
    }
}

TEST(ArchiveReading, ReadDocumentsAreUnmodifiedUnlessTheKeptGeneralFilterChangesThem)
{
    SavedDocument s;
    auto doc = s.read();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Modifie, 0);
    EXPECT_EQ(doc->ImageCourante, 1); // the layer current at the save
    EXPECT_FLOAT_EQ(doc->Echelle, 1.0f);
    s.f.close(doc);

    // Shown at the scale that fits the scroll box, less 10 pixels each way.
    s.f.settings.scrollBox = QSize(410, 190);
    doc = s.read();
    ASSERT_TRUE(doc);
    EXPECT_FLOAT_EQ(doc->Echelle, 30.0f); // min(180 / 6, 400 / 8)
    s.f.close(doc);

    // A kept general filter overrides the document's own indexes, which counts as a change, so
    // Modifie becomes 1.
    s.f.settings.keepGeneralFilter = true;
    s.f.settings.generalFilterN = 4;
    s.f.settings.generalFilterA = 1;
    doc = s.read();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Modifie, 1);
    EXPECT_EQ(doc->IndexFiltreGeneralN, 4);
    EXPECT_EQ(doc->IndexFiltreGeneralA, 1);
}

TEST(ArchiveReading, FiltersOfTheDocumentOrTheRememberedOnes)
{
    SavedDocument s;
    *member(s.members, "Lion.fil") =
        textfile::joinLines({"FL3" + QString(kSep) + "2", "CH7" + QString(kSep) + "\\sources\\champsec\\x.bmp"}).toLatin1();
    auto doc = s.read();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Filtres.Flou, 1);
    EXPECT_EQ(doc->ListeFil.size(), 2);
    // The light field is not among the filter pictures: one message, the document opens.
    EXPECT_EQ(s.f.dialogs.lastText(), "Filtre \\sources\\champsec\\x.bmp absent.");
    s.f.close(doc);

    // With filters remembered in the settings, they replace the document's, and the ".fil" file in
    // the working folder is rewritten to match.
    EnsFIL remembered;
    remembered.Ombre = 1;
    remembered.OmbreIntensite = 2;
    remembered.OmbreDistance = 3;
    s.f.settings.rememberedFilters = remembered;
    doc = s.read();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Filtres, remembered);
    const QStringList lines = {"OM2" + QString(kSep) + "3" + QString(kSep) + "0" + QString(kSep) + "4"};
    EXPECT_EQ(doc->ListeFil, lines);
    QStringList file;
    ASSERT_TRUE(textfile::readLines(doc->DossierTravail + "Lion.fil", file));
    EXPECT_EQ(file, lines);
}

TEST(ArchiveReading, AtPicturesStartAsTheirPictureUnlessAMacroRuns)
{
    SavedDocument s;
    QByteArray at;
    ASSERT_TRUE(pictures::encodeBmp(pixels::newPicture(3, 2, FaireRGB(9, 9, 9)), at));
    // An "at" member of its own pixels (3×2 of one colour) beside the layer's "cl" picture.
    s.members.emplace_back("LionAigleat.bmp", at);
    // Layer pictures are the system's 24-bit bitmaps (another form is a damaged
    // document): the at file is the cl file as it is.
    const QByteArray cl = *member(s.members, "LionAiglecl.bmp");

    // Outside a macro, the reading overwrites the at file with the cl bytes and the at picture
    // equals the layer picture.
    auto doc = s.read();
    ASSERT_TRUE(doc) << s.f.dialogs.lastText().toStdString();
    EXPECT_EQ(testsupport::readFile(doc->DossierTravail + "LionAigleat.bmp"), cl);
    EXPECT_EQ(doc->Images[1].ImageAt, doc->Images[1].Image);
    s.f.close(doc);

    // While a macro runs, the at member is kept as stored.
    s.f.env.MacroEnCours = true;
    doc = s.read();
    ASSERT_TRUE(doc);
    EXPECT_EQ(testsupport::readFile(doc->DossierTravail + "LionAigleat.bmp"), at);
    EXPECT_EQ(doc->Images[1].ImageAt, pixels::newPicture(3, 2, FaireRGB(9, 9, 9)));
    // The blazon is the document's even while a macro runs: its next save keeps it.
    EXPECT_EQ(doc->TexteBlason, "D'or");
}

TEST(ArchiveReading, GeneralFilterList)
{
    struct Case {
        QString line;
        bool opens;
        int n, a;
    };
    // Each line is N then A: a blank N gives 0 and 0 even with a strength, and an N that is not a
    // number refuses the document.
    const Case cases[] = {
        {"3" + QString(kSep) + "2", true, 3, 2},
        {" " + QString(kSep) + "5", true, 0, 0},
        {"3" + QString(kSep) + "x", true, 3, 0}, // a strength that is not a number keeps the one before
        {"x" + QString(kSep) + "2", false, 0, 0},
    };
    for (const Case& c : cases) {
        SavedDocument s;
        *member(s.members, "Lion.fge") = textfile::joinLines({c.line}).toLatin1();
        auto doc = s.read();
        ASSERT_EQ(bool(doc), c.opens) << c.line.toStdString();
        if (doc) {
            EXPECT_EQ(doc->IndexFiltreGeneralN, c.n);
            EXPECT_EQ(doc->IndexFiltreGeneralA, c.a);
        }
    }
}

TEST(ArchiveReading, AWorkingFolderThatExistsOrCannotBeMadeRefusesTheDocument)
{
    SavedDocument s;
    // An existing working folder refuses the document and is left as it stands.
    ASSERT_TRUE(QDir().mkpath(s.f.env.DossierTemporaire + "Lion"));
    EXPECT_FALSE(s.f.read(s.path));
    EXPECT_EQ(s.f.dialogs.lastText(), "Un dossier temporaire de travail existe déjà pour ce nom.");
    EXPECT_TRUE(QFileInfo::exists(s.f.env.DossierTemporaire + "Lion"));

    // The temporary folder is put under a plain file, so the working folder cannot be made.
    ASSERT_TRUE(testsupport::writeFile(s.f.dir.path() + "/file", "x"));
    s.f.env.DossierTemporaire = s.f.dir.path() + "/file/temp/";
    EXPECT_FALSE(s.f.read(s.path));
    EXPECT_TRUE(s.f.dialogs.lastText().startsWith("Impossible de créer : ")) << s.f.dialogs.lastText().toStdString();
    EXPECT_FALSE(s.f.env.OuvertureReussie);
}

TEST(PtgDescriptor, Reading)
{
    const QString links = QString(",-1").repeated(29);
    const QStringList one = {"0", "6", "8", "Ecuine", "6", "8", "035", "1120", "1", "1,0" + links, "D'or"};
    DescripteurPtg d;
    QString error;
    ASSERT_TRUE(ptgdescriptor::read(one, d, &error)) << error.toStdString();
    ASSERT_EQ(d.layers.size(), 1u);
    EXPECT_EQ(d.layers[0].Y, -35);
    EXPECT_EQ(d.layers[0].X, 120);
    EXPECT_EQ(d.layers[0].Nom, "Ecu");
    EXPECT_EQ(d.layers[0].Genre, "in");
    EXPECT_EQ(d.EstEcu, 1);
    EXPECT_EQ(d.TexteBlason, "D'or");
    // Writing the descriptor back gives the very same lines.
    EXPECT_EQ(ptgdescriptor::lines(d), one);

    // Without blazon line, and with no layer at all.
    ASSERT_TRUE(ptgdescriptor::read(one.mid(0, 10), d));
    EXPECT_EQ(d.layers.size(), 1u);
    EXPECT_EQ(d.TexteBlason, "");
    ASSERT_TRUE(ptgdescriptor::read({"-1", "6", "8", "x"}, d));
    EXPECT_TRUE(d.layers.empty());
    EXPECT_EQ(d.TexteBlason, "x");

    const auto refused = [&](int line, const QString& text) {
        QStringList lines = one;
        lines[line] = text;
        DescripteurPtg out;
        return !ptgdescriptor::read(lines, out);
    };
    EXPECT_TRUE(refused(0, "1"));       // two layers announced, one described
    EXPECT_TRUE(refused(0, "-2"));
    EXPECT_TRUE(refused(2, "0"));       // empty document
    EXPECT_TRUE(refused(3, "Ecuinx"));  // neither shield nor arms
    EXPECT_TRUE(refused(3, "Ecuxxe"));  // no kind
    EXPECT_TRUE(refused(3, "ine"));     // no name
    EXPECT_TRUE(refused(3, "..ine"));
    EXPECT_TRUE(refused(3, "a\\bine"));
    EXPECT_TRUE(refused(4, "-6"));
    EXPECT_TRUE(refused(6, "0"));        // a sign and no number
    EXPECT_TRUE(refused(7, "12000000")); // far beyond any document
    EXPECT_TRUE(refused(9, "1,0"));      // links missing
    EXPECT_TRUE(refused(9, "1,0" + links + ",-1"));
    EXPECT_TRUE(refused(9, "1,0,x" + links.mid(3)));
    EXPECT_FALSE(refused(9, "0"));       // older short line
    // Two layer blocks under one name, with the count raised to match, are refused.
    QStringList twice = one.mid(0, 10) + one.mid(3, 7) + QStringList{"D'or"};
    twice[0] = "1";
    EXPECT_FALSE(ptgdescriptor::read(twice, d)) << "two layers of one name";
}

} // namespace
