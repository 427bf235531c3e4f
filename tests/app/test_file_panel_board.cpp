// The file panel's board of thumbnails and its file-management buttons in a
// started window: what a cell does per operation, the board of a folder of
// documents, the copy onto the same folder, and the Delete key left to the panel.
#include "DocumentWindowFixture.h"

#include "app/MainMenus.h"

#include "archive/SafeZip.h"
#include "document/window/DocumentCanvas.h"
#include "filepanel/BoardHandlers.h"
#include "filepanel/FilePanel.h"
#include "filepanel/FolderBoard.h"
#include "filepanel/OperationTable.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/PictureWriters.h"
#include "support/TestSupport.h"
#include "widgets/PreviewBoard.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

struct FilePanelBoardTest : DocumentWindowFixture {
    FilePanel& panel() { return window().filePanel(); }
    PreviewBoard& board() { return *panel().folderBoard()->board(); }
    QString docs() const { return dir.path() + "/docs"; }

    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        auto& records = window().context().preferences.DossiersPreferences;
        records[0].DossierEffectif = docs() + "/";
    }

    // A document whose archive holds a preview of that colour.
    void writeDocument(const QString& name, QColor colour, QSize size)
    {
        QImage preview(size, QImage::Format_RGB32);
        preview.fill(colour);
        QByteArray jpeg;
        ASSERT_TRUE(pictures::encodeJpeg(preview, 90, jpeg));
        SafeZip zip;
        ASSERT_TRUE(zip.open(docs() + "/" + name + ".ptg", SafeZip::OpenMode::Replace));
        ASSERT_TRUE(zip.addData((name + "ap.jpg").toUtf8(), jpeg));
        ASSERT_TRUE(zip.commit());
    }

    // Lays the panel out and waits until every thumbnail of the board is made.
    void configureAndWait(FileOperation operation)
    {
        QSignalSpy done(panel().folderBoard(), &FolderBoard::boardComplete);
        panel().ConfigurerGestion(operation);
        if (!board().isComplete() || done.isEmpty()) {
            ASSERT_TRUE(done.wait(20000));
        }
    }
};

// The validation a double click on a cell runs, by operation: the same handler
// the operation's row binds to the list's double click, and one the panel owns.
TEST_F(FilePanelBoardTest, CellDoubleClicksRunTheOperationsValidation)
{
    const struct {
        int code;
        bool documents;
        const char* handler;
    } cases[] = {
        {140, true, "BCOP_EcuOuvrir"},       {190, true, "BCOP_EcuOuvrir"},
        {109, true, "BCOP_EcuEnregSousCV"},  {103, true, "BCOP_FichValiderNouv"},
        {202, false, "BCOP_ImageInsertion"}, {224, false, "BCOP_PaletteChargerImage"},
        {240, false, "ImporterFondVtg"},     {217, false, "ExporterImage"},
        {999, true, ""},                     {204, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const operations::Row* row = operations::find(c.code);
        ASSERT_TRUE(row);
        // The cell's double click runs the operation's validation, its button's.
        const bool validates = boardHandlersFor(c.code, c.documents).doubleClick != BoardDoubleClick::None;
        const QString name = validates ? operations::validationName(*row) : QString();
        EXPECT_EQ(name, c.handler);
        if (row->doubleClickValidates) {
            EXPECT_EQ(operations::validationName(*row), name);
        }
    }
    // The panel's own validations: it runs them itself (FilePanel::validate).
    QStringList own;
    using operations::Validation;
    for (Validation v : {Validation::CopyFiles, Validation::NewDocument, Validation::SaveDocument,
                         Validation::OpenDocument, Validation::InsertPicture})
        own.append(operations::validationName(v));
    for (const char* name : {"BCOP_EcuOuvrir", "BCOP_EcuEnregSousCV", "BCOP_FichValiderNouv", "BCOP_ImageInsertion",
                             "BCOP_GestionCopier"})
        EXPECT_TRUE(own.contains(QLatin1String(name))) << name;
}

// The button, Return in the name box and a double click on a cell of the board
// run the one validation of the operation (212, the layer saved: its output
// step), each with the name the box holds then.
TEST_F(FilePanelBoardTest, ButtonReturnAndBoardDoubleClickRunOneValidation)
{
    const QString out = dir.path() + "/out";
    QDir().mkpath(out);
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(pictures::writeBmp(out + "/Pre.bmp", picture));
    QStringList runs;
    panel().registry.add("ExporterImage", [&] { runs.append(panel().edNF->text()); });

    panel().ConfigurerGestion(FileOperation::SaveLayer);
    ASSERT_TRUE(panel().currentRow()->returnValidates);
    QSignalSpy done(panel().folderBoard(), &FolderBoard::boardComplete);
    panel().dlDO->setDirectory(out);
    if (!board().isComplete() || done.isEmpty()) {
        ASSERT_TRUE(done.wait(20000));
    }
    ASSERT_EQ(board().cellCount(), 1);

    panel().edNF->setText("Lion");
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    EXPECT_EQ(runs, QStringList{"Lion"});
    QTest::keyClick(panel().edNF, Qt::Key_Return);
    EXPECT_EQ(runs, (QStringList{"Lion", "Lion"}));
    emit board().cellDoubleClicked(0);
    EXPECT_EQ(runs, (QStringList{"Lion", "Lion", "Pre.bmp"}));
    EXPECT_EQ(panel().currentOperation(), FileOperation::SaveLayer);
}

// Operation 140 on a folder of documents: one cell per document with its
// preview; a double click chooses the file and runs the open; the box unchecked
// empties the board.
TEST_F(FilePanelBoardTest, BoardOfDocumentsFollowsTheList)
{
    writeDocument("Aigle", Qt::darkBlue, {140, 180});
    writeDocument("Lion", Qt::darkRed, {400, 300});
    writeDocument("Ours", Qt::darkGreen, {300, 600});
    ASSERT_TRUE(testsupport::writeFile(docs() + "/Vide.ptg", "not an archive"));
    DocumentEnvironment& documents = commands().environment();

    configureAndWait(FileOperation::OpenDocument);
    ASSERT_EQ(board().cellCount(), 4);
    EXPECT_EQ(board().cellSize(), QSize(140, 180));
    EXPECT_EQ(board().cellHint(1), "Lion.ptg");
    EXPECT_EQ(window().statusPanel(3)->text(), window().context().text(439) + " 4");
    EXPECT_EQ(board().cellPictureRect(1).size(), QSize(140, 105));
    // A document without a preview shows the stock picture over its whole cell.
    EXPECT_EQ(board().cellPictureRect(3), board().layout().cellRect(3));
    EXPECT_FALSE(board().cellPicture(3).isNull());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-file-panel-board-140.png"));

    emit board().cellDoubleClicked(2);
    // The open ran for the cell's document (the preview alone is no document:
    // its read fails and the panel stays).
    EXPECT_EQ(documents.CheminDocumentAOuvrir, docs() + "/Ours.ptg");
    EXPECT_EQ(panel().flDO->selectedName(), "Ours.ptg");
    EXPECT_EQ(board().framedCell(), 2);

    panel().tsxc_ckAm->click();
    EXPECT_EQ(board().cellCount(), 0);
    EXPECT_EQ(board().framedCell(), -1);
    panel().tsxc_ckAm->click();
    EXPECT_EQ(board().cellCount(), 4);
}

// Operation 999: a move, then "Même dossier" with Copier and with Déplacer:
// source and target are one file, so every file stays byte-identical and the
// closing message names them.
TEST_F(FilePanelBoardTest, MoveThenSameFolderLeavesTheFilesAlone)
{
    const QString target = dir.path() + "/dst";
    QDir().mkpath(target);
    for (const char* name : {"a.ptg", "b.ptg", "c.ptg"})
        ASSERT_TRUE(testsupport::writeFile(docs() + "/" + name, name));
    panel().ConfigurerGestion(FileOperation::ManageFiles);
    panel().dlDD->setDirectory(target);
    panel().tsxh_edGC->setText(target);
    const QString files = " " + window().context().text(891);
    EXPECT_EQ(panel().lbnbDO->text(), "3" + files);

    panel().tsxc_ckTs->click();
    EXPECT_EQ(panel().flDO->selectedNames().size(), 3);
    panel().tsxc_ckTs->click();
    EXPECT_TRUE(panel().flDO->selectedNames().isEmpty());

    ASSERT_TRUE(panel().flDO->selectName("a.ptg"));
    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    panel().page()->findChild<QPushButton*>("btDep")->click();
    EXPECT_EQ(dialogs().lastText(), window().context().text(431));
    EXPECT_FALSE(QFile::exists(docs() + "/a.ptg"));
    EXPECT_EQ(testsupport::readFile(target + "/a.ptg"), "a.ptg");
    EXPECT_EQ(panel().lbnbDO->text(), "2" + files);
    EXPECT_EQ(panel().lbnbDD->text(), "1" + files);
    EXPECT_EQ(panel().btAGe->text(), window().context().text(5));

    for (const char* button : {"btCop", "btDep"}) {
        SCOPED_TRACE(button);
        panel().page()->findChild<QPushButton*>("btMm")->click();
        EXPECT_EQ(panel().tsxh_edGC->text(), docs());
        panel().tsxc_ckTs->setChecked(true);
        panel().GEST_TousFich();
        ASSERT_EQ(panel().flDO->selectedNames(), (QStringList{"b.ptg", "c.ptg"}));
        dialogs().clear();
        for (int i = 0; i < 3; ++i)
            dialogs().answerNext(DialogButton::Yes);
        panel().page()->findChild<QPushButton*>(QLatin1String(button))->click();
        EXPECT_EQ(testsupport::readFile(docs() + "/b.ptg"), "b.ptg");
        EXPECT_EQ(testsupport::readFile(docs() + "/c.ptg"), "c.ptg");
        const QString closing = dialogs().lastText();
        EXPECT_TRUE(closing.contains("b.ptg") && closing.contains("c.ptg")) << closing.toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-file-management.png"));
}

// The file-management buttons run their actions, whose captions they show; with
// nothing chosen the processing asks for a selection first.
TEST_F(FilePanelBoardTest, ManagementButtonsRunTheirActions)
{
    QDir().mkpath(docs());
    panel().ConfigurerGestion(FileOperation::ManageFiles);
    const AppContext& ctx = window().context();
    const struct {
        const char* button;
        QAction* action;
        const char* name;
        int caption; // 0: the operation's own caption
    } cases[] = {
        {"btCop", panel().cnGESTco, "cnGESTco", 0},
        {"btDep", panel().cnGESTdp, "cnGESTdp", 1250},
        {"btMm", panel().cnGESTmd, "cnGESTmd", 1251},
        {"btSup", panel().cnGESTsupp, "cnGESTsupp", 1217},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(c.action);
        EXPECT_EQ(c.action->objectName(), c.name);
        EXPECT_TRUE(window().menus().ACTL.contains(c.action)) << "translated with the window's actions";
        auto* button = panel().page()->findChild<QPushButton*>(QLatin1String(c.button));
        ASSERT_TRUE(button && button->isVisible());
        EXPECT_EQ(button->text(), ctx.text(c.caption ? c.caption : 282));
        if (c.caption)
            EXPECT_EQ(c.action->text(), ctx.text(c.caption));
        QSignalSpy ran(c.action, &QAction::triggered);
        dialogs().clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(ran.size(), 1);
        if (c.action == panel().cnGESTmd)
            EXPECT_EQ(panel().tsxh_edGC->text(), docs());
        else
            EXPECT_EQ(dialogs().lastText(), ctx.text(899));
    }
}

// The destination of every copying operation is filled when the panel opens and
// follows the destination folder chosen; the personal library's update copies
// into the personal library.
TEST_F(FilePanelBoardTest, DestinationOfEveryCopyingOperation)
{
    QDir().mkpath(docs());
    const QString library = QDir::cleanPath(window().context().paths.bibliopers);
    const QString base = QDir::cleanPath(window().context().paths.DossierBase);
    const QString elsewhere = dir.path() + "/elsewhere";
    QDir().mkpath(elsewhere);
    // Each operation opens, then the destination folder "elsewhere" is chosen
    // where the list is free; the personal library's does not stay for 150.
    const struct {
        int code;
        QString destination;
        bool listLocked;
    } cases[] = {{204, library, true}, {150, docs(), false}, {999, docs(), false},
                 {150, elsewhere, false}, {204, library, true}, {150, elsewhere, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        panel().ConfigurerGestion(FileOperation(c.code));
        EXPECT_EQ(panel().tsxh_edGC->text(), c.destination);
        EXPECT_EQ(panel().dlDD->directory(), c.destination);
        EXPECT_EQ(panel().dlDD->isEnabled(), !c.listLocked);
        EXPECT_EQ(panel().dcDD->isEnabled(), !c.listLocked);
        if (!c.listLocked) {
            panel().dlDD->setDirectory(elsewhere);
            EXPECT_EQ(panel().tsxh_edGC->text(), elsewhere);
        }
    }

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(pictures::writeBmp(base + "/motif.bmp", picture));
    panel().ConfigurerGestion(FileOperation::CopyToPersonalLibrary);
    ASSERT_TRUE(panel().flDO->selectName("motif.bmp"));
    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    EXPECT_EQ(dialogs().lastText(), window().context().text(431));
    EXPECT_TRUE(QFileInfo::exists(library + "/motif.bmp"));
}

// The filter, the drives and the leaving of the panel by their handlers.
TEST_F(FilePanelBoardTest, FilterDrivesAndLeaving)
{
    QDir().mkpath(docs());
    for (const char* name : {"a.ptg", "b.bmp", "c.jpg", "d.vtg"})
        ASSERT_TRUE(testsupport::writeFile(docs() + "/" + name, name));
    panel().ConfigurerGestion(FileOperation::ManageFiles);
    const QString files = " " + window().context().text(891);
    EXPECT_EQ(panel().lbnbDO->text(), "1 " + window().context().text(266)) << "one file, in the singular";
    panel().fcbGC->setCurrentIndex(2); // every picture type
    EXPECT_EQ(panel().flDO->names(), (QStringList{"b.bmp", "c.jpg"}));
    EXPECT_EQ(panel().lbnbDO->text(), "2" + files);
    EXPECT_EQ(panel().CheminsDossier.size(), 2);

    // A drive that is not there sends its box back to the first drive.
    for (DriveBox* drive : {panel().dcDO, panel().dcDD}) {
        drive->addItem("/no/such/volume", "/no/such/volume");
        drive->setCurrentIndex(drive->count() - 1);
        emit drive->activated(drive->count() - 1);
        EXPECT_EQ(drive->currentIndex(), 0);
        drive->removeItem(drive->count() - 1);
    }
    EXPECT_EQ(panel().dlDO->directory(), QDir::cleanPath(panel().dcDO->itemData(0).toString()));
    EXPECT_EQ(panel().dlDD->directory(), QDir::cleanPath(panel().dcDD->itemData(0).toString()));

    ASSERT_TRUE(panel().registry.run("GEST_Annuler"));
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kDocumentsPage);
    EXPECT_TRUE(window().findChild<QAction*>("mnFI05")->isEnabled());
    EXPECT_EQ(panel().GestionVisible(), 0);
}

// The destination box takes letters, digits, blanks, "-" and ".", and no "0"
// appears before what is typed.
TEST_F(FilePanelBoardTest, DestinationBoxFilter)
{
    panel().ConfigurerGestion(FileOperation::ManageFiles);
    panel().tsxh_edGC->clear();
    QTest::keyClicks(panel().tsxh_edGC, "ab-1/:");
    EXPECT_EQ(panel().tsxh_edGC->text(), "ab-1");
}

// While the panel's page shows, the documents' Delete key is not theirs: the
// shield is left alone without a word; back on the documents, Delete says the
// shield cannot go.
TEST_F(FilePanelBoardTest, DeleteKeyBelongsToThePanelWhileItShows)
{
    TFD* shield = newDocument(QStringLiteral("Suppr"), 80, 60);
    ASSERT_TRUE(shield);
    panel().ConfigurerGestion(FileOperation::ManageFiles);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel().GestionVisible(), 1);
    dialogs().clear();
    QTest::keyRelease(shield->ImFond, Qt::Key_Delete);
    EXPECT_TRUE(dialogs().shown().isEmpty());
    window().pages().pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel().GestionVisible(), 0);
    QTest::keyRelease(shield->ImFond, Qt::Key_Delete);
    EXPECT_EQ(dialogs().lastText(), window().context().text(174));
}

} // namespace
