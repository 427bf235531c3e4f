// Journeys on the palettes page and the semé editor: a tincture modified shows
// its new colour in the page's viewer; pictures loaded into a new palette go to
// the tinctures their names hold; a semé saved without a name asks for one.
#include "JourneyFixture.h"

#include "colouring/ColouringTexts.h"
#include "colouring/PalettePage.h"
#include "colouring/SemeEditorPanel.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "widgets/PictureBox.h"
#include "widgets/PreviewBoard.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

using namespace colouringtexts;

struct PalettesJourney : Journey {
    template <class T>
    T* shown(const QString& name)
    {
        T* widget = window().findChild<T*>(name);
        EXPECT_TRUE(widget && widget->isVisible()) << name.toStdString() << " is not shown";
        return widget && widget->isVisible() ? widget : nullptr;
    }
    QString text(int n) { return window().context().text(n); }

    // The tab of the palettes page clicked on its tab bar.
    void showTab(int index)
    {
        auto* tabs = shown<QTabWidget>(QStringLiteral("pgPalet"));
        ASSERT_TRUE(tabs);
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        settle();
        ASSERT_EQ(tabs->currentIndex(), index);
    }

    // The colour in the middle of a picture.
    static QRgb middle(const QImage& picture) { return picture.pixel(picture.width() / 2, picture.height() / 2); }

    // The viewer's cell n once every cell is made.
    QImage viewerCell(int n)
    {
        auto* viewer = shown<PreviewBoard>(QStringLiteral("scbPalette"));
        if (!viewer)
            return {};
        EXPECT_TRUE(QTest::qWaitFor([viewer, n] { return viewer->cellCount() > n && viewer->isComplete(); }));
        return viewer->cellPicture(n);
    }

    // Eleven pictures in the program folder's "travail/teintes", named after
    // the tinctures in English, numbered in an order of the user's own (Tenné
    // last, Purpure before Sable); the colour of each tincture's picture.
    void layTinctures(QHash<QString, QRgb>& colourOf)
    {
        const QStringList names = {"01-Steel", "02-Argent", "03-Azure", "04-Carnation", "05-Iron", "06-Gules",
                                   "07-Or",    "08-Purpure", "09-Sable", "10-Vert",     "11-Tenne"};
        // The English tincture each picture is of, as the frames' lists name them.
        const QStringList tinctures = {"Steel", "Argent", "Azure", "Carnation", "Iron", "Gules",
                                       "Or",    "Purpure", "Sable", "Vert",     "Tenné"};
        const QString folder = programFolder() + QStringLiteral("/travail/teintes/");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (int i = 0; i < names.size(); ++i) {
            const PixelRGB colour =
                FaireRGB(std::uint8_t(20 + 20 * i), std::uint8_t(200 - 15 * i), std::uint8_t(60 + 9 * i));
            ASSERT_TRUE(
                pictures::writeBmp(folder + names[i] + QStringLiteral(".bmp"), pixels::newPicture(70, 105, colour)));
            colourOf.insert(tinctures[i], qRgb(colour.r, colour.g, colour.b));
        }
    }
    // The tinctures laid, the program started in English and its palettes page
    // opened on the Add tab.
    void openAddTab(QHash<QString, QRgb>& colourOf)
    {
        ASSERT_NO_FATAL_FAILURE(layTinctures(colourOf));
        start(2);
        ASSERT_TRUE(choose({"d_OP", "mnOP07"}));
        showTab(PalettePage::Add);
    }
    // "Load the pictures" of the Add tab, from "travail/teintes".
    void loadTinctures()
    {
        ASSERT_TRUE(click(shown<QPushButton>(QStringLiteral("cnPALEaj"))));
        openFolder({"travail", "teintes"});
        ASSERT_TRUE(click(shown<QPushButton>(QStringLiteral("btCop"))));
    }
    // The items of a drop-down list.
    static QStringList items(const QComboBox* list)
    {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all.append(list->itemText(i));
        return all;
    }
    // The bytes of every file of a folder, by name.
    static QHash<QString, QByteArray> filesOf(const QString& folder)
    {
        QHash<QString, QByteArray> all;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile file(folder + u'/' + name);
            all.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return all;
    }

    // Opens a folder of the file panel's folder list by double clicking its
    // lines, from the program folder's own.
    void openFolder(const QStringList& road)
    {
        auto* folders = shown<QListWidget>(QStringLiteral("dlDO"));
        ASSERT_TRUE(folders);
        for (const QString& name : QStringList{QStringLiteral("Vorn")} + road) {
            QListWidgetItem* line = nullptr;
            for (int row = 0; row < folders->count() && !line; ++row)
                if (folders->item(row)->text().trimmed() == name)
                    line = folders->item(row);
            ASSERT_TRUE(line) << "no folder line " << name.toStdString();
            folders->scrollToItem(line);
            doubleClick(folders->viewport(), folders->visualItemRect(line).center());
        }
    }
};

// Modify: the tincture's new colour reaches its file, and the page's viewer shows
// it at once, after another look at the palette and after the page is opened
// again; a message says what was rewritten. The file keeps the tincture's stored
// name whatever the language of the page.
TEST_F(PalettesJourney, AModifiedTinctureShowsItsNewColourInTheViewer)
{
    start(2);
    ASSERT_TRUE(choose({"d_OP", "mnOP07"}));
    const QImage before = viewerCell(2);
    ASSERT_FALSE(before.isNull());
    showTab(PalettePage::Modify);
    auto* palette = shown<QComboBox>(QStringLiteral("cbPALM"));
    ASSERT_TRUE(palette);
    ASSERT_EQ(palette->currentText(), QStringLiteral("Palette A"));
    auto* azure = window().findChild<PaletteElementFrame*>(QStringLiteral("gm3"));
    ASSERT_TRUE(azure && azure->isVisible());
    ASSERT_EQ(azure->tincture->currentText(), QStringLiteral("Azure"));

    const ColorRef green = 0x0020B040; // red 0x40, green 0xB0, blue 0x20
    const QRgb greenPixel = qRgb(0x40, 0xB0, 0x20);
    dialogs().chooseColourNext(green);
    QTest::mouseClick(azure->picture, Qt::LeftButton);
    settle();
    dialogs().clear();
    ASSERT_TRUE(click(shown<QPushButton>(QStringLiteral("cnPALEmod"))));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), text(kPaletteModified).arg(QStringLiteral("Palette A")).arg(1));
    const QString folder = programFolder() + QStringLiteral("/sources/plus/palettes/Palette A/");
    EXPECT_EQ(middle(QImage(folder + QStringLiteral("A03-Azur.bmp"))), greenPixel) << "the file keeps its stored name";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 11);

    EXPECT_EQ(middle(viewerCell(2)), greenPixel) << "the viewer right after Modify";
    auto* viewed = shown<QComboBox>(QStringLiteral("cbChxPal"));
    ASSERT_TRUE(viewed);
    QTest::mouseClick(viewed, Qt::LeftButton);
    settle();
    key(Qt::Key_Return);
    EXPECT_EQ(middle(viewerCell(2)), greenPixel) << "the viewer after the palette is chosen again";

    ASSERT_TRUE(click(shown<QPushButton>(QStringLiteral("tsxc_btPALEfe"))));
    ASSERT_TRUE(choose({"d_OP", "mnOP07"}));
    EXPECT_EQ(middle(viewerCell(2)), greenPixel) << "the viewer after the page is opened again";
    EXPECT_NE(middle(viewerCell(1)), greenPixel) << "the other tinctures stay";
}

// Delete after a Modify: the question names the palette once, its pictures on
// the tab, and No keeps every file.
TEST_F(PalettesJourney, DeletingAfterAModifyAsksOnce)
{
    start(2);
    ASSERT_TRUE(choose({"d_OP", "mnOP07"}));
    showTab(PalettePage::Modify);
    auto* azure = window().findChild<PaletteElementFrame*>(QStringLiteral("gm3"));
    ASSERT_TRUE(azure && azure->isVisible());
    dialogs().chooseColourNext(0x0020B040);
    QTest::mouseClick(azure->picture, Qt::LeftButton);
    settle();
    ASSERT_TRUE(click(shown<QPushButton>(QStringLiteral("cnPALEmod"))));
    showTab(PalettePage::Delete);
    dialogs().clear();
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(shown<QPushButton>(QStringLiteral("cnPALEsup"))));
    ASSERT_EQ(dialogs().shown().size(), 1) << "Delete said nothing";
    EXPECT_EQ(dialogs().lastText(), QStringLiteral("Delete Palette A?"));
    const QString folder = programFolder() + QStringLiteral("/sources/plus/palettes/Palette A/");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 11);
}

// "Load the pictures" on a folder of pictures named after the tinctures in
// English, numbered in an order of the user's own: each frame shows the picture
// that names its tincture, and the page says how each was given.
TEST_F(PalettesJourney, LoadedPicturesGoToTheTincturesTheirNamesHold)
{
    QHash<QString, QRgb> colourOf;
    ASSERT_NO_FATAL_FAILURE(openAddTab(colourOf));
    ASSERT_NO_FATAL_FAILURE(loadTinctures());

    for (int n = 1; n <= 11; ++n) {
        auto* frame = window().findChild<PaletteElementFrame*>(QStringLiteral("ga%1").arg(n));
        ASSERT_TRUE(frame && frame->isVisible()) << n;
        const QString tincture = frame->tincture->currentText();
        ASSERT_TRUE(colourOf.contains(tincture)) << tincture.toStdString();
        EXPECT_EQ(middle(frame->picture->picture()), colourOf.value(tincture))
            << "frame " << n << " (" << tincture.toStdString() << ")";
    }
    auto* report = shown<QPlainTextEdit>(QStringLiteral("memPalette"));
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->toPlainText().contains(text(kAssignedByName).arg(QStringLiteral("11-Tenne.bmp"),
                                                                          QStringLiteral("Tenné"))))
        << report->toPlainText().toStdString();
    ASSERT_TRUE(shown<QPushButton>(QStringLiteral("cnPALEajou")));
    EXPECT_TRUE(shown<QPushButton>(QStringLiteral("cnPALEajou"))->isEnabled());
}

// Add offers only the letters no palette uses: the palette added takes the
// first, which is then offered no more; Add again makes another palette and
// replaces none. A palette laid on disk meanwhile under the letter offered is
// replaced only after a question that names it: No leaves its pictures.
TEST_F(PalettesJourney, AddingAPaletteNeverReplacesOne)
{
    QHash<QString, QRgb> colourOf;
    ASSERT_NO_FATAL_FAILURE(openAddTab(colourOf));
    auto* letters = shown<QComboBox>(QStringLiteral("cbPALG"));
    ASSERT_TRUE(letters);
    EXPECT_FALSE(items(letters).contains(QStringLiteral("A"))) << "the sample's Palette A is offered";
    ASSERT_EQ(letters->currentText(), QStringLiteral("B"));
    ASSERT_NO_FATAL_FAILURE(loadTinctures());

    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(click(shown<QPushButton>(QStringLiteral("cnPALEajou"))));
    EXPECT_EQ(dialogs().lastText(), QStringLiteral("Create the Palette B"));
    const QString palettes = programFolder() + QStringLiteral("/sources/plus/palettes/");
    const QHash<QString, QByteArray> paletteB = filesOf(palettes + QStringLiteral("Palette B"));
    ASSERT_EQ(paletteB.size(), 11);
    EXPECT_FALSE(items(letters).contains(QStringLiteral("B"))) << "the letter just used is offered again";
    EXPECT_EQ(letters->currentText(), QStringLiteral("C"));

    // Another program lays a Palette C while the page shows.
    const QString paletteC = palettes + QStringLiteral("Palette C");
    ASSERT_TRUE(QDir().mkpath(paletteC));
    ASSERT_TRUE(testsupport::writeFile(paletteC + QStringLiteral("/C01-Acier.bmp"), "the user's own"));
    dialogs().clear();
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(shown<QPushButton>(QStringLiteral("cnPALEajou"))));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), QStringLiteral("Palette C already exists: its pictures would be replaced by "
                                                   "those of the frames. Replace the palette?"));
    EXPECT_EQ(filesOf(paletteC).size(), 1);
    EXPECT_EQ(filesOf(paletteC).value(QStringLiteral("C01-Acier.bmp")), QByteArray("the user's own"));
    EXPECT_EQ(filesOf(palettes + QStringLiteral("Palette B")), paletteB);
}

// The semé editor's Name box is in view, and Save without a name asks for one,
// writing nothing.
TEST_F(PalettesJourney, SavingASemeWithoutANameAsksForOne)
{
    start(2);
    ASSERT_TRUE(choose({"d_OP", "mnOP03"}));
    auto* name = shown<QLineEdit>(QStringLiteral("edNSEM"));
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->visibleRegion().isEmpty()) << "the Name box lies out of view";
    const QString semes = window().context().paths.semesPers;
    const QStringList before = QDir(semes).entryList(QDir::Files);
    dialogs().clear();
    ASSERT_TRUE(click(shown<QPushButton>(QStringLiteral("cnSEMEenrg"))));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), text(kSemeNameFirst));
    EXPECT_EQ(QDir(semes).entryList(QDir::Files), before);
    EXPECT_EQ(QApplication::focusWidget(), name) << "the Name box waits for the name";
}

// The semé editor closed after a motif was taken opens again with no motif
// framed or named over its empty work area: the motif taken is in the work
// area, or none is shown as taken. The layer list steps aside while the
// editor shows, and comes back when it is closed.
TEST_F(PalettesJourney, TheSemeEditorReopensWithNoMotifFramedOverAnEmptyWorkArea)
{
    start(2);
    ASSERT_TRUE(choose({"d_OP", "mnOP03"}));
    auto* motifs = shown<PreviewBoard>(QStringLiteral("scbMotifs"));
    ASSERT_TRUE(motifs);
    ASSERT_TRUE(QTest::qWaitFor([motifs] { return motifs->cellCount() > 0 && motifs->isComplete(); }));
    ASSERT_TRUE(clickCell(QStringLiteral("scbMotifs"), 0));
    auto* named = shown<QComboBox>(QStringLiteral("S_cbM3"));
    ASSERT_TRUE(named);
    ASSERT_EQ(motifs->framedCell(), 0);
    ASSERT_EQ(named->currentIndex(), 0);
    const SemeEditorPanel* editor = window().findChild<SemeEditorPanel*>(QStringLiteral("p70_Semes"));
    ASSERT_TRUE(editor);
    ASSERT_FALSE(editor->workPicture().isNull()) << "the motif taken is not in the work area";

    // The layer list stepped aside for the work picture; it is back once the editor is closed.
    auto* layers = window().findChild<QWidget*>(QStringLiteral("Scbi"));
    ASSERT_TRUE(layers);
    EXPECT_FALSE(layers->isVisible());
    ASSERT_TRUE(click(shown<QPushButton>(QStringLiteral("cnSEMEferm"))));
    EXPECT_TRUE(layers->isVisible());
    ASSERT_TRUE(choose({"d_OP", "mnOP03"}));
    ASSERT_TRUE(editor->isVisible());
    ASSERT_TRUE(editor->workPicture().isNull());
    EXPECT_EQ(motifs->framedCell(), -1) << "a motif is framed over an empty work area";
    EXPECT_EQ(named->currentIndex(), -1) << "a motif is named over an empty work area";
}

} // namespace
