/*
 * Tests FolderBoard and its helpers against real files in temporary folders: boards of pictures,
 * documents and drawings, the .ptb thumbnail archive kept in line with the folder, the click
 * handlers chosen for each operation, and the decode budget that the drawing readers share.
 * BoardRun pairs a PreviewBoard with the FolderBoard that fills it, and each show call waits for
 * boardComplete, so assertions run only after every cell is made and the archive is written.
 * Helpers write solid-colour JPEGs, SafeZip archives and generated drawing files. BudgetForTest
 * sets the decode budget for one test and sets 0 again when it goes out of scope.
 */
#include "support/TestSupport.h"
#include "archive/SafeZip.h"
#include "filepanel/BoardHandlers.h"
#include "filepanel/FolderBoard.h"
#include "filepanel/ThumbnailArchiveSync.h"
#include "pictures/DecodeBudget.h"
#include "pictures/PictureWriters.h"
#include "vector/model/DrawingFileLook.h"
#include "vector/model/VtgFile.h"
#include "vector/model/VtgText.h"
#include "widgets/PreviewBoard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// One colour throughout, so any pixel of a cell tells which picture it shows.
QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// ASSERT_* in a void helper returns only from the helper, so the calling test carries on after a
// failed write.
void writeJpeg(const QString& path, QSize size)
{
    QByteArray bytes;
    ASSERT_TRUE(pictures::encodeJpeg(solid(size, Qt::darkCyan), 90, bytes));
    ASSERT_TRUE(testsupport::writeFile(path, bytes));
}

// Sorted member names, or the single name "<unreadable>" when the archive cannot be opened, so a
// failure shows in the comparison instead of as an empty list.
QStringList members(const QString& archive)
{
    SafeZip zip;
    if (!zip.open(archive, SafeZip::OpenMode::ReadOnly))
        return {"<unreadable>"};
    QStringList names = zip.memberNames();
    names.sort();
    return names;
}

QStringList filesOf(const QString& folder)
{
    QStringList out;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        out.append(folder + "/" + name);
    return out;
}

// A board of a folder, driven as the file panel drives it; returns when the board
// is complete and the folder's .ptb brought in line.
struct BoardRun {
    PreviewBoard board;
    // Holds the board by pointer; it is declared after board, so it is built after it and
    // destroyed before it.
    FolderBoard folderBoard{&board};
    // Set as the board's stock picture and compared against cells that had nothing else to show.
    QImage stock = solid({20, 20}, Qt::magenta);

    BoardRun()
    {
        board.resize(620, 1000);
        board.setStockPicture(stock);
    }
    bool show(const QString& folder, const QStringList& paths, int operation = 140, bool documents = false)
    {
        // The spy is created before the call so that a boardComplete emitted during it is still
        // caught; wait returns false if nothing arrives within 20 seconds.
        QSignalSpy done(&folderBoard, &FolderBoard::boardComplete);
        folderBoard.AfficherPlancheDossier(folder, paths, operation, documents, true);
        return done.wait(20000);
    }
    bool showDrawings(const QString& folder, const QStringList& paths)
    {
        QSignalSpy done(&folderBoard, &FolderBoard::boardComplete);
        // Drawings get a longer wait of 60 seconds.
        folderBoard.AfficherPlancheDessins(folder, paths, 400, true);
        return done.wait(60000);
    }
};

// A drawing file of `traces` closed traces of `anchors` anchors each, zigzags
// across its 1000 x 1000 box.
void writeDrawing(const QString& path, int traces, int anchors)
{
    icVTG record;
    record.Chaines[4] = QStringLiteral("1000!1000!0!0");
    for (int t = 0; t < traces; ++t) {
        Segm s;
        for (int a = 0; a < anchors; ++a) {
            // The steps 37 and 53, taken modulo 1000, scatter the anchors inside the box, and t
            // shifts each trace so that no two are the same.
            const PointS p{float((a * 37 + t * 11) % 1000), float((a * 53 + t * 29) % 1000)};
            // Each anchor is stored with a point 5 to its left and one 5 to its right, three
            // points per anchor, hence NbPoints is 3 * anchors.
            s.Points.insert(s.Points.end(), {PointS{p.x - 5, p.y}, p, PointS{p.x + 5, p.y}});
        }
        s.NbPoints = 3 * anchors;
        // n anchors give n - 1 segments, each with a zero length entry.
        s.NbSegments = anchors - 1;
        s.LongueursSegments.assign(std::size_t(anchors - 1), 0);
        record.Traces.push_back(std::move(s));
    }
    QString text;
    // Written first as text with a default view and then as the drawing file; both steps are
    // asserted.
    ASSERT_TRUE(vtgtext::writeRecord(record, ZoomView{}, text));
    ASSERT_TRUE(V_EcrireVtgCode({text}, path));
}

// The decode budget set for one test, the default given back after it.
struct BudgetForTest {
    explicit BudgetForTest(qint64 bytes)
    {
        pictures::setDecodeBudget(bytes);
        // Resets the high-water mark, so the value read later covers only this test.
        pictures::resetDecodeBudgetHighWater();
    }
    ~BudgetForTest() { pictures::setDecodeBudget(0); }
};

// An operation not in the table, e.g. 999, falls back to ToggleSelect with no double-click action
// and false in the third field, for pictures and documents alike.
TEST(BoardHandlers, ByOperation)
{
    struct Case {
        int operation;
        bool documents;
        BoardHandlers handlers;
    };
    using C = BoardClick;
    using D = BoardDoubleClick;
    const Case cases[] = {
        {202, false, {C::Select, D::InsertPicture, true}},
        {999, false, {C::ToggleSelect, D::None, false}},
        {204, false, {C::None, D::None, true}},
        {224, false, {C::Select, D::LoadPalettePicture, true}},
        {217, false, {C::None, D::ExportPicture, true}},
        {240, false, {C::Select, D::ImportVectorBackground, true}},
        {140, true, {C::Select, D::OpenDocument, true}},
        {120, true, {C::Select, D::SaveDocumentAs, true}},
        {104, true, {C::Select, D::ConfirmNewFile, true}},
        {999, true, {C::ToggleSelect, D::None, false}},
        {326, true, {C::None, D::None, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boardHandlersFor(c.operation, c.documents), c.handlers) << c.operation << " " << c.documents;
    // Operation 204 does not frame the selection, while 140 does.
    EXPECT_FALSE(boardFramesSelection(204));
    EXPECT_TRUE(boardFramesSelection(140));
}

// After a board of the folder its .ptb holds one member per picture, made from the
// board's own decodes and written once; nothing goes through the temporary folder.
TEST(FolderBoard, BringsTheThumbnailArchiveInLine)
{
    QTemporaryDir dir;
    // A separate empty folder to point TMPDIR at.
    QTemporaryDir temp;
    const QString folder = dir.path();
    writeJpeg(folder + "/lion.jpg", {400, 300});
    writeJpeg(folder + "/aigle.jpg", {300, 600});
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(folder + "/lib.ptb", SafeZip::OpenMode::Replace));
        QByteArray bmp;
        ASSERT_TRUE(pictures::encodeBmp(solid({90, 180}, Qt::yellow), bmp));
        ASSERT_TRUE(zip.addData("aiglejpg.bmp", bmp));
        ASSERT_TRUE(zip.addData("gonejpg.bmp", bmp)); // a picture deleted since
        ASSERT_TRUE(zip.commit());
    }
    // With TMPDIR on an empty folder, any temporary file the board writes shows up there; the old
    // value is put back at the end.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());

    BoardRun run;
    const QStringList pictures{folder + "/aigle.jpg", folder + "/lion.jpg"};
    ASSERT_TRUE(run.show(folder, pictures));
    // The stale gonejpg.bmp is removed and lion added; a member is named after its file with the
    // dot dropped, e.g. lion.jpg gives lionjpg.bmp.
    EXPECT_EQ(members(folder + "/lib.ptb"), QStringList({"aiglejpg.bmp", "lionjpg.bmp"}));
    // aigle comes from the archive (yellow), lion from its file, shown 140 x 105.
    EXPECT_EQ(run.board.cellPicture(0).pixelColor(45, 90), QColor(Qt::yellow));
    // 400 x 300 shown 140 wide keeps 4:3, so it is 105 high.
    EXPECT_EQ(run.board.cellPictureRect(1).size(), QSize(140, 105));
    EXPECT_EQ(run.board.cellHint(1), folder + "/lion.jpg");

    // A board of a folder already in line writes nothing.
    const QByteArray inLine = testsupport::readFile(folder + "/lib.ptb");
    ASSERT_TRUE(run.show(folder, pictures));
    EXPECT_EQ(testsupport::readFile(folder + "/lib.ptb"), inLine);
    // Neither board left anything in the temporary folder.
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    qputenv("TMPDIR", oldTemp);
}

// A folder of 2,000 small pictures: the thumbnails the cells hold stay under
// their bound while the board is made and scrolled, the cells far from the view
// give theirs up, and a scroll brings back the right thumbnails, made again.
TEST(FolderBoard, CellsHoldTheirThumbnailsWithinTheBound)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QColor colours[] = {Qt::darkCyan, Qt::darkYellow, Qt::darkMagenta};
    QByteArray jpegs[3];
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(pictures::encodeJpeg(solid({160, 120}, colours[k]), 90, jpegs[k]));
    constexpr int kCount = 2000;
    QStringList paths;
    for (int n = 0; n < kCount; ++n) {
        // Zero-padded to four digits, p0000 to p1999, so that name order is number order.
        paths.append(folder + QStringLiteral("/p%1.jpg").arg(n, 4, 10, QLatin1Char('0')));
        ASSERT_TRUE(testsupport::writeFile(paths.back(), jpegs[n % 3]));
    }

    BoardRun run;
    PreviewBoard& board = run.board;
    constexpr qint64 kBound = 2 * 1024 * 1024; // about 35 thumbnails of 140 x 105
    board.setHeldLimit(kBound);
    board.setCacheLimit(512 * 1024);
    qint64 most = 0;
    // Samples heldBytes each time a thumbnail is ready, so most is the peak over the whole run.
    QObject::connect(&board, &PreviewBoard::thumbnailReady, &board,
                     [&] { most = std::max(most, board.heldBytes()); });
    ASSERT_TRUE(run.show(folder, paths));
    EXPECT_LE(most, kBound);
    EXPECT_GT(most, kBound / 2) << "the bound is used, not a smaller one";

    QScrollBar* bar = board.verticalScrollBar();
    // First and last cell indices in the visible band, clamped to 0 .. kCount - 1.
    const auto inView = [&] {
        const auto [first, last] = board.layout().cellsBetween(bar->value(), board.visibleSize().height());
        return std::pair{std::max(0, first), std::min(last, kCount - 1)};
    };
    // A visible cell passes when its centre pixel is within 8 of the expected colour in every
    // channel, which allows for JPEG error; a cell with a null picture fails.
    const auto showsTheRightPictures = [&] {
        const auto [first, last] = inView();
        for (int n = first; n <= last; ++n) {
            const QImage picture = board.cellPicture(n);
            if (picture.isNull())
                return false;
            const QColor shown = picture.pixelColor(picture.width() / 2, picture.height() / 2);
            const QColor wanted = colours[n % 3];
            if (std::abs(shown.red() - wanted.red()) > 8 || std::abs(shown.green() - wanted.green()) > 8
                || std::abs(shown.blue() - wanted.blue()) > 8)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(showsTheRightPictures());
    // Every cell was made once; those at the far end gave their thumbnails up.
    EXPECT_TRUE(board.cellMade(kCount - 1));
    // The last cell was made but no longer holds its thumbnail.
    EXPECT_FALSE(board.cellReady(kCount - 1));

    // Scrolls to the end, the middle and the top; at each, waits up to 20 seconds for the visible
    // cells to show the right colours and checks that heldBytes stays within the bound.
    for (const int position : {bar->maximum(), bar->maximum() / 2, 0}) {
        bar->setValue(position);
        EXPECT_TRUE(QTest::qWaitFor(showsTheRightPictures, 20000)) << position;
        EXPECT_LE(board.heldBytes(), kBound) << position;
        EXPECT_TRUE(board.isComplete());
    }
    EXPECT_LE(most, kBound);
    // The first cells are far from the view at the end, then back: made again.
    bar->setValue(bar->maximum());
    EXPECT_TRUE(QTest::qWaitFor(showsTheRightPictures, 20000));
    // Cell 0 has again given its thumbnail up, now that the view is at the far end.
    EXPECT_FALSE(board.cellReady(0));
}

// An archive that cannot be read or written never stops the board, and stays as
// it was.
TEST(FolderBoard, BadArchiveGivesTheFullBoardAndStaysUnchanged)
{
    struct Case {
        const char* name;
        bool corrupt;
        bool readOnly;
    };
    // One archive that is not a zip and one valid archive that cannot be written.
    const Case cases[] = {{"not a zip", true, false}, {"read-only archive", false, true}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString folder = dir.path();
        writeJpeg(folder + "/a.jpg", {200, 200});
        writeJpeg(folder + "/b.jpg", {800, 1000});
        const QString ptb = folder + "/pics.ptb";
        if (c.corrupt) {
            // Starts like a zip file but is not one.
            ASSERT_TRUE(testsupport::writeFile(ptb, "PK this is not an archive"));
        } else {
            SafeZip zip;
            ASSERT_TRUE(zip.open(ptb, SafeZip::OpenMode::Replace));
            ASSERT_TRUE(zip.addData("gonejpg.bmp", "x"));
            ASSERT_TRUE(zip.commit());
        }
        if (c.readOnly)
            QFile::setPermissions(ptb, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        const QByteArray before = testsupport::readFile(ptb);

        BoardRun run;
        ASSERT_TRUE(run.show(folder, {folder + "/a.jpg", folder + "/b.jpg"})) << c.name;
        // The sizes follow each picture's own proportions (square, then 4:5), so both were decoded
        // from their files despite the bad archive.
        EXPECT_EQ(run.board.cellPictureRect(0).size(), QSize(140, 140)) << c.name;
        EXPECT_EQ(run.board.cellPictureRect(1).size(), QSize(144, 180)) << c.name;
        EXPECT_NE(run.board.cellPicture(1), run.stock) << c.name;
        // The archive's bytes are unchanged in both cases.
        EXPECT_EQ(testsupport::readFile(ptb), before) << c.name;
    }
}

TEST(FolderBoard, DocumentsShowTheirPreviewsOrTheStockPicture)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(folder + "/arms.ptg", SafeZip::OpenMode::Replace));
        QByteArray jpeg;
        ASSERT_TRUE(pictures::encodeJpeg(solid({140, 154}, Qt::blue), 90, jpeg));
        // The preview member is named after the document with "ap" added; arms shows it at its own
        // 140 x 154.
        ASSERT_TRUE(zip.addData("armsap.jpg", jpeg));
        ASSERT_TRUE(zip.commit());
    }
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(folder + "/bare.ptg", SafeZip::OpenMode::Replace));
        ASSERT_TRUE(zip.addData("bare.txt", "no preview"));
        ASSERT_TRUE(zip.commit());
    }
    ASSERT_TRUE(testsupport::writeFile(folder + "/broken.jpg", "not a picture"));

    BoardRun run;
    ASSERT_TRUE(run.show(folder, {folder + "/arms.ptg", folder + "/bare.ptg"}, 140, true));
    EXPECT_EQ(run.board.cellPictureRect(0).size(), QSize(140, 154));
    EXPECT_EQ(run.board.cellHint(0), "arms.ptg");
    // bare.ptg has no preview, so its cell gets the stock picture over the whole cell rectangle.
    EXPECT_EQ(run.board.cellPicture(1), run.stock);
    EXPECT_EQ(run.board.cellPictureRect(1), run.board.layout().cellRect(1));

    // Under operation 202 a file that is not a picture also gets the stock picture.
    ASSERT_TRUE(run.show(folder, {folder + "/broken.jpg"}, 202, false));
    EXPECT_EQ(run.board.cellPicture(0), run.stock);
    EXPECT_EQ(run.board.cellPictureRect(0), run.board.layout().cellRect(0));
}

TEST(FolderBoard, PopupDeletionAsksWithThePathAndUncheckedBoxEmptiesTheBoard)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    writeJpeg(folder + "/a.jpg", {100, 100});
    BoardRun run;
    QStringList asked;
    bool deleted = false;
    bool answer = false;
    // confirm records each question and returns answer; text gives wording only for entry 263.
    run.folderBoard.setHooks({.confirm = [&](const QString& q) { asked.append(q); return answer; },
                              .text = [](int n) { return n == 263 ? QString("Supprimer l'image sélectionnée ?") : QString(); }});
    QObject::connect(&run.folderBoard, &FolderBoard::fileDeleted, [&] { deleted = true; });
    ASSERT_TRUE(run.show(folder, {folder + "/a.jpg"}));
    // A right press on cell 0 records its path, which CheminImageCliquee returns.
    emit run.board.cellPressed(0, Qt::RightButton);
    EXPECT_EQ(run.folderBoard.CheminImageCliquee(), folder + "/a.jpg");
    // This first call is answered No.
    run.folderBoard.AP00_SuppImage();
    EXPECT_TRUE(QFile::exists(folder + "/a.jpg")) << "No keeps the file";
    answer = true;
    run.folderBoard.AP00_SuppImage();
    EXPECT_FALSE(QFile::exists(folder + "/a.jpg"));
    EXPECT_TRUE(deleted);
    ASSERT_EQ(asked.size(), 2);
    // The question is entry 263, " : ", then the full path.
    EXPECT_EQ(asked[0], "Supprimer l'image sélectionnée ? : " + folder + "/a.jpg");

    run.board.show();
    // Frames cell 0; passing false as the last argument, as with the box unchecked, then leaves
    // the board empty and with no framed cell.
    run.folderBoard.EncadrerMiniature(0, false);
    run.folderBoard.AfficherPlancheDossier(folder, {folder + "/x.jpg"}, 140, false, false);
    EXPECT_EQ(run.board.cellCount(), 0);
    EXPECT_EQ(run.board.framedCell(), -1);
}

// A folder of large drawings under a small budget: the workers read them within
// it together, every drawing that fits is drawn, and the one too large to draw
// shows the marked placeholder; none is left blank. Whether each reads as a
// drawing comes from the same reading.
TEST(FolderBoard, DrawingsAreReadWithinTheDecodeBudget)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    QStringList paths;
    for (int n = 0; n < 6; ++n) {
        paths.append(folder + QStringLiteral("/large%1.vtg").arg(n));
        writeDrawing(paths.back(), 100, 300 + 30 * n); // 1.5 to 2.3 MB each
    }
    paths.append(folder + "/huge.vtg");
    writeDrawing(paths.back(), 100, 1500); // about 8 MB
    paths.append(folder + "/notadrawing.vtg");
    ASSERT_TRUE(testsupport::writeFile(paths.back(), "pas un dessin"));

    // Three times the estimate for the largest of the six, so several fit together while huge does
    // not, as asserted next.
    const qint64 budget = 3 * drawingFileMemory(QFileInfo(paths.at(5)).size());
    ASSERT_GT(drawingFileMemory(QFileInfo(folder + "/huge.vtg").size()), budget);
    const BudgetForTest set(budget);
    BoardRun run;
    ASSERT_TRUE(run.showDrawings(folder, paths));
    ASSERT_EQ(run.board.cellCount(), paths.size());
    EXPECT_LE(pictures::decodeBudgetHighWater(), budget);
    EXPECT_GE(pictures::decodeBudgetHighWater(), 2 * drawingFileMemory(QFileInfo(paths.at(0)).size()))
        << "the workers share the budget, not one at a time";

    // Any pixel darker than mid-grey counts as ink.
    const auto inked = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    for (int n = 0; n < 6; ++n) {
        ASSERT_TRUE(run.board.cellMade(n)) << n;
        const QImage picture = run.board.cellPicture(n);
        // Drawing cells are 170 x 170.
        EXPECT_EQ(picture.size(), QSize(170, 170)) << n;
        EXPECT_TRUE(inked(picture)) << "drawing " << n << " came out blank";
        EXPECT_TRUE(run.folderBoard.dessinValide(n)) << n;
    }
    EXPECT_EQ(run.board.cellPicture(6), tooLargePlaceholder(170, 170)) << "too large to draw within the budget";
    EXPECT_EQ(run.board.cellPicture(7).size(), QSize(170, 170)) << "read, with nothing to draw";
    EXPECT_FALSE(run.folderBoard.dessinValide(7));
    // The drawing too large for the board is still read when asked about, alone.
    EXPECT_TRUE(run.folderBoard.dessinValide(6));
}

// A drawing file larger than a board reads shows the marked placeholder at
// once, unread (that much junk, read, would show the stock picture), and its
// hint says why and that it still opens.
TEST(FolderBoard, DrawingsTooLargeForTheBoardShowTheMarkedPlaceholderUnread)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString huge = folder + "/huge.vtg";
    // One byte over kBoardDrawingBytes of junk, which is never read.
    ASSERT_TRUE(testsupport::writeFile(huge, QByteArray(kBoardDrawingBytes + 1, 'x')));
    const QString small = folder + "/small.vtg";
    writeDrawing(small, 2, 5);
    BoardRun run;
    // Entry 949's %1 receives the file size in megabytes; the hint is the file name, a newline,
    // then that text.
    run.folderBoard.setHooks({.text = [](int n) {
        return n == 949 ? QString("Trop grand pour une miniature (%1 Mo) : il s'ouvre quand on le choisit.") : QString();
    }});
    ASSERT_TRUE(run.showDrawings(folder, {huge, small}));
    EXPECT_EQ(run.board.cellPicture(0), tooLargePlaceholder(170, 170));
    EXPECT_NE(run.board.cellPicture(0), run.stock);
    EXPECT_EQ(run.board.cellHint(0), "huge.vtg\nTrop grand pour une miniature (5 Mo) : il s'ouvre quand on le choisit.");
    EXPECT_NE(run.board.cellPicture(1), tooLargePlaceholder(170, 170));
    EXPECT_EQ(run.board.cellHint(1), "small.vtg");
    EXPECT_TRUE(run.folderBoard.dessinValide(1));
}

TEST(ThumbnailArchiveSync, AddsMissingAndRemovesStaleInOneWrite)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    writeJpeg(folder + "/lion.jpg", {1000, 1100});
    ASSERT_TRUE(testsupport::writeFile(folder + "/notes.txt", "not a picture"));
    // No .ptb exists yet, so archiveFound is false.
    EXPECT_FALSE(SynchroniserPtb(folder).archiveFound);
    {
        SafeZip zip;
        ASSERT_TRUE(zip.open(folder + "/b.ptb", SafeZip::OpenMode::Replace));
        ASSERT_TRUE(zip.addData("oldjpg.bmp", "x"));
        ASSERT_TRUE(zip.commit());
    }
    // With two archives present b.ptb is the one used; c.ptb is not even a zip.
    ASSERT_TRUE(testsupport::writeFile(folder + "/c.ptb", "second archive, never used"));
    EXPECT_EQ(firstThumbnailArchive(folder), folder + "/b.ptb");
    const PtbSyncResult result = SynchroniserPtb(folder);
    EXPECT_TRUE(result.written);
    // notes.txt is not a picture and gets no member.
    EXPECT_EQ(result.added, QStringList{"lionjpg.bmp"});
    EXPECT_EQ(result.removed, QStringList{"oldjpg.bmp"});
    EXPECT_EQ(members(folder + "/b.ptb"), QStringList{"lionjpg.bmp"});
    SafeZip zip;
    ASSERT_TRUE(zip.open(folder + "/b.ptb", SafeZip::OpenMode::ReadOnly));
    QByteArray bmp;
    ASSERT_TRUE(zip.read("lionjpg.bmp", bmp));
    // 1000 x 1100 scaled to a height of 180 gives a width of 1000 * 180 / 1100 = 163.6, kept as
    // 163.
    EXPECT_EQ(QImage::fromData(bmp).size(), QSize(163, 180));
}

} // namespace
