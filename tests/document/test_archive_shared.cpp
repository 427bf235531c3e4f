// Document archives that others write too: a file that another program (or
// another copy of this one, on a shared folder) wrote since a document read it
// is never replaced unasked, and an archive renamed outside the program opens
// under its new name.
#include "ArchiveFixture.h"

#include "document/model/ArchiveStamp.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>

#include <functional>

namespace {

using OnDisk = ArchiveStamp::OnDisk;

bool setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

QString layerNames(const Document& doc)
{
    QStringList names;
    for (const Insv& layer : doc.Images)
        names.append(layer.Nom);
    return names.join(u',');
}

} // namespace

TEST(ArchiveStamp, TellsAFileSomeoneElseWroteFromOneOnlyTouched)
{
    const QDateTime fine = QDateTime::currentDateTime().addSecs(-600).addMSecs(250);
    QDateTime whole = fine;
    whole.setTime(QTime(fine.time().hour(), fine.time().minute(), fine.time().second()));
    struct Case {
        const char* what;
        QDateTime recordedAt;
        std::function<void(const QString&)> meanwhile;
        OnDisk expected;
    };
    const std::vector<Case> cases{
        {"left alone", fine, [](const QString&) {}, OnDisk::AsRecorded},
        {"touched, its bytes as they were", fine,
         [&](const QString& p) { ASSERT_TRUE(setModified(p, fine.addSecs(5))); }, OnDisk::AsRecorded},
        {"rewritten at its size", fine,
         [&](const QString& p) {
             ASSERT_TRUE(testsupport::writeFile(p, "theirs"));
             ASSERT_TRUE(setModified(p, fine.addSecs(5)));
         },
         OnDisk::Changed},
        // A file system that keeps whole seconds: a write of the same size in
        // the same second leaves the time as it was.
        {"rewritten at its size within one coarse second", whole,
         [&](const QString& p) {
             ASSERT_TRUE(testsupport::writeFile(p, "theirs"));
             ASSERT_TRUE(setModified(p, whole));
         },
         OnDisk::Changed},
        {"rewritten longer", fine, [](const QString& p) { ASSERT_TRUE(testsupport::writeFile(p, "theirs, longer")); },
         OnDisk::Changed},
        {"removed", fine, [](const QString& p) { ASSERT_TRUE(QFile::remove(p)); }, OnDisk::Gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.path() + "/Lion.ptg";
        ASSERT_TRUE(testsupport::writeFile(path, "mine!!"));
        ASSERT_TRUE(setModified(path, c.recordedAt));
        const ArchiveStamp stamp = ArchiveStamp::of(path);
        c.meanwhile(path);
        EXPECT_EQ(stamp.against(path), c.expected);
        EXPECT_EQ(stamp.against(dir.path() + "/Aigle.ptg"), OnDisk::Unrecorded) << "a stamp is of one file";
    }
    EXPECT_EQ(ArchiveStamp{}.against("/nowhere/Lion.ptg"), OnDisk::Unrecorded);
}

namespace {

// Two copies of the program, each with a program folder of its own, on one
// shared document: the first made it and saves a change first; the second
// opened it before that, and saves its own change after.
struct SharedDocument : ::testing::Test {
    ArchiveFixture first;
    ArchiveFixture second;
    std::unique_ptr<Document> mine;   // the first copy's
    std::unique_ptr<Document> theirs; // the second copy's
    QString path;
    QByteArray firstSaved; // the file as the first copy saved it
    QStringList asked;     // the archives the question was asked about
    ChangedArchiveAnswer answer = ChangedArchiveAnswer::Keep;

    void SetUp() override
    {
        for (ArchiveFixture* f : {&first, &second})
            f->env.askChangedArchive = [this](const Document& doc) {
                asked.append(doc.CheminPtg);
                return answer;
            };
        mine = first.savedTwoLayers();
        path = mine->CheminPtg;
        theirs = second.read(path);
        ASSERT_TRUE(theirs) << second.dialogs.lastText().toStdString();
        ASSERT_NE(theirs->DossierTravail, mine->DossierTravail);
        theirs->TexteBlason = "D'azur";
        theirs->Modifie = 1;
    }

    void firstSaves()
    {
        mine->TexteBlason = "De gueules";
        mine->Modifie = 1;
        QString error;
        ASSERT_TRUE(mine->EnregistrerDocument(true, &error)) << error.toStdString();
        ASSERT_TRUE(asked.isEmpty()) << "the first copy's own archive: nothing to ask";
        firstSaved = testsupport::readFile(path);
    }

    QString blazonOnDisk()
    {
        ArchiveFixture reader;
        auto doc = reader.read(path);
        return doc ? doc->TexteBlason : QStringLiteral("(unreadable)");
    }
};

} // namespace

TEST_F(SharedDocument, TheLaterSaveAsksAndEachAnswerDoesWhatItSays)
{
    firstSaves();
    struct Case {
        const char* what;
        std::optional<ChangedArchiveAnswer> answer; // none: no one to ask
        bool saved;
        QString error;
    };
    const std::vector<Case> cases{
        {"cancel", ChangedArchiveAnswer::Keep, false, {}},
        {"another name", ChangedArchiveAnswer::AnotherName, false, {}},
        {"no one to ask", std::nullopt, false, path + "\nModifié sur le disque depuis son ouverture : laissé tel quel."},
        {"overwrite", ChangedArchiveAnswer::Replace, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        if (c.answer)
            answer = *c.answer;
        else
            second.env.askChangedArchive = nullptr;
        QString error = "(untouched)";
        EXPECT_EQ(theirs->EnregistrerDocument(true, &error), c.saved);
        EXPECT_EQ(error, c.saved ? QString("(untouched)") : c.error);
        EXPECT_EQ(asked, c.answer ? QStringList{path} : QStringList{});
        if (c.saved) {
            EXPECT_EQ(blazonOnDisk(), "D'azur") << "overwritten";
            EXPECT_EQ(theirs->Modifie, 0);
        } else {
            EXPECT_EQ(testsupport::readFile(path), firstSaved) << "the first copy's bytes stay";
            EXPECT_EQ(theirs->Modifie, 1);
            // The document's filters written into its archive ask the same.
            asked.clear();
            EXPECT_FALSE(theirs->MettreAJourFiltresPtg(&error));
            EXPECT_EQ(asked, c.answer ? QStringList{path} : QStringList{});
            EXPECT_EQ(testsupport::readFile(path), firstSaved);
        }
        second.env.askChangedArchive = first.env.askChangedArchive;
    }
    // Overwritten, the archive is the second copy's own again: its next save asks nothing.
    asked.clear();
    theirs->TexteBlason = "D'argent";
    EXPECT_TRUE(theirs->EnregistrerDocument(true));
    EXPECT_TRUE(theirs->MettreAJourFiltresPtg());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(blazonOnDisk(), "D'argent");
    // And now the first copy is the one asked.
    mine->TexteBlason = "De sable";
    answer = ChangedArchiveAnswer::Keep;
    EXPECT_FALSE(mine->EnregistrerDocument(true));
    EXPECT_EQ(asked, QStringList{path});
    EXPECT_EQ(blazonOnDisk(), "D'argent");
}

TEST_F(SharedDocument, AFileNooneChangedOrThatWasRemovedIsWrittenWithoutAQuestion)
{
    // Opened, then saved: the file is the one read.
    EXPECT_TRUE(theirs->EnregistrerDocument(true));
    EXPECT_TRUE(asked.isEmpty());
    // Written by the second copy, then removed: the first copy writes it again.
    ASSERT_TRUE(QFile::remove(path));
    mine->TexteBlason = "D'hermine";
    QString error;
    EXPECT_TRUE(mine->EnregistrerDocument(true, &error)) << error.toStdString();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(blazonOnDisk(), "D'hermine");
}

namespace {

// A document "Lion" with the layers Aigle and igle, saved and left open.
std::unique_ptr<Document> lionWithTwoBirds(ArchiveFixture& f)
{
    auto doc = f.savedTwoLayers();
    doc->AjouterImage(pixels::newPicture(2, 2, FaireRGB(0, 0, 200)), QImage(), nullptr, QStringLiteral("in"),
                      QStringLiteral("igle"));
    EXPECT_TRUE(doc->EnregistrerDocument(true));
    return doc;
}

} // namespace

// "LionA": the new name of igle's pictures is the old name of Aigle's.
TEST(RenamedArchive, OpensUnderItsNewNameAndSavesItsMembersSo)
{
    for (const QString name : {"Shared", "LionA"}) {
        SCOPED_TRACE(name.toStdString());
        ArchiveFixture f;
        auto lion = lionWithTwoBirds(f);
        const QString copy = f.docs() + name + ".ptg";
        ASSERT_TRUE(QFile::copy(lion->CheminPtg, copy));
        const QByteArray copied = testsupport::readFile(copy);

        auto doc = f.read(copy);
        ASSERT_TRUE(doc) << f.dialogs.lastText().toStdString();
        EXPECT_TRUE(f.dialogs.shown().isEmpty()) << f.dialogs.lastText().toStdString();
        EXPECT_EQ(doc->NomDocument, name);
        EXPECT_EQ(doc->CheminPtg, copy);
        EXPECT_EQ(layerNames(*doc), layerNames(*lion));
        for (int i = 0; i <= doc->DerniereImage(); ++i)
            EXPECT_EQ(doc->Images[std::size_t(i)].Image, lion->Images[std::size_t(i)].Image) << i;
        for (const QString& file : QDir(doc->DossierTravail).entryList(QDir::Files))
            EXPECT_TRUE(file.startsWith(name)) << file.toStdString();
        EXPECT_EQ(testsupport::readFile(copy), copied) << "opening changes nothing";

        ASSERT_TRUE(doc->EnregistrerDocument(true));
        for (const auto& [member, bytes] : readMembers(copy))
            EXPECT_TRUE(member.startsWith(name) && !member.startsWith(name + "Lion")) << member.toStdString();
        EXPECT_EQ(readMembers(copy).size(), readMembers(lion->CheminPtg).size()) << "no member of the former name left";
        auto reopened = f.reopen(doc);
        ASSERT_TRUE(reopened) << f.dialogs.lastText().toStdString();
        EXPECT_EQ(layerNames(*reopened), layerNames(*lion));
        for (int i = 0; i <= reopened->DerniereImage(); ++i)
            EXPECT_EQ(reopened->Images[std::size_t(i)].Image, lion->Images[std::size_t(i)].Image) << i;
        // The first copy, open all along, kept its own working folder.
        for (const QString& file : QDir(lion->DossierTravail).entryList(QDir::Files))
            EXPECT_TRUE(file.startsWith("Lion")) << file.toStdString();
    }
}

TEST(RenamedArchive, AnArchiveOfNoDocumentOrOfSeveralIsNotADocumentOfThisName)
{
    ArchiveFixture f;
    auto lion = f.savedTwoLayers();
    Members several = readMembers(lion->CheminPtg);
    several.emplace_back("Aigle.tmp", *member(several, "Lion.tmp"));
    struct Case {
        const char* what;
        Members members;
        QString reason;
    };
    const std::vector<Case> cases{
        {"none", {{"notes.txt", "a list of things"}},
         "Ce fichier n'est pas un document de ce nom : il ne contient aucun document."},
        {"several", several,
         "Ce fichier n'est pas un document de ce nom : il contient plusieurs documents, dont aucun ne porte son "
         "nom : Lion, Aigle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = f.docs() + "Shared.ptg";
        ASSERT_TRUE(writeRawArchive(path, c.members));
        f.dialogs.clear();
        EXPECT_FALSE(f.read(path));
        EXPECT_EQ(f.dialogs.lastText(), "Ouverture impossible : " + path + "\n" + c.reason);
        EXPECT_FALSE(QFileInfo::exists(f.env.DossierTemporaire + "Shared")) << "nothing of the reading stays";
    }
}
