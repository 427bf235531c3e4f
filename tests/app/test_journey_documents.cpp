// A document's road as a user walks it through the menus and the file panel:
// arms made, a field and a picture added, saved, saved under a new name, closed,
// opened again from the File menu and from the recent files; a picture that
// cannot be read.
#include "JourneyFixture.h"

#include "archive/SafeZip.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/TFD.h"
#include "filepanel/FilePanel.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/PreviewBoard.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace {

struct DocumentJourney : Journey {
    QPushButton* panelButton() { return window().findChild<QPushButton*>(QStringLiteral("btCop")); }
    FileList* panelFiles() { return window().findChild<FileList*>(QStringLiteral("flDO")); }
    // New arms of that name with a full field, saved from the File menu.
    void newArmsSaved(const QString& name)
    {
        ASSERT_TRUE(choose({"File", "New Arms"}));
        type(name);
        ASSERT_TRUE(click(panelButton()));
        ASSERT_TRUE(choose({"d_EC", "mnEC03"}));
        ASSERT_TRUE(choose({"File", "Save (.ptg)"}));
        ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    }
    QString documents() const { return programFolder() + QStringLiteral("/imgptg/"); }
    // The caption of the side panel's selected parameter tab, as the tab bar
    // shows it: empty when no tab shows selected.
    QString selectedParameterTab()
    {
        const auto* pages = window().findChild<QTabWidget*>(QStringLiteral("pgParams"));
        const QTabBar* bar = pages ? pages->tabBar() : nullptr;
        if (!bar || !bar->isVisible() || bar->currentIndex() < 0 || !bar->isTabVisible(bar->currentIndex()))
            return {};
        return bar->tabText(bar->currentIndex());
    }

    // What the user sees of the active document: its title, its layers and
    // where they stand, its picture.
    struct Seen {
        QString path;
        QStringList layers;
        QList<QPoint> positions;
        QImage picture;
        QString zoom;                  // the zoom box
        QList<QString> gridShown;      // the grid page's divisions and margins
        int gridPixels = 0;            // pixels of the grid's blue on the canvas
        bool gridItemChecked = false;  // View > Show the grid
    };
    Seen seen()
    {
        Seen s;
        TFD* active = window().documents().DocumentActif();
        if (!active)
            return s;
        const Document& doc = active->document();
        s.path = doc.CheminPtg;
        s.layers = layersListed();
        for (int i = 0; i <= doc.DerniereImage(); ++i)
            s.positions.append(QPoint(doc.Images[std::size_t(i)].X, doc.Images[std::size_t(i)].Y));
        s.picture = doc.Fond; // the composited picture, at the document's size
        if (const auto* zoom = window().findChild<QLineEdit*>(QStringLiteral("edZoom")))
            s.zoom = zoom->text();
        for (const char* name : {"edGril", "edGauc", "edDroi", "edHaut", "edBass"})
            if (const auto* box = window().findChild<QLineEdit*>(QLatin1String(name)))
                s.gridShown.append(box->text());
        const QImage canvas = active->ImFond->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < canvas.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            s.gridPixels += int(std::count(row, row + canvas.width(), qRgb(0, 1, 255)));
        }
        if (const QAction* item = menuItem({"View", "Show the grid"}))
            s.gridItemChecked = item->isChecked();
        return s;
    }
};

} // namespace

TEST_F(DocumentJourney, ArmsSavedUnderANewNameOpenAgainAsTheyWereSaved)
{
    start(2);
    ASSERT_TRUE(pictures::writeBmp(programFolder() + "/images/Lion rampant.bmp",
                                   pixels::newPicture(60, 80, FaireRGB(200, 30, 40))));

    // New arms named "Lion".
    ASSERT_TRUE(choose({"File", "New Arms"}));
    type("Lion");
    ASSERT_TRUE(click(panelButton()));
    ASSERT_EQ(window().documents().documentWindows().size(), 1);
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    // The grid shown: every document shows it.
    ASSERT_TRUE(choose({"View", "Show the grid"}));
    const Seen withGrid = seen();
    ASSERT_GT(withGrid.gridPixels, 0) << "the new document shows the grid";
    ASSERT_TRUE(withGrid.gridItemChecked);

    // A full field, then a picture imported from the pictures folder.
    ASSERT_TRUE(choose({"d_EC", "mnEC03"}));
    ASSERT_TRUE(choose({"d_IM", "mnIM02"}));
    ASSERT_TRUE(clickRow(panelFiles(), "Lion rampant.bmp"));
    ASSERT_TRUE(click(panelButton()));
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    const QStringList layers = layersListed();
    ASSERT_EQ(layers.size(), 3) << layers.join(" | ").toStdString();

    // Saved, then saved under a new name: the first file stays as it was saved.
    ASSERT_TRUE(choose({"File", "Save (.ptg)"}));
    const QByteArray firstSave = testsupport::readFile(documents() + "Lion.ptg");
    ASSERT_FALSE(firstSave.isEmpty());
    ASSERT_TRUE(choose({"File", "Save as... (.ptg)"}));
    type("Lion azure");
    ASSERT_TRUE(click(panelButton()));
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    ASSERT_TRUE(QFileInfo::exists(documents() + "Lion azure.ptg"));
    EXPECT_EQ(testsupport::readFile(documents() + "Lion.ptg"), firstSave);
    const Seen saved = seen();
    EXPECT_EQ(saved.path, documents() + "Lion azure.ptg");
    EXPECT_EQ(saved.layers, layers);

    // Closed, then opened from the File menu: the same layers where they were,
    // the same picture.
    ASSERT_TRUE(choose({"File", "Close"}));
    ASSERT_TRUE(window().documents().documentWindows().isEmpty());
    // The side panel shows the description page with its tab selected.
    EXPECT_EQ(selectedParameterTab(), "Description") << "after the close";
    ASSERT_TRUE(choose({"File", "Open (.ptg)"}));
    ASSERT_TRUE(clickRow(panelFiles(), "Lion azure.ptg"));
    ASSERT_TRUE(click(panelButton()));
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_EQ(selectedParameterTab(), "Description") << "after the open";
    const Seen opened = seen();
    EXPECT_EQ(opened.path, saved.path);
    EXPECT_EQ(opened.layers, saved.layers);
    EXPECT_EQ(opened.positions, saved.positions);
    EXPECT_EQ(opened.picture, saved.picture);
    // The grid page keeps the general settings (8 divisions, margins 9, 9, 11,
    // 129): opening a document changes none of them.
    EXPECT_EQ(opened.gridShown, saved.gridShown);
    EXPECT_EQ(opened.gridShown, (QList<QString>{"8", "9", "9", "11", "129"}));
    // A window opens without its grid, and the View menu says so.
    EXPECT_EQ(opened.gridPixels, 0);
    EXPECT_FALSE(opened.gridItemChecked) << "the menu says the grid is shown while the document shows none";

    // And from the recent files.
    ASSERT_TRUE(choose({"File", "Close"}));
    ASSERT_TRUE(choose({"File", "Recent files", "Lion azure.ptg"}));
    const Seen recent = seen();
    EXPECT_EQ(recent.zoom, opened.zoom) << "the File menu and the recent files open a document alike";
    EXPECT_EQ(recent.gridShown, saved.gridShown);
    EXPECT_FALSE(recent.gridItemChecked);
    ASSERT_TRUE(choose({"View", "Show the grid"}));
    EXPECT_GT(seen().gridPixels, 0) << "the grid is shown again";
    EXPECT_EQ(recent.path, saved.path);
    EXPECT_EQ(recent.layers, saved.layers);
    EXPECT_EQ(recent.positions, saved.positions);
    EXPECT_EQ(recent.picture, saved.picture);
    EXPECT_EQ(testsupport::readFile(documents() + "Lion.ptg"), firstSave);
}

namespace {

// An uncompressed Targa picture of one colour, 60 x 80.
QByteArray redTarga()
{
    QByteArray b(18, '\0');
    b[2] = 2; // true colour
    b[12] = 60;
    b[14] = 80;
    b[16] = 24;
    for (int i = 0; i < 60 * 80; ++i)
        b.append("\x28\x1E\xC8", 3); // blue, green, red
    return b;
}

} // namespace

TEST_F(DocumentJourney, APictureWhoseDecoderCrashesIsNamedAndTheProgramGoesOn)
{
    start(2);
    const QString tower = programFolder() + QStringLiteral("/images/Tower.tga");
    ASSERT_TRUE(testsupport::writeFile(tower, redTarga()));
    ASSERT_TRUE(choose({"File", "New Arms"}));
    type("Lion");
    ASSERT_TRUE(click(panelButton()));
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();

    {
        // The decoder helper's test hook makes it crash once it has read the file.
        struct CrashingDecoder {
            CrashingDecoder() { qputenv("VORN_DECODE_TEST_HOOK", "crash"); }
            ~CrashingDecoder() { qunsetenv("VORN_DECODE_TEST_HOOK"); }
        } crashing;
        ASSERT_TRUE(choose({"d_IM", "mnIM02"}));
        ASSERT_TRUE(clickRow(panelFiles(), "Tower.tga"));
        ASSERT_TRUE(click(panelButton()));
    }
    ASSERT_EQ(dialogs().shown().size(), 1);
    const QString said = dialogs().lastText();
    const QString why = QStringLiteral("Unreadable picture, its decoder stopped on an error: ");
    EXPECT_TRUE(said.startsWith(why)) << said.toStdString();
    EXPECT_EQ(QFileInfo(said.mid(why.size())), QFileInfo(tower)) << said.toStdString();
    EXPECT_EQ(layersListed(), QStringList{"Background"});

    // The program goes on: the same picture comes in once its decoder reads it.
    dialogs().clear();
    ASSERT_TRUE(choose({"d_IM", "mnIM02"}));
    ASSERT_TRUE(clickRow(panelFiles(), "Tower.tga"));
    ASSERT_TRUE(click(panelButton()));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_EQ(layersListed(), (QStringList{"Tower", "Background"}));
}

// Commands that need a document say so when none is open.
TEST_F(DocumentJourney, CommandsThatNeedADocumentSaySoWhenNoneIsOpen)
{
    start(2);
    for (const QStringList& road : {QStringList{"File", "Save (.ptg)"}, QStringList{"File", "Save as... (.ptg)"},
                                    QStringList{"d_EC", "mnEC03"}, QStringList{"d_ED", "mnED01"}}) {
        dialogs().clear();
        ASSERT_TRUE(choose(road)) << road.join(" > ").toStdString();
        ASSERT_EQ(dialogs().shown().size(), 1) << road.join(" > ").toStdString();
        EXPECT_EQ(dialogs().lastText(), "No document is open: create or open a document first.");
    }
}

TEST_F(DocumentJourney, ANewShieldShowsNoKeyRedOutsideItsOutline)
{
    // File > New Shield: the shield shape chosen at start is the first layer.
    // Outside its outline the full view shows what lies below, never the
    // program's key red.
    start(2);
    ASSERT_TRUE(choose({"File", "New Shield"}));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    TFD* shield = window().documents().DocumentActif();
    ASSERT_TRUE(shield);
    // The first shape of the shapes board, clicked.
    auto* shapes = window().findChild<PreviewBoard*>(QStringLiteral("scbIMG"));
    ASSERT_TRUE(shapes && shapes->isVisible());
    QTRY_VERIFY(shapes->isComplete());
    ASSERT_GT(shapes->cellCount(), 0);
    QTest::mouseClick(shapes->viewport(), Qt::LeftButton, {}, shapes->cellPictureRect(0).center());
    settle();
    const Document& doc = shield->document();
    ASSERT_EQ(doc.Images.size(), 2u) << "the shape is a layer of the shield";
    // The shape's bottom corners lie outside its outline: its picture holds the
    // key red there, and the layer shows nothing of it.
    const Insv& shape = doc.Images[1];
    for (const QPoint corner : {QPoint(1, shape.Image.height() - 2), QPoint(shape.Image.width() - 2, shape.Image.height() - 2)}) {
        EXPECT_EQ(shape.Image.pixel(corner), qRgb(255, 0, 0)) << "the fixture's outside";
        EXPECT_EQ(shape.Masque.at(corner.y(), corner.x()), 0) << corner.x() << "," << corner.y();
    }
    EXPECT_EQ(shape.Masque.at(shape.Image.height() / 2, shape.Image.width() / 2), 100) << "the field shows";
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-new-shield-full-view.png"));
}

// A new shield's shape is a layer named in the user's language, as the shapes
// board names it.
struct ShapeNameJourney : DocumentJourney, ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(ShapeNameJourney, ANewShieldsShapeIsNamedInTheUsersLanguage)
{
    const auto [language, name] = GetParam();
    start(language);
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    auto* shapes = window().findChild<PreviewBoard*>(QStringLiteral("scbIMG"));
    ASSERT_TRUE(shapes && shapes->isVisible());
    QTRY_VERIFY(shapes->isComplete());
    ASSERT_GT(shapes->cellCount(), 0);
    EXPECT_EQ(shapes->cellHint(0), QString::fromUtf8(name)) << "the board's hint";
    QTest::mouseClick(shapes->viewport(), Qt::LeftButton, {}, shapes->cellPictureRect(0).center());
    settle();
    EXPECT_TRUE(layersListed().contains(QString::fromUtf8(name))) << layersListed().join(u", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShapeNameJourney,
                         ::testing::Values(std::pair<int, const char*>{2, "Modern French shield"},
                                           std::pair<int, const char*>{4, "Moderner französischer Schild"},
                                           std::pair<int, const char*>{1, "Ecu français moderne"}));

TEST_F(DocumentJourney, ShieldCommandsThatCannotActSayWhy)
{
    // A new shield with its shape chosen: one picture besides the shield, no
    // drawing, and a shield is not arms. Each item says why it does nothing.
    start(2);
    ASSERT_TRUE(choose({"File", "New Shield"}));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    auto* shapes = window().findChild<PreviewBoard*>(QStringLiteral("scbIMG"));
    ASSERT_TRUE(shapes && shapes->isVisible());
    QTRY_VERIFY(shapes->isComplete());
    QTest::mouseClick(shapes->viewport(), Qt::LeftButton, {}, shapes->cellPictureRect(0).center());
    settle();
    const struct {
        QStringList road;
        const char* says;
    } cases[] = {
        {{"Shield", "Merge all the pictures"}, "At least two images (besides the shield) are needed to merge."},
        {{"Shield", "Reframe the arms"}, "Reframing the arms applies only to an arms document."},
        {{"Drawings", "Edit the curves of the VTG"}, "First choose a VTG drawing in the list of images."},
    };
    for (const auto& c : cases) {
        dialogs().clear();
        ASSERT_TRUE(choose(c.road)) << c.road.join(u'/').toStdString();
        EXPECT_EQ(dialogs().lastText(), c.says) << c.road.join(u'/').toStdString();
        EXPECT_TRUE(menuItem({"File", "Save (.ptg)"})) << "the menus stay usable";
    }
}

// A name too long for the file system (130 "é", 260 bytes) typed for a new
// document, then for a document saved under another name: Confirm says why,
// and nothing is made, neither a window nor a file nor a working folder.
TEST_F(DocumentJourney, ANameTooLongForAFileIsRefusedWithTheReason)
{
    start(2);
    const QString tooLong(130, QChar(0xE9));
    const QString says = QStringLiteral("The name \"%1\" is too long for a file name: 260 bytes, at most 255.")
                             .arg(tooLong);
    const auto nothingMade = [&](const char* step) {
        EXPECT_FALSE(QFileInfo::exists(documents() + tooLong + ".ptg")) << step;
        EXPECT_FALSE(QFileInfo::exists(programFolder() + "/temp/" + tooLong)) << step;
    };

    // The name box clicked, its text selected with Ctrl+A, the name typed.
    auto* name = window().findChild<QLineEdit*>(QStringLiteral("edNF"));
    const auto typeName = [&](const QString& typed) {
        ASSERT_TRUE(name && name->isVisible() && name->isEnabled());
        QTest::mouseClick(name, Qt::LeftButton);
        key(Qt::Key_A, Qt::ControlModifier);
        type(typed);
        ASSERT_EQ(name->text(), typed);
    };

    ASSERT_TRUE(choose({"File", "New Shield"}));
    typeName(tooLong);
    dialogs().clear();
    ASSERT_TRUE(click(panelButton()));
    EXPECT_EQ(dialogs().lastText(), says);
    EXPECT_TRUE(window().documents().documentWindows().isEmpty());
    nothingMade("new shield");

    // A name that fits, then Save as with the long one: the document keeps its file.
    typeName("Court");
    ASSERT_TRUE(click(panelButton()));
    ASSERT_EQ(window().documents().documentWindows().size(), 1);
    ASSERT_TRUE(choose({"File", "Save as... (.ptg)"}));
    typeName(tooLong);
    dialogs().clear();
    ASSERT_TRUE(click(panelButton()));
    EXPECT_EQ(dialogs().lastText(), says);
    nothingMade("save as");
    // The panel's Cancel: the document is still "Court".
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btAGe"))));
    EXPECT_EQ(seen().path, documents() + "Court.ptg");
}

// A large document opened from the File menu shows a progress window that the
// user can stop: nothing is then open, nothing of the reading is left in the
// working folders, no message is shown; opened again without stopping, the
// document comes whole. Saving it shows the window too.
TEST_F(DocumentJourney, ALargeDocumentOpensWithAProgressWindowThatCanStopIt)
{
    start(2);
    // The archive a user had saved earlier: eight layers of 2000 x 2000.
    {
        DocumentEnvironment env;
        QTemporaryDir work;
        env.DossierTemporaire = work.filePath("temp/");
        NewDocumentSettings settings;
        settings.CheminPtg = documents() + "Grand.ptg";
        settings.Largeur = 2000;
        settings.Hauteur = 2000;
        std::unique_ptr<Document> doc = Document::create(env, settings);
        ASSERT_TRUE(doc);
        for (int i = 1; i <= 8; ++i) {
            QImage picture = pixels::newPicture(2000, 2000, FaireRGB(std::uint8_t(20 * i), 90, 160));
            const TRGB rows = rowTable(picture);
            for (int y = 0; y < 2000; ++y)
                for (int x = (y * 7 + i) % 13; x < 2000; x += 13)
                    rows[std::size_t(y)][x] = FaireRGB(std::uint8_t(x), std::uint8_t(y), 40);
            doc->AjouterImage(picture, QImage(), nullptr, "ex", QString("Piece%1").arg(i));
        }
        ASSERT_TRUE(doc->EnregistrerDocument(true));
    }

    // The user presses Cancel as soon as the progress window shows.
    QString caption;
    bool stopped = false;
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!shown || shown->objectName() != "WorkProgressWindow" || stopped)
            return;
        caption = shown->windowTitle();
        for (QPushButton* cancel : shown->findChildren<QPushButton*>())
            if (cancel->text() == "Cancel" && cancel->isVisible() && cancel->isEnabled()) {
                QTest::mouseClick(cancel, Qt::LeftButton);
                stopped = true;
            }
    });
    watch.start();
    ASSERT_TRUE(choose({"File", "Open (.ptg)"}));
    ASSERT_TRUE(clickRow(panelFiles(), "Grand.ptg"));
    ASSERT_TRUE(click(panelButton()));
    watch.stop();
    EXPECT_TRUE(stopped) << "the progress window showed with its Cancel button";
    EXPECT_EQ(caption, "Opening… Grand.ptg");
    EXPECT_TRUE(window().documents().documentWindows().isEmpty());
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(programFolder() + "/temp/Grand")) << "no working folder left";
    ASSERT_NE(menuItem({"File", "Open (.ptg)"}), nullptr) << "the menus are back";

    // Opened again, to its end: the document is there, and its save shows the
    // window as well.
    caption.clear();
    stopped = true; // watched, not stopped
    watch.start();
    ASSERT_TRUE(choose({"File", "Open (.ptg)"}));
    ASSERT_TRUE(clickRow(panelFiles(), "Grand.ptg"));
    ASSERT_TRUE(click(panelButton()));
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    ASSERT_EQ(window().documents().documentWindows().size(), 1);
    EXPECT_EQ(layersListed().size(), 9);
    QObject::disconnect(&watch, nullptr, nullptr, nullptr);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* shown = QApplication::activeModalWidget(); shown && shown->objectName() == "WorkProgressWindow")
            caption = shown->windowTitle();
    });
    ASSERT_TRUE(choose({"File", "Save (.ptg)"}));
    watch.stop();
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_EQ(caption, "Saving… Grand");
}

namespace {

// What another program (or another copy of this one on a shared folder) does
// to a document open here: it saves its own version, a line added to the
// blazon. Returns the bytes it left.
QByteArray savedElsewhere(const QString& path, const QString& name)
{
    SafeZip zip;
    QByteArray descriptor;
    EXPECT_TRUE(zip.open(path, SafeZip::OpenMode::Update)) << zip.errorString().toStdString();
    EXPECT_TRUE(zip.read(name + ".tmp", descriptor));
    EXPECT_TRUE(zip.addData(name + ".tmp", descriptor + "Written elsewhere\r\n"));
    EXPECT_TRUE(zip.commit()) << zip.errorString().toStdString();
    return testsupport::readFile(path);
}

QStringList memberNamesOf(const QString& path)
{
    SafeZip zip;
    return zip.open(path, SafeZip::OpenMode::ReadOnly) ? zip.memberNames() : QStringList{"(unreadable)"};
}

} // namespace

// A document saved elsewhere while it was open here: File > Save, and the save
// on close, ask before replacing it; Cancel leaves the other version, Yes
// replaces it, No saves this document under another name.
TEST_F(DocumentJourney, ASaveOverADocumentChangedOnDiskAsksFirst)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(newArmsSaved("Shared"));
    const QString path = documents() + "Shared.ptg";
    QByteArray theirs = savedElsewhere(path, "Shared");
    const QString question = "“" + path
        + "” was changed on disk after this document opened or saved it (by another program, or another copy of "
          "this one).\n\nYes: replace it with this document.\nNo: save this document under another name.\n"
          "Cancel: save nothing.";

    // Cancel: nothing is written, nothing more is said.
    dialogs().answerNext(DialogButton::Cancel);
    ASSERT_TRUE(choose({"File", "Save (.ptg)"}));
    ASSERT_EQ(dialogs().shown().size(), 1) << dialogs().lastText().toStdString();
    EXPECT_EQ(dialogs().lastText(), question);
    EXPECT_EQ(dialogs().shown().front().buttons, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    EXPECT_EQ(testsupport::readFile(path), theirs);
    EXPECT_NE(menuItem({"File", "Save (.ptg)"}), nullptr) << "the menus are back";

    // Closed with a change: the save its close question offers asks the same,
    // and Cancel keeps the window.
    ASSERT_TRUE(choose({"d_EC", "mnEC03"}));
    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    dialogs().answerNext(DialogButton::Cancel);
    ASSERT_TRUE(choose({"File", "Close"}));
    ASSERT_EQ(dialogs().shown().size(), 2) << dialogs().lastText().toStdString();
    EXPECT_EQ(dialogs().lastText(), question);
    EXPECT_EQ(window().documents().documentWindows().size(), 1) << "the window stays";
    EXPECT_EQ(testsupport::readFile(path), theirs);

    // Yes: this document replaces the other version, and is its own again.
    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(choose({"File", "Save (.ptg)"}));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), question);
    EXPECT_NE(testsupport::readFile(path), theirs);
    {
        SafeZip zip;
        QByteArray descriptor;
        ASSERT_TRUE(zip.open(path, SafeZip::OpenMode::ReadOnly) && zip.read("Shared.tmp", descriptor));
        EXPECT_FALSE(descriptor.contains("Written elsewhere"));
    }
    dialogs().clear();
    ASSERT_TRUE(choose({"File", "Save (.ptg)"}));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();

    // No: the other version stays, and the file panel saves this one under
    // the name the user types.
    theirs = savedElsewhere(path, "Shared");
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(choose({"File", "Save (.ptg)"}));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(testsupport::readFile(path), theirs);
    type("Shared mine");
    ASSERT_TRUE(click(panelButton()));
    ASSERT_EQ(dialogs().shown().size(), 1) << dialogs().lastText().toStdString();
    EXPECT_EQ(seen().path, documents() + "Shared mine.ptg");
    EXPECT_TRUE(QFileInfo::exists(documents() + "Shared mine.ptg"));
    EXPECT_EQ(testsupport::readFile(path), theirs);
}

// A document copied under another name outside the program opens from the
// File menu under that name, and saves its members under it.
TEST_F(DocumentJourney, ADocumentCopiedUnderAnotherNameOpensAndSavesUnderIt)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(newArmsSaved("Small"));
    const QStringList layers = layersListed();
    ASSERT_EQ(layers.size(), 2) << layers.join(" | ").toStdString();
    ASSERT_TRUE(choose({"File", "Close"}));
    ASSERT_TRUE(QFile::copy(documents() + "Small.ptg", documents() + "Shared.ptg"));

    ASSERT_TRUE(choose({"File", "Open (.ptg)"}));
    ASSERT_TRUE(clickRow(panelFiles(), "Shared.ptg"));
    ASSERT_TRUE(click(panelButton()));
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_EQ(seen().path, documents() + "Shared.ptg");
    EXPECT_EQ(layersListed(), layers);
    ASSERT_TRUE(choose({"File", "Save (.ptg)"}));
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    ASSERT_TRUE(choose({"File", "Close"}));
    const QStringList members = memberNamesOf(documents() + "Shared.ptg");
    EXPECT_TRUE(members.contains("Shared.tmp")) << members.join(" | ").toStdString();
    for (const QString& member : members)
        EXPECT_TRUE(member.startsWith("Shared")) << member.toStdString();

    ASSERT_TRUE(choose({"File", "Open (.ptg)"}));
    ASSERT_TRUE(clickRow(panelFiles(), "Shared.ptg"));
    ASSERT_TRUE(click(panelButton()));
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_EQ(layersListed(), layers);
}

// An archive that holds no document, or several under other names, is not a
// document of its name: opening it says so, in the user's language.
TEST_F(DocumentJourney, AnArchiveOfNoDocumentOrOfSeveralSaysSoInGerman)
{
    start(4);
    const struct {
        const char* file;
        QList<QPair<QString, QByteArray>> members;
        QString reason;
    } cases[] = {
        {"Leer.ptg", {{"notiz.txt", "nichts"}}, "Diese Datei ist kein Dokument dieses Namens: Sie enthält kein Dokument."},
        {"Zwei.ptg", {{"Eins.tmp", "0\r\n"}, {"Drei.tmp", "0\r\n"}},
         "Diese Datei ist kein Dokument dieses Namens: Sie enthält mehrere Dokumente, keines unter ihrem Namen: "
         "Eins, Drei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(testsupport::writeZip(documents() + c.file, c.members));
        dialogs().clear();
        ASSERT_TRUE(choose({"d_FI", "mnFI05"}));
        ASSERT_TRUE(clickRow(panelFiles(), c.file));
        ASSERT_TRUE(click(panelButton()));
        EXPECT_EQ(dialogs().lastText(), "Öffnen nicht möglich: " + documents() + c.file + "\n" + c.reason);
        EXPECT_TRUE(window().documents().documentWindows().isEmpty());
    }
}
