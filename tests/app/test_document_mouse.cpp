/*
 * Drives a document window with synthetic mouse and key events and checks how layers move, resize,
 * rotate, snap to marks and grid, pan the view and reach their commands. Each test starts from an
 * 800x600 document at 100 % zoom holding one 200x100 banded layer at (100, 100), with the ckRotat
 * and ckAgran boxes ticked. Events go through send, which delivers them synchronously, so the
 * document can be checked right after each press, move or release. Because display and document
 * pixels match at 100 %, most expected positions are the drag offset added to the layer's start.
 */
#include "DocumentWindowFixture.h"
#include "KeyedPictures.h"

#include "catalogues/BlazonBox.h"
#include "catalogues/CatalogueArea.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentScrollBox.h"
#include "document/model/TransformCommands.h"
#include "document/model/VectorLayers.h"
#include "document/output/PictureOutput.h"
#include "document/VectorFixtures.h"
#include "language/LanguageState.h"
#include "support/TestSupport.h"
#include "widgets/CursorTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// A picture of bands of colour (none of them pure red, which is transparent).
QImage bands(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // The red component is x cast to 8 bits, so it wraps on wider pictures: at x = 300 it is 44.
    // Green rises with y, so every row and column of a 200x100 band differs and a moved or
    // resampled copy cannot compare equal by chance.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = FaireRGB(std::uint8_t(x), std::uint8_t(60 + y), 200);
    }
    return picture;
}

struct DocumentMouse : DocumentWindowFixture {
    // Window of the document under test, made in SetUp; the helpers send their events to its
    // ImFond.
    TFD* win = nullptr;
    // Index of the banded layer; it stays -1 only until SetUp adds it, and some tests replace it
    // with a fresh layer.
    int layer = -1;
    // Kept unchanged so round trips and the clipboard can be compared with the exact first pixels.
    QImage picture = bands(200, 100);

    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        win = newDocument(QStringLiteral("Mouse"), 800, 600);
        ASSERT_TRUE(win);
        // The layer covers document pixels 100..300 across and 100..200 down, which places the
        // handles and edges used by the tests.
        layer = addLayer(picture, 100, 100);
        // At 100 % one picture pixel is one document pixel; zoomTo's check makes the scale certain
        // before any event is sent.
        zoomTo(100);
        for (QCheckBox* box : {controls().ckRotat, controls().ckAgran})
            box->setChecked(true);
    }
    void TearDown() override
    {
        // Key states must not leak into the next test.
        window().context().keys.releaseAll();
    }

    Document& doc() { return win->document(); }
    const DocumentControls& controls() { return commands().controls(); }
    Insv& image(int i) { return doc().Images[std::size_t(i)]; }
    QString text(int n) { return window().context().text(n); }

    int addLayer(const QImage& pic, int x, int y)
    {
        const int i = doc().AjouterImage(pic, QImage(), nullptr, QStringLiteral("ex"), QString());
        // Index 0 is the background, so a new layer must come back as 1 or more.
        EXPECT_GE(i, 1);
        image(i).X = x;
        image(i).Y = y;
        win->redraw();
        return i;
    }
    void zoomTo(int percent)
    {
        commands().ZOOM_Glisse(percent);
        // The display height follows the zoom: at 50 % the 600-pixel document shows 300 pixels
        // high.
        ASSERT_EQ(win->ImFond->height(), 600 * percent / 100);
    }

    // Mouse events in the picture's pixels (or the window's, for the rulers).
    static void send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers = {})
    {
        // On a release Qt reports the buttons still held after it, so none; press and move report
        // the given button, and hover passes NoButton.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, buttons, modifiers);
        QCoreApplication::sendEvent(to, &event);
    }
    // A single move carries the whole offset, so each drag applies in one step. The press has no
    // modifiers; only the move and the release carry them.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        send(win->ImFond, QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(win->ImFond, QEvent::MouseMove, to, Qt::LeftButton, modifiers);
        send(win->ImFond, QEvent::MouseButtonRelease, to, Qt::LeftButton, modifiers);
    }
    void hover(QPoint at) { send(win->ImFond, QEvent::MouseMove, at, Qt::NoButton); }
    void key(Qt::Key k, bool press)
    {
        // Key events go to ImFond, which must have them for the arrow steps and the held Shift and
        // Ctrl states.
        if (press)
            QTest::keyPress(win->ImFond, k);
        else
            QTest::keyRelease(win->ImFond, k);
    }
};

TEST_F(DocumentMouse, AGroupMovesTogetherAtBothZooms)
{
    const int second = addLayer(bands(40, 40), 400, 300);
    doc().setCurrentLayer(layer);
    // Linking the second layer into the current one's Liens makes it move with it, although it
    // lies well away from the drag point.
    image(layer).Liens[1] = second;
    win->redraw();
    doc().Modifie = 0;
    // A (30, 30) offset: the layer goes from (100, 100) to (130, 130) and the linked one from
    // (400, 300) to (430, 330).
    drag({150, 120}, {180, 150});
    EXPECT_EQ(QPoint(image(layer).X, image(layer).Y), QPoint(130, 130));
    EXPECT_EQ(QPoint(image(second).X, image(second).Y), QPoint(430, 330));
    EXPECT_EQ(doc().Modifie, 1);

    zoomTo(50);
    drag({75, 75}, {90, 60}); // 30 document pixels right, 30 up
    // At 50 % the (15, -15) picture offset doubles to (30, -30) in document pixels: 130 + 30 = 160
    // and 130 - 30 = 100.
    EXPECT_EQ(QPoint(image(layer).X, image(layer).Y), QPoint(160, 100));
    EXPECT_EQ(QPoint(image(second).X, image(second).Y), QPoint(460, 300));
}

// A drag composes only what moves while the button is held, without the filters;
// each step shows the layers as a full composition does, and the release shows
// the full picture with its filters.
TEST_F(DocumentMouse, DragShowsTheFullCompositionAndEndsWithTheFilters)
{
    // A layer below and one above the moving one, with soft masks over it.
    const auto softened = [&](int i, int phase) {
        // Every third diagonal of the mask is 100 and the rest run from 1 to 99, e.g. phase 0
        // gives 100 at (0, 0) and 1 + 7 = 8 at (1, 0); each layer gets its own phase so the soft
        // masks overlap differently.
        Trans& mask = image(i).Masque;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                mask.at(y, x) = std::uint8_t((x + y + phase) % 3 == 0 ? 100 : 1 + (x * 7 + y * 3 + phase) % 99);
    };
    const int below = layer;
    const int moving = addLayer(bands(300, 200), 100, 100);
    const int above = addLayer(bands(300, 300), 150, 80);
    softened(below, 0);
    softened(moving, 1);
    softened(above, 2);
    doc().setCurrentLayer(moving);
    DisplaySettings& display = doc().environment().display;
    // A one-colour profile with strength 40 and both general filter indices at 0, so the filtered
    // display differs visibly from the plain composition.
    display.generalFilter.profiles = pixels::newPicture(4, 1, FaireRGB(200, 0, 0));
    display.generalFilter.strengths = {QStringLiteral("40")};
    doc().IndexFiltreGeneralN = 0;
    doc().IndexFiltreGeneralA = 0;
    display.showGeneralFilter = true;
    win->redraw();
    const QImage filteredBefore = doc().Fond.copy();

    // The same picture composed in full without the filters.
    const auto withoutFilters = [&] {
        // The filter is switched off only for this full recomposition and then back on. The
        // recomposition overwrites Fond, which is why each step sends its move a second time.
        display.showGeneralFilter = false;
        doc().RecomposerImages(true);
        const QImage full = doc().Fond.copy();
        display.showGeneralFilter = true;
        return full;
    };
    send(win->ImFond, QEvent::MouseButtonPress, {150, 150}, Qt::LeftButton);
    // The points include one left of and below the press point, so negative offsets are composed
    // too.
    for (const QPoint at : {QPoint(170, 160), QPoint(240, 90), QPoint(60, 300), QPoint(200, 200)}) {
        send(win->ImFond, QEvent::MouseMove, at, Qt::LeftButton);
        const QImage step = doc().Fond.copy();
        EXPECT_EQ(step, withoutFilters()) << at.x() << "," << at.y();
        // The display is the step's again (the comparison recomposed it).
        send(win->ImFond, QEvent::MouseMove, at, Qt::LeftButton);
    }
    send(win->ImFond, QEvent::MouseButtonRelease, {200, 200}, Qt::LeftButton);
    // The last point is (50, 50) from the press, taking the layer from (100, 100) to (150, 150).
    EXPECT_EQ(QPoint(image(moving).X, image(moving).Y), QPoint(150, 150));
    const QImage released = doc().Fond.copy();
    EXPECT_NE(released, filteredBefore);
    win->redraw();
    // A redraw after the release changes nothing, so the release itself composed the full picture.
    EXPECT_EQ(released, doc().Fond) << "the release shows the full picture, filters included";
    // The release includes the filter, so it cannot equal the unfiltered composition.
    EXPECT_NE(released, withoutFilters());
}

TEST_F(DocumentMouse, BackgroundAndHiddenLayersDoNotMove)
{
    doc().setCurrentLayer(0);
    win->redraw();
    drag({150, 120}, {180, 150});
    // The background ignores dragging, yet the Right arrow below does step it by one pixel.
    EXPECT_EQ(QPoint(image(0).X, image(0).Y), QPoint(0, 0));
    key(Qt::Key_Right, true);
    EXPECT_EQ(image(0).X, 1);

    doc().setCurrentLayer(layer);
    // A hidden current layer refuses the drag, shows message 166, and keeps its X of 100.
    image(layer).Visible = 0;
    win->redraw();
    dialogs().clear();
    drag({150, 120}, {180, 150});
    EXPECT_EQ(dialogs().lastText(), text(166));
    EXPECT_EQ(image(layer).X, 100);
}

TEST_F(DocumentMouse, ReleaseWithCtrlEndsTheDrag)
{
    doc().Modifie = 0;
    send(win->ImFond, QEvent::MouseButtonPress, {150, 120}, Qt::LeftButton);
    send(win->ImFond, QEvent::MouseMove, {170, 130}, Qt::LeftButton);
    // Ctrl on the release must still end the drag; the hover after it would otherwise keep moving
    // the layer.
    send(win->ImFond, QEvent::MouseButtonRelease, {170, 130}, Qt::LeftButton, Qt::ControlModifier);
    hover({250, 250});
    // The (20, 10) offset gives (120, 110), and the buttonless hover left it there.
    EXPECT_EQ(QPoint(image(layer).X, image(layer).Y), QPoint(120, 110));
    EXPECT_EQ(doc().Modifie, 1);

    // After the move the layer spans 120..320 by 110..210, so this press hits its bottom-right
    // corner. A Ctrl release there applies no resize and leaves no preview frame.
    send(win->ImFond, QEvent::MouseButtonPress, {320, 210}, Qt::LeftButton); // P8
    send(win->ImFond, QEvent::MouseMove, {400, 250}, Qt::LeftButton);
    send(win->ImFond, QEvent::MouseButtonRelease, {400, 250}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(win->previewFrame.has_value());
    EXPECT_EQ(image(layer).Image.size(), QSize(200, 100));
}

TEST_F(DocumentMouse, HandlesResizeFromTheirOpposite)
{
    struct Case {
        QPoint from, to;
        bool shift;
        QSize size;
        QPoint at;
    } cases[] = {
        {{300, 200}, {301, 201}, false, {200, 100}, {100, 100}}, // within 2 pixels: nothing
        {{300, 200}, {400, 250}, false, {300, 150}, {100, 100}},
        {{300, 200}, {400, 170}, true, {300, 150}, {100, 100}},  // Shift keeps the ratio
        {{300, 150}, {350, 10}, false, {250, 100}, {100, 100}},  // one side
        {{100, 100}, {150, 120}, false, {150, 80}, {150, 120}},  // P1: P8 stays
        {{300, 200}, {110, 200}, false, {200, 100}, {100, 100}}, // 10 pixels: ignored
        // Far off the canvas: a picture too large to make is ignored as well.
        {{300, 200}, {20000, 20000}, false, {200, 100}, {100, 100}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh 200x100 layer at (100, 100), so earlier resizes do not
        // carry over.
        doc().RetirerImageCourante();
        layer = addLayer(picture, 100, 100);
        send(win->ImFond, QEvent::MouseButtonPress, c.from, Qt::LeftButton);
        if (c.shift)
            key(Qt::Key_Shift, true);
        send(win->ImFond, QEvent::MouseMove, c.to, Qt::LeftButton);
        send(win->ImFond, QEvent::MouseButtonRelease, c.to, Qt::LeftButton);
        if (c.shift)
            key(Qt::Key_Shift, false);
        // Dragging the corner from (300, 200) to (400, 250) gives 300x150. With Shift, (400, 170)
        // keeps the 2:1 ratio at 300x150. The P1 drag to (150, 120) gives 150x80 at (150, 120)
        // while the far corner stays at (300, 200).
        EXPECT_EQ(image(layer).Image.size(), c.size) << c.to.x() << "," << c.to.y();
        EXPECT_EQ(QPoint(image(layer).X, image(layer).Y), c.at) << c.to.x() << "," << c.to.y();
        EXPECT_FALSE(win->previewFrame.has_value());
    }
}

TEST_F(DocumentMouse, UpThenBackGivesTheFirstPicture)
{
    drag({300, 200}, {400, 250});
    ASSERT_EQ(image(layer).Image.size(), QSize(300, 150));
    drag({400, 250}, {300, 200});
    // Going back to the first size yields the first pixels exactly, not a resample of the enlarged
    // picture.
    EXPECT_EQ(image(layer).Image, picture);
}

TEST_F(DocumentMouse, DragFrameAndMarksAreDrawnOverThePicture)
{
    // A vertical magenta mark at x 500, one pixel thick, which must stay visible over the picture
    // while the frame is dragged.
    win->lines.add({QStringLiteral("rv3"), true, 500, 1, 0xFF00FF});
    send(win->ImFond, QEvent::MouseButtonPress, {300, 200}, Qt::LeftButton);
    send(win->ImFond, QEvent::MouseMove, {400, 250}, Qt::LeftButton);
    const QImage shown = win->ImFond->grab().toImage();
    shown.save(testsupport::outputDir() + "/vorn-document-resize-drag.png");
    // The frame follows the pointer to (400, 250): its right side at x 400 and its bottom at y 250
    // are drawn red.
    EXPECT_EQ(shown.pixelColor(400, 180), QColor(255, 0, 0)); // the right side of the new frame
    EXPECT_EQ(shown.pixelColor(250, 250), QColor(255, 0, 0)); // its bottom side
    EXPECT_EQ(shown.pixelColor(500, 20), QColor(255, 0, 255)); // the mark
    // Let go where it began: nothing is applied and the drag's frame goes.
    send(win->ImFond, QEvent::MouseButtonRelease, {300, 200}, Qt::LeftButton);
    EXPECT_EQ(image(layer).Image.size(), QSize(200, 100));
    EXPECT_NE(win->ImFond->grab().toImage().pixelColor(400, 180), QColor(255, 0, 0));
}

TEST_F(DocumentMouse, CursorNumberFollowsThePointer)
{
    const std::pair<QPoint, int> cases[] = {
        {{150, 120}, 40}, {{300, 200}, 50}, {{200, 100}, 51}, {{100, 150}, 53}, {{400, 150}, 45}, {{200, 400}, 47},
    };
    for (const auto& [at, number] : cases) {
        hover(at);
        EXPECT_EQ(CursorTable::toolMode(win->ImFond), number) << at.x() << "," << at.y();
        EXPECT_EQ(commands().CurseurOutil, number);
    }
    // The status panel shows the last hovered point, (200, 400).
    EXPECT_EQ(window().statusPanel(1)->text(), text(307) + "200 - Y: 400");
    controls().ckRotat->setChecked(false);
    hover({400, 150});
    // With ckRotat off, the point right of the layer gives the same number as the inside of the
    // layer.
    EXPECT_EQ(CursorTable::toolMode(win->ImFond), 40);
}

TEST_F(DocumentMouse, RotationTurnsAboutTheFrameCentre)
{
    // From right of the centre (200, 150) to below it: a quarter turn.
    drag({400, 150}, {200, 350});
    // Both points lie 200 from the centre (200, 150), first along +x and then along +y; with y
    // downward that is +pi/2.
    EXPECT_NEAR(commands().AngleRotation, std::numbers::pi / 2, 1e-6);
    // The turned picture is the square on the frame's diagonal, sqrt(200² + 100²) ≈ 223.6, rounded
    // to 224. Its corner is the centre less half of that: 200 - 112 = 88 and 150 - 112 = 38.
    EXPECT_EQ(image(layer).Image.size(), QSize(224, 224));
    EXPECT_EQ(QPoint(image(layer).X, image(layer).Y), QPoint(88, 38));

    // Shift snaps the angle to steps of 22.5 degrees, truncated.
    const QPoint centre(88 + 112, 38 + 112);
    send(win->ImFond, QEvent::MouseButtonPress, centre + QPoint(300, 0), Qt::LeftButton);
    key(Qt::Key_Shift, true);
    const double a = 50 * std::numbers::pi / 180;
    send(win->ImFond, QEvent::MouseMove, centre + QPoint(int(300 * std::cos(a)), int(300 * std::sin(a))),
         Qt::LeftButton);
    // The pointer is at 50 degrees, and truncating to steps of 22.5 gives 45.
    EXPECT_NEAR(commands().AngleRotation, 45 * std::numbers::pi / 180, 1e-6);
    send(win->ImFond, QEvent::MouseButtonRelease, centre + QPoint(212, 212), Qt::LeftButton);
    key(Qt::Key_Shift, false);
}

TEST_F(DocumentMouse, VectorLayerIsTurnedAndRenderedAgain)
{
    using namespace vectorfixtures;
    EqVTG d = drawing(100, 40, {outline(100, 40)});
    const int v = doc().AjouterImage(pixels::newPicture(10, 10), QImage(), &d, QStringLiteral("in"), QString());
    ASSERT_TRUE(commands().vectorLayers().RendreImageVtg(&doc()));
    image(v).X = 300;
    image(v).Y = 300;
    win->redraw();
    // The layer's picture is 120x60 at (300, 300), so its centre is (360, 330).
    ASSERT_EQ(image(v).Image.size(), QSize(120, 60));
    // Rotation handles of a vector layer work with ckRotat off.
    controls().ckRotat->setChecked(false);
    const QPoint centre(360, 330);
    drag(centre + QPoint(200, 0), centre + QPoint(0, 200));
    // The drawing stands upright now, and its picture with it.
    EXPECT_GT(image(v).Image.height(), image(v).Image.width());
    EXPECT_TRUE(image(v).Dessin.front().Chaines[4].startsWith(QStringLiteral("4")));
    // After the quarter turn the drawing's fifth string must start with "4", and its second
    // '!'-separated field must exceed 90.
    EXPECT_GT(image(v).Dessin.front().Chaines[4].section(u'!', 1, 1).toInt(), 90);
}

TEST_F(DocumentMouse, ArrowStepsByModifiersAndZoom)
{
    struct Case {
        int zoom;
        bool ctrl, shift;
        int moved;
    } cases[] = {
        {100, false, false, 1}, {100, true, false, 5}, {100, false, true, 10}, {100, true, true, 50},
        {50, false, false, 2},  {50, false, true, 5},
    };
    for (const Case& c : cases) {
        zoomTo(c.zoom);
        if (c.ctrl)
            key(Qt::Key_Control, true);
        if (c.shift)
            key(Qt::Key_Shift, true);
        const QPoint before(image(layer).X, image(layer).Y);
        // Right then Left cancel out, so only Down remains; Up then brings the layer back to its
        // start.
        key(Qt::Key_Right, true);
        key(Qt::Key_Down, true);
        key(Qt::Key_Left, true);
        EXPECT_EQ(QPoint(image(layer).X, image(layer).Y), before + QPoint(0, c.moved)) << c.zoom << c.ctrl << c.shift;
        key(Qt::Key_Up, true);
        EXPECT_EQ(QPoint(image(layer).X, image(layer).Y), before);
        if (c.ctrl)
            key(Qt::Key_Control, false);
        if (c.shift)
            key(Qt::Key_Shift, false);
    }
}

// Shift pressed on the document and released with the focus elsewhere in the
// window: the next arrow on the document steps by one pixel again.
TEST_F(DocumentMouse, ShiftReleasedOutsideTheDocumentSetsItsStepBack)
{
    // Shift is pressed while the document has the focus, and released below in the blazon box.
    key(Qt::Key_Shift, true);
    QPlainTextEdit* blazon = window().catalogues().blazonBox()->memText;
    ASSERT_TRUE(blazon);
    controls().pgParams->setCurrentIndex(0);
    // The window must be active before setFocus can land on the blazon box.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    blazon->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), blazon);
    QTest::keyRelease(blazon, Qt::Key_Shift);
    win->ImFond->setFocus();
    const QPoint before(image(layer).X, image(layer).Y);
    // Had the document kept Shift as held, this arrow would step 10 instead of 1.
    key(Qt::Key_Right, true);
    EXPECT_EQ(QPoint(image(layer).X, image(layer).Y), before + QPoint(1, 0));
}

TEST_F(DocumentMouse, ControlLettersReachTheirCommands)
{
    // The fixture's host with the commands of the keys written down by letter.
    struct KeyCommands : CountingDocumentHost {
        using CountingDocumentHost::CountingDocumentHost;
        // Each overridden command appends its letter, so the order of the calls can be read from
        // one string.
        void TR05_TrsfParam() override { called += 'T'; }
        void OP02_Colorer() override { called += 'M'; }
        void OP01_Dessiner() override { called += 'D'; }
        void ED01_CouperInterne() override { called += 'X'; }
        void ED02_CopierInterne() override { called += 'C'; }
        void ED03_CollerInterne() override { called += 'V'; }
        void HS02_VuePrecedente() override { called += 'Z'; }
        QString called;
    };
    auto host = std::make_unique<KeyCommands>(window(), counts);
    // The reference is taken before the host is moved into commands, which owns it from then on.
    const QString& called = host->called;
    commands().setHost(std::move(host));
    for (const Qt::Key k : {Qt::Key_T, Qt::Key_M, Qt::Key_D, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_Z})
        QTest::keyClick(win->ImFond, k, Qt::ControlModifier);
    QTest::keyClick(win->ImFond, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(win->ImFond, Qt::Key_T);
    // Seven Ctrl letters, then Ctrl+Shift+T adding a second T; the plain T adds nothing.
    EXPECT_EQ(called, QStringLiteral("TMDXCVZT"));
}

TEST_F(DocumentMouse, DeleteCopiesThePictureThenAsks)
{
    dialogs().clear();
    dialogs().answerNext(DialogButton::No);
    // The Delete release acts: the layer's picture reaches the clipboard before question 263, and
    // No keeps the layer.
    key(Qt::Key_Delete, false);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(dialogs().lastText(), text(263));
    EXPECT_EQ(doc().DerniereImage(), layer);

    doc().setCurrentLayer(0);
    key(Qt::Key_Delete, false);
    // With the background current, Delete shows message 174 instead.
    EXPECT_EQ(dialogs().lastText(), text(174));
    TFD* arms = newDocument(QStringLiteral("Arms"), 300, 200, false);
    QTest::keyRelease(arms->ImFond, Qt::Key_Delete);
    EXPECT_EQ(dialogs().lastText(), text(264));
}

TEST_F(DocumentMouse, MagnetismToMarksThenGrid)
{
    controls().ckMagn->setChecked(true);
    win->lines.add({QStringLiteral("rv7"), true, 100});
    win->lines.add({QStringLiteral("rv8"), true, 104});
    // The left edge released at 106 is caught by the first mark made.
    drag({150, 120}, {156, 120});
    EXPECT_EQ(image(layer).X, 100);
    drag({150, 120}, {165, 120}); // 115: out of reach of both
    EXPECT_EQ(image(layer).X, 115);

    controls().ckMagn->setChecked(false);
    controls().ckMagnG->setChecked(true);
    win->lines.add({QStringLiteral("gh2"), false, 250});
    drag({150, 150}, {150, 175}); // top 125, centre 175, bottom 225: none in reach
    EXPECT_EQ(image(layer).Y, 125);
    // From a top of 125, a 17-pixel move puts the bottom at 242, caught by the grid line at 250,
    // so Y becomes 250 - 100 = 150.
    drag({150, 150}, {150, 167}); // bottom at 242: caught at 250
    EXPECT_EQ(image(layer).Y, 150);
}

TEST_F(DocumentMouse, RulerDrawsOutAMarkAndTakesItBack)
{
    zoomTo(50);
    // ImFond's origin in the window, so ruler presses in window coordinates can be followed by
    // moves onto the picture.
    const QPoint picture = win->ImFond->mapTo(win, QPoint(0, 0));
    send(win, QEvent::MouseButtonPress, {8, 100}, Qt::LeftButton);
    send(win, QEvent::MouseMove, picture + QPoint(60, 40), Qt::LeftButton);
    send(win, QEvent::MouseButtonRelease, picture + QPoint(60, 40), Qt::LeftButton);
    ASSERT_EQ(doc().ReperesDocument.size(), 1u);
    const ElemREP& mark = doc().ReperesDocument.front();
    EXPECT_TRUE(mark.Nom.startsWith("urv"));
    // At 50 %, display x 60 is document x 120. The overlay line keeps the display position and the
    // mark's name without its first letter.
    EXPECT_EQ(mark.X, 120);
    const OverlayLine* line = win->lines.find(mark.Nom.mid(1));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->position, 60);
    EXPECT_EQ(line->thickness, 1);

    send(win, QEvent::MouseButtonPress, {100, 5}, Qt::LeftButton);
    send(win, QEvent::MouseMove, picture + QPoint(60, 40), Qt::LeftButton);
    // While dragged from the top ruler the mark's Y already follows: display 40 is document 80.
    EXPECT_EQ(doc().ReperesDocument.back().Y, 80);
    // Releasing back on the ruler takes the new mark away, leaving only the first one and no
    // horizontal overlay line.
    send(win, QEvent::MouseButtonRelease, {100, 5}, Qt::LeftButton);
    EXPECT_EQ(doc().ReperesDocument.size(), 1u);
    EXPECT_EQ(win->lines.positionsNamed(u"rh").size(), 0u);
}

TEST_F(DocumentMouse, PanningFollowsTheHand)
{
    zoomTo(300);
    QScrollBar* h = win->ScriM->horizontalScrollBar();
    QScrollBar* v = win->ScriM->verticalScrollBar();
    h->setValue(600);
    v->setValue(500);
    key(Qt::Key_Shift, true);
    // Shift held at the press starts panning instead of dragging the layer.
    send(win->ImFond, QEvent::MouseButtonPress, {1000, 900}, Qt::LeftButton);
    EXPECT_TRUE(win->DefilementEnCours);
    send(win->ImFond, QEvent::MouseMove, {900, 950}, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    const auto expected = [](int start, int offset, int picture, int box) {
        // The pointer offset scales from the 2400x1800 picture to the box less 22. With a box 822
        // wide, -100/2400*800 rounds to -33, so h goes from 600 to 633.
        return start - int(std::nearbyint(double(offset) / picture * (box - 22)));
    };
    EXPECT_EQ(h->value(), expected(600, -100, 2400, win->ScriM->width()));
    EXPECT_EQ(v->value(), expected(500, 50, 1800, win->ScriM->height()));
    send(win->ImFond, QEvent::MouseButtonRelease, {900, 950}, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(win->DefilementEnCours);
    key(Qt::Key_Shift, false);
}

TEST_F(DocumentMouse, FilterNoticeUntilItsBoxIsTicked)
{
    controls().ckFilt3D->setChecked(true);
    dialogs().clear();
    dialogs().checkNext(false);
    // With ckFilt3D ticked, every click shows the notice until its box comes back ticked. The
    // third click shows nothing, giving two notices.
    send(win->ImFond, QEvent::MouseButtonPress, {150, 120}, Qt::LeftButton);
    send(win->ImFond, QEvent::MouseButtonRelease, {150, 120}, Qt::LeftButton);
    dialogs().checkNext(true);
    send(win->ImFond, QEvent::MouseButtonPress, {150, 120}, Qt::LeftButton);
    send(win->ImFond, QEvent::MouseButtonRelease, {150, 120}, Qt::LeftButton);
    send(win->ImFond, QEvent::MouseButtonPress, {150, 120}, Qt::LeftButton);
    send(win->ImFond, QEvent::MouseButtonRelease, {150, 120}, Qt::LeftButton);
    ASSERT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(dialogs().shown().front().text, text(489) + "\r\n" + text(490));
    EXPECT_EQ(dialogs().shown().front().checkBoxText, text(505));
    // Unticked so the notice cannot appear in later tests.
    controls().ckFilt3D->setChecked(false);
}

} // namespace

using keyedpictures::keyRedCount;

TEST_F(DocumentMouse, AKeyedPictureTurnedByEveryRouteShowsAndExportsNoKeyRed)
{
    struct Route {
        const char* name;
        std::function<void(DocumentMouse&)> turn;
    };
    const QPoint centre(460, 360); // the disc's centre
    const Route routes[] = {
        {"mouse, 30 degrees", [centre](DocumentMouse& t) { t.drag(centre + QPoint(200, 0), centre + QPoint(173, 100)); }},
        {"mouse, 45 degrees with Shift",
         [centre](DocumentMouse& t) {
             t.send(t.win->ImFond, QEvent::MouseButtonPress, centre + QPoint(200, 0), Qt::LeftButton);
             t.key(Qt::Key_Shift, true);
             t.send(t.win->ImFond, QEvent::MouseMove, centre + QPoint(141, 141), Qt::LeftButton);
             t.send(t.win->ImFond, QEvent::MouseButtonRelease, centre + QPoint(141, 141), Qt::LeftButton);
             t.key(Qt::Key_Shift, false);
         }},
        {"numbers, 17 degrees",
         [](DocumentMouse& t) {
             TransformationOptions options;
             options.set(trsf::kRotation, true);
             TransformationFields fields;
             fields.e5ae = QStringLiteral("17");
             int typing = 1;
             // The Yes is queued before the call so the question it asks is answered.
             t.dialogs().answerNext(DialogButton::Yes);
             EXPECT_EQ(TRSF_Appliquer(&t.doc(), options, fields, t.dialogs(), nullptr, typing),
                       ApplyOutcome::Applied);
         }},
        {"quarter turn clockwise",
         [](DocumentMouse& t) { TR00_PivoterRetourner(&t.doc(), 76, t.dialogs(), [](int) {}); }},
        {"quarter turn then 30 degrees by mouse",
         [centre](DocumentMouse& t) {
             TR00_PivoterRetourner(&t.doc(), 75, t.dialogs(), [](int) {});
             t.win->redraw();
             t.drag(centre + QPoint(200, 0), centre + QPoint(173, 100));
         }},
    };
    const QString exports = dir.path() + "/exports";
    QDir().mkpath(exports);
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        // A fresh keyed layer, current, its key red hidden.
        image(layer).Visible = 0;
        // The 141x101 oval at (390, 310) has its centre at about (460, 360), where the mouse
        // routes turn it.
        const int keyed = addLayer(keyedpictures::oval(141, 101, 4), 390, 310);
        ASSERT_EQ(doc().ImageCourante, keyed);
        // Composed without the frame, since the frame is drawn red and would count as key red.
        doc().RecomposerImages(false); // the display without its frame, which is drawn red
        ASSERT_EQ(keyRedCount(doc().Fond), 0) << "before the turn";

        route.turn(*this);
        win->redraw();
        // An unchanged size means the route did not turn the layer, and the key red checks would
        // prove nothing.
        ASSERT_NE(image(keyed).Image.size(), QSize(141, 101)) << "the layer was not turned";
        doc().RecomposerImages(false);
        EXPECT_EQ(keyRedCount(doc().Fond), 0) << "the display";
        doc().RendreComposite(2);
        EXPECT_EQ(keyRedCount(doc().Composite), 0) << "the composite exported";
        for (const sortie::OutputFormat format : {sortie::OutputFormat::Bmp, sortie::OutputFormat::Gif}) {
            const QString path = exports + "/turned" + sortie::ExtensionSortie(format);
            // Both BMP and GIF are written and read back, so their colour conversion cannot bring
            // the key red back.
            ASSERT_TRUE(sortie::exporterImage(doc().Composite, 840, 1080, format, 85, path).ok());
            const QImage written(path);
            ASSERT_FALSE(written.isNull());
            EXPECT_EQ(keyRedCount(written), 0) << path.toStdString();
        }
        // Hiding the turned layer lets the next route start from a fresh keyed layer, as the
        // banded layer was hidden at the start.
        image(keyed).Visible = 0; // out of the next route's way
    }
}
