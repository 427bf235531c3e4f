// Saves that write only what changed: members of unchanged layers carried over
// from the archive, the others made and deflated anew on every core.
#include "ArchiveFixture.h"

#include "document/model/ArchivePacking.h"
#include "document/model/MaskFiles.h"
#include "common/BackgroundWork.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <random>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A layer picture: a field, a band and some noise, so that it deflates to
// something of its own.
QImage piece(int width, int height, unsigned seed)
{
    QImage picture = pixels::newPicture(width, height, FaireRGB(std::uint8_t(30 * seed), 90, 160));
    std::mt19937 random(seed);
    const TRGB rows = rowTable(picture);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if ((x + y + int(seed)) % 17 < 5)
                rows[std::size_t(y)][x] = FaireRGB(230, 200, 40);
            if (random() % 9 == 0)
                rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(random()), 0, std::uint8_t(random()));
        }
    return picture;
}

// A document of four layers, saved.
std::unique_ptr<Document> fourLayers(ArchiveFixture& f, const QString& name)
{
    auto doc = f.make(name, 90, 70);
    for (unsigned i = 1; i <= 4; ++i)
        doc->AjouterImage(piece(40 + 5 * int(i), 30 + 3 * int(i), i), QImage(), nullptr, "ex",
                          QString("P%1").arg(i));
    EXPECT_TRUE(doc->EnregistrerDocument(true));
    return doc;
}

// Two changes a user makes: a new picture on layer 2, a softened mask on layer 3.
void changeTwoLayers(Document& doc)
{
    doc.Images[2].Image = piece(doc.Images[2].width(), doc.Images[2].height(), 77);
    doc.Images[3].Masque.at(1, 1) = 40;
    doc.Modifie = 1;
}

// The decoded members of the archive a save without any earlier record writes
// from the same document (the archive is then rewritten whole).
Members fullSaveOf(Document& doc)
{
    doc.savedArchive = SavedArchive{};
    EXPECT_TRUE(doc.EnregistrerDocument(true));
    return readMembers(doc.CheminPtg);
}

} // namespace

// After a save or a reading, a save that follows changes to two layers writes
// an archive whose members (names, order, bytes once unpacked) are those a whole
// new save writes, and which reads back as the document.
TEST(ArchiveIncremental, ASaveAfterChangesReadsBackAsAWholeSave)
{
    for (const bool afterReading : {false, true}) {
        SCOPED_TRACE(afterReading ? "after a reading" : "after a save");
        ArchiveFixture f;
        auto doc = fourLayers(f, "Lion");
        if (afterReading) {
            doc = f.reopen(doc);
            ASSERT_TRUE(doc) << f.dialogs.lastText().toStdString();
            EXPECT_FALSE(doc->savedArchive.members.isEmpty()) << "the reading remembers the archive";
        }
        changeTwoLayers(*doc);
        ASSERT_TRUE(doc->EnregistrerDocument(true));
        EXPECT_EQ(doc->Modifie, 0);
        const Members incremental = readMembers(doc->CheminPtg);
        const Members whole = fullSaveOf(*doc);
        ASSERT_FALSE(whole.empty());
        EXPECT_EQ(incremental, whole);

        std::vector<QImage> pictures;
        std::vector<Trans> masks;
        for (const Insv& layer : doc->Images) {
            pictures.push_back(layer.Image);
            masks.push_back(layer.Masque);
        }
        auto back = f.reopen(doc);
        ASSERT_TRUE(back) << f.dialogs.lastText().toStdString();
        ASSERT_EQ(back->Images.size(), pictures.size());
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            EXPECT_EQ(back->Images[i].Image, pictures[i]) << i;
            EXPECT_EQ(back->Images[i].Masque, masks[i]) << i;
        }
    }
}

// The packing itself: unchanged members are carried over (their folder files
// left as they stand), changed ones deflated; an archive touched since, or a
// record of another folder, carries nothing over.
TEST(ArchiveIncremental, OnlyChangedMembersAreMadeAgain)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("work/");
    QDir().mkpath(folder);
    const QString target = dir.filePath("doc.ptg");
    PackPlan plan;
    plan.folder = folder;
    plan.target = target;
    for (unsigned i = 0; i < 3; ++i) {
        PackItem item;
        item.name = QString("doc%1cl.bmp").arg(i);
        item.kind = PackItem::Kind::Picture;
        item.picture = piece(30, 20, i);
        item.write = true;
        item.remembered = true;
        plan.items.push_back(item);
    }
    const Trans opaque(30, 20, 100);
    PackItem mask;
    mask.name = "doc0T.bmp";
    mask.kind = PackItem::Kind::Mask;
    mask.mask = &opaque;
    mask.width = 30;
    mask.height = 20;
    mask.write = true;
    mask.remembered = true;
    plan.items.push_back(mask);

    WorkProgress progress;
    PackOutcome first = packArchive(plan, progress);
    ASSERT_TRUE(first.ok) << first.packingError.toStdString();
    EXPECT_EQ(first.deflated, 4);
    EXPECT_EQ(progress.permille(), 1000);
    const Members firstMembers = readMembers(target);

    // One picture replaced, one made again to the same pixels (a new key).
    plan.previous = first.record;
    plan.items[1].picture = piece(30, 20, 50);
    plan.items[2].picture = piece(30, 20, 2);
    QFile::remove(folder + "doc0cl.bmp"); // a carried member's file, missing, is written again
    const PackOutcome second = packArchive(plan, progress);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.deflated, 1);
    EXPECT_EQ(second.carried, 3);
    EXPECT_TRUE(QFileInfo::exists(folder + "doc0cl.bmp"));
    Members secondMembers = readMembers(target);
    ASSERT_EQ(secondMembers.size(), firstMembers.size());
    QByteArray changed;
    ASSERT_TRUE(pictures::encodeBmp(plan.items[1].picture, changed));
    EXPECT_EQ(*member(secondMembers, "doc1cl.bmp"), changed);
    EXPECT_EQ(secondMembers[0], firstMembers[0]);
    EXPECT_EQ(secondMembers[3], firstMembers[3]);

    // A mask changed in one byte is made again; the same mask in a new copy
    // is carried over.
    plan.previous = second.record;
    Trans softened = opaque;
    softened.at(19, 29) = 40;
    plan.items[3].mask = &softened;
    const PackOutcome softer = packArchive(plan, progress);
    ASSERT_TRUE(softer.ok);
    EXPECT_EQ(softer.deflated, 1);
    QByteArray softenedBmp;
    ASSERT_TRUE(encodeMaskBmp(softened, softenedBmp));
    Members softerMembers = readMembers(target);
    EXPECT_EQ(*member(softerMembers, "doc0T.bmp"), softenedBmp);
    plan.previous = softer.record;
    const Trans copy = softened;
    plan.items[3].mask = &copy;
    const PackOutcome same = packArchive(plan, progress);
    ASSERT_TRUE(same.ok);
    EXPECT_EQ(same.deflated, 0);
    EXPECT_EQ(same.carried, 4);
    plan.items[3].mask = &opaque;
    plan.previous = same.record;
    ASSERT_TRUE(packArchive(plan, progress).ok);
    ASSERT_EQ(readMembers(target), secondMembers);

    // The archive touched by someone else: everything is made again.
    plan.previous = SavedArchive::of(target, folder);
    plan.previous.members = second.record.members;
    {
        QFile touched(target);
        ASSERT_TRUE(touched.open(QIODevice::Append));
        touched.write("x");
    }
    const PackOutcome third = packArchive(plan, progress);
    ASSERT_TRUE(third.ok);
    EXPECT_EQ(third.carried, 0);
    // Another working folder: the same.
    plan.previous = third.record;
    plan.previous.folder = dir.filePath("elsewhere/");
    const PackOutcome fourth = packArchive(plan, progress);
    ASSERT_TRUE(fourth.ok);
    EXPECT_EQ(fourth.carried, 0);
    EXPECT_EQ(readMembers(target), secondMembers);
}

// Two members of one picture (a layer's two pictures that are one) are made
// and deflated once, and both stored whole; when one of them changes, each is
// carried over or made again on its own.
TEST(ArchiveIncremental, MembersOfOnePictureAreMadeOnceAndStoredEach)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("work/");
    QDir().mkpath(folder);
    const QString target = dir.filePath("doc.ptg");
    const QImage shared = piece(33, 21, 4);
    const QImage other = piece(33, 21, 9);
    PackPlan plan;
    plan.folder = folder;
    plan.target = target;
    for (const char* name : {"docPcl.bmp", "docPsv.bmp"}) {
        PackItem item;
        item.name = name;
        item.kind = PackItem::Kind::Picture;
        item.picture = shared;
        item.write = true;
        item.remembered = true;
        plan.items.push_back(item);
    }
    QByteArray sharedBmp, otherBmp;
    ASSERT_TRUE(pictures::encodeBmp(shared, sharedBmp));
    ASSERT_TRUE(pictures::encodeBmp(other, otherBmp));
    const auto fileBytes = [&](const char* name) {
        QFile file(folder + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    struct Step {
        QImage cl;
        int deflated, carried;
        QByteArray clBytes;
    };
    // Both new; the first changed; the first back to the shared picture.
    const Step steps[] = {{shared, 2, 0, sharedBmp}, {other, 1, 1, otherBmp}, {shared, 1, 1, sharedBmp}};
    WorkProgress progress;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.deflated + 10 * step.carried);
        plan.items[0].picture = step.cl;
        const PackOutcome outcome = packArchive(plan, progress);
        ASSERT_TRUE(outcome.ok) << outcome.packingError.toStdString();
        EXPECT_EQ(outcome.deflated, step.deflated);
        EXPECT_EQ(outcome.carried, step.carried);
        Members members = readMembers(target);
        ASSERT_EQ(members.size(), 2u);
        EXPECT_EQ(members[0].first, "docPcl.bmp");
        EXPECT_EQ(members[0].second, step.clBytes);
        EXPECT_EQ(members[1].second, sharedBmp);
        EXPECT_EQ(fileBytes("docPcl.bmp"), step.clBytes);
        EXPECT_EQ(fileBytes("docPsv.bmp"), sharedBmp);
        plan.previous = outcome.record;
    }
}

// The other side of the next test, run as a process of its own: reads the
// archive it is given, changes two layers and saves, over and over, until it
// is killed. Skipped unless that test starts it.
TEST(ArchiveIncremental, SavesUntilKilled)
{
    const QString path = qEnvironmentVariable("VORN_SAVE_UNTIL_KILLED");
    if (path.isEmpty())
        GTEST_SKIP() << "started by ASaveKilledHalfWayLeavesThePreviousArchive only";
    ArchiveFixture f;
    // Its working folders lie in the starting test's folder, which removes them.
    f.env.DossierTemporaire = qEnvironmentVariable("VORN_SAVE_BASE");
    auto doc = f.read(path);
    ASSERT_TRUE(doc) << f.dialogs.lastText().toStdString();
    changeTwoLayers(*doc);
    if (qEnvironmentVariableIsSet("VORN_SAVE_WHOLE"))
        doc->savedArchive = SavedArchive{};
    for (;;) {
        doc->Modifie = 1;
        doc->EnregistrerDocument(true);
    }
}

// A save killed while it writes the new archive leaves the previous one byte
// for byte, whether the save made every member or carried most of them over;
// the next save succeeds and removes what the killed one left.
TEST(ArchiveIncremental, ASaveKilledHalfWayLeavesThePreviousArchive)
{
    for (const bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "carrying members over" : "making every member");
        ArchiveFixture f;
        auto doc = f.make("Lion", 900, 700);
        for (unsigned i = 1; i <= 6; ++i)
            doc->AjouterImage(piece(900, 700, i), QImage(), nullptr, "ex", QString("P%1").arg(i));
        ASSERT_TRUE(doc->EnregistrerDocument(true));
        const QString path = doc->CheminPtg;
        f.close(doc);
        const std::size_t memberCount = readMembers(path).size();
        const QString scratchPrefix = QFileInfo(path).fileName() + ".";

        QProcess saver;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VORN_SAVE_UNTIL_KILLED", path);
        environment.insert("VORN_SAVE_BASE", f.dir.filePath("saver/"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (!carried)
            environment.insert("VORN_SAVE_WHOLE", "1");
        saver.setProcessEnvironment(environment);
        saver.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=ArchiveIncremental.SavesUntilKilled"});
        ASSERT_TRUE(saver.waitForStarted());
        // Stopped as soon as a new archive is being written beside the old one
        // (a save that got to its end meanwhile is let go on to the next), then
        // killed there.
        const auto scratchPresent = [&] {
            for (const QString& name : QDir(f.docs()).entryList(QDir::Files | QDir::Hidden))
                if (name.startsWith(scratchPrefix) && QFileInfo(f.docs() + name).size() > 0)
                    return true;
            return false;
        };
        const pid_t pid = pid_t(saver.processId());
        bool caught = false;
        QByteArray before;
        for (int i = 0; i < 200000 && !caught && saver.state() == QProcess::Running; ++i) {
            if (!scratchPresent()) {
                usleep(200);
                continue;
            }
            kill(pid, SIGSTOP);
            usleep(20000); // the stop has taken hold
            if (scratchPresent()) {
                caught = true;
                before = testsupport::readFile(path);
            } else {
                kill(pid, SIGCONT);
            }
        }
        saver.kill();
        kill(pid, SIGCONT);
        saver.waitForFinished();
        ASSERT_TRUE(caught) << "the save was caught writing: " << saver.readAll().toStdString();
        EXPECT_EQ(testsupport::readFile(path), before);
        EXPECT_EQ(readMembers(path).size(), memberCount) << "the archive left is whole";

        // The next save goes through and clears what the killed one left.
        auto back = f.read(path);
        ASSERT_TRUE(back) << f.dialogs.lastText().toStdString();
        changeTwoLayers(*back);
        ASSERT_TRUE(back->EnregistrerDocument(true));
        for (const QString& name : QDir(f.docs()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(name.startsWith(scratchPrefix)) << name.toStdString();
        auto reread = f.reopen(back);
        ASSERT_TRUE(reread) << f.dialogs.lastText().toStdString();
        EXPECT_EQ(reread->Images[2].Image, piece(reread->Images[2].width(), reread->Images[2].height(), 77));
    }
}

namespace {

// Stands for the progress window: the user stops the work as soon as it starts.
class StoppedAtOnce : public BackgroundWork {
public:
    int runs = 0;
    bool lastCancellable = false;
    bool run(const QString&, bool cancellable, const std::function<void(WorkProgress&)>& work) override
    {
        ++runs;
        lastCancellable = cancellable;
        WorkProgress progress;
        if (cancellable)
            progress.cancel();
        work(progress);
        return progress.cancelled();
    }
};

} // namespace

// Saves and readings run through the program's runner; a reading stopped by
// its user leaves no document, no working folder and no message, and the
// archive opens afterwards as before. A save cannot be stopped.
TEST(ArchiveIncremental, AReadingStoppedByItsUserLeavesNothing)
{
    ArchiveFixture f;
    auto doc = fourLayers(f, "Lion");
    const QString path = doc->CheminPtg;
    const QByteArray archive = testsupport::readFile(path);
    f.close(doc);

    StoppedAtOnce runner;
    f.env.background = &runner;
    EXPECT_FALSE(f.read(path));
    EXPECT_EQ(runner.runs, 1);
    EXPECT_TRUE(runner.lastCancellable);
    EXPECT_FALSE(QFileInfo::exists(documentWorkingFolder(f.env.DossierTemporaire, "Lion")));
    EXPECT_TRUE(f.dialogs.lastText().isEmpty()) << f.dialogs.lastText().toStdString();
    EXPECT_FALSE(f.env.OuvertureReussie);

    f.env.background = nullptr;
    auto back = f.read(path);
    ASSERT_TRUE(back) << f.dialogs.lastText().toStdString();
    f.env.background = &runner;
    changeTwoLayers(*back);
    EXPECT_TRUE(back->EnregistrerDocument(true));
    EXPECT_EQ(runner.runs, 2);
    EXPECT_FALSE(runner.lastCancellable);
    EXPECT_NE(testsupport::readFile(path), archive);
}
