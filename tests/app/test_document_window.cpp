#include "DocumentWindowFixture.h"

#include "app/GridMarksPage.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentScrollBox.h"
#include "document/window/WindowPictures.h"
#include "document/window/ZoomLayout.h"
#include "language/LanguageState.h"
#include "support/TestSupport.h"
#include "widgets/ShapeBox.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

namespace {

using DocumentWindows = DocumentWindowFixture;

// A charge on pure red, which counts as transparent: a gold disc with a blue pale.
QImage charge(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 180, 20));
    painter.drawEllipse(QRect(0, 0, width, height).adjusted(4, 4, -4, -4));
    painter.setBrush(QColor(20, 40, 160));
    painter.drawRect(width / 2 - width / 10, 6, width / 5, height - 12);
    return picture;
}

QImage plain(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// New windows are shown maximised at the scale the main window's height gives;
// restored, they cascade 22 pixels apart and never reach below the main
// window's height less 80.
TEST_F(DocumentWindows, NewWindowsAreMaximisedAndCascade)
{
    const int mainHeight = window().height();
    const float scale = float(mainHeight - 100) / 1080.0f;
    for (int n = 0; n < 10; ++n) {
        TFD* made = newDocument(QStringLiteral("Doc%1").arg(n));
        ASSERT_TRUE(made);
        EXPECT_TRUE(commands().subWindowOf(made)->isMaximized());
        EXPECT_EQ(commands().DocumentActif(), made);
        EXPECT_FLOAT_EQ(made->document().Echelle, scale);
        EXPECT_EQ(zoom().updZ->position(), zoom::roundedPercent(scale));
        EXPECT_EQ(zoom().tsxh_tkF0->value(), zoom::roundedPercent(scale));
        EXPECT_EQ(made->ImFond->size(), zoom::displaySize(QSize(840, 1080), scale));
    }
    const QList<QMdiSubWindow*> subs = area().subWindowList();
    ASSERT_EQ(subs.size(), 10);
    for (int n = 0; n < 10; ++n) {
        subs[n]->showNormal();
        const QRect restored = subs[n]->geometry();
        EXPECT_EQ(restored.left(), 5 + 22 * n) << n;
        EXPECT_EQ(restored.height(), mainHeight - 80) << n;
        EXPECT_LE(restored.top() + restored.height() - 22, mainHeight - 80) << n;
        // The client area keeps the document's shape.
        const QSize client = subs[n]->widget()->size();
        EXPECT_NEAR(client.width(), client.height() * 840.0 / 1080.0, 1.0) << n;
    }
}

// Another window becoming active loads its grid, blazon (shown once), general
// filter, zoom and sizes and rebuilds its rows; the same window again loads
// nothing; a blazon that is the prompt shows as the prompt.
TEST_F(DocumentWindows, ActivationLoadsTheDocumentOnlyFromAnotherWindow)
{
    TFD* a = newDocument(QStringLiteral("A"), 840, 1080);
    TFD* b = newDocument(QStringLiteral("B"), 600, 400, false);
    ASSERT_TRUE(a && b);
    // B's settings as they are while A is active (B's deactivation kept its zoom).
    area().setActiveSubWindow(commands().subWindowOf(a));
    Document& docB = b->document();
    docB.Grille = {4, 1, 2, 3, 5, 0x123456};
    docB.TexteBlason = QStringLiteral("de gueules au lion d'or");
    docB.IndexFiltreGeneralN = 2;
    docB.IndexFiltreGeneralA = 3;
    docB.Echelle = 1.5f;
    GridMarksPage& grid = *window().gridMarksPage();
    const DocumentControls& controls = commands().controls();

    counts = {};
    area().setActiveSubWindow(commands().subWindowOf(b));
    EXPECT_EQ(commands().DocumentActif(), b);
    EXPECT_EQ(grid.upGril->position(), 4);
    EXPECT_EQ(grid.UpGauc->position(), 1);
    EXPECT_EQ(grid.UpDroi->position(), 2);
    EXPECT_EQ(grid.UpHaut->position(), 3);
    EXPECT_EQ(grid.UpBass->position(), 5);
    EXPECT_EQ(grid.xCoG->brushColour(), 0x123456u);
    EXPECT_EQ(window().catalogues().blazonBox()->memText->toPlainText(), docB.TexteBlason);
    EXPECT_EQ(counts.blazon, 1);
    EXPECT_EQ(controls.cbNPHG->currentIndex(), 2);
    EXPECT_EQ(controls.cbAPHG->currentIndex(), 3);
    EXPECT_EQ(zoom().updZ->position(), 150);
    EXPECT_EQ(b->ImFond->size(), QSize(900, 600));
    EXPECT_EQ(controls.edTAL->text(), "600");
    EXPECT_EQ(controls.edTAH->text(), "400");
    EXPECT_EQ(controls.edTEL->text(), "600");
    EXPECT_EQ(controls.edTEH->text(), "400");
    EXPECT_EQ(counts.rows, 1);

    // The same window again: what the user changed meanwhile stays.
    counts = {};
    grid.upGril->setPosition(7);
    window().catalogues().blazonBox()->memText->setPlainText(QStringLiteral("Tapé"));
    controls.cbNPHG->setCurrentIndex(0);
    b->FormActivate();
    EXPECT_EQ(grid.upGril->position(), 7);
    EXPECT_EQ(window().catalogues().blazonBox()->memText->toPlainText(), "Tapé");
    EXPECT_EQ(controls.cbNPHG->currentIndex(), 0);
    EXPECT_EQ(counts.blazon, 0);
    EXPECT_EQ(counts.rows, 0);

    // Back to A: its own settings, and A's scale kept while B was shown.
    const float scaleA = a->document().Echelle;
    area().setActiveSubWindow(commands().subWindowOf(a));
    EXPECT_EQ(zoom().updZ->position(), zoom::roundedPercent(scaleA));
    EXPECT_EQ(grid.upGril->position(), a->document().Grille[0]);

    // A blazon that is the prompt shows the prompt, whatever the box held.
    b->document().TexteBlason = window().context().text(language::kBlazonPromptText);
    window().catalogues().blazonBox()->memText->setPlainText(QStringLiteral("Tapé"));
    counts = {};
    area().setActiveSubWindow(commands().subWindowOf(b));
    EXPECT_EQ(window().catalogues().blazonBox()->memText->toPlainText(),
              window().context().text(language::kBlazonPromptText));
    EXPECT_EQ(counts.blazon, 1);
    EXPECT_EQ(counts.rows, 1);
}

// A window made while another one is active does not give the other its zoom.
TEST_F(DocumentWindows, AWindowMadeMeanwhileLeavesTheOthersZoom)
{
    TFD* a = newDocument(QStringLiteral("A"), 840, 1080);
    zoom().tsxh_tkF0->setValue(250);
    EXPECT_FLOAT_EQ(a->document().Echelle, 2.5f);
    TFD* b = newDocument(QStringLiteral("B"), 300, 200);
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(a->document().Echelle, 2.5f);
    area().setActiveSubWindow(commands().subWindowOf(a));
    EXPECT_EQ(zoom().updZ->position(), 250);
}

// The close question, case by case, and the main window's boxes once no
// document is left.
TEST_F(DocumentWindows, CloseQuestion)
{
    // A path whose folder is a file: the archive cannot be written there.
    const QString blocked = dir.path() + "/blocked";
    ASSERT_TRUE(testsupport::writeFile(blocked, "not a folder"));

    struct Case {
        const char* name;
        bool modified;
        DialogButton answer;
        bool unwritable;
        bool closes;
        bool archiveWritten;
        int dialogsShown;
    };
    const Case cases[] = {
        {"Unchanged", false, DialogButton::None, false, true, false, 0},
        {"Yes", true, DialogButton::Yes, false, true, true, 1},
        {"No", true, DialogButton::No, false, true, false, 1},
        {"Cancel", true, DialogButton::Cancel, false, false, false, 1},
        {"Unwritable", true, DialogButton::Yes, true, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            c.unwritable ? blocked + "/" + c.name + ".ptg" : documentPath(QString::fromLatin1(c.name));
        QString error;
        TFD* made = commands().NouveauDocument(path, 120, 160, true, &error);
        ASSERT_TRUE(made) << error.toStdString();
        Document& doc = made->document();
        doc.Modifie = c.modified ? 1 : 0;
        const QString folder = doc.rootFolder();
        ASSERT_TRUE(QFileInfo::exists(folder));
        dialogs().clear();
        if (c.answer != DialogButton::None)
            dialogs().answerNext(c.answer);

        QMdiSubWindow* sub = commands().subWindowOf(made);
        EXPECT_EQ(sub->close(), c.closes);
        EXPECT_EQ(dialogs().shown().size(), c.dialogsShown);
        if (c.dialogsShown > 0) {
            EXPECT_TRUE(dialogs().shown().first().text.endsWith(" " + path + " ?"))
                << dialogs().shown().first().text.toStdString();
        }
        EXPECT_EQ(QFileInfo::exists(folder), !c.closes);
        EXPECT_EQ(QFileInfo(path).isFile(), c.archiveWritten);
        if (!c.closes) {
            EXPECT_TRUE(commands().documentWindows().contains(made));
            EXPECT_EQ(made->document().Modifie, 1);
            made->document().Modifie = 0;
            EXPECT_TRUE(sub->close());
        }
        settle();
        EXPECT_TRUE(commands().documentWindows().isEmpty());
    }

    // No document left: the sizes show 0, the blazon box the prompt, pgParams
    // the description page (page 1 has no tab: its selection shows page 0).
    const DocumentControls& controls = commands().controls();
    for (QLineEdit* edit : {controls.edTAL, controls.edTAH, controls.edTEL, controls.edTEH})
        EXPECT_EQ(edit->text(), "0");
    EXPECT_EQ(window().catalogues().blazonBox()->memText->toPlainText(), window().context().text(language::kBlazonPromptText));
    EXPECT_EQ(window().pages().pgParams->currentIndex(), 0);
}

// Closing the main window asks every document first: a Cancel on the second
// keeps both, the first one's No included.
TEST_F(DocumentWindows, MainWindowCloseCancelledOnTheSecondDocumentKeepsBoth)
{
    TFD* first = newDocument(QStringLiteral("Premier"), 120, 160);
    TFD* second = newDocument(QStringLiteral("Second"), 120, 160);
    ASSERT_TRUE(first && second);
    dialogs().answerNext(DialogButton::No);
    dialogs().answerNext(DialogButton::Cancel);
    EXPECT_FALSE(window().close());
    settle();
    EXPECT_EQ(dialogs().shown().size(), 2);
    ASSERT_EQ(commands().documentWindows().size(), 2);
    for (TFD* kept : {first, second}) {
        EXPECT_EQ(kept->document().Modifie, 1);
        EXPECT_TRUE(QFileInfo::exists(kept->document().rootFolder()));
    }

    // Answered No and Yes: both go, the second one saved.
    dialogs().clear();
    dialogs().answerNext(DialogButton::No);
    dialogs().answerNext(DialogButton::Yes);
    EXPECT_TRUE(commands().closeAllDocuments());
    settle();
    EXPECT_TRUE(commands().documentWindows().isEmpty());
    EXPECT_EQ(QFileInfo(documentPath("Premier")).isFile() + QFileInfo(documentPath("Second")).isFile(), 1);
}

// The zoom controls: an empty or "0" box shows "1", updZ steps by 5, updZ100
// by whole hundreds, the fits, and the picture placed in the scroll box.
TEST_F(DocumentWindows, ZoomControls)
{
    TFD* made = newDocument(QStringLiteral("Zoom"), 400, 300);
    ASSERT_TRUE(made);
    ZoomBar& bar = zoom();
    for (const QString& typed : {QString(), QStringLiteral("0")}) {
        bar.edZoom->setText(typed);
        EXPECT_EQ(bar.edZoom->text(), "1");
    }
    bar.edZoom->setText(QStringLiteral("120"));
    EXPECT_EQ(bar.tsxh_tkF0->value(), 120);
    EXPECT_FLOAT_EQ(made->document().Echelle, 1.2f);
    EXPECT_EQ(made->ImFond->size(), QSize(480, 360));

    bar.updZ->upButton()->click();
    EXPECT_EQ(bar.edZoom->text(), "125");
    EXPECT_EQ(bar.tsxh_tkF0->value(), 125);

    struct Step {
        int from, direction, to;
    };
    for (const Step& s : {Step{250, -1, 200}, Step{200, -1, 100}, Step{250, 1, 300}, Step{500, 1, 500}}) {
        bar.tsxh_tkF0->setValue(s.from);
        (s.direction > 0 ? bar.updZ100->upButton() : bar.updZ100->downButton())->click();
        EXPECT_EQ(bar.updZ->position(), s.to) << s.from;
        EXPECT_EQ(bar.updZ100->position(), std::max(100, s.to));
        EXPECT_EQ(bar.tsxh_tkF0->value(), s.to);
        EXPECT_FLOAT_EQ(made->document().Echelle, s.to / 100.0f);
    }

    // The whole document in the scroll box.
    bar.hnAF40->trigger();
    const QSize box = made->ScriM->size();
    EXPECT_EQ(bar.updZ->position(),
              zoom::clampPercent(zoom::truncatedPercent(zoom::fitDocumentScale(QSize(400, 300), box))));
    EXPECT_EQ(made->ImFond->size(), zoom::displaySize(QSize(400, 300), bar.updZ->position() / 100.0f));

    // Smaller than the box: centred.
    bar.tsxh_tkF0->setValue(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(made->ImFond->pos(), QPoint((box.width() - 400) / 2, (box.height() - 300) / 2));

    // Larger: the current layer's centre in the middle, a scroll bar kept out.
    Document& doc = made->document();
    const int layer = doc.AjouterImage(plain(40, 30, Qt::blue), QImage(), nullptr, QStringLiteral("in"),
                                       QStringLiteral("Carre"));
    ASSERT_EQ(layer, 1);
    doc.Images[1].X = 250;
    doc.Images[1].Y = 150;
    // At the highest zoom, so that the layer stays clear of the far edges
    // whatever height the side panel gives the box.
    bar.tsxh_tkF0->setValue(500);
    QCoreApplication::processEvents();
    // (The box as it is now: the side column may have taken its width since.)
    const QSize boxNow = made->ScriM->size();
    const int wantedX = int((250 + 20) * 5 - (boxNow.width() - 22) / 2.0);
    const int wantedY = int((150 + 15) * 5 - (boxNow.height() - 22) / 2.0);
    QScrollBar* h = made->ScriM->horizontalScrollBar();
    QScrollBar* v = made->ScriM->verticalScrollBar();
    ASSERT_GT(wantedX, 0);
    ASSERT_LT(wantedX, h->maximum());
    ASSERT_LT(wantedY, v->maximum());
    EXPECT_EQ(h->value(), wantedX);
    EXPECT_EQ(v->value(), wantedY);
    EXPECT_EQ(made->ImFond->pos(), QPoint(-wantedX, -wantedY));

    // The current layer in the box, less 5 %.
    bar.hnAF41->trigger();
    EXPECT_EQ(bar.updZ->position(),
              zoom::clampPercent(zoom::truncatedPercent(zoom::fitLayerScale(QSize(40, 30), box, 5))));
}

// The popup of the layers lists the top layer first with the icons of the layer
// list; the background's item does nothing; choosing a layer makes it current.
TEST_F(DocumentWindows, PopupOfTheLayers)
{
    TFD* made = newDocument(QStringLiteral("Calques"), 200, 240);
    ASSERT_TRUE(made);
    Document& doc = made->document();
    ASSERT_EQ(doc.AjouterImage(plain(40, 40, Qt::blue), QImage(), nullptr, QStringLiteral("in"), "Un"), 1);
    ASSERT_EQ(doc.AjouterImage(plain(60, 30, Qt::green), QImage(), nullptr, QStringLiteral("in"), "Deux"), 2);
    doc.Images[1].Visible = 0;
    doc.Modifie = 0;
    made->RemplirMenuImages();

    const QList<QAction*> items = made->PopImages->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "Deux");
    EXPECT_EQ(items[1]->text(), "Un");
    EXPECT_EQ(items[2]->text(), "Ecu");
    const auto iconKey = [](int index) {
        return windowpictures::imLST0(index).pixmap(16, 16).toImage();
    };
    EXPECT_EQ(items[0]->icon().pixmap(16, 16).toImage(), iconKey(windowpictures::kCurrentLayerIcon));
    EXPECT_EQ(items[1]->icon().pixmap(16, 16).toImage(), iconKey(windowpictures::kHiddenLayerIcon));
    EXPECT_EQ(items[2]->icon().pixmap(16, 16).toImage(), iconKey(windowpictures::kVisibleLayerIcon));

    items[2]->trigger();
    EXPECT_EQ(doc.ImageCourante, 2);
    EXPECT_EQ(doc.Modifie, 0);

    items[1]->trigger();
    EXPECT_EQ(doc.ImageCourante, 1);
    for (int i = 0; i <= doc.DerniereImage(); ++i)
        EXPECT_EQ(doc.Images[std::size_t(i)].Selection, i == 1 ? 1 : 0) << i;
    EXPECT_EQ(doc.PointsCadre, FramePoints::of(doc.Images[1]));
    EXPECT_EQ(doc.Modifie, 1);
    EXPECT_EQ(counts.rowLooks, 1);
    // Rebuilt after the choice.
    settle();
    EXPECT_EQ(made->PopImages->actions()[1]->icon().pixmap(16, 16).toImage(),
              iconKey(windowpictures::kCurrentLayerIcon));

    // A layer removed: the popup and the rows follow.
    counts = {};
    EXPECT_TRUE(doc.CouperImageCourante());
    EXPECT_EQ(made->PopImages->actions().size(), 2);
    EXPECT_EQ(counts.rows, 1);

    // Detached, the picture has no popup; attached again, ImPP.
    window().ConnecterSourisDocument(true);
    EXPECT_FALSE(made->isMouseAttached());
    EXPECT_EQ(made->ImFond->popup(), nullptr);
    window().ConnecterSourisDocument(false);
    EXPECT_EQ(made->ImFond->popup(), made->ImPP);
    EXPECT_EQ(made->ImPP->actions().size(), 2);
    EXPECT_EQ(made->ImPP->actions()[0]->text(), "Dessiner");
    EXPECT_EQ(made->ImPP->actions()[1]->text(), "Colorer l'image");
}

// Opening an archive wraps the document read in a new window shown whole; a
// failed read makes no window and closes none.
TEST_F(DocumentWindows, OpeningAnArchive)
{
    TFD* made = newDocument(QStringLiteral("Lu"), 300, 400);
    ASSERT_TRUE(made);
    made->document().AjouterImage(charge(100, 100), QImage(), nullptr, QStringLiteral("ex"), "Besant");
    made->document().TexteBlason = QStringLiteral("d'azur au besant d'or");
    QString error;
    ASSERT_TRUE(made->document().EnregistrerDocument(true, &error)) << error.toStdString();
    EXPECT_TRUE(commands().subWindowOf(made)->close());
    settle();

    TFD* other = newDocument(QStringLiteral("Autre"), 120, 160);
    counts = {};
    ASSERT_TRUE(commands().OuvrirPtg(documentPath("Lu")));
    ASSERT_EQ(commands().documentWindows().size(), 2);
    TFD* read = commands().DocumentActif();
    ASSERT_NE(read, other);
    EXPECT_EQ(read->document().Images.size(), 2u);
    EXPECT_EQ(window().catalogues().blazonBox()->memText->toPlainText(), "d'azur au besant d'or");
    EXPECT_EQ(counts.rows, 1) << "by the open, not by the activation while reading";
    const int fit = zoom::truncatedPercent(zoom::fitDocumentScale(QSize(300, 400), read->ScriM->size()));
    EXPECT_NEAR(zoom().updZ->position(), fit, 1);

    // A damaged archive: its message, no window, and the others stay.
    ASSERT_TRUE(testsupport::writeFile(documentPath("Abime"), "not an archive"));
    dialogs().clear();
    EXPECT_FALSE(commands().OuvrirPtg(documentPath("Abime")));
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(commands().documentWindows().size(), 2);
    EXPECT_EQ(commands().DocumentActif(), read);
    EXPECT_FALSE(QFileInfo::exists(window().context().paths.DossierTemporaire + "Abime"));
}

// The active document takes a new path and name.
TEST_F(DocumentWindows, NamingTheActiveDocument)
{
    EXPECT_FALSE(commands().NommerDocument(documentPath("Rien")));
    TFD* made = newDocument(QStringLiteral("Ancien"), 120, 160);
    ASSERT_TRUE(commands().NommerDocument(documentPath("Nouveau")));
    EXPECT_EQ(made->document().NomDocument, "Nouveau");
    EXPECT_EQ(made->document().CheminPtg, documentPath("Nouveau"));
    EXPECT_FALSE(commands().NommerDocument(dir.path() + "/docs/...ptg"));
    EXPECT_EQ(made->document().NomDocument, "Nouveau");
}

// A shield at 50 % and arms at 200 %, for a person to look at.
TEST_F(DocumentWindows, ScreenshotsOfAShieldAndOfArms)
{
    TFD* shield = newDocument(QStringLiteral("Ecu"), 840, 1080, true);
    ASSERT_TRUE(shield);
    shield->document().AjouterImage(charge(500, 600), QImage(), nullptr, QStringLiteral("ex"), "Besant");
    shield->redraw();
    zoom().tsxh_tkF0->setValue(50);
    EXPECT_EQ(shield->ImFond->size(), QSize(420, 540));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-document-shield-50.png"));

    TFD* arms = newDocument(QStringLiteral("Armes"), 300, 200, false);
    ASSERT_TRUE(arms);
    arms->document().AjouterImage(charge(120, 120), QImage(), nullptr, QStringLiteral("ex"), "Besant");
    arms->redraw();
    zoom().tsxh_tkF0->setValue(200);
    EXPECT_EQ(arms->ImFond->size(), QSize(600, 400));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-document-arms-200.png"));
}

} // namespace

namespace {

// A document made while another page hides the documents is the active one all
// the same, and is laid out when the documents show again.
TEST_F(DocumentWindowFixture, DocumentMadeWhileTheDocumentsAreHidden)
{
    window().pages().pgGESTION->setCurrentIndex(MainPages::kAboutPage);
    TFD* made = newDocument(QStringLiteral("Cache"), 100, 400);
    ASSERT_TRUE(made);
    EXPECT_EQ(commands().DocumentActif(), made);
    EXPECT_EQ(window().catalogues().blazonBox()->memText->toPlainText(), window().context().text(language::kBlazonPromptText));
    window().pages().pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(commands().subWindowOf(made)->isMaximized());
    const QSize box = made->ScriM->size();
    ASSERT_GE(box.height(), made->ImFond->height());
    EXPECT_EQ(made->ImFond->pos(), QPoint((box.width() - made->ImFond->width()) / 2,
                                          (box.height() - made->ImFond->height()) / 2));
}

} // namespace
