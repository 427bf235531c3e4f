#include "colouring/BatchMacros.h"
#include "colouring/MacroRunner.h"

#include "common/BackgroundWork.h"
#include "document/ArchiveFixture.h"
#include "document/filters/FilterList.h"
#include "document/model/PtgDescriptor.h"
#include "document/model/PtgMembers.h"
#include "archive/SafeZip.h"
#include "support/TestSupport.h"
#include "text/Names.h"
#include "text/SystemReason.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"
#include "pictures/SystemBitmap.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>

namespace {

using State = macros::Outcome::State;

// An unreadable or missing file gives an empty array. The byte-for-byte checks compare two reads
// of the same path, taken before and after a macro.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A solid RGB32 picture, used both for layer pictures and for a replacement shape. Later equality
// checks on Images and on the composite compare against its size and colour.
QImage filled(int w, int h, QColor colour)
{
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(colour);
    return p;
}

// Documents of the standard size saved in the fixture's folder, their working
// folders gone as after a close.
struct MacroFixture : ArchiveFixture {
    // A shield of 840 x 1080 with its background and the layers given
    // (name, visible), each a small green square; the last layer is linked to
    // the one before it. The blazon has three lines.
    QString saveDocument(const QString& name, const QList<std::pair<QString, bool>>& layers, int width = 840,
                         int height = 1080)
    {
        // The width and height go to the new document, so passing 8 x 6 gives a document of
        // another size than the standard 840 x 1080.
        auto doc = make(name, width, height);
        for (const auto& [layer, visible] : layers) {
            // Each layer gets the same 40 x 30 dark green picture. Visible is then stored as 1 or
            // 0, and 0 is what the cleaning test treats as hidden.
            const int i = doc->AjouterImage(filled(40, 30, Qt::darkGreen), QImage(), nullptr, QStringLiteral("in"),
                                            layer);
            doc->Images[std::size_t(i)].Visible = visible ? 1 : 0;
        }
        // Index 0 is the background, so links are set only with two layers or more above it. Slot
        // 1 is set on both sides. With Lion, Cache and Aigle, DerniereImage is 3, so Aigle (3) and
        // Cache (2) name each other.
        const int last = doc->DerniereImage();
        if (last >= 2) {
            doc->Images[std::size_t(last)].Liens[1] = last - 1;
            doc->Images[std::size_t(last - 1)].Liens[1] = last;
        }
        // Three lines, so the cleaning test can check that every blazon line survives the
        // rewritten descriptor.
        doc->TexteBlason = QStringLiteral("D'azur\nau lion\nd'or");
        EXPECT_TRUE(doc->EnregistrerDocument(true));
        // The path is kept before close, because the tests reopen the saved archive from disk
        // rather than reuse this document.
        const QString path = doc->CheminPtg;
        close(doc);
        return path;
    }
};

TEST(BatchMacros, KindsOfTheMenuTags)
{
    // Each pair is a menu tag and the kind kindOfTag must give for it. The last two rows expect 0
    // for a tag outside the table and for 0.
    const QList<std::pair<int, int>> table{{571, 1}, {589, 2}, {609, 4}, {608, 5}, {610, 0}, {0, 0}};
    for (const auto& [tag, kind] : table)
        EXPECT_EQ(macros::kindOfTag(tag), kind) << tag;
}

TEST(BatchMacros, CleaningTakesHiddenLayersOutAndKeepsTheRest)
{
    MacroFixture f;
    const QString path = f.saveDocument(QStringLiteral("Clean"), {{QStringLiteral("Lion"), true},
                                                                  {QStringLiteral("Cache"), false},
                                                                  {QStringLiteral("Aigle"), true}});
    // Aigle (3) is linked to Cache (2); Cache goes, Aigle becomes 2 with its link freed.
    EXPECT_EQ(macros::MacroNettoyerPtg(path).state, State::Changed);
    // No member may keep a name starting with the removed layer's prefix, which is the document's
    // name followed by the layer's name.
    Members members = readMembers(path);
    for (const auto& [name, bytes] : members)
        EXPECT_FALSE(name.startsWith(QStringLiteral("CleanCache"))) << name.toStdString();
    auto doc = f.read(path);
    ASSERT_TRUE(doc);
    // With Cache gone only two layers stand above the background. Aigle's link partner is gone, so
    // its links must equal the free pattern for index 2.
    ASSERT_EQ(doc->DerniereImage(), 2);
    EXPECT_EQ(doc->Images[2].Nom, QStringLiteral("Aigle"));
    EXPECT_EQ(doc->Images[2].Liens, Insv::freeLinks(2));
    EXPECT_EQ(doc->TexteBlason.split(u'\n').size(), 3);
    f.close(doc);

    // Nothing hidden: the archive stays byte for byte.
    const QString visible = f.saveDocument(QStringLiteral("Visible"), {{QStringLiteral("Lion"), true}});
    // Comparing whole bytes proves the archive was not rewritten at all when nothing is hidden,
    // not merely rewritten with equal content.
    const QByteArray before = bytesOf(visible);
    EXPECT_EQ(macros::MacroNettoyerPtg(visible).state, State::Unchanged);
    EXPECT_EQ(bytesOf(visible), before);
}

TEST(BatchMacros, CleaningNeverDropsTheBackgroundAndRefusesWhatTheReaderRefuses)
{
    // Visibility then the 30 links of a layer.
    const auto last = [](const char* visible, int own) {
        // A layer's last line: its visibility, its own index in the first link slot, then -1 in
        // each of the remaining Insv::kLinkCount - 1 slots.
        QString line = QString::fromLatin1(visible) + u',' + QString::number(own);
        for (int i = 1; i < Insv::kLinkCount; ++i)
            line += QStringLiteral(",-1");
        return line;
    };
    // A hidden background and a hidden layer above it; two lines of blazon.
    QStringList lines{"1",  "1080", "840", "Ecuine", "1080", "840", "10", "10", "0", last("0", 0), "Lionine", "10",
                      "20", "10",   "10",  "0",      last("0", 1), "Un", "Deux"};
    // cleanDescriptor fills cleaned with the rewritten lines and removed with the names of the
    // dropped layers. why carries the failure text into the assertion message.
    QStringList cleaned, removed;
    QString why;
    ASSERT_TRUE(macros::cleanDescriptor(lines, cleaned, removed, &why)) << why.toStdString();
    // Only the layer above is dropped. The background is kept although its visibility is 0 too.
    EXPECT_EQ(removed, QStringList{"Lion"});
    DescripteurPtg read;
    // The cleaned lines must pass the same descriptor reader used to open documents, and the two
    // blazon lines after the layers come back joined by a newline.
    ASSERT_TRUE(ptgdescriptor::read(cleaned, read));
    ASSERT_EQ(read.layers.size(), 1u);
    EXPECT_EQ(read.layers.front().Nom, QStringLiteral("Ecu"));
    EXPECT_EQ(read.TexteBlason, QStringLiteral("Un\nDeux"));

    // A layer count beyond the lines present.
    lines[0] = QStringLiteral("5");
    // With the first line set to 5, the descriptor claims more layers than its lines hold.
    // Cleaning must then return false with a reason.
    why.clear();
    EXPECT_FALSE(macros::cleanDescriptor(lines, cleaned, removed, &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST(BatchMacros, Version4TakesAtMembersOutOrLeavesTheArchive)
{
    MacroFixture f;
    const QString with = f.docs() + QStringLiteral("Old.ptg");
    // Only OldLionat.bmp has at right before .bmp. OldLioncl.bmp has another ending and Oldat.bmpx
    // another extension, so both stay, in their order.
    ASSERT_TRUE(writeRawArchive(with, {{"OldLionat.bmp", "a"}, {"OldLioncl.bmp", "c"}, {"Oldat.bmpx", "x"}}));
    EXPECT_EQ(macros::SupprimerMembresAt(with).state, State::Changed);
    Members members = readMembers(with);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].first, QStringLiteral("OldLioncl.bmp"));
    EXPECT_EQ(members[1].first, QStringLiteral("Oldat.bmpx"));

    const QString without = f.docs() + QStringLiteral("New.ptg");
    ASSERT_TRUE(writeRawArchive(without, {{"NewLioncl.bmp", "c"}}));
    // An archive with no at member must come back untouched, checked by its bytes.
    const QByteArray before = bytesOf(without);
    EXPECT_EQ(macros::SupprimerMembresAt(without).state, State::Unchanged);
    EXPECT_EQ(bytesOf(without), before);

    // A read-only archive is reported and left as it was.
    ASSERT_TRUE(writeRawArchive(without, {{"NewLionat.bmp", "a"}}));
    // Write permission is given back straight after the call and before any check, so the file is
    // writable again whatever the outcome. The bytes must match those read before the refused
    // call.
    const QByteArray readOnly = bytesOf(without);
    QFile::setPermissions(without, QFile::ReadOwner);
    const macros::Outcome refused = macros::SupprimerMembresAt(without);
    QFile::setPermissions(without, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(refused.state, State::Failed);
    EXPECT_EQ(bytesOf(without), readOnly);
}

TEST(BatchMacros, FiltersGoIntoStandardDocumentsOnly)
{
    MacroFixture f;
    const QString standard = f.saveDocument(QStringLiteral("Grand"), {{QStringLiteral("Lion"), true}});
    const QString small = f.saveDocument(QStringLiteral("Petit"), {{QStringLiteral("Lion"), true}}, 8, 6);
    const QString damaged = f.docs() + QStringLiteral("Abime.ptg");
    // A descriptor member with a layer count of 0, then the height and width, then a line where a
    // layer should start. This is what the reader refuses.
    ASSERT_TRUE(writeRawArchive(damaged, {{"Abime.tmp", "0\r\n1080\r\n840\r\nnothing\r\n"}}));

    // Only the blur and its two settings are set. kFilters needs no shape, so the run's shape and
    // shape name stay empty.
    EnsFIL blur;
    blur.Flou = 1;
    blur.FlouIntensite = 3;
    blur.FlouLargeur = 2;
    macros::RenderingRun run{f.env, f.vectors, f.settings, blur, {}, {}};

    const QByteArray smallBefore = bytesOf(small), damagedBefore = bytesOf(damaged);
    // A skipped or failed document keeps its exact bytes. The fixture records any dialog shown,
    // and the list must stay empty across these runs.
    EXPECT_EQ(macros::MacroFiltresForme(macros::kFilters, small, run).state, State::Skipped);
    EXPECT_EQ(bytesOf(small), smallBefore);
    const macros::Outcome failed = macros::MacroFiltresForme(macros::kFilters, damaged, run);
    EXPECT_EQ(failed.state, State::Failed);
    EXPECT_FALSE(failed.reason.isEmpty());
    EXPECT_EQ(bytesOf(damaged), damagedBefore);
    EXPECT_TRUE(f.dialogs.shown().isEmpty()) << "no dialog under a macro";

    ASSERT_EQ(macros::MacroFiltresForme(macros::kFilters, standard, run).state, State::Changed);
    // After a successful run the macro flag is cleared, and the working folder named after the
    // document under DossierTemporaire is gone.
    EXPECT_FALSE(f.env.MacroEnCours);
    EXPECT_FALSE(QFileInfo::exists(f.env.DossierTemporaire + QStringLiteral("Grand"))) << "its working folder went";
    Members members = readMembers(standard);
    // The filters member is named after the document. Decoded and split into lines, it must equal
    // what filterCodeLines gives for the same settings.
    const QByteArray* fil = member(members, QStringLiteral("Grand.fil"));
    ASSERT_TRUE(fil);
    EXPECT_EQ(textfile::splitLines(textcodec::decode(*fil)), filterCodeLines(true, blur));
    const QByteArray* ap = member(members, QStringLiteral("Grandap.bmp"));
    ASSERT_TRUE(ap);

    // The composite is the document rendered with both filters, as a macro reads it.
    f.env.MacroEnCours = true;
    // The document is read back with MacroEnCours set, as the macro reads it, and then rendered.
    // The stored Grandap.bmp must decode to exactly that composite.
    auto doc = f.read(standard);
    f.env.MacroEnCours = false;
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Filtres.Flou, 1);
    doc->RendreComposite(1);
    EXPECT_EQ(pictures::decodeSystemBitmap(*ap).image, doc->Composite);
    f.close(doc);
}

TEST(BatchMacros, ShapeReplacesTheBackgroundOfStandardDocuments)
{
    MacroFixture f;
    // A document with only its background is saved, read once and closed before its background is
    // taken as the shape.
    const QString shapeDoc = f.saveDocument(QStringLiteral("Forme"), {});
    auto shapeSource = f.read(shapeDoc);
    ASSERT_TRUE(shapeSource);
    f.close(shapeSource);
    QImage shape;
    QString shapeName, why;
    // The shape is the 840 x 1080 background. Filling it blue sets it apart from the target's own
    // background, so the check on Images[0] proves the replacement.
    ASSERT_TRUE(macros::readShapePicture(shapeDoc, shape, shapeName, &why)) << why.toStdString();
    EXPECT_EQ(shape.size(), QSize(840, 1080));
    shape.fill(Qt::blue);

    const QString small = f.saveDocument(QStringLiteral("Petit"), {}, 8, 6);
    EXPECT_FALSE(macros::readShapePicture(small, shape, shapeName)) << "only a standard document gives a shape";

    const QString target = f.saveDocument(QStringLiteral("Cible"), {{QStringLiteral("Lion"), true}});
    // After kShape the target still has its one Lion layer at index 1, and only index 0 holds the
    // new shape.
    macros::RenderingRun run{f.env, f.vectors, f.settings, {}, shape, shapeName};
    ASSERT_EQ(macros::MacroFiltresForme(macros::kShape, target, run).state, State::Changed);
    auto doc = f.read(target);
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->DerniereImage(), 1);
    EXPECT_EQ(doc->Images[0].Image, shape);
    EXPECT_EQ(doc->Images[1].Nom, QStringLiteral("Lion"));
    f.close(doc);
}

// The reason of a document not done is said in the language's words (French
// without a table), ready to stand after the document's name: never the
// detail of a file's content, nor the system's words where the table has its own.
TEST(BatchMacros, ReasonsAreTheLanguagesWords)
{
    MacroFixture f;
    const QString small = f.saveDocument(QStringLiteral("Petit"), {}, 8, 6);
    // The file holds a few bytes of text but no zip structure.
    const QString notAnArchive = f.docs() + QStringLiteral("Rien.ptg");
    ASSERT_TRUE(testsupport::writeFile(notAnArchive, "PK nothing of an archive"));
    const QString noDescriptor = f.docs() + QStringLiteral("Vide.ptg");
    // The archive has no .tmp descriptor member, and cleaning needs one.
    ASSERT_TRUE(writeRawArchive(noDescriptor, {{"VideLioncl.bmp", "c"}}));
    const QString readOnly = f.docs() + QStringLiteral("Fige.ptg");
    ASSERT_TRUE(writeRawArchive(readOnly, {{"FigeLionat.bmp", "a"}}));
    const QString readOnlyDocument = f.saveDocument(QStringLiteral("Grand"), {{QStringLiteral("Lion"), true}});
    // Both files are made read-only before the cases array, because each case calls its macro
    // inside the array's initialiser.
    for (const QString& path : {readOnly, readOnlyDocument})
        QFile::setPermissions(path, QFile::ReadOwner);
    const QString damaged = f.docs() + QStringLiteral("Abime.ptg");
    ASSERT_TRUE(writeRawArchive(damaged, {{"Abime.tmp", "0\r\n1080\r\n840\r\nnothing\r\n"}}));

    // A blank 840 x 1080 shape gets kShape past its shape check, so each failure comes from the
    // document itself.
    macros::RenderingRun run{f.env, f.vectors, f.settings, {}, QImage(840, 1080, QImage::Format_RGB32), {}};
    const struct {
        const char* what;
        macros::Outcome outcome;
        State state;
        QString reason;
    } cases[] = {
        {"another size", macros::MacroFiltresForme(macros::kShape, small, run), State::Skipped,
         QStringLiteral("le document ne mesure pas 840 x 1080 pixels")},
        {"not an archive", macros::MacroFiltresForme(macros::kShape, notAnArchive, run), State::Failed,
         QStringLiteral("abîmé ou format incorrect")},
        {"no descriptor to clean", macros::MacroNettoyerPtg(noDescriptor), State::Failed,
         QStringLiteral("abîmé ou format incorrect")},
        {"a read-only archive", macros::SupprimerMembresAt(readOnly), State::Failed, systemreason::text(EROFS)},
        {"a read-only document the writer refuses", macros::MacroFiltresForme(macros::kFilters, readOnlyDocument, run),
         State::Failed,
         QStringLiteral("Impossible d'écrire le fichier : ") + readOnlyDocument + QStringLiteral("; ")
             + systemreason::text(EROFS)},
        {"what the reader refuses", macros::MacroFiltresForme(macros::kShape, damaged, run), State::Failed,
         QStringLiteral("Ouverture impossible : ") + damaged},
    };
    // Permissions are given back only here, after every macro in the initialiser has run.
    for (const QString& path : {readOnly, readOnlyDocument})
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.outcome.state, c.state);
        EXPECT_EQ(c.outcome.reason, c.reason);
    }
    QImage picture;
    QString name, why;
    // readShapePicture gives the same size reason as the skipped macro.
    EXPECT_FALSE(macros::readShapePicture(small, picture, name, &why));
    EXPECT_EQ(why, QStringLiteral("le document ne mesure pas 840 x 1080 pixels")) << "the shape's choice says it too";
}

// Stands for the progress window of an opening: its user presses Cancel before
// the work starts, or once it has ended (too late for the work to see it).
class CancelPressed : public BackgroundWork {
public:
    // false: Cancel is pressed before the work starts, so the work can see it. true: Cancel comes
    // only after the work has returned.
    bool late = false;
    bool run(const QString&, bool cancellable, const std::function<void(WorkProgress&)>& work) override
    {
        WorkProgress progress;
        if (cancellable && !late)
            progress.cancel();
        work(progress);
        // A second cancel after the work makes run report a cancellation in both modes. In the
        // late mode the macro learns of it only from this return value.
        if (cancellable)
            progress.cancel();
        return progress.cancelled();
    }
};

// A document whose opening its user stopped is left as it was, whenever the
// Cancel came, and nothing of its reading stays.
TEST(BatchMacros, AnOpeningStoppedByItsUserLeavesTheDocumentAsItWas)
{
    // Each pass uses a fresh fixture, so the two modes share no files.
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "pressed once read" : "pressed at once");
        MacroFixture f;
        const QString path = f.saveDocument(QStringLiteral("Grand"), {{QStringLiteral("Lion"), true}});
        const QByteArray before = bytesOf(path);
        CancelPressed runner;
        runner.late = late;
        f.env.background = &runner;
        EnsFIL blur;
        blur.Flou = 1;
        macros::RenderingRun run{f.env, f.vectors, f.settings, blur, {}, {}};
        EXPECT_EQ(macros::MacroFiltresForme(macros::kFilters, path, run).state, State::Stopped);
        // Whenever Cancel came, the archive keeps its exact bytes, the working folder is removed
        // and the macro flag is cleared.
        EXPECT_EQ(bytesOf(path), before);
        EXPECT_FALSE(QFileInfo::exists(f.env.DossierTemporaire + QStringLiteral("Grand")));
        EXPECT_EQ(f.env.background, &runner) << "the program's runner is given back";
        EXPECT_FALSE(f.env.MacroEnCours);
        EXPECT_TRUE(f.dialogs.shown().isEmpty());
    }
}

// Stands for another program that saves the document while a macro has it
// open: once the macro's reading has run, a line is added to the blazon of the
// archive.
class WrittenWhileOpen : public BackgroundWork {
public:
    explicit WrittenWhileOpen(QString path) : m_path(std::move(path)) {}
    // Filled once, on the first call, with the archive's bytes after the extra line is written.
    QByteArray theirs; // the archive as the other program left it

    bool run(const QString&, bool, const std::function<void(WorkProgress&)>& work) override
    {
        WorkProgress progress;
        work(progress);
        // Only the first call writes. Any later call just runs the work, so theirs keeps the one
        // write the test compares against.
        if (theirs.isEmpty()) {
            SafeZip zip;
            QByteArray descriptor;
            // The descriptor member is the document's base name with .tmp. A line is appended to
            // it and committed in Update mode, which changes the archive on disk after the macro's
            // reading has run.
            const QString name = NomSansExtension(m_path) + QStringLiteral(".tmp");
            EXPECT_TRUE(zip.open(m_path, SafeZip::OpenMode::Update) && zip.read(name, descriptor)
                        && zip.addData(name, descriptor + "Written elsewhere\r\n") && zip.commit());
            theirs = bytesOf(m_path);
        }
        // false means no cancellation, so the macro goes on to its save and meets the changed
        // archive.
        return false;
    }

private:
    QString m_path;
};

// A document someone else wrote while the macro had it open is replaced only
// when its user says so, and then whole (none of the other version's members
// left in it); otherwise it is left as the other program wrote it.
TEST(BatchMacros, ADocumentWrittenElsewhereWhileOpenIsReplacedOnlyWhenItsUserSaysSo)
{
    const struct {
        int kind;
        ChangedArchiveAnswer answer;
        State state;
    } cases[] = {
        {macros::kFilters, ChangedArchiveAnswer::Keep, State::Skipped},
        {macros::kFilters, ChangedArchiveAnswer::Replace, State::Changed},
        {macros::kShape, ChangedArchiveAnswer::Keep, State::Skipped},
        {macros::kShape, ChangedArchiveAnswer::Replace, State::Changed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.answer == ChangedArchiveAnswer::Keep ? ", kept" : ", replaced"));
        MacroFixture f;
        const QString path = f.saveDocument(QStringLiteral("Grand"), {{QStringLiteral("Lion"), true}});
        WrittenWhileOpen elsewhere(path);
        f.env.background = &elsewhere;
        int asked = 0;
        // This stands in for the question put to the user. It counts its calls, checks that it is
        // asked about this document with the macro flag set, and gives the case's answer.
        f.env.askChangedArchive = [&](const Document& doc) {
            ++asked;
            EXPECT_EQ(doc.CheminPtg, path);
            EXPECT_TRUE(doc.environment().MacroEnCours) << "the question knows it is a macro's";
            return c.answer;
        };
        EnsFIL blur;
        blur.Flou = 1;
        QImage shape = filled(840, 1080, Qt::blue);
        macros::RenderingRun run{f.env, f.vectors, f.settings, blur, shape, QStringLiteral("Ecu")};
        const macros::Outcome outcome = macros::MacroFiltresForme(c.kind, path, run);
        EXPECT_EQ(outcome.state, c.state) << outcome.reason.toStdString();
        // The question is asked exactly once per run.
        EXPECT_EQ(asked, 1);
        f.env.background = nullptr;
        // With Keep the archive must hold exactly what the other program wrote, and the reason
        // says it was left as it is.
        if (c.state == State::Skipped) {
            EXPECT_EQ(outcome.reason, QStringLiteral("Modifié sur le disque depuis son ouverture : laissé tel quel"));
            EXPECT_EQ(bytesOf(path), elsewhere.theirs);
            continue;
        }
        f.env.MacroEnCours = true;
        auto doc = f.read(path);
        f.env.MacroEnCours = false;
        ASSERT_TRUE(doc) << f.dialogs.lastText().toStdString();
        // Replace writes the whole document, so the line the other program added to the blazon
        // must be gone.
        EXPECT_FALSE(doc->TexteBlason.contains(QStringLiteral("Written elsewhere")));
        if (c.kind == macros::kFilters)
            EXPECT_EQ(doc->Filtres.Flou, 1);
        else
            EXPECT_EQ(doc->Images[0].Image, shape);
        ASSERT_EQ(doc->DerniereImage(), 1);
        EXPECT_EQ(doc->Images[1].Nom, QStringLiteral("Lion"));
        f.close(doc);
    }
}

// A run over fake documents: each processed path is recorded.
struct RunFixture {
    QStringList processed;
    // askStop records each path it is asked about and takes the next queued answer. It answers
    // false once the queue is empty.
    QStringList questions;
    QList<bool> answers;
    std::unique_ptr<MacroRunner> runner;

    void make(const QStringList& paths, std::function<void(int)> beforeEach = {})
    {
        MacroRunner::Hooks hooks;
        hooks.askStop = [this](const QString& path) {
            questions.append(path);
            return answers.isEmpty() ? false : answers.takeFirst();
        };
        // beforeEach runs with the index the progress hook reports. The tests use index 0 to
        // request a stop during the first document.
        hooks.progress = [beforeEach](int i, int, const QString&) {
            if (beforeEach)
                beforeEach(i);
        };
        runner = std::make_unique<MacroRunner>(
            paths,
            [this](const QString& path) {
                processed.append(path);
                // The checks go in this order, so a path containing both stop and bad counts as
                // Stopped. Any other path counts as Changed.
                if (path.contains(QStringLiteral("stop")))
                    return macros::Outcome{State::Stopped, {}};
                if (path.contains(QStringLiteral("skip")))
                    return macros::Outcome{State::Skipped, QStringLiteral("small")};
                return path.contains(QStringLiteral("bad")) ? macros::Outcome{State::Failed, QStringLiteral("why")}
                                                           : macros::Outcome{State::Changed, {}};
            },
            hooks);
    }
    // The loop pumps events until running() turns false. It gives up after 30000 ms, so a run that
    // never ends fails its checks instead of hanging the test.
    void runToEnd()
    {
        runner->start();
        QElapsedTimer guard;
        guard.start();
        while (runner->running() && guard.elapsed() < 30000)
            QCoreApplication::processEvents();
    }
};

TEST(MacroRunner, RunsEveryDocumentListsFailuresAndStopsOnlyWhenAsked)
{
    {
        RunFixture r;
        // An empty list must end the run with nothing processed.
        r.make({});
        r.runToEnd();
        EXPECT_FALSE(r.runner->running());
        EXPECT_TRUE(r.processed.isEmpty());
    }
    {
        RunFixture r;
        r.make({"/d/a.ptg", "/d/bad.ptg", "/d/c.ptg"});
        r.runToEnd();
        EXPECT_EQ(r.processed, (QStringList{"/d/a.ptg", "/d/bad.ptg", "/d/c.ptg"})) << "a failure goes on";
        // A failure does not stop the run. The memo has one line naming the failed file with its
        // reason in brackets.
        ASSERT_EQ(r.runner->memo().size(), 1);
        EXPECT_TRUE(r.runner->memo().front().contains(QStringLiteral("bad.ptg (why)")));
    }
    {
        // Abandon during the first document, answer No: the next one is processed all the same.
        RunFixture r;
        // The stop is requested during document 0. The question then comes before b, and No lets b
        // and c run, leaving the run not interrupted.
        r.make({"/d/a.ptg", "/d/b.ptg", "/d/c.ptg"}, [&r](int i) {
            if (i == 0)
                r.runner->requestStop();
        });
        r.answers = {false};
        r.runToEnd();
        EXPECT_EQ(r.questions, QStringList{"/d/b.ptg"});
        EXPECT_EQ(r.processed.size(), 3);
        EXPECT_FALSE(r.runner->interrupted());
    }
    {
        // Yes: the run stops before b, and the memo names what was left.
        RunFixture r;
        // Yes stops the run before b. The memo's single line ends with the names of the two
        // documents left.
        r.make({"/d/a.ptg", "/d/b.ptg", "/d/c.ptg"}, [&r](int i) {
            if (i == 0)
                r.runner->requestStop();
        });
        r.answers = {true};
        r.runToEnd();
        EXPECT_EQ(r.processed, QStringList{"/d/a.ptg"});
        EXPECT_TRUE(r.runner->interrupted());
        ASSERT_EQ(r.runner->memo().size(), 1);
        EXPECT_TRUE(r.runner->memo().front().endsWith(QStringLiteral("b.ptg, c.ptg")));
    }
}

// The report of a run: how many of the folder's documents were done and which,
// then what was not done; a document whose work its user stopped ends the run
// at once without a question; a long list shows its first names and how many more.
TEST(MacroRunner, TheReportNamesWhatWasDoneAndWhatWasNot)
{
    // Eight paths: the report shows the first three names and then the count of the rest, here 8 -
    // 3 = 5.
    QStringList eight;
    for (int i = 1; i <= 8; ++i)
        eight.append(QStringLiteral("/d/d%1.ptg").arg(i));
    const struct {
        const char* what;
        QStringList paths;
        int processed;
        bool interrupted;
        QStringList report;
    } cases[] = {
        {"all done", {"/d/a.ptg", "/d/skip.ptg", "/d/bad.ptg"}, 3, false,
         {"Documents traités : 1 sur 3 (a.ptg)", "Document non traité : skip.ptg (small)", "Échec : bad.ptg (why)"}},
        {"stopped by its user", {"/d/a.ptg", "/d/stop.ptg", "/d/c.ptg"}, 2, true,
         {"Documents traités : 1 sur 3 (a.ptg)", "Traitement interrompu ; documents non traités : stop.ptg, c.ptg"}},
        {"nothing done", {"/d/stop.ptg"}, 1, true,
         {"Documents traités : 0 sur 1", "Traitement interrompu ; documents non traités : stop.ptg"}},
        {"a long list done", eight, 8, false,
         {"Documents traités : 8 sur 8 (d1.ptg, d2.ptg, d3.ptg et 5 autres)"}},
        {"a long list left", QStringList{"/d/stop.ptg"} + eight, 1, true,
         {"Documents traités : 0 sur 9",
          "Traitement interrompu ; documents non traités : stop.ptg, d1.ptg, d2.ptg et 6 autres"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFixture r;
        r.make(c.paths);
        r.runToEnd();
        EXPECT_EQ(r.processed.size(), c.processed);
        // No case asks a question. A Stopped outcome from the work ends the run at once, without
        // askStop.
        EXPECT_TRUE(r.questions.isEmpty());
        EXPECT_EQ(r.runner->interrupted(), c.interrupted);
        EXPECT_EQ(r.runner->report(), c.report);
    }
}

} // namespace
