#include "ArchiveFixture.h"
#include "document/model/ArchiveCopy.h"

#include "pictures/PictureArt.h"
#include "pictures/PictureWriters.h"
#include "text/TextFile.h"
#include "support/TestSupport.h"

#include <QFileInfo>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A picture of noise, which no compression makes smaller.
QImage noise(int width, int height, unsigned seed)
{
    QImage picture = pixels::newPicture(width, height);
    std::mt19937 random(seed);
    const TRGB rows = rowTable(picture);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random()));
    return picture;
}

// Caps the size of any file this process writes (as a full disk would); writes
// beyond it fail instead of ending the process.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit cap = m_saved;
        cap.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

TEST(ArchiveSaving, AFailedSaveKeepsThePreviousArchiveAndTheModifiedFlag)
{
    struct Case {
        const char* what;
        std::function<void(ArchiveFixture&, Document&)> before; // makes the save fail
        std::function<void(ArchiveFixture&, Document&)> after;  // undoes it
        bool full;
    };
    const Case cases[] = {
        {"the archive cannot be written whole",
         [](ArchiveFixture&, Document&) {}, [](ArchiveFixture&, Document&) {}, true},
        {"a partial save without the outline picture of a layer",
         [](ArchiveFixture&, Document& doc) { QFile::remove(doc.DossierTravail + "LionN1sv.bmp"); },
         [](ArchiveFixture&, Document&) {}, false},
        {"a folder that cannot be written",
         [](ArchiveFixture& f, Document&) { QFile::setPermissions(f.docs(), QFileDevice::ReadOwner | QFileDevice::ExeOwner); },
         [](ArchiveFixture& f, Document&) { QFile::setPermissions(f.docs(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); },
         true},
    };
    for (const Case& c : cases) {
        const bool capped = std::string(c.what) == "the archive cannot be written whole";
        if (std::string(c.what) == "a folder that cannot be written" && geteuid() == 0)
            continue; // permissions do not hold the superuser back; the cap stands for them
        ArchiveFixture f;
        auto doc = f.make("Lion", 60, 60);
        for (unsigned i = 1; i <= 4; ++i)
            doc->AjouterImage(noise(60, 60, i), QImage(), nullptr, "in", QString("N%1").arg(i));
        ASSERT_TRUE(doc->EnregistrerDocument(true));
        const QByteArray previous = testsupport::readFile(doc->CheminPtg);
        const QStringList folderBefore = QDir(f.docs()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_GT(previous.size(), 4 * 60 * 60 * 3);

        doc->Images[1].Image = noise(60, 60, 99);
        doc->Modifie = 1;
        c.before(f, *doc);
        QString error;
        bool saved = true;
        {
            // Each file of the working folder fits under the cap, the archive does not.
            std::unique_ptr<FileSizeCap> cap;
            if (capped)
                cap = std::make_unique<FileSizeCap>(rlim_t(previous.size() / 2));
            saved = doc->EnregistrerDocument(c.full, &error);
        }
        c.after(f, *doc);
        EXPECT_FALSE(saved) << c.what;
        // A folder the user may not write is named with that reason.
        const QString expected = std::string(c.what) == "a folder that cannot be written"
                                     ? "Impossible d'écrire le fichier : " + doc->CheminPtg + "\n"
                                     : QString("Erreur de compression");
        EXPECT_TRUE(error.startsWith(expected)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(testsupport::readFile(doc->CheminPtg), previous) << c.what;
        EXPECT_EQ(QDir(f.docs()).entryList(QDir::Files | QDir::Hidden), folderBefore) << c.what;
        EXPECT_EQ(doc->Modifie, 1) << c.what;

        // Once the cause is gone, the save succeeds.
        if (!c.full) {
            ASSERT_TRUE(pictures::writeBmp(doc->DossierTravail + "LionN1sv.bmp", doc->Images[1].ImageSv));
        }
        EXPECT_TRUE(doc->EnregistrerDocument(c.full, &error)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(doc->Modifie, 0);
    }
}

TEST(ArchiveSaving, RefusedSaves)
{
    ArchiveFixture f;
    auto doc = f.make("Lion", 8, 6);
    QString error;
    // A composition number that three digits cannot hold.
    doc->NumeroVue = 1000;
    EXPECT_FALSE(doc->EnregistrerDocument(true, &error));
    EXPECT_TRUE(error.startsWith("Le numéro de composition dépasse 999")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(doc->CheminPtg));
    EXPECT_FALSE(doc->EnregistrerCopieVue(doc->CheminPtg, f.docs() + "Vue.ptg", 1000, &error));
    doc->NumeroVue = 7;
    ASSERT_TRUE(doc->EnregistrerDocument(true, &error)) << error.toStdString();
    EXPECT_EQ(doc->DossierTravail, f.env.DossierTemporaire + "Lion/sauv007/");

    // A working folder that cannot be made.
    ASSERT_TRUE(testsupport::writeFile(f.dir.path() + "/file", "x"));
    doc->Modifie = 1;
    f.env.DossierTemporaire = f.dir.path() + "/file/temp/";
    EXPECT_FALSE(doc->EnregistrerDocument(true, &error));
    EXPECT_TRUE(error.startsWith("Impossible de créer : ")) << error.toStdString();
    EXPECT_EQ(doc->Modifie, 1);

    // A copy of a document never saved.
    ArchiveFixture g;
    auto fresh = g.make("Neuf", 8, 6);
    EXPECT_FALSE(fresh->EnregistrerCopie(g.docs() + "Copie.ptg", &error));
    EXPECT_TRUE(error.startsWith("Ce document n'a pas encore été enregistré")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(g.docs() + "Copie.ptg"));
}

TEST(ArchiveSaving, CopiesFollowTheirOwnNames)
{
    ArchiveFixture f;
    auto doc = f.savedTwoLayers();
    const Members saved = readMembers(doc->CheminPtg);

    // The copy is the archive as last saved, whatever changed since.
    doc->Images[1].X = 5;
    QString error;
    ASSERT_TRUE(doc->EnregistrerCopie(f.docs() + "Ours.ptg", &error)) << error.toStdString();
    const Members copy = readMembers(f.docs() + "Ours.ptg");
    ASSERT_EQ(copy.size(), saved.size());
    for (std::size_t i = 0; i < copy.size(); ++i) {
        EXPECT_EQ(copy[i].first, "Ours" + saved[i].first.mid(4));
        EXPECT_EQ(copy[i].second, saved[i].second);
    }
    EXPECT_EQ(QDir(f.docs()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Lion.ptg", "Ours.ptg"}));
    auto read = f.read(f.docs() + "Ours.ptg");
    ASSERT_TRUE(read) << f.dialogs.lastText().toStdString();
    EXPECT_EQ(read->Images[1].Nom, "Aigle");
    EXPECT_NE(read->Images[1].X, 5);

    // A memorised composition saved as its own archive: every file of its folder
    // but the at pictures, named after the target.
    const QString folder = f.env.DossierTemporaire + "Lion/sauv003/";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"Lion.tmp", "LionAiglecl.bmp", "LionAigleat.bmp", "Lionnotes.txt"})
        ASSERT_TRUE(testsupport::writeFile(folder + name, name));
    ASSERT_TRUE(doc->EnregistrerCopieVue(doc->CheminPtg, f.docs() + "Vue.ptg", 3, &error)) << error.toStdString();
    SafeZip zip;
    ASSERT_TRUE(zip.open(f.docs() + "Vue.ptg", SafeZip::OpenMode::ReadOnly));
    EXPECT_EQ(zip.memberNames(), (QStringList{"Vue.tmp", "VueAiglecl.bmp", "Vuenotes.txt"}));
    QByteArray bytes;
    ASSERT_TRUE(zip.read("Vue.tmp", bytes));
    EXPECT_EQ(bytes, "Lion.tmp");
    // The composition in use got its descriptor and previews meanwhile.
    EXPECT_TRUE(QFileInfo::exists(doc->DossierTravail + "Lionap.jpg"));

    f.env.archive.oldFormat = true;
    ASSERT_TRUE(doc->EnregistrerCopieVue(doc->CheminPtg, f.docs() + "Vue.ptg", 3, &error)) << error.toStdString();
    EXPECT_EQ(readMembers(f.docs() + "Vue.ptg").size(), 4u);
}

// A document moved under another name (the entry of an armorial renamed): its
// members follow the new name, those of an archive renamed outside the program
// (still named after its former name) too; a file of the new name is replaced
// and the old file goes. A file that is no archive moves nothing.
TEST(ArchiveSaving, AMovedDocumentFollowsItsNewName)
{
    ArchiveFixture f;
    auto doc = f.savedTwoLayers();
    const Members saved = readMembers(doc->CheminPtg);
    ASSERT_TRUE(QFile::rename(doc->CheminPtg, f.docs() + "Loup.ptg"));
    ASSERT_TRUE(testsupport::writeFile(f.docs() + "Ours.ptg", "an older bear"));
    QString error;
    ASSERT_TRUE(archivecopy::moveDocument(f.docs() + "Loup.ptg", f.docs() + "Ours.ptg", &error))
        << error.toStdString();
    EXPECT_EQ(QDir(f.docs()).entryList(QDir::Files | QDir::Hidden), QStringList{"Ours.ptg"});
    const Members moved = readMembers(f.docs() + "Ours.ptg");
    ASSERT_EQ(moved.size(), saved.size());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        EXPECT_EQ(moved[i].first, "Ours" + saved[i].first.mid(4));
        EXPECT_EQ(moved[i].second, saved[i].second);
    }
    auto read = f.read(f.docs() + "Ours.ptg");
    ASSERT_TRUE(read) << f.dialogs.lastText().toStdString();
    EXPECT_EQ(read->Images[1].Nom, "Aigle");

    ASSERT_TRUE(testsupport::writeFile(f.docs() + "Faux.ptg", "no archive"));
    EXPECT_FALSE(archivecopy::moveDocument(f.docs() + "Faux.ptg", f.docs() + "Cerf.ptg", &error));
    EXPECT_TRUE(error.startsWith(QDir::toNativeSeparators(f.docs() + "Faux.ptg"))) << error.toStdString();
    EXPECT_EQ(QDir(f.docs()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Faux.ptg", "Ours.ptg"}));
}

TEST(ArchiveSaving, FiltersOnlyUpdateAndWorkingFolderRefresh)
{
    ArchiveFixture f;
    auto doc = f.savedTwoLayers();
    const Members saved = readMembers(doc->CheminPtg);

    doc->ListeFil = {"FL2" + QString(QChar(0xA4)) + "1"};
    doc->IndexFiltreGeneralN = 6;
    doc->Images[1].X = 0; // not part of a filters-only update
    doc->RecomposerImages(false);
    QString error;
    ASSERT_TRUE(doc->MettreAJourFiltresPtg(&error)) << error.toStdString();
    Members updated = readMembers(doc->CheminPtg);
    ASSERT_EQ(updated.size(), saved.size());
    for (const auto& [name, bytes] : saved) {
        const bool replaced = name == "Lion.fil" || name == "Lion.fge" || name == "Lion.fvt" || name == "Lionap.bmp"
            || name == "Lionap.jpg";
        if (!replaced) {
            EXPECT_EQ(*member(updated, name), bytes) << name.toStdString();
        }
    }
    EXPECT_EQ(*member(updated, "Lion.fil"), "FL2\xA4" "1\r\n");
    EXPECT_EQ(*member(updated, "Lion.fge"), "6\xA4" "0\r\n");
    EXPECT_EQ(pictures::loadPictureData(*member(updated, "Lionap.bmp"), "a.bmp").image, doc->Fond);

    // Refreshing the working folder packs nothing.
    doc->Modifie = 1;
    doc->Images[1].Image = pixels::newPicture(3, 2, FaireRGB(6, 90, 200));
    const QByteArray archive = testsupport::readFile(doc->CheminPtg);
    ASSERT_TRUE(doc->EcrireDossierTravail(&error)) << error.toStdString();
    EXPECT_EQ(doc->Modifie, 0);
    EXPECT_EQ(testsupport::readFile(doc->CheminPtg), archive);
    EXPECT_EQ(DocumentFixture::workPicture(*doc, "LionAiglecl.bmp"), doc->Images[1].Image);
}

} // namespace
