// The vector editor page in the main window: its controls, the thumbnail
// panel, the background, the document side's creation commands and a look at
// the page with a drawing loaded.
#include "DocumentWindowFixture.h"

#include "app/DrawingFileCommands.h"
#include "filepanel/FilePanel.h"
#include "filepanel/FolderBoard.h"
#include "pictures/Pixels.h"
#include "pictures/PictureWriters.h"
#include "support/TestSupport.h"
#include "text/Scrambling.h"
#include "vector/model/DrawingFileLook.h"
#include "vector/model/DrawingOperations.h"
#include "vector/model/DrawingThumbnails.h"
#include "vector/model/EditorHistory.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/EditorToolbox.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/EditorUndo.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/model/VtgFile.h"
#include "vector/model/VtgText.h"
#include "widgets/PreviewBoard.h"
#include "widgets/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

struct VectorEditorTest : DocumentWindowFixture {
    VectorEditorArea& editor() { return window().vectorEditor(); }
    VectorEditorPage& page() { return *editor().editorPage(); }
    VectorEditorState& state() { return editor().state(); }

    void openEditor()
    {
        editor().V_OuvrirEditeur();
        QCoreApplication::processEvents();
        editor().V_NouveauDessin();
    }

    // A drawing text of one trace from (x0, y0) to (x1, y1), its box written.
    static QString drawingText(float x0, float y0, float x1, float y1)
    {
        icVTG record;
        Segm s;
        for (const PointS a : {PointS{x0, y0}, PointS{x1, y1}}) {
            s.Points.push_back(PointS{a.x, a.y - 30});
            s.Points.push_back(a);
            s.Points.push_back(PointS{a.x, a.y + 30});
        }
        s.NbPoints = 6;
        s.NbSegments = 1;
        s.LongueursSegments = {0};
        record.Traces = {s};
        record.Chaines[4] = QStringLiteral("%1!%2!%3!%4").arg(x1 - x0).arg(y1 - y0).arg(x0).arg(y0);
        QString text;
        vtgtext::writeRecord(record, ZoomView{}, text);
        return text;
    }

    // One trace of two anchors, drawing and screen points alike.
    static Segm twoAnchorTrace()
    {
        Segm s;
        for (const QPoint p : {QPoint(90, 100), QPoint(100, 100), QPoint(110, 100), QPoint(190, 200), QPoint(200, 200), QPoint(210, 200)}) {
            s.PointsEcran.push_back(p);
            s.Points.push_back(PointS{float(p.x()), float(p.y())});
        }
        s.NbPoints = 6;
        s.NbSegments = 1;
        s.LongueursSegments = {0};
        return s;
    }

    QString tempPicture() { return QDir(window().context().paths.temp).filePath("ajoutvtg.bmp"); }
};

TEST_F(VectorEditorTest, ZoomAndWidthControls)
{
    openEditor();
    page().edVoom->setText(QString());
    EXPECT_EQ(page().edVoom->text(), "1");
    page().updZv->setPosition(250);
    const struct { int start, direction, expected; } cases[] = {
        {250, 1, 300}, {250, -1, 200}, {200, -1, 100}, {500, 1, 500}, {100, -1, 100},
    };
    for (const auto& c : cases) {
        page().updZv->setPosition(c.start);
        page().updZv100->step(c.direction);
        EXPECT_EQ(page().updZv->position(), c.expected) << c.start << " " << c.direction;
        EXPECT_EQ(page().updZv100->position(), c.expected);
        EXPECT_FLOAT_EQ(state().ZoomVtg, float(c.expected) / 100.0f);
    }
    page().edEpvu->setText(QString());
    EXPECT_EQ(page().edEpvu->text(), "1");
}

TEST_F(VectorEditorTest, ThumbnailClickedTwiceAppendsItsTracesTwice)
{
    openEditor();
    const QString entry = QStringLiteral("fasce.vtg$!!$") + CoderTexte(drawingText(-50, -20, 50, 20));
    editor().boards().V_AfficherVignettes({entry, entry});
    ASSERT_EQ(page().scbVTG->cellCount(), 2);
    EXPECT_EQ(page().scbVTG->cellHint(0), QString("fa"));
    editor().boards().V_AjoutImageListe(1);
    editor().boards().V_AjoutImageListe(1);
    const icVTG& record = state().DessinVtg.front();
    ASSERT_EQ(record.Traces.size(), 2u);
    EXPECT_EQ(record.Traces[0], record.Traces[1]);
    EXPECT_EQ(state().TracesSelect, QStringList{QStringLiteral("1")});
    EXPECT_EQ(record.Chaines[0], QStringLiteral("fasce"));
    EXPECT_TRUE(state().DessinModifie);
    EXPECT_EQ(state().Historique.back().operation, 58);
}

TEST_F(VectorEditorTest, UnchangedTextRecordsNoStep)
{
    openEditor();
    editor().boards().V_AfficherVignettes({QStringLiteral("a.vtg$!!$") + CoderTexte(drawingText(0, 0, 80, 40))});
    editor().boards().V_AjoutImageListe(0);
    state().SurvolVtg.Trace = 0;
    const int steps = state().EtapeCourante;
    page().edTexte->setPlainText(QStringLiteral("Fortitudine"));
    EXPECT_EQ(state().EtapeCourante, steps + 1);
    EXPECT_EQ(state().Historique.back().operation, 47);
    editor().V_MemoriserTexte(); // a key that changes nothing
    EXPECT_EQ(state().EtapeCourante, steps + 1);
}

TEST_F(VectorEditorTest, BackgroundThatDoesNotLoadIsMissingWithTheLoadersMessage)
{
    openEditor();
    const QString damaged = dir.path() + "/damaged.bmp";
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM this is no picture");
    file.close();
    dialogs().clear();
    EXPECT_FALSE(editor().boards().V_ChargerFond(damaged, false));
    EXPECT_TRUE(state().ImageFondVtg.isNull());
    EXPECT_FALSE(dialogs().lastText().isEmpty());
    EXPECT_TRUE(dialogs().lastText().contains(damaged));

    dialogs().clear();
    EXPECT_FALSE(editor().boards().V_ChargerFond(dir.path() + "/nowhere.bmp", false));
    EXPECT_TRUE(dialogs().lastText().isEmpty());
}

TEST_F(VectorEditorTest, CreationCommandsOnTheDocument)
{
    TFD* lion = newDocument("Lion", 120, 90);
    ASSERT_TRUE(lion);
    Document& doc = lion->document();
    const int first = doc.AjouterImageSource(pixels::newPicture(40, 30, FaireRGB(200, 30, 30)), "Rouge", nullptr, "in");
    ASSERT_GT(first, 0);
    doc.ImageCourante = first;
    dialogs().clear();

    // One image: nothing to merge.
    EXPECT_FALSE(window().drawingFiles().TC03_CreerSurVisibles());
    EXPECT_EQ(dialogs().lastText(), window().context().text(800));
    // A layer associated with no other.
    dialogs().clear();
    EXPECT_FALSE(window().drawingFiles().TC04_CreerSurAssociees());
    EXPECT_EQ(dialogs().lastText(), window().context().text(627));

    // Over the current layer: the editor opens over its picture, centred on the page.
    dialogs().clear();
    ASSERT_TRUE(window().drawingFiles().TC02_CreerSurSelection());
    EXPECT_EQ(window().pages().pgGESTION->currentIndex(), MainPages::kVectorEditorPage);
    ASSERT_EQ(state().ImageFondVtg.size(), QSize(40, 30));
    EXPECT_EQ(state().DessinVtg.front().Chaines[0], tempPicture());
    EXPECT_FLOAT_EQ(state().FondVtgX, float(state().PageVtgLargeur - 40) / 2);
    EXPECT_FLOAT_EQ(state().FondVtgY, float(state().PageVtgHauteur - 30) / 2);
    EXPECT_TRUE(state().DessinVtg.front().Traces.empty());

    // Over the arms: the document's rendered composition.
    ASSERT_FALSE(doc.Composite.isNull());
    ASSERT_TRUE(window().drawingFiles().TC05_CreerSurDessin());
    EXPECT_EQ(state().ImageFondVtg.size(), doc.Composite.size());
}

TEST_F(VectorEditorTest, DrawingBoardKeepsNamesPathsAndValidity)
{
    const QString folder = dir.path() + "/dessins-test";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString good = folder + "/lion.vtg";
    const QString bad = folder + "/casse.vtg";
    ASSERT_TRUE(V_EcrireVtgCode({drawingText(-50, -20, 50, 20)}, good));
    ASSERT_TRUE(testsupport::writeFile(bad, "pas un dessin"));
    FilePanel& panel = window().filePanel();
    panel.folderBoard()->AfficherPlancheDessins(folder, {good, bad}, 400, true);
    EXPECT_EQ(panel.folderBoard()->CheminsDessins, (QStringList{good, bad}));
    EXPECT_TRUE(panel.folderBoard()->dessinValide(0));
    EXPECT_FALSE(panel.folderBoard()->dessinValide(1));
    EXPECT_EQ(panel.folderBoard()->NomsDessins.size(), 2);
    const QImage thumbnail = lookAtDrawingFile(good, kDrawingFileCell, kDrawingFileCell).thumbnail;
    EXPECT_EQ(thumbnail.size(), QSize(170, 170));
    const QImage badThumbnail = lookAtDrawingFile(bad, kDrawingFileCell, kDrawingFileCell).thumbnail;
    EXPECT_TRUE(badThumbnail.isNull() || badThumbnail.pixel(85, 85) == qRgb(255, 255, 255));

    // The panel's board of drawings shows each thumbnail pixel for pixel: a
    // shrunk one-pixel stroke would come out dotted.
    panel.DossierCourant = folder;
    panel.CheminsDossier = {good};
    panel.V_AfficherMiniatures();
    PreviewBoard* board = panel.folderBoard()->board();
    QTRY_VERIFY(board->isComplete());
    ASSERT_EQ(board->cellCount(), 1);
    EXPECT_EQ(board->cellPictureRect(0).size(), thumbnail.size());
}

TEST_F(VectorEditorTest, PageWithADrawingOverABackground)
{
    openEditor();
    QImage background = pixels::newPicture(260, 200, FaireRGB(235, 225, 190));
    for (int y = 40; y < 160; ++y) {
        auto* row = reinterpret_cast<QRgb*>(background.scanLine(y));
        for (int x = 60; x < 200; ++x)
            row[x] = qRgb(200, 170, 90);
    }
    const QString path = dir.path() + "/fond.bmp";
    ASSERT_TRUE(pictures::writeBmp(path, background));
    ASSERT_TRUE(editor().boards().V_ChargerFond(path, false));
    page().ckacg->setChecked(true);
    editor().boards().V_AfficherVignettes({QStringLiteral("bande.vtg$!!$") + CoderTexte(drawingText(-120, -60, 120, 60)),
                                  QStringLiteral("pal.vtg$!!$") + CoderTexte(drawingText(-40, -100, 40, 100))});
    editor().boards().V_AjoutImageListe(0);
    editor().boards().V_AjoutImageListe(1);
    editor().tools().V_IMDV_DblClic(); // the inserted traces are put down
    // Trace 0 hovered (its second segment-less highlight: the whole trace), the
    // anchors of trace 1 selected.
    editor().highlight = editorpaint::Highlight{0, 0, 0};
    const Segm& pal = state().DessinVtg.front().Traces[1];
    for (const int point : {1, 4}) {
        SelectedAnchorScreen a;
        a.trace = 1;
        a.point = point;
        a.ancre = pal.PointsEcran[std::size_t(point)];
        state().AncresSelect.push_back(a);
    }
    state().ModeRedessin = 7;
    editor().V_EnregEtape(0, false);

    if (!page().scbVTG->isComplete()) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return page().scbVTG->isComplete(); }, 20000));
    }
    const QImage shown = page().imDV->composed();
    ASSERT_FALSE(shown.isNull());
    const QPoint anchor = pal.PointsEcran[1];
    EXPECT_EQ(shown.pixel(anchor.x(), anchor.y() - 1) & 0xFFFFFF, 0x808080u) // a filled marker
        << anchor.x() << "," << anchor.y();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-vector-editor-page.png"));
}

} // namespace

namespace {

TEST_F(VectorEditorTest, HistoryThroughTheUndoAndRedoControls)
{
    openEditor();
    // A new drawing has one step; a commit without record adds none.
    EXPECT_EQ(state().Historique.size(), 1u);
    EXPECT_EQ(page().tsxh_cbAnn->count(), 1);
    editor().V_EnregEtape(0, false);
    EXPECT_EQ(state().Historique.size(), 1u);
    EXPECT_FALSE(page().btannu->isEnabled());

    // Code 0 still adds a caption, so the undo list stays step for step.
    state().DessinVtg.front().Traces = {twoAnchorTrace()};
    state().TracesSelect = {QStringLiteral("0")};
    state().ModeRedessin = 0;
    editor().V_EnregEtape(0, true);
    editor().V_EnregEtape(43, true);
    ASSERT_EQ(page().tsxh_cbAnn->count(), 3);
    EXPECT_TRUE(page().btannu->isEnabled());
    EXPECT_FALSE(page().btrefa->isEnabled());

    // Down to the opening step through the list: the drawing is empty again,
    // the selection forgotten, and a zoom repaints without reading past it.
    page().tsxh_cbAnn->setCurrentIndex(2);
    editor().undo().V_ED01_AnnulerListe();
    EXPECT_EQ(state().EtapeCourante, 0);
    EXPECT_TRUE(state().DessinVtg.front().Traces.empty());
    EXPECT_TRUE(state().TracesSelect.isEmpty());
    EXPECT_EQ(page().tsxh_cbAnn->count(), 1);
    EXPECT_EQ(page().tsxh_cbRef->count(), 2);
    EXPECT_TRUE(page().btrefa->isEnabled());
    EXPECT_FALSE(page().btannu->isEnabled());
    state().ModeRedessin = 10;
    editor().V_EnregEtape(0, false);

    // Redo one step, then all that is left; the button greys when none is left.
    editor().undo().V_ED02_Refaire();
    EXPECT_EQ(state().EtapeCourante, 1);
    EXPECT_EQ(state().DessinVtg.front().Traces.size(), 1u);
    page().tsxh_cbRef->setCurrentIndex(0);
    editor().undo().V_ED02_RefaireListe();
    EXPECT_EQ(state().EtapeCourante, 2);
    EXPECT_FALSE(page().btrefa->isEnabled());

    // While the memo box is being typed in, undo leaves the drawing alone and
    // the box keeps the focus.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    page().edTexte->setFocus();
    ASSERT_TRUE(page().edTexte->hasFocus());
    editor().undo().V_ED01_Annuler();
    EXPECT_TRUE(page().edTexte->hasFocus());
    EXPECT_EQ(state().EtapeCourante, 2);
}

} // namespace

namespace {

// Beyond the history's bound the oldest steps go, and the undo list shows
// them gone: it holds the steps kept, and the last undo stops at the oldest.
TEST_F(VectorEditorTest, TheUndoListLosesTheOldestStepsBeyondTheHistorysBound)
{
    openEditor();
    state().DessinVtg.front().Traces = {twoAnchorTrace()};
    editor().V_EnregEtape(47, true);
    // Room for about six snapshots of this drawing.
    state().PlafondHistorique = 6 * history::octetsTenus(state()) / 2;
    for (int n = 0; n < 20; ++n) {
        for (PointS& p : state().DessinVtg.front().Traces.front().Points)
            p.x += 1.0f;
        state().DessinVtg.front().Traces.front().Texte = QString::number(n);
        editor().V_EnregEtape(42, true);
        EXPECT_LE(history::octetsTenus(state()), state().PlafondHistorique);
        EXPECT_EQ(page().tsxh_cbAnn->count(), state().EtapeCourante + 1);
    }
    ASSERT_LT(page().tsxh_cbAnn->count(), 12);
    const int kept = page().tsxh_cbAnn->count();
    page().tsxh_cbAnn->setCurrentIndex(kept - 1);
    editor().undo().V_ED01_AnnulerListe();
    EXPECT_EQ(state().EtapeCourante, 0);
    EXPECT_EQ(state().DessinVtg.front().Traces.front().Texte, QString::number(20 - kept));
    EXPECT_EQ(page().tsxh_cbRef->count(), kept - 1);
}

} // namespace
