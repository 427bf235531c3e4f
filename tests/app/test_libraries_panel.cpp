// The libraries panel in a started window: the catalogue, library and drawing
// boards it builds and what a click on their cells adds to the active document.
#include "DocumentWindowFixture.h"

#include "archive/SafeZip.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/CatalogueHost.h"
#include "catalogues/DrawingsCatalogue.h"
#include "common/MainEnvironment.h"
#include "pictures/LibraryPicture.h"
#include "pictures/PictureWriters.h"
#include "support/TestSupport.h"
#include "text/Scrambling.h"
#include "widgets/PreviewBoard.h"
#include "widgets/RadioGroup.h"

#include <QComboBox>
#include <QDirIterator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <tuple>

namespace {

// Builds a uniformly coloured RGB32 picture, so a test can check a cell's exact size and the
// colour at a known pixel.
QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// One archive member to write: its entry name, its picture's size and colour, and an optional
// stored name that replaces the one derived from the entry name.
struct Member {
    QString name;
    QSize size;
    QColor colour;
    QString storedName; // empty: the name the member passes the check with
};

// Fixture over a started document window, reaching the catalogue area, its preview board and the
// program paths through the window.
struct LibrariesPanelTest : DocumentWindowFixture {
    CatalogueArea& panel() { return window().catalogues(); }
    PreviewBoard& board() { return *panel().scbIMG; }
    const ProgramPaths& paths() { return window().context().paths; }

    // Installs two category lists and writes the archives every test reads, then calls
    // LI00_AfficherListes, which runs after the categories are already in place.
    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        CategoryLists& categories = window().context().lists.categories;
        // Codes and labels pair by position: manbo goes with "Animaux - Bovins" and manli with
        // "Animaux - Lions". The charges test expects "Animaux" as the first item of tsxh_cbMeu
        // and two items in tsxh_cbMes.
        categories.m = {{"manbo", "manli"}, {"Animaux - Bovins", "Animaux - Lions"}};
        categories.p = {{"pcoup"}, {"Coupés"}};
        const QString aff = paths().plusAff;
        const QString plus = paths().plus;
        // The display archive under plusAff holds two charges. The size folders meubles_gt and
        // meubles_tt under plus hold the same Taureau at 90x108 and at 30x36, which lets the size
        // test tell which folder was read.
        writeArchive(aff + "ensemble/meubles/manbo.zip",
                     {{"manbo100-Taureau.hqm", {50, 60}, Qt::red}, {"manbo101-Vache.hqm", {83, 107}, Qt::blue}});
        writeArchive(plus + "ensemble/meubles_gt/manbo.zip", {{"manbo100-Taureau.hqm", {90, 108}, Qt::red}});
        writeArchive(plus + "ensemble/meubles_tt/manbo.zip", {{"manbo100-Taureau.hqm", {30, 36}, Qt::red}});
        writeArchive(aff + "ensemble/partitions/pcoup.zip", {{"pcoup100-Coupé.hqm", {83, 107}, Qt::gray}});
        // The second pcoup member is encoded under the stored name "x.gif" instead of its own
        // derived name; the partition test uses it as the member that cannot be read.
        writeArchive(plus + "ensemble/partitions/pcoup.zip",
                     {{"pcoup100-Coupé.hqm", {84, 108}, Qt::gray}, {"pcoup101-Faux.hqm", {8, 8}, Qt::gray, "x.gif"}});
        panel().LI00_AfficherListes();
    }

    // Creates the archive's folder, then replaces or creates the archive. An ASSERT_TRUE inside
    // this void helper returns only from the helper, so a failure is recorded but SetUp goes on.
    static void writeArchive(const QString& path, const QList<Member>& members)
    {
        QDir().mkpath(QFileInfo(path).path());
        SafeZip zip;
        ASSERT_TRUE(zip.open(path, SafeZip::OpenMode::Replace));
        for (const Member& m : members) {
            QByteArray bytes;
            const QString stored = m.storedName.isEmpty() ? librarypicture::storedNameFor(m.name) : m.storedName;
            ASSERT_TRUE(librarypicture::encode(solid(m.size, m.colour), stored, bytes));
            ASSERT_TRUE(zip.addData(m.name, bytes));
        }
        ASSERT_TRUE(zip.commit());
    }

    // Returns at once if the board is already complete. Otherwise it checks again after the spy
    // exists, so a completion that lands between the first check and the spy's creation is not
    // missed; it then waits up to 20 seconds.
    void waitBoard()
    {
        if (board().isComplete())
            return;
        QSignalSpy done(&board(), &PreviewBoard::boardComplete);
        ASSERT_TRUE(board().isComplete() || done.wait(20000));
    }

    // Cell rectangles are in board content coordinates, so the scroll offset is subtracted before
    // clicking in the viewport. For example, a cell centred at y 300 with the bar at 120 is
    // clicked at y 180.
    void click(int n)
    {
        QScrollBar* bar = board().verticalScrollBar();
        const QRect cell = board().cellPictureRect(n).translated(0, -bar->value());
        QTest::mouseClick(board().viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Collects each layer's Nom in document order, so a test can read the label of the last added
    // layer.
    static QStringList layerNames(TFD* doc)
    {
        QStringList names;
        for (const Insv& layer : doc->document().Images)
            names.append(layer.Nom);
        return names;
    }
};

TEST_F(LibrariesPanelTest, ChargesBoardAddsTheChargeInTheChosenSize)
{
    panel().LI06_Meubles();
    waitBoard();
    // Mode 4 is the charges board: the test expects List1 hidden and List3 and List5 shown.
    EXPECT_EQ(panel().ModeVignettes, 4);
    EXPECT_FALSE(panel().p30_D_List1->isVisibleTo(panel().page()));
    EXPECT_TRUE(panel().p30_D_List3->isVisibleTo(panel().page()));
    EXPECT_TRUE(panel().p30_D_List5->isVisibleTo(panel().page()));
    EXPECT_EQ(panel().tsxh_cbMeu->itemText(0), "Animaux");
    EXPECT_EQ(panel().tsxh_cbMes->count(), 2);
    ASSERT_EQ(board().cellCount(), 2);
    EXPECT_EQ(board().cellName(1), "tbi1");
    EXPECT_EQ(board().cellHint(0), "Taureau");
    // Each entry joins an archive file name and a member name with ¤. Entries from the display
    // archive carry only the file name, not its folder.
    EXPECT_EQ(panel().VignettesTrouvees,
              (QStringList{"manbo.zip¤manbo100-Taureau.hqm", "manbo.zip¤manbo101-Vache.hqm"}));
    // The display picture unscaled at (0, 0) on a white cell.
    const QImage cell = board().cellPicture(0);
    // Cell 0 holds the 50x60 Taureau, drawn at the origin of an 83x107 cell. Pixel (49, 59) is
    // therefore its last red pixel, and (60, 80) lies past it on white.
    ASSERT_EQ(cell.size(), QSize(83, 107));
    EXPECT_EQ(cell.pixelColor(49, 59), QColor(Qt::red));
    EXPECT_EQ(cell.pixelColor(60, 80), QColor(Qt::white));
    // Cell 1's picture already has the cell's size, 83x107, so it fills the whole cell rectangle.
    EXPECT_EQ(board().cellPictureRect(1), board().layout().cellRect(1));

    // Without a document a click adds nothing and says why.
    click(0);
    // Exactly one dialog is expected. Clearing it lets later checks count dialogs from zero.
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), window().context().text(MainEnvironment::kNoDocumentText));
    dialogs().clear();

    // LI00_MeubDos acts only while the board shows charges.
    panel().ModeVignettes = 0;
    panel().tsxh_cbMes->clear();
    panel().LI00_MeubDos();
    EXPECT_EQ(panel().tsxh_cbMes->count(), 0);
    panel().ModeVignettes = 4;

    TFD* doc = newDocument("charges");
    ASSERT_TRUE(doc);
    const qsizetype before = doc->document().Images.size();
    // Index 3 is expected to read meubles_tt, which gives 30x36.
    panel().tsxw_Tay->setItemIndex(3); // the smallest size
    click(0);
    // On failure, the last dialog text is streamed to show why nothing was added.
    ASSERT_EQ(doc->document().Images.size(), before + 1) << dialogs().lastText().toStdString();
    const Insv& added = doc->document().Images.back();
    EXPECT_EQ(added.Nom, "Taureau");
    EXPECT_EQ(added.Genre, "in");
    EXPECT_EQ(added.Image.size(), QSize(30, 36)) << "read from ensemble/meubles_tt/";
    EXPECT_EQ(doc->document().Modifie, 1);
    EXPECT_EQ(counts.rows > 0, true);

    // Index 0 reads the meubles_gt copy at 90x108. Its label Taureau is already taken, so the test
    // expects " (1)" to be appended.
    panel().tsxw_Tay->setItemIndex(0);
    click(0);
    EXPECT_EQ(layerNames(doc).last(), "Taureau (1)") << "a label already taken is made unique";
    EXPECT_EQ(doc->document().Images.back().Image.size(), QSize(90, 108));

    // The members were read in memory: nothing was extracted anywhere.
    QDirIterator files(dir.path(), {"*.hqm"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();
}

TEST_F(LibrariesPanelTest, PartitionCellReadsTheArchiveStoredAtBoardTime)
{
    panel().LI03_Partitions();
    waitBoard();
    // Mode 2 is the partitions board, with List1 shown.
    EXPECT_EQ(panel().ModeVignettes, 2);
    EXPECT_TRUE(panel().p30_D_List1->isVisibleTo(panel().page()));
    EXPECT_EQ(panel().tsxh_cbAut->toolTip(), window().context().text(65));
    ASSERT_EQ(board().cellCount(), 1);
    TFD* doc = newDocument("partition");
    ASSERT_TRUE(doc);
    panel().tsxw_Tay->setItemIndex(3);
    click(0);
    EXPECT_EQ(layerNames(doc).last(), "Coupé");
    // Partitions come from the plus archive at 84x108 whatever the chosen size index, unlike
    // charges.
    EXPECT_EQ(doc->document().Images.back().Image.size(), QSize(84, 108)) << "whatever the size chosen";

    // A full picture that cannot be read is told and nothing is added.
    const QString full = paths().plus + "ensemble/partitions/pcoup.zip";
    // For each case, the first entry is overwritten and cell 0 is clicked. The one dialog must
    // contain, in turn, the name of the missing archive, the name of the missing member, or text
    // 893 for the member encoded under another stored name.
    const struct {
        QString entry;
        QString told;
    } failures[] = {
        {paths().plus + "ensemble/partitions/absent.zip¤pcoup100-Coupé.hqm", "absent.zip"},
        {full + "¤pcoup102-Absent.hqm", "pcoup102-Absent.hqm"},
        {full + "¤pcoup101-Faux.hqm", window().context().text(893)},
    };
    for (const auto& f : failures) {
        dialogs().clear();
        const qsizetype before = doc->document().Images.size();
        // Changing the entry after the board was built shows that a click reads the stored entry
        // and does not rebuild it from the cell.
        panel().VignettesTrouvees[0] = f.entry;
        click(0);
        EXPECT_EQ(doc->document().Images.size(), before) << f.entry.toStdString();
        ASSERT_EQ(dialogs().shown().size(), 1) << f.entry.toStdString();
        EXPECT_TRUE(dialogs().lastText().contains(f.told)) << dialogs().lastText().toStdString();
    }
}

TEST_F(LibrariesPanelTest, EmptyCategoryListGivesAnEmptyBoard)
{
    // A charges board is built first, so the test can check that partitions with an empty list
    // clear the previous cells and entries and leave bo_Modules enabled.
    panel().LI06_Meubles();
    waitBoard();
    window().context().lists.categories.p = {};
    panel().LI03_Partitions();
    EXPECT_EQ(board().cellCount(), 0);
    EXPECT_TRUE(panel().VignettesTrouvees.isEmpty());
    EXPECT_TRUE(panel().bo_Modules->isEnabled());
}

TEST_F(LibrariesPanelTest, WordHitsInTheCatalogueKeepOnlyThoseOfTheDisplayArchives)
{
    // Catalogue hits use backslash paths. The test expects the existing manbo member to be kept
    // under its display archive name only, the missing manbo999 to be dropped, and pcoup to be
    // kept with its full plus path.
    panel().ResultatsMot = {"\\ensemble\\meubles\\manbo\\manbo101-Vache.hqm",
                            "\\ensemble\\meubles\\manbo\\manbo999-Absent.hqm",
                            "\\ensemble\\partitions\\pcoup\\pcoup100-Coupé.hqm"};
    panel().AfficherVignettesZip();
    waitBoard();
    ASSERT_EQ(board().cellCount(), 2);
    EXPECT_EQ(panel().VignettesTrouvees,
              (QStringList{"manbo.zip¤manbo101-Vache.hqm",
                           paths().plus + "ensemble/partitions/pcoup.zip¤pcoup100-Coupé.hqm"}));
    // The second kept cell is the gray pcoup picture.
    EXPECT_EQ(board().cellPicture(1).pixelColor(10, 10), QColor(Qt::gray));

    // Neither hit names an existing member of a known archive, so no cell is expected; the board
    // must still be enabled.
    panel().ResultatsMot = {"\\ensemble\\meubles\\manbo\\manbo999-Absent.hqm",
                            "\\ensemble\\pieces\\zchef\\zchef100-Chef.hqm"};
    panel().AfficherVignettesZip();
    EXPECT_EQ(board().cellCount(), 0);
    EXPECT_TRUE(board().isEnabled());
}

TEST_F(LibrariesPanelTest, DrawingHitsMatchCategorySubFolderAndFile)
{
    QStringList& lines = window().context().lists.ListeDessins;
    lines.clear();
    // Composes two catalogue lines, in categories A and C, that share the sub-folder F and the
    // file name. Each carries its text scrambled by CoderTexte.
    for (const auto& [category, text] : {std::pair{"A", "drawing A"}, {"C", "drawing C"}}) {
        QString line;
        ASSERT_TRUE(composeDrawingsCatalogueLine(category, "F", "Lion 01.vtg", CoderTexte(text), line));
        lines.append(line);
    }
    // Drawings drawn in a colour of their category; those clicked recorded.
    struct DrawingsHost final : QuietCatalogueHost {
        QStringList added;
        QStringList names;
        QImage V_DessinerVignette(const QString& text) const override
        {
            return solid({40, 50}, text.endsWith('A') ? Qt::darkGreen : Qt::darkBlue);
        }
        void E_VtgIntAjout(const QString& text, const QString& name) override
        {
            added.append(text);
            names.append(name);
        }
    };
    // The panel takes ownership through unique_ptr. The raw pointer is kept to read the recorded
    // calls and stays valid while the panel holds the host.
    auto* host = new DrawingsHost;
    panel().setHost(std::unique_ptr<CatalogueHost>(host));
    // The four hits are C, a missing A file, C again and A. The test expects four cells, but only
    // three texts, because the missing hit gives none.
    panel().ResultatsMot = {"C\\F\\Lion 01.vtg", "A\\F\\Absent.vtg", "C\\F\\Lion 01.vtg", "A\\F\\Lion 01.vtg"};
    panel().AfficherVignettesVtg();
    waitBoard();

    ASSERT_EQ(board().cellCount(), 4);
    EXPECT_EQ(panel().TextesVtgVignettes, (QStringList{"drawing C", "drawing C", "drawing A"}));
    EXPECT_EQ(board().cellName(3), "vtg3");
    EXPECT_EQ(board().cellHint(3), "Lion 01");
    EXPECT_FALSE(board().cellClickable(1)) << "a hit without drawing leaves its place empty";
    EXPECT_TRUE(board().cellPicture(1).isNull());
    // Tags index TextesVtgVignettes: cell 3 has tag 2, which is "drawing A"; cell 2 has tag 1,
    // which is the second "drawing C".
    EXPECT_EQ(board().cellTag(2), 1);
    EXPECT_EQ(board().cellTag(3), 2);
    // The drawing is 40x50 at the cell's origin, so (5, 5) is green and (60, 5), past its width,
    // is white.
    EXPECT_EQ(board().cellPicture(3).pixelColor(5, 5), QColor(Qt::darkGreen));
    EXPECT_EQ(board().cellPicture(3).pixelColor(60, 5), QColor(Qt::white));

    // Cell 1 is not clickable, so only cells 3 and 0 add, in click order: A, then C.
    click(3);
    click(1);
    click(0);
    EXPECT_EQ(host->added, (QStringList{"drawing A", "drawing C"}));
    EXPECT_EQ(host->names, (QStringList{"Lion 01", "Lion 01"})) << "each drawing under its cell's name";
}

TEST_F(LibrariesPanelTest, LibraryFoldersAndTheirPictures)
{
    const QString personal = paths().bibliopers;
    ASSERT_TRUE(pictures::writeBmp(personal + "a.bmp", solid({100, 122}, Qt::red)));
    ASSERT_TRUE(pictures::writeBmp(personal + "b.bmp", solid({100, 125}, Qt::blue)));
    const QString flat = dir.path() + "/Familles";
    const QString nested = dir.path() + "/Regions";
    for (const QString& folder : {personal, flat, nested + "/Ouest", nested + "/Est"})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(pictures::writeBmp(flat + "/c.bmp", solid({60, 60}, Qt::green)));
    ASSERT_TRUE(pictures::writeBmp(nested + "/Ouest/d.bmp", solid({60, 60}, Qt::cyan)));
    ASSERT_TRUE(pictures::writeBmp(nested + "/Est/e.bmp", solid({60, 60}, Qt::yellow)));
    ASSERT_TRUE(pictures::writeBmp(nested + "/Est/f.bmp", solid({60, 60}, Qt::yellow)));
    // Each library line is a flag digit and a name, then ¤ and a folder. The third line's folder
    // is never created.
    window().context().lists.ListeBibliotheques = {"1Familles¤" + flat, "1Regions¤" + nested,
                                                   "0Perdue¤" + dir.path() + "/ailleurs"};
    panel().RemplirComboBibliotheques();
    // The test expects four items: a first item showing text 430, then the three listed libraries.
    ASSERT_EQ(panel().tsxh_cbBD->count(), 4);
    EXPECT_EQ(panel().tsxh_cbBD->itemText(0), window().context().text(430));

    const struct {
        int library;
        QStringList subFolders;
        QStringList cells;
    } cases[] = {
        {0, {}, {personal + "a.bmp", personal + "b.bmp"}},  // the personal library
        {1, {}, {flat + "/c.bmp"}},                          // flag 1 without sub-folder
        {2, {"Est", "Ouest"}, {nested + "/Est/e.bmp", nested + "/Est/f.bmp"}},
    };
    for (const auto& c : cases) {
        panel().tsxh_cbBD->setCurrentIndex(c.library);
        panel().LI00_BibleDos();
        waitBoard();
        QStringList items;
        for (int i = 0; i < panel().tsxh_cbBS->count(); ++i)
            items.append(panel().tsxh_cbBS->itemText(i));
        EXPECT_EQ(items, c.subFolders) << c.library;
        EXPECT_EQ(panel().VignettesTrouvees, c.cells) << c.library;
        EXPECT_EQ(panel().ModeVignettes, 0);
    }
    // Choosing the second sub-folder, Ouest, must show only d.bmp.
    panel().tsxh_cbBS->setCurrentIndex(1);
    panel().LI00_BibleSousDos();
    EXPECT_EQ(panel().VignettesTrouvees, QStringList{nested + "/Ouest/d.bmp"});

    // The personal library's pictures are fitted to their cells.
    panel().tsxh_cbBD->setCurrentIndex(0);
    panel().LI00_BibleDos();
    waitBoard();
    // The 100x122 a.bmp scaled by 83/100 gives about 83x101, which is the rectangle expected at
    // (2, 3).
    EXPECT_EQ(board().cellPictureRect(0), QRect(2, 3, 83, 101));
    EXPECT_EQ(board().cellPictureRect(1), board().layout().cellRect(1).adjusted(-1, 0, 1, 0));
    EXPECT_EQ(board().cellHint(1), personal + "b.bmp");

    // A library moved away: its folder and text 784, an empty board.
    dialogs().clear();
    // The library whose folder is missing: the dialog is expected to read the native folder path
    // followed by text 784.
    panel().tsxh_cbBD->setCurrentIndex(3);
    panel().LI00_BibleDos();
    EXPECT_EQ(dialogs().lastText(),
              QDir::toNativeSeparators(dir.path() + "/ailleurs") + window().context().text(784));
    EXPECT_EQ(board().cellCount(), 0);
    EXPECT_TRUE(panel().bo_Modules->isEnabled());
}

// A picture that cannot be read shows the stock picture, without hint or click;
// the cells after it still add their own pictures.
TEST_F(LibrariesPanelTest, UnreadablePictureCellAndTheNextOnes)
{
    // A magenta stock picture is set so it is recognisable in cell 1. b.bmp holds only "BM
    // broken", so it cannot be read as a picture.
    const QImage stock = solid({20, 20}, Qt::magenta);
    panel().setStockPicture(stock);
    const QString folder = dir.path() + "/pictures";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(pictures::writeBmp(folder + "/a.bmp", solid({60, 60}, Qt::red)));
    ASSERT_TRUE(testsupport::writeFile(folder + "/b.bmp", "BM broken"));
    ASSERT_TRUE(pictures::writeBmp(folder + "/lion.bmp", solid({60, 60}, Qt::blue)));
    panel().ResultatsMot = {folder + "/a.bmp", folder + "/b.bmp", folder + "/lion.bmp"};
    panel().AfficherVignettesExternes();
    waitBoard();
    EXPECT_EQ(board().cellPicture(1), stock);
    // The stock picture is expected to fill the whole cell rectangle, without being fitted.
    EXPECT_EQ(board().cellPictureRect(1), board().layout().cellRect(1));
    EXPECT_TRUE(board().cellHint(1).isEmpty());
    EXPECT_FALSE(board().cellClickable(1));
    EXPECT_EQ(panel().VignettesTrouvees.size(), 3) << "its entry stays";
    EXPECT_EQ(board().cellHint(2), folder + "/lion.bmp");

    TFD* doc = newDocument("library");
    ASSERT_TRUE(doc);
    const qsizetype before = doc->document().Images.size();
    // Clicking the unreadable cell must add nothing; the next cell adds a layer named after its
    // file's base name.
    click(1);
    EXPECT_EQ(doc->document().Images.size(), before);
    click(2);
    ASSERT_EQ(doc->document().Images.size(), before + 1);
    EXPECT_EQ(layerNames(doc).last(), "lion");
}

// The two boards a person should look at.
TEST_F(LibrariesPanelTest, ScreenshotsOfTheChargesAndLibraryBoards)
{
    QWidget* page = panel().page();
    // A fixed page size gives the screenshots the same layout on every run.
    page->resize(372, 760);
    panel().LI06_Meubles();
    waitBoard();
    EXPECT_TRUE(page->grab().save(testsupport::outputDir() + "/libraries-panel-charges.png"));

    const QString personal = paths().bibliopers;
    ASSERT_TRUE(QDir().mkpath(personal));
    // Five shields of different sizes. Width grows by 20 from 100 and height drops by 10 from 125;
    // for example, i = 2 gives 140x105.
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow, Qt::darkCyan};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(pictures::writeBmp(personal + QString("shield%1.bmp").arg(i),
                                       solid({100 + 20 * i, 125 - 10 * i}, colours[i])));
    panel().tsxh_cbBD->setCurrentIndex(0);
    panel().LI00_BibleDos();
    waitBoard();
    EXPECT_EQ(board().cellCount(), 5);
    EXPECT_TRUE(page->grab().save(testsupport::outputDir() + "/libraries-panel-library.png"));
}

} // namespace
