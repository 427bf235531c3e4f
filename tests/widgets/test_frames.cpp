#include "widgets/ColourPickerFrame.h"
#include "widgets/CompositionItemFrame.h"
#include "widgets/FieldItemFrame.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/MarkFrame.h"
#include "widgets/PictureBox.h"
#include "widgets/PreviewItemFrame.h"
#include "widgets/ReadableColours.h"
#include "widgets/RestingWheel.h"
#include "widgets/ShapeBox.h"
#include "widgets/TextItemFrame.h"
#include "language/LanguageTable.h"
#include "language/Translation.h"
#include "widgets/UpDown.h"
#include "widgets/ViewSelectorFrame.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

PixelRGB pixelAt(const QImage& picture, int x, int y)
{
    return reinterpret_cast<const PixelRGB*>(picture.constScanLine(y))[x];
}

bool samePixel(PixelRGB a, PixelRGB b) { return CouleursEgales(a, b); }

// ---- colour picker -------------------------------------------------------------

TEST(ColourPickerFrame, ReturnBoundsTheTypedValue)
{
    ColourPickerFrame frame;
    struct Case {
        const char* typed;
        const char* shown;
        int value;
    };
    const Case cases[] = {{"300", "255", 255}, {"", "255", 255}, {"42", "42", 42}, {"007", "7", 7}};
    for (const Case& c : cases) {
        frame.edR->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(frame.edR, Qt::Key_Return);
        EXPECT_EQ(frame.edR->text(), c.shown) << c.typed;
        EXPECT_EQ(frame.tkbR->value(), c.value) << c.typed;
        EXPECT_EQ(frame.rouge(), c.value) << c.typed;
    }
    // Any other key leaves the text as typed.
    frame.edV->setText(QStringLiteral("300"));
    QTest::keyClick(frame.edV, Qt::Key_Tab);
    EXPECT_EQ(frame.edV->text(), "300");
    // Letters are not typed into the edits.
    frame.edB->clear();
    QTest::keyClicks(frame.edB, QStringLiteral("1x2"));
    EXPECT_EQ(frame.edB->text(), "12");
}

// The wheel over a slider the user has not clicked leaves the colour and is
// left to the page that holds the picker (which scrolls); over the slider
// clicked, it moves that slider. The rule is the application's, as Vorn sets it.
TEST(ColourPickerFrame, TheWheelMovesOnlyTheSliderThatHasTheFocus)
{
    restingwheel::install();
    QScrollArea page;
    auto* frame = new ColourPickerFrame;
    page.setWidget(frame);
    page.resize(300, 100);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // True when the slider took the wheel.
    const auto wheelOn = [](QSlider* slider) {
        const QPointF at = QRectF(slider->rect()).center();
        QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        return wheel.isAccepted();
    };
    frame->setFocus();
    const int before = frame->tkbV->value();
    EXPECT_FALSE(wheelOn(frame->tkbV)) << "a slider the user has not clicked kept the wheel";
    EXPECT_EQ(frame->tkbV->value(), before);

    frame->tkbV->setFocus();
    EXPECT_TRUE(wheelOn(frame->tkbV));
    EXPECT_NE(frame->tkbV->value(), before);
}

TEST(ColourPickerFrame, EveryChangeRedrawsGradientsAndSwatch)
{
    ColourPickerFrame frame;
    QSignalSpy changed(&frame, &ColourPickerFrame::colourChanged);
    frame.DefinirCouleur(0x102030); // red 16, green 32, blue 48
    EXPECT_EQ(frame.edR->text(), "16");
    EXPECT_EQ(frame.edV->text(), "32");
    EXPECT_EQ(frame.edB->text(), "48");
    EXPECT_EQ(frame.tkbV->value(), 32);
    EXPECT_EQ(frame.couleur(), RGBVersCouleur(FaireRGB(16, 32, 48)));
    EXPECT_TRUE(samePixel(pixelAt(frame.imgCL->picture(), 5, 5), FaireRGB(16, 32, 48)));
    // Red gradient: row y is Round(y / h x 255) with the current green and blue.
    const QImage& red = frame.igr->picture();
    const int h = red.height();
    EXPECT_TRUE(samePixel(pixelAt(red, 0, 0), FaireRGB(0, 32, 48)));
    EXPECT_TRUE(samePixel(pixelAt(red, 3, h - 1), FaireRGB(std::uint8_t(std::nearbyint(double(h - 1) / h * 255)), 32, 48)));
    EXPECT_TRUE(samePixel(pixelAt(frame.igb->picture(), 0, h / 2), FaireRGB(16, 32, 128)));
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).value<ColorRef>(), frame.couleur());

    // Moving a track bar: its edit follows and the swatch is redrawn.
    frame.tkbB->setValue(200);
    EXPECT_EQ(frame.edB->text(), "200");
    EXPECT_TRUE(samePixel(pixelAt(frame.imgCL->picture(), 0, 0), FaireRGB(16, 32, 200)));
    EXPECT_TRUE(samePixel(pixelAt(frame.igr->picture(), 0, 0), FaireRGB(0, 32, 200)));
}

TEST(ColourPickerFrame, PaletteLinesChangeNothingCellsAndHueBarGiveTheirColour)
{
    ColourPickerFrame frame;
    frame.DefinirCouleur(0x0A0B0C);
    const ColorRef before = frame.couleur();
    // On a line between cells: x a multiple of 13 or y a multiple of 15.
    for (const QPoint line : {QPoint(13, 7), QPoint(6, 15), QPoint(0, 0), QPoint(26, 30)}) {
        frame.igpnMouseUp(line);
        EXPECT_EQ(frame.couleur(), before) << line.x() << "," << line.y();
    }
    // Inside a cell: that cell's colour.
    const QPoint cell(13 * 2 + 5, 15 * 2 + 4);
    const PixelRGB expected = pixelAt(frame.igpn->picture(), cell.x(), cell.y());
    frame.igpnMouseUp(cell);
    EXPECT_TRUE(samePixel(frame.couleurRGB(), expected));
    EXPECT_NE(frame.couleur(), before);

    // The hue bar: the pointer is clamped into the picture.
    frame.igbMU(QPoint(-40, 500));
    EXPECT_TRUE(samePixel(frame.couleurRGB(), FaireRGB(255, 0, 0)));
    const int width = frame.igbar->picture().width();
    frame.igbMU(QPoint(width * 2 / 6, 3)); // start of the third segment: green
    EXPECT_TRUE(samePixel(frame.couleurRGB(), couleurBarreTeintes(width * 2 / 6, width)));
    EXPECT_EQ(frame.couleurRGB().g, 255);
}

TEST(ColourPickerFrame, HueBarSegments)
{
    struct Case {
        int x;
        PixelRGB colour;
    };
    const Case cases[] = {{0, FaireRGB(255, 0, 0)},   {100, FaireRGB(255, 255, 0)}, {200, FaireRGB(0, 255, 0)},
                          {300, FaireRGB(0, 255, 255)}, {400, FaireRGB(0, 0, 255)},   {500, FaireRGB(255, 0, 255)},
                          {600, FaireRGB(255, 0, 0)},  {50, FaireRGB(255, 128, 0)}};
    for (const Case& c : cases)
        EXPECT_TRUE(samePixel(couleurBarreTeintes(c.x, 600), c.colour)) << c.x;
}

// ---- view selector -------------------------------------------------------------

TEST(ViewSelectorFrame, LabelClickChecksItsButtonAlone)
{
    ViewSelectorFrame frame;
    EXPECT_EQ(frame.width(), 82);
    EXPECT_EQ(frame.vueChoisie(), 0);
    QSignalSpy clicked(&frame, &ViewSelectorFrame::viewClicked);
    ASSERT_EQ(frame.label(1)->text(), "Masque");
    QTest::mouseClick(frame.label(1), Qt::LeftButton);
    EXPECT_TRUE(frame.radio(1)->isChecked());
    EXPECT_FALSE(frame.radio(0)->isChecked());
    qint64 tag = -1;
    ASSERT_TRUE(translation::tagOf(frame.radio(1), tag));
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(frame.vueChoisie(), 1);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);

    // Clicking the checked button keeps it checked; another one takes over.
    QTest::mouseClick(frame.radio(1), Qt::LeftButton);
    EXPECT_TRUE(frame.radio(1)->isChecked());
    QTest::mouseClick(frame.radio(5), Qt::LeftButton);
    EXPECT_EQ(frame.vueChoisie(), 5);
    EXPECT_FALSE(frame.radio(1)->isChecked());
    frame.reset();
    EXPECT_EQ(frame.vueChoisie(), 0);
    EXPECT_EQ(clicked.size(), 3);
}

// ---- list items ------------------------------------------------------------------

TEST(FieldItemFrame, SelectionFrameFollowsTheBoxAndTheThumbnailTurnsItOver)
{
    FieldItemFrame frame;
    frame.show();
    EXPECT_EQ(frame.size(), QSize(260, 80));
    EXPECT_EQ(frame.tsxh_edCHAM->text(), "1");
    EXPECT_EQ(frame.tsxh_tkCHAMN->minimum(), 1);
    EXPECT_EQ(frame.tsxh_tkCHAMN->maximum(), 20);
    EXPECT_EQ(frame.shCHAM->brushColour(), 14412528u);
    EXPECT_FALSE(frame.shCHAM->isVisible());

    QTest::mouseClick(frame.tsxh_ckCHAM, Qt::LeftButton);
    EXPECT_TRUE(frame.tsxh_ckCHAM->isChecked());
    EXPECT_TRUE(frame.shCHAM->isVisible());

    // The thumbnail turns the box over without running the box's own click.
    QSignalSpy boxClicks(frame.tsxh_ckCHAM, &QCheckBox::clicked);
    QSignalSpy toggled(&frame, &FieldItemFrame::toggledByUser);
    QTest::mouseClick(frame.imCHAM, Qt::LeftButton);
    EXPECT_FALSE(frame.tsxh_ckCHAM->isChecked());
    EXPECT_FALSE(frame.shCHAM->isVisible());
    EXPECT_EQ(boxClicks.size(), 0);
    ASSERT_EQ(toggled.size(), 1);
    EXPECT_FALSE(toggled.at(0).at(0).toBool());
}

TEST(FrameTranslation, FramesTakeTheirHintsAndCaptions)
{
    QStringList texts(1400);
    texts[706] = "Activer";
    texts[544] = "Intensité :";
    texts[700] = "Choisir";
    texts[701] = "Horizontal";
    texts[702] = "Vertical";
    texts[705] = "Général";
    FieldItemFrame field;
    field.Traduire(texts);
    EXPECT_EQ(field.tsxh_ckCHAM->toolTip(), "Activer");
    EXPECT_EQ(field.tsxh_edCHAM->toolTip(), "Intensité :");
    MarkFrame mark;
    EXPECT_EQ(mark.tsxc_lbh->text(), "R. Horiz.");
    mark.Traduire(texts);
    EXPECT_EQ(mark.tsxc_lbh->text(), "Horizontal");
    EXPECT_EQ(mark.tsxc_lbv->text(), "Vertical");
    EXPECT_EQ(mark.tsxh_vis->toolTip(), "Choisir");
    EXPECT_EQ(mark.tsxh_gen->toolTip(), "Général");
    EXPECT_TRUE(translation::isFrame(&mark));
    PreviewItemFrame preview;
    preview.Traduire(texts); // nothing of it is translated: no change, no failure
    EXPECT_TRUE(translation::isFrame(&preview));
}

TEST(PreviewItemFrame, CheckedItemTurnsRed)
{
    PreviewItemFrame frame;
    frame.show();
    EXPECT_EQ(frame.palette().color(QPalette::Window), QColor(255, 255, 255));
    QTest::mouseClick(frame.ckAPER, Qt::LeftButton);
    EXPECT_EQ(frame.palette().color(QPalette::Window), QColor(255, 0, 0));
    QTest::mouseClick(frame.ckAPER, Qt::LeftButton);
    EXPECT_EQ(frame.palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_FALSE(frame.mmAPER->isVisible());
}

TEST(MarkFrame, PositionEditsNeverStayEmpty)
{
    MarkFrame frame;
    frame.show();
    EXPECT_EQ(frame.upt->maximum(), 4000);
    EXPECT_EQ(frame.upl->maximum(), 4000);
    EXPECT_EQ(frame.tsxh_t->text(), "0");

    // X: a key that is not a digit types a "0"; emptied, the box shows "0".
    frame.tsxh_l->clear();
    QTest::keyClicks(frame.tsxh_l, QStringLiteral("1a"));
    EXPECT_EQ(frame.tsxh_l->text(), "10");
    QTest::keyClick(frame.tsxh_l, Qt::Key_Backspace);
    QTest::keyClick(frame.tsxh_l, Qt::Key_Backspace);
    EXPECT_EQ(frame.tsxh_l->text(), "0");
    EXPECT_EQ(frame.upl->position(), 0);

    // Y: emptied, the box shows "0"; a typed position moves its up-down.
    QTest::keyClicks(frame.tsxh_t, QStringLiteral("25"));
    EXPECT_EQ(frame.upt->position(), 25);
    frame.tsxh_t->selectAll();
    QTest::keyClick(frame.tsxh_t, Qt::Key_Delete);
    EXPECT_EQ(frame.tsxh_t->text(), "0");
    // The up-down writes its position in the edit.
    QTest::mouseClick(frame.upt->upButton(), Qt::LeftButton);
    EXPECT_EQ(frame.tsxh_t->text(), "1");
    frame.upt->setPosition(9999);
    EXPECT_EQ(frame.tsxh_t->text(), "4000");
}

TEST(TextItemFrame, EditShowsTheTrackBar)
{
    TextItemFrame frame;
    EXPECT_EQ(frame.edTEXT->text(), "1");
    frame.tkTEXTN->setValue(17);
    EXPECT_EQ(frame.edTEXT->text(), "17");
    EXPECT_EQ(frame.shTEXT->penColour(), 255u);
    CompositionItemFrame composition;
    EXPECT_EQ(composition.lbCOMP->text(), "vue");
    composition.ckClick();
}

TEST(LayerRowFrame, SelectedAndDeselectedLooks)
{
    LayerRowFrame row;
    row.show();
    // The looks follow the palette the row is shown with: the desktop's.
    const QColor base = row.palette().color(QPalette::Base).toRgb();
    const bool light = readable::isLight(base);
    const auto fill = [&row] { return pixelAt(row.imCALQ->picture(), 3, 3); };
    const auto name = [&row] { return row.lbCALQ->palette().color(QPalette::WindowText).toRgb(); };
    row.Remplir(7, QStringLiteral("Lion"), 0x0000FF, 12, true, false, true);
    EXPECT_EQ(row.identifier(), 7);
    EXPECT_EQ(row.lbCALQ->text(), "Lion");
    EXPECT_EQ(row.lbCALQ->toolTip(), "Lion");
    EXPECT_FALSE(row.cxCALQ->isChecked());
    // Selected: pale green and pure blue on a light base; on a dark one a fill
    // of its own and a blue that reads on it.
    if (light) {
        EXPECT_TRUE(samePixel(fill(), CouleurVersRGB(15396584)));
        EXPECT_EQ(name(), QColor(0, 0, 255));
    } else {
        EXPECT_FALSE(samePixel(fill(), FaireRGB(std::uint8_t(base.red()), std::uint8_t(base.green()),
                                                std::uint8_t(base.blue()))));
        EXPECT_GT(name().blue(), std::max(name().red(), name().green())) << name().name().toStdString();
    }
    const QColor selectedFill(fill().r, fill().g, fill().b);
    EXPECT_GE(readable::contrastRatio(selectedFill, name()), readable::kMinimumContrast);
    EXPECT_TRUE(row.lbCALQ->font().bold());
    EXPECT_FALSE(row.lbCALQ->font().italic());
    EXPECT_TRUE(row.pvCALQ->isVisible());
    EXPECT_EQ(row.upCALQ->position(), 12);
    EXPECT_EQ(row.evCALQ->text(), "12");
    EXPECT_EQ(row.svCALQ->brushColour(), 0x0000FFu);

    // Deselected: the palette's base and text (white and black in a light theme).
    row.Deselectionner();
    EXPECT_TRUE(samePixel(fill(), FaireRGB(std::uint8_t(base.red()), std::uint8_t(base.green()),
                                           std::uint8_t(base.blue()))));
    EXPECT_EQ(name(), row.palette().color(QPalette::Text).toRgb());
    EXPECT_FALSE(row.lbCALQ->font().bold());
    EXPECT_TRUE(row.lbCALQ->font().italic());
    EXPECT_FALSE(row.pvCALQ->isEnabled());

    row.Selectionner();
    EXPECT_TRUE(row.cxCALQ->isChecked());
    EXPECT_TRUE(row.pvCALQ->isEnabled());
    EXPECT_TRUE(row.lbCALQ->font().bold());

    // A picture layer has no pen panel.
    LayerRowFrame picture;
    picture.Remplir(0, QStringLiteral("Ecu"), 0, 3, false, true, false);
    EXPECT_TRUE(picture.pvCALQ->isHidden());
    EXPECT_TRUE(picture.cxCALQ->isChecked());
}

// A shield shape's name, in every language of the table, is read whole in a
// row of a layer without drawing, selected or not, at the fonts users have.
TEST(LayerRowFrame, ShapeNamesAreShownWholeInEveryLanguage)
{
    QStringList lines;
    ASSERT_TRUE(readLanguageTable(lines));
    QStringList names;
    for (const QString& line : lines)
        if (line.startsWith(u'E'))
            for (const QString& variant : line.mid(1).split(QChar(0xA4)))
                if (variant.size() > 8)
                    names.append(variant.mid(8)); // "ecfrm01 Ecu français moderne"
    ASSERT_GE(names.size(), 80);
    for (const int points : {0, 10, 11, 12}) {
        LayerRowFrame row;
        if (points > 0)
            row.setFont(QFont(QApplication::font().family(), points));
        row.show();
        for (const QString& name : names)
            for (const bool selected : {true, false}) {
                row.Remplir(0, name, 0, 3, false, true, selected);
                const int width = QFontMetrics(row.lbCALQ->font()).horizontalAdvance(name);
                EXPECT_LE(width, row.lbCALQ->contentsRect().width())
                    << name.toStdString() << " at " << points << " points, selected " << selected;
                EXPECT_GE(row.lbCALQ->font().pointSizeF(), row.font().pointSizeF() * 0.75);
            }
    }
}

TEST(LayerRowFrame, DoubleClickRenamesInPlaceUntilTheFocusLeaves)
{
    QWidget holder;
    auto* row = new LayerRowFrame(&holder);
    auto* elsewhere = new QLineEdit(&holder);
    elsewhere->move(0, 40);
    holder.show();
    QApplication::setActiveWindow(&holder);
    row->Remplir(2, QStringLiteral("Bordure"), 0, 3, false, true, false);
    EXPECT_FALSE(row->edCALQ->isVisible());
    QTest::mouseDClick(row->lbCALQ, Qt::LeftButton);
    EXPECT_TRUE(row->edCALQ->isVisible());
    EXPECT_EQ(row->edCALQ->text(), "Bordure");
    EXPECT_EQ(row->edCALQ->selectedText(), "Bordure");
    // Red, moved just enough to read on the edit: darkened on a white one.
    const QColor field = row->edCALQ->palette().color(QPalette::Base).toRgb();
    const QColor typed = row->edCALQ->palette().color(QPalette::Text).toRgb();
    if (field == QColor(Qt::white)) {
        EXPECT_EQ(typed, QColor(230, 0, 0));
    }
    EXPECT_GT(typed.red(), std::max(typed.green(), typed.blue())) << typed.name().toStdString();
    EXPECT_GE(readable::contrastRatio(field, typed), readable::kMinimumContrast);
    row->FrameExit();
    EXPECT_FALSE(row->edCALQ->isVisible());

    row->setAssociated(true);
    EXPECT_TRUE(row->isAssociated());
}

// Every frame, laid out as their owners show them, for a person to look at.
TEST(FrameScreenshots, Gallery)
{
    QWidget gallery;
    gallery.setObjectName("gallery");
    auto* grid = new QGridLayout(&gallery);
    auto* picker = new ColourPickerFrame;
    picker->DefinirCouleur(0x3C78C8);
    grid->addWidget(picker, 0, 0);
    auto* views = new ViewSelectorFrame;
    views->lbxc(3);
    grid->addWidget(views, 0, 1, Qt::AlignTop);
    auto* field = new FieldItemFrame;
    field->imCHAMClick();
    grid->addWidget(field, 1, 0);
    auto* text = new TextItemFrame;
    text->tkTEXTN->setValue(6);
    text->shTEXT->show();
    grid->addWidget(text, 2, 0);
    auto* preview = new PreviewItemFrame;
    preview->ckAPER->setChecked(true);
    preview->ckAPERClick();
    grid->addWidget(preview, 1, 1, 2, 1);
    auto* composition = new CompositionItemFrame;
    composition->lbCOMP->setText("Vue 001");
    grid->addWidget(composition, 1, 2, 2, 1);
    auto* rows = new QWidget;
    rows->setFixedSize(LayerRowFrame::kWidth + 2, 4 * LayerRowFrame::kRowSpacing + 2);
    const char* names[] = {"Lion", "Bordure", "Fond", "Ecu"};
    for (int r = 0; r < 4; ++r) {
        auto* row = new LayerRowFrame(rows);
        row->move(1, r * LayerRowFrame::kRowSpacing + 1);
        row->Remplir(3 - r, QString::fromLatin1(names[r]), r == 0 ? 0x0000C0 : 0, 4, r < 2, r != 2, r == 1);
        row->setAssociated(r < 2);
    }
    grid->addWidget(rows, 3, 0);
    auto* marks = new QWidget;
    marks->setFixedSize(MarkFrame::kWidth + 2, 3 * MarkFrame::kRowSpacing + 2);
    for (int r = 0; r < 3; ++r) {
        auto* mark = new MarkFrame(marks);
        mark->move(1, r * MarkFrame::kRowSpacing + 1);
        mark->tsxh_afm->setChecked(true);
        mark->tsxh_gen->setChecked(r != 1);
        (r == 1 ? mark->upl : mark->upt)->setPosition(120 * (r + 1));
    }
    grid->addWidget(marks, 3, 1, 1, 2);
    gallery.show();
    EXPECT_TRUE(gallery.grab().save(testsupport::outputDir() + "/vorn-frames.png"));
}

} // namespace

// A picture asked for a hidden box is made once, when the box first paints or
// its picture is first read, whichever comes first (a box shown out of sight
// never paints); a picture set meanwhile wins, and a box already shown makes it
// at once.
TEST(PictureBox, APictureForAHiddenBoxIsMadeWhenItPaintsOrIsRead)
{
    QWidget page;
    auto* box = new PictureBox(&page);
    int made = 0;
    const auto maker = [&made](QRgb colour) {
        return [&made, colour] {
            ++made;
            QImage picture(4, 3, QImage::Format_RGB32);
            picture.fill(colour);
            return picture;
        };
    };
    box->setPictureWhenShown(maker(qRgb(200, 0, 0)));
    EXPECT_EQ(made, 0) << "nothing made for a page not shown";
    page.show();
    EXPECT_EQ(made, 0) << "nothing made before the box paints";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    box->repaint();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(box->picture().pixel(1, 1), qRgb(200, 0, 0));

    page.hide();
    box->setPictureWhenShown(maker(qRgb(0, 200, 0)));
    EXPECT_EQ(made, 1);
    const PictureBox& read = *box;
    EXPECT_EQ(read.picture().pixel(0, 0), qRgb(0, 200, 0)) << "read before the page shows";
    EXPECT_EQ(made, 2);
    page.show();
    box->repaint();
    EXPECT_EQ(made, 2) << "made once";

    page.hide();
    box->setPictureWhenShown(maker(qRgb(0, 0, 200)));
    QImage set(2, 2, QImage::Format_RGB32);
    set.fill(qRgb(9, 9, 9));
    box->setPicture(set);
    page.show();
    box->repaint();
    EXPECT_EQ(made, 2) << "replaced before it was made";
    EXPECT_EQ(box->picture().pixel(0, 0), qRgb(9, 9, 9));

    box->setPictureWhenShown(maker(qRgb(1, 2, 3)));
    EXPECT_EQ(made, 3) << "a shown box makes it at once";
    EXPECT_EQ(box->picture().pixel(0, 0), qRgb(1, 2, 3));
}
