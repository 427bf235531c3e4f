// Documents that come from other people: small crafted archives that ask for
// gigabytes, hide other formats under layer names, name fill pictures outside
// their folders or carry members of no use. Each is refused quietly (nothing
// left on disk) or opened with what is sound in it.
#include "ArchiveFixture.h"
#include "VectorFixtures.h"

#include "document/filters/FilterList.h"
#include "document/model/FvtLines.h"
#include "document/model/MemoryBudget.h"
#include "document/model/PtgMembers.h"
#include "document/model/ReadFills.h"

#include "pictures/PictureArt.h"
#include "pictures/PictureWriters.h"
#include "text/Scrambling.h"
#include "text/SystemReason.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

#include <cerrno>
#include <functional>
#include "support/TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace vectorfixtures;
using pictureart::pixelAt;

const QString kOpenRefused = QStringLiteral("Ouverture impossible : ");

// A saved shield "Lion" of 8 x 6 with a green layer "Aigle" of 3 x 2, its path
// and members, read again after a change.
struct Saved {
    ArchiveFixture f;
    QString path;
    Members members;

    Saved()
    {
        auto doc = f.savedTwoLayers();
        path = doc->CheminPtg;
        f.close(doc);
        members = readMembers(path);
    }
    QStringList descriptor() { return textfile::splitLines(QString::fromLatin1(*member(members, "Lion.tmp"))); }
    void setDescriptor(const QStringList& lines) { *member(members, "Lion.tmp") = textfile::joinLines(lines).toLatin1(); }
    std::unique_ptr<Document> read()
    {
        EXPECT_TRUE(writeRawArchive(path, members));
        return f.read(path);
    }
    // Nothing of a refused document stays in the working base.
    bool workingBaseEmpty() const
    {
        return QDir(f.env.DossierTemporaire).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
    }
};

// A vector layer's drawing line with its box replaced.
QString withBox(const QString& line, const QString& box)
{
    EqVTG drawing = fvtlines::drawingOf(line);
    drawing.front().Chaines[4] = box;
    QString out;
    fvtlines::lineOf(drawing, out);
    return out;
}

// A shield "Lion" of 12 x 10 with a vector layer "V" (a diamond of 8 x 6),
// saved and closed: its archive's path.
QString savedVectorLayer(ArchiveFixture& f)
{
    auto doc = f.make("Lion", 12, 10);
    EXPECT_EQ(f.addVectorLayer(*doc, drawing(8, 6, {diamond(8, 6)}), {}, "V"), 1);
    EXPECT_TRUE(doc->EnregistrerDocument(true));
    const QString path = doc->CheminPtg;
    f.close(doc);
    return path;
}

// The archive written again with the drawing line of its layer 1 changed.
void changeDrawingLine(const QString& path, const std::function<QString(const QString&)>& change)
{
    Members members = readMembers(path);
    QByteArray& fvt = *member(members, "Lion.fvt");
    QStringList lines = textfile::splitLines(textcodec::decode(fvt));
    ASSERT_EQ(lines.size(), 2);
    lines[1] = change(lines[1]);
    fvt = textcodec::encode(textfile::joinLines(lines));
    ASSERT_TRUE(writeRawArchive(path, members));
}

// A baseline TIFF of width x height grey pixels: a picture every general decoder reads.
QByteArray tiff(int width, int height)
{
    QByteArray out("II*\0\x08\0\0\0", 8);
    const auto put16 = [&out](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto put32 = [&](qint64 v) { put16(int(v & 0xFFFF)); put16(int((v >> 16) & 0xFFFF)); };
    const int entries = 9;
    const qint64 pixelsAt = 8 + 2 + 12 * entries + 4;
    put16(entries);
    const auto entry = [&](int tag, int type, qint64 value) {
        put16(tag);
        put16(type);
        put32(1);
        if (type == 3) {
            put16(int(value));
            put16(0);
        } else {
            put32(value);
        }
    };
    entry(256, 3, width);
    entry(257, 3, height);
    entry(258, 3, 8);
    entry(259, 3, 1);
    entry(262, 3, 1);
    entry(273, 4, pixelsAt);
    entry(277, 3, 1);
    entry(278, 3, height);
    entry(279, 4, qint64(width) * height);
    put32(0);
    out.append(QByteArray(width * height, char(0x80)));
    return out;
}

QByteArray encoded(const QImage& picture, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return buffer.data();
}

} // namespace

// One memory budget per document: a declared size, a layer or a drawing box
// whose pictures would not fit is refused before anything is unpacked, with the
// reason, and leaves nothing. Numbers that are not sizes are damage, not sums.
TEST(HostileDocuments, SizesBeyondTheBudgetAreRefusedBeforeAnythingIsMade)
{
    struct Case {
        const char* what;
        std::function<void(Saved&)> spoil;
        const char* reason;
    };
    const auto descriptorLine = [](int line, const char* text) {
        return [line, text](Saved& s) {
            QStringList d = s.descriptor();
            d[line] = QString::fromLatin1(text);
            s.setDescriptor(d);
        };
    };
    const Case cases[] = {
        {"a declared document of 4000 x 4000", [&](Saved& s) {
             descriptorLine(1, "4000")(s);
             descriptorLine(2, "4000")(s);
         }, "Mémoire insuffisante : le document demande"},
        {"a layer of 3000 x 3000", [&](Saved& s) {
             descriptorLine(11, "3000")(s);
             descriptorLine(12, "3000")(s);
         }, "Mémoire insuffisante : le document demande"},
        {"a declared size of 2147483647", descriptorLine(1, "2147483647"), "not acceptable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved s;
        s.f.env.memoryBudget = qint64(32) * 1024 * 1024;
        c.spoil(s);
        auto doc = s.read();
        EXPECT_FALSE(doc);
        EXPECT_TRUE(s.f.dialogs.lastText().startsWith(kOpenRefused)) << s.f.dialogs.lastText().toStdString();
        EXPECT_TRUE(s.f.dialogs.lastText().contains(c.reason)) << s.f.dialogs.lastText().toStdString();
        EXPECT_TRUE(s.workingBaseEmpty());
        EXPECT_FALSE(s.f.env.OuvertureReussie);
    }

    // The same document opens under a budget it fits.
    Saved fits;
    fits.f.env.memoryBudget = qint64(32) * 1024 * 1024;
    EXPECT_TRUE(fits.read()) << fits.f.dialogs.lastText().toStdString();
}

TEST(HostileDocuments, DrawingBoxesAreCheckedBeforeAnySum)
{
    struct Case {
        const char* what;
        const char* box;
        const char* reason;
    };
    const Case cases[] = {
        {"a box of 2147483647", "2147483647!2147483647!-10!-10", "drawing box of layer \"V\" is not acceptable"},
        {"a negative box", "-30!6!0!0", "drawing box of layer \"V\" is not acceptable"},
        {"a box far from the origin", "8!6!-2147483648!0", "drawing box of layer \"V\" is not acceptable"},
        {"a box beyond the budget", "3000!3000!-1500!-1500", "Mémoire insuffisante : le document demande"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveFixture f;
        f.env.memoryBudget = qint64(32) * 1024 * 1024;
        const QString path = savedVectorLayer(f);
        changeDrawingLine(path, [&c](const QString& line) { return withBox(line, QString::fromLatin1(c.box)); });

        EXPECT_FALSE(f.read(path));
        EXPECT_TRUE(f.dialogs.lastText().contains(c.reason)) << f.dialogs.lastText().toStdString();
        EXPECT_TRUE(QDir(f.env.DossierTemporaire).isEmpty());
    }
}

// A vector layer's drawing holding a value that is no finite number, first or
// after a whole trace, refuses the document: the reason names the layer's
// drawing and the value, nothing of the document is left and the file stays.
TEST(HostileDocuments, ALayerDrawingThatDoesNotReadWholeRefusesTheDocument)
{
    for (const auto& [spoiled, value] : {std::pair{0, "nan"}, std::pair{1, "-inf"}, std::pair{1, "1e39"}}) {
        SCOPED_TRACE(value);
        ArchiveFixture f;
        auto doc = f.make("Lion", 12, 10);
        ASSERT_EQ(f.addVectorLayer(*doc, drawing(8, 6, {diamond(8, 6), diamond(6, 4)}), {}, "V"), 1);
        ASSERT_TRUE(doc->EnregistrerDocument(true));
        const QString path = doc->CheminPtg;
        f.close(doc);
        Members members = readMembers(path);
        QStringList lines = textfile::splitLines(QString::fromLatin1(*member(members, "Lion.fvt")));
        QString text = DecoderTexte(lines[1]);
        qsizetype at = -1;
        for (int k = 0; k <= spoiled; ++k)
            at = text.indexOf(QStringLiteral("{("), at + 1);
        ASSERT_GE(at, 0);
        text.replace(at + 2, text.indexOf(QChar(0xA4), at) - at - 2, QString::fromLatin1(value));
        lines[1] = CoderChaine(text);
        *member(members, "Lion.fvt") = textfile::joinLines(lines).toLatin1();
        ASSERT_TRUE(writeRawArchive(path, members));
        const QByteArray before = testsupport::readFile(path);

        EXPECT_FALSE(f.read(path));
        EXPECT_TRUE(f.dialogs.lastText().endsWith(
            QStringLiteral("Le dessin \"V\" ne peut être lu : la valeur \"%1\" n'est pas un nombre fini dans les "
                           "limites d'un dessin.")
                .arg(QString::fromLatin1(value))))
            << f.dialogs.lastText().toStdString();
        EXPECT_TRUE(QDir(f.env.DossierTemporaire).isEmpty());
        EXPECT_EQ(testsupport::readFile(path), before);
    }
}

// A new document beyond the budget is refused too, and makes no working folder.
TEST(HostileDocuments, ANewDocumentBeyondTheBudgetIsRefused)
{
    DocumentFixture f;
    f.env.memoryBudget = qint64(16) * 1024 * 1024;
    NewDocumentSettings settings;
    settings.CheminPtg = f.dir.path() + "/docs/Grand.ptg";
    settings.Largeur = 2000;
    settings.Hauteur = 2000;
    QString error;
    EXPECT_FALSE(Document::create(f.env, settings, &error));
    EXPECT_TRUE(error.contains("Mémoire insuffisante : le document demande")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(f.env.DossierTemporaire + "Grand"));

    memorybudget::Footprint footprint;
    footprint.addDocument(2147483647, 2147483647);
    footprint.addLayer(2147483647, 2147483647);
    EXPECT_GT(footprint.bytes(), 0) << "sums of absurd sizes do not overflow";
    EXPECT_FALSE(memorybudget::fits(f.env, footprint));
}

// Only the members the descriptor names are unpacked, each capped by what the
// descriptor implies; a member of a gigabyte is never written.
TEST(HostileDocuments, OnlyNamedMembersAreUnpackedAndAGigabyteMemberIsNotWritten)
{
    ArchiveFixture f;
    // A seed of the fuzz target: a two-layer "Doc" with "Docextra.bin", a
    // gigabyte of zeros packed into less than a megabyte.
    const QString path = f.docs() + "Doc.ptg";
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORN_FUZZ_SEEDS) + "/ptg_open/extra_gigabyte.ptg", path));
    auto doc = f.read(path);
    ASSERT_TRUE(doc) << f.dialogs.lastText().toStdString();
    qint64 unpacked = 0;
    for (const QString& file : f.allFiles()) {
        EXPECT_FALSE(file.contains("extra")) << file.toStdString();
        unpacked += QFileInfo(f.dir.path() + "/" + file).size();
    }
    EXPECT_LT(unpacked, 4 * 1024 * 1024);
    f.close(doc);

    // A member of a plain name that the descriptor does not name is not written.
    Saved s;
    s.members.emplace_back("Lionnotes.txt", QByteArray("not a part of the document"));
    s.members.emplace_back("LionAigleap.bmp", QByteArray("neither"));
    auto read = s.read();
    ASSERT_TRUE(read) << s.f.dialogs.lastText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(read->DossierTravail + "Lionnotes.txt"));
    EXPECT_FALSE(QFileInfo::exists(read->DossierTravail + "LionAigleap.bmp"));
    s.f.close(read);

    // A layer picture larger than a bitmap of its layer is damage.
    Saved big;
    member(big.members, "LionAiglecl.bmp")->append(QByteArray(4096, '\0'));
    EXPECT_FALSE(big.read());
    EXPECT_TRUE(big.f.dialogs.lastText().contains("LionAiglecl.bmp")) << big.f.dialogs.lastText().toStdString();
    EXPECT_TRUE(big.workingBaseEmpty());
}

// Layer members are 24-bit bitmaps only: any other format under those names is a
// damaged document (no general decoder is reached from an archive).
TEST(HostileDocuments, OtherFormatsUnderLayerNamesAreDamage)
{
    const QImage green = pixels::newPicture(3, 2, FaireRGB(0, 160, 0));
    struct Case {
        const char* what;
        const char* member;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a TIFF", "LionAiglecl.bmp", tiff(3, 2)},
        {"a TIFF mask", "LionAigleT.bmp", tiff(3, 2)},
        {"a PNG", "LionAiglecl.bmp", encoded(green, "PNG")},
        {"a JPEG", "LionAiglecl.bmp", encoded(green, "JPEG")},
        {"an 8-bit bitmap", "LionAiglecl.bmp", encoded(green.convertToFormat(QImage::Format_Indexed8), "BMP")},
        {"a GIF outline", "LionAiglesv.bmp", encoded(green, "GIF")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved s;
        if (c.bytes.isEmpty())
            continue; // a format this Qt cannot write
        *member(s.members, c.member) = c.bytes;
        EXPECT_FALSE(s.read());
        EXPECT_TRUE(s.f.dialogs.lastText().startsWith(kOpenRefused)) << s.f.dialogs.lastText().toStdString();
        EXPECT_TRUE(s.f.dialogs.lastText().contains(c.member)) << s.f.dialogs.lastText().toStdString();
        EXPECT_TRUE(s.workingBaseEmpty());
    }
}

// Two members of one name: the archive is damaged, whatever either holds.
TEST(HostileDocuments, TwoMembersOfOneNameAreDamage)
{
    Saved s;
    QList<testsupport::RawMember> raw;
    for (const auto& [name, bytes] : s.members)
        raw.append({name.toLatin1(), bytes, -1});
    raw.append({"Lion.tmp", "0\r\n6\r\n8\r\n", -1});
    ASSERT_TRUE(testsupport::writeFile(s.path, testsupport::storedZip(raw)));
    EXPECT_FALSE(s.f.read(s.path));
    EXPECT_EQ(s.f.dialogs.lastText(), "Ouverture impossible : " + s.path
                                          + "\n« Lion.ptg » n'est pas un document de ce programme, ou il est abîmé.");
    EXPECT_TRUE(s.workingBaseEmpty());
}

// Reasons say what is wrong with a member whose size lies.
TEST(HostileDocuments, MembersOfAbsurdSizeAreNamedAndExplained)
{
    Saved saved;
    QList<testsupport::RawMember> raw;
    for (const auto& [name, bytes] : saved.members)
        raw.append({name.toLatin1(), bytes, -1});
    struct Case {
        const char* what;
        qint64 announced;
        const char* reason;
    };
    const Case cases[] = {
        {"a member announcing 4 GB", 0xFFFFFFF0, "LionAiglecl.bmp"},
        {"a member announcing more than it holds", 500, "LionAiglecl.bmp"},
        {"a member announcing less than it holds", 40, "LionAiglecl.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<testsupport::RawMember> members = raw;
        for (testsupport::RawMember& m : members)
            if (m.name == "LionAiglecl.bmp")
                m.announced = c.announced;
        ASSERT_TRUE(testsupport::writeFile(saved.path, testsupport::storedZip(members)));
        saved.f.dialogs.clear();
        EXPECT_FALSE(saved.f.read(saved.path));
        const QString text = saved.f.dialogs.lastText();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        EXPECT_FALSE(text.contains("No error") || text.contains("No such file")) << text.toStdString();
        EXPECT_TRUE(saved.workingBaseEmpty());
    }
}

// Fill-picture names that leave their fill folder are missing pictures: the
// stand-in and the one message, and no file from outside is ever painted.
TEST(HostileDocuments, FillNamesThatLeaveTheirFolderAreMissingPictures)
{
    const auto seme = [](const QString& name) {
        UnClic c = at(clickkinds::kSeme, 0, 0);
        c.pictureName = name;
        return c;
    };
    struct Case {
        const char* what;
        UnClic click;
        PixelRGB expected;
    };
    const Case cases[] = {
        {"a semé ../", seme("../outside.bmp"), CouleursCles::white},
        {"a semé by absolute path", seme("/outside.bmp"), CouleursCles::white},
        {"a semé in a folder", seme("sub/outside.bmp"), CouleursCles::white},
        {"a tincture ../", tincture(0, 0, 2, "Palette A/../../outside.bmp"), FillFixture::azur('A')},
        {"a tincture in a folder below", tincture(0, 0, 2, "Palette A/x/y.bmp"), FillFixture::azur('A')},
        {"a fur ../", tincture(0, 0, 11, "../outside.bmp§Palette A"), CouleursCles::white},
        {"a fur from a palette ../", tincture(0, 0, 11, "f01-hermine.bmp§../palettes/Palette A"), CouleursCles::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveFixture f;
        // A red picture where each name would lead.
        const QImage red = pixels::newPicture(4, 4, FaireRGB(255, 0, 0));
        for (const QString& folder : {f.fills.folders.semes, f.fills.folders.furs, f.fills.folders.palettes})
            ASSERT_TRUE(pictures::writeBmp(folder + "../outside.bmp", red));
        QDir().mkpath(f.fills.folders.semes + "sub");
        QDir().mkpath(f.fills.folders.palettes + "Palette A/x");
        ASSERT_TRUE(pictures::writeBmp(f.fills.folders.semes + "sub/outside.bmp", red));
        ASSERT_TRUE(pictures::writeBmp(f.fills.folders.palettes + "Palette A/x/y.bmp", red));
        const UnClic& click = c.click;
        auto doc = f.make("Lion", 12, 10);
        ASSERT_EQ(f.addVectorLayer(*doc, drawing(8, 6, {diamond(8, 6)}), {at(clickkinds::kTransparent, -12, -11), click},
                                   "V"),
                  1);
        EXPECT_FALSE(CouleursEgales(pixelAt(doc->Images[1].Image, 14, 13), FaireRGB(255, 0, 0)))
            << "never painted from outside, even while editing";
        ASSERT_TRUE(doc->EnregistrerDocument(true));
        auto read = f.reopen(doc);
        ASSERT_TRUE(read) << f.dialogs.lastText().toStdString();
        ASSERT_EQ(f.dialogs.shown().size(), 1);
        EXPECT_TRUE(f.dialogs.lastText().startsWith("Les couleurs suivantes sont absentes"));
        EXPECT_TRUE(f.dialogs.lastText().contains(click.pictureName)) << f.dialogs.lastText().toStdString();
        EXPECT_TRUE(CouleursEgales(pixelAt(read->Images[1].Image, 14, 13), c.expected));
    }
}

// Missing references share their stand-in instead of one picture each.
TEST(HostileDocuments, MissingReferencesShareOneStandIn)
{
    FillFixture fills;
    LesClics clicks;
    for (int i = 0; i < 50; ++i) {
        UnClic c = at(clickkinds::kSeme, 0, 0);
        c.pictureName = QStringLiteral("gone%1.bmp").arg(i);
        c.light = i;
        clicks.push_back(c);
    }
    const ReadFills read = prepareReadFills({{clicks, 40, 30}}, fills.folders);
    ASSERT_EQ(read.prepared.size(), 50u);
    EXPECT_EQ(read.missing.size(), 50);
    for (const Mapal& m : read.prepared)
        EXPECT_EQ(m.picture.constBits(), read.prepared.front().picture.constBits()) << "one shared picture";
    EXPECT_EQ(readFillsSize({{clicks, 40, 30}}).count, 50);
}

// Element lists read from a file keep a bounded number of clicks.
TEST(HostileDocuments, ElementListsKeepABoundedNumberOfClicks)
{
    ArchiveFixture f;
    auto doc = f.make("Lion", 12, 10);
    LesClics many(6000, at(clickkinds::kColour, 0, 0));
    ASSERT_EQ(f.addVectorLayer(*doc, drawing(8, 6, {diamond(8, 6)}), many, "V"), 1);
    ASSERT_TRUE(doc->EnregistrerDocument(true));
    auto read = f.reopen(doc);
    ASSERT_TRUE(read) << f.dialogs.lastText().toStdString();
    const LesClics kept = TexteVersElements(read->Images[1].Dessin.front().Chaines[3]);
    EXPECT_EQ(kept.size(), 4096u);
}

// A vector layer whose element list would take its replay past its budget (a
// fill of one zone, then one of all zones, again and again over a picture of a
// megapixel) refuses the document, naming the layer and why; nothing of it stays.
TEST(HostileDocuments, AnElementListPastItsReplayBudgetRefusesTheDocument)
{
    ArchiveFixture f;
    const QString path = savedVectorLayer(f);
    LesClics clicks;
    for (int i = 0; i < 300; ++i)
        clicks.push_back(plainColour(0, 0, ColorRef(0x010101 * (i % 200)), i % 2));
    changeDrawingLine(path, [&clicks](const QString&) {
        QString line;
        fvtlines::lineOf(drawing(1000, 1000, {diamond(1000, 1000)}, clicks), line);
        return line;
    });

    EXPECT_FALSE(f.read(path));
    EXPECT_EQ(f.dialogs.lastText(), kOpenRefused + path
                                        + "\nLe dessin de l'image « V » demande trop de travail pour être rendu : 300 "
                                          "clics sur une image de 1020 x 1020 pixels.");
    EXPECT_TRUE(QDir(f.env.DossierTemporaire).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// However many filters a .fil names that are absent, one message lists them.
TEST(HostileDocuments, AbsentFiltersGiveOneMessage)
{
    Saved s;
    QStringList fil;
    for (int i = 0; i < 30; ++i)
        fil.append(QStringLiteral("CH50") + QChar(0xA4) + QStringLiteral("\\sources\\filtres22\\champsec\\gone%1.bmp").arg(i));
    *member(s.members, "Lion.fil") = textfile::joinLines(fil).toLatin1();
    auto doc = s.read();
    ASSERT_TRUE(doc) << s.f.dialogs.lastText().toStdString();
    ASSERT_EQ(s.f.dialogs.shown().size(), 1);
    const QString text = s.f.dialogs.lastText();
    EXPECT_EQ(text.count("absent."), 30);
    EXPECT_TRUE(text.startsWith("Filtre \\sources\\filtres22\\champsec\\gone0.bmp absent.\n")) << text.toStdString();
}

// A save onto an archive its user made read-only is refused with the failed-save
// message, and the archive stays as it was.
TEST(HostileDocuments, AReadOnlyArchiveIsNeverReplaced)
{
    ArchiveFixture f;
    auto doc = f.savedTwoLayers();
    const QByteArray before = testsupport::readFile(doc->CheminPtg);
    ASSERT_TRUE(QFile::setPermissions(doc->CheminPtg, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    doc->TexteBlason = "De gueules plain";
    doc->Modifie = 1;
    QString error;
    EXPECT_FALSE(doc->EnregistrerDocument(true, &error));
    EXPECT_EQ(error, "Impossible d'écrire le fichier : " + doc->CheminPtg + "\n" + systemreason::text(EROFS));
    EXPECT_EQ(doc->Modifie, 1);
    EXPECT_FALSE(doc->MettreAJourFiltresPtg(&error));
    EXPECT_EQ(testsupport::readFile(doc->CheminPtg), before);
    // A copy onto a read-only file is refused the same way.
    const QString copy = f.docs() + "Copie.ptg";
    ASSERT_TRUE(testsupport::writeFile(copy, "mine"));
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner));
    EXPECT_FALSE(doc->EnregistrerCopie(copy, &error));
    EXPECT_TRUE(error.startsWith("Impossible d'écrire le fichier : ")) << error.toStdString();
    EXPECT_EQ(testsupport::readFile(copy), "mine");
    QFile::setPermissions(doc->CheminPtg, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(doc->EnregistrerDocument(true, &error)) << error.toStdString();
}

// What a save writes always opens again. Lists the reader took up to their caps
// (line ends alone, lines beyond the last layer) keep none of that padding once
// saved; what the document holds that would pass a cap once written (a blazon
// of short lines, each line end growing to CR LF) refuses the save, naming the
// list and its cap, and the archive stays as it was.
TEST(HostileDocuments, WhatASaveWritesAlwaysOpensAgain)
{
    using Save = bool (*)(Document&, QString*);
    const Save full = [](Document& d, QString* error) { return d.EnregistrerDocument(true, error); };
    const Save lists = [](Document& d, QString* error) { return d.MettreAJourFiltresPtg(error); };
    struct Case {
        const char* what;
        const char* member;
        qint64 cap;
        QByteArray unit; // repeated after the member's bytes up to its cap
        Save save;
        bool saves;
    };
    const Case cases[] = {
        {"a descriptor ending in line ends", "Lion.tmp", ptgmembers::kDescriptorCap, "\r", full, true},
        {"a filter list of line ends", "Lion.fil", ptgmembers::kFilterListCap, "\n", full, true},
        {"a filter list of line ends, its lists updated", "Lion.fil", ptgmembers::kFilterListCap, "\n", lists, true},
        {"a drawings list beyond its layers", "Lion.fvt", ptgmembers::kDrawingsCap, "\n", lists, true},
        {"a general filter ending in line feeds", "Lion.fge", ptgmembers::kGeneralFilterCap, "\n", full, true},
        {"a blazon of short lines", "Lion.tmp", ptgmembers::kDescriptorCap, "a\n", full, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved;
        QByteArray& bytes = *member(saved.members, c.member);
        const qint64 units = (c.cap - bytes.size()) / c.unit.size();
        bytes += c.unit.repeated(units);
        ASSERT_LE(bytes.size(), c.cap);
        auto doc = saved.read();
        ASSERT_TRUE(doc) << saved.f.dialogs.lastText().toStdString();
        const QByteArray before = testsupport::readFile(saved.path);
        QString error;
        EXPECT_EQ(c.save(*doc, &error), c.saves) << error.toStdString();
        if (!c.saves) {
            EXPECT_TRUE(error.contains(c.member) && error.contains(QString::number(c.cap))) << error.toStdString();
            EXPECT_TRUE(error.startsWith(saved.path)) << error.toStdString();
            EXPECT_EQ(testsupport::readFile(saved.path), before);
            continue;
        }
        Members written = readMembers(saved.path);
        ASSERT_TRUE(member(written, c.member));
        EXPECT_LT(member(written, c.member)->size(), 1024);
        saved.f.close(doc);
        EXPECT_TRUE(saved.f.read(saved.path)) << saved.f.dialogs.lastText().toStdString();
    }
}

// The scratch file a save killed half-way left beside the document goes at the
// next save of that document.
TEST(HostileDocuments, TheNextSaveRemovesWhatAnInterruptedSaveLeft)
{
    ArchiveFixture f;
    auto doc = f.savedTwoLayers();
    const QByteArray saved = testsupport::readFile(doc->CheminPtg);
    const QString scratch = doc->CheminPtg + ".Xy12ab";
    ASSERT_TRUE(testsupport::writeFile(scratch, saved.left(saved.size() / 3)));
    ASSERT_TRUE(testsupport::writeFile(doc->CheminPtg + ".notes", "mine"));
    doc->Modifie = 1;
    QString error;
    ASSERT_TRUE(doc->EnregistrerDocument(true, &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(scratch));
    EXPECT_EQ(testsupport::readFile(doc->CheminPtg + ".notes"), "mine");
}

// A full disk: the save and the opening say which file could not be written
// and why, in the system's reason a user can act on, and lose nothing.
TEST(HostileDocuments, AFullDiskIsNamedWithItsReasonOnSaveAndOnOpen)
{
    testsupport::SmallDisk disk(1024);
    if (!disk.available())
        GTEST_SKIP() << "no disk of our own can be mounted here";
    ArchiveFixture f;
    auto doc = f.savedTwoLayers();
    const QString onDisk = disk.path() + "/Lion.ptg";
    ASSERT_TRUE(QFile::copy(doc->CheminPtg, onDisk));
    const QByteArray before = testsupport::readFile(onDisk);
    doc->CheminPtg = onDisk;
    disk.fill();

    doc->TexteBlason = "De gueules plain";
    doc->Modifie = 1;
    QString error;
    EXPECT_FALSE(doc->EnregistrerDocument(true, &error));
    EXPECT_EQ(error, "Impossible d'écrire le fichier : " + onDisk + "\n" + systemreason::text(ENOSPC));
    EXPECT_EQ(testsupport::readFile(onDisk), before);
    EXPECT_EQ(doc->Modifie, 1);

    // Opening unpacks into a working base on the full disk.
    f.close(doc);
    f.env.DossierTemporaire = disk.path() + "/temp/";
    ASSERT_TRUE(QDir().mkpath(f.env.DossierTemporaire));
    EXPECT_EQ(f.read(f.docs() + "Lion.ptg"), nullptr);
    const QString shown = f.dialogs.lastText();
    EXPECT_TRUE(shown.startsWith("Ouverture impossible : " + f.docs() + "Lion.ptg\n")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("\n" + systemreason::text(ENOSPC))) << shown.toStdString();
    EXPECT_TRUE(QDir(f.env.DossierTemporaire).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}
