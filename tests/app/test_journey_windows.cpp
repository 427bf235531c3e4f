// Journeys through the documents and their layers, as a user makes them: two
// shields made from the file menu and found again through the windows menu and
// Ctrl+Tab; each shield's blazon in the description box whatever road made it
// the active one; a layer renamed by a double click on its name; a layer
// coloured with a tincture of the layer page, which names the layers it leaves
// as they were (pictures from outside, drawings) and says when it has no tincture.
#include "JourneyFixture.h"

#include "app/GridMarksPage.h"
#include "app/MainPages.h"
#include "app/TransformationPage.h"
#include "archive/SafeZip.h"
#include "catalogues/BlazonBox.h"
#include "catalogues/CatalogueArea.h"
#include "colouring/ColouringArea.h"
#include "colouring/ColouringPage.h"
#include "document/model/Document.h"
#include "document/model/PtgDescriptor.h"
#include "document/output/FormatsPage.h"
#include "document/output/ReframingPage.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/window/TFD.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/PictureBox.h"
#include "widgets/RadioGroup.h"
#include "widgets/UpDown.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct WindowJourney : Journey {
    // File > New Shield, then the panel's button: the shield named as proposed.
    void newShield()
    {
        ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    }

    LayerPanel& layers() { return *window().layerPanel(); }
    TFD* active() { return window().documents().DocumentActif(); }

    // The layer page's "new field" made opaque: a white layer over the shield.
    void newOpaqueField()
    {
        // A radio button answers on its round and its caption, at its left.
        QRadioButton* opaque = layers().tsxc_rgDN->button(1);
        ASSERT_TRUE(opaque->isVisible() && opaque->isEnabled());
        QTest::mouseClick(opaque, Qt::LeftButton, {}, QPoint(8, opaque->height() / 2));
        settle();
        ASSERT_TRUE(opaque->isChecked());
        ASSERT_TRUE(click(layers().findChild<QToolButton*>(QStringLiteral("btIMAG"))));
    }

    // The captions of the windows menu's items.
    QStringList windowItems()
    {
        QStringList captions;
        if (QAction* menu = menuItem({"d_FE"}))
            for (QAction* item : menu->menu()->actions())
                if (item->isVisible() && !item->isSeparator())
                    captions.append(caption(item));
        return captions;
    }

    // Selects the whole text of the focused box and types over it.
    void retype(QLineEdit* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        key(Qt::Key_A, Qt::ControlModifier);
        type(text);
    }

    int currentLayerX() { return active() ? active()->document().currentLayer()->X : -1; }

    // The description box of the side panel, as shown.
    QPlainTextEdit* blazonBox()
    {
        auto* box = window().findChild<QPlainTextEdit*>(QStringLiteral("memText"));
        EXPECT_TRUE(box && box->isVisible()) << "the description box is not shown";
        return box;
    }
    QString blazonShown() { return blazonBox() ? blazonBox()->toPlainText() : QString(); }
    QString prompt() { return window().context().text(125); }

    // The word labels beside the box, top to bottom.
    QStringList wordLabels()
    {
        const auto* words = window().findChild<QScrollArea*>(QStringLiteral("scbMots"));
        if (!words || !words->widget())
            return {};
        QList<QLabel*> labels;
        for (QLabel* label : words->widget()->findChildren<QLabel*>())
            if (label->isVisible())
                labels.append(label);
        std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
        QStringList texts;
        for (const QLabel* label : labels)
            texts.append(label->text());
        return texts;
    }

    // The user waits the moment after the last key or click in the box that
    // its words take to be analysed.
    void waitForTheWords()
    {
        QTimer* analysis = window().catalogues().blazonBox()->TimMts;
        if (analysis->isActive()) {
            QSignalSpy analysed(analysis, &QTimer::timeout);
            ASSERT_TRUE(analysed.wait(3000));
        }
        settle();
    }
    // A click in the box (the prompt it shows goes), and the words analysed.
    void clickInTheBlazonBox()
    {
        QPlainTextEdit* box = blazonBox();
        ASSERT_TRUE(box);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        settle();
        waitForTheWords();
    }
    // The blazon typed over what the box shows.
    void typeBlazon(const QString& blazon)
    {
        clickInTheBlazonBox();
        key(Qt::Key_A, Qt::ControlModifier);
        type(blazon);
        waitForTheWords();
    }

    // Two blazons whose words the sample indexes know, not the same ones.
    const QString bend = QStringLiteral("d'azur a la bande et deux roses");
    const QString cross = QStringLiteral("de gueules a la croix et trois besants");
    // A new shield with the blazon typed: the word labels it shows.
    QStringList newShieldWithBlazon(const QString& blazon)
    {
        newShield();
        typeBlazon(blazon);
        return wordLabels();
    }

    // The language page's list opened, the language that many lines below
    // chosen, the choice confirmed: the menus read in the new language.
    void changeLanguage(int steps, const char* confirm, const char* fileMenu)
    {
        ASSERT_TRUE(choose({"d_AF", "mnAF11"}));
        auto* languages = window().findChild<QComboBox*>(QStringLiteral("cbLG"));
        ASSERT_TRUE(languages && languages->isVisible());
        QTest::mouseClick(languages, Qt::LeftButton);
        settle();
        for (int i = 0; i < steps; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        ASSERT_TRUE(click(button(QString::fromUtf8(confirm))));
        ASSERT_EQ(caption(menuItem({"d_FI"})), QString::fromUtf8(fileMenu));
    }

    // The name of the active document, as the windows menu ticks it.
    QString activeName()
    {
        if (QAction* menu = menuItem({"d_FE"}))
            for (QAction* item : menu->menu()->actions())
                if (item->isVisible() && item->isChecked())
                    return caption(item);
        return {};
    }

    // The blazon the saved archive of the document keeps, as written: the last
    // lines of its description member.
    QString savedBlazon(const QString& name)
    {
        SafeZip archive;
        QByteArray bytes;
        if (!archive.open(programFolder() + QStringLiteral("/imgptg/") + name + QStringLiteral(".ptg"),
                          SafeZip::OpenMode::ReadOnly)
            || !archive.read(name + QStringLiteral(".tmp"), bytes)) {
            ADD_FAILURE() << "no description in the archive of " << name.toStdString();
            return {};
        }
        DescripteurPtg description;
        EXPECT_TRUE(ptgdescriptor::read(textfile::splitLines(textcodec::decode(bytes)), description));
        return description.TexteBlason;
    }

    // A picture from outside in the pictures folder: a blue tower outlined in
    // black on white, whose colours no tincture changes.
    void layTower(const QString& name)
    {
        QImage tower = pixels::newPicture(60, 80, CouleursCles::white);
        for (int y = 20; y < 60; ++y)
            for (int x = 10; x < 50; ++x)
                reinterpret_cast<PixelRGB*>(tower.scanLine(y))[x] =
                    x < 15 || x >= 45 || y < 25 || y >= 55 ? CouleursCles::black : FaireRGB(40, 90, 200);
        ASSERT_TRUE(pictures::writeBmp(programFolder() + "/images/" + name + ".bmp", tower));
    }

    // Images > Import a picture: the file chosen in the panel's list, then its button.
    void importPicture(const QString& file)
    {
        ASSERT_TRUE(choose({"d_IM", "mnIM02"}));
        ASSERT_TRUE(clickRow(window().findChild<FileList*>(QStringLiteral("flDO")), file));
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    }

    // Drawings > Add a full field (vtg): a vector layer, the current one.
    void addVectorField()
    {
        ASSERT_TRUE(choose({"d_TC", "mnVT10"}));
        ASSERT_TRUE(active() && active()->document().currentLayer()->isVector());
    }

    // The layers' pictures and the display, as the user sees them.
    std::vector<QImage> pictures()
    {
        std::vector<QImage> all;
        for (const Insv& layer : active()->document().Images)
            all.push_back(layer.Image.copy());
        all.push_back(active()->document().Fond.copy());
        return all;
    }

    // The colour shown at the middle of the active document's display.
    QColor shownColour()
    {
        TFD* document = active();
        if (!document)
            return {};
        const QImage shown = document->grab().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    }
};

// Two shields made one after the other: the windows menu lists both under their
// names, choosing one brings it forward, and Ctrl+Tab in it goes to the other.
TEST_F(WindowJourney, TheWindowsMenuAndCtrlTabGoFromDocumentToDocument)
{
    start(2);
    EXPECT_TRUE(windowItems().isEmpty());
    newShield();
    newShield();
    ASSERT_EQ(window().documents().documentWindows().size(), 2);
    EXPECT_EQ(windowItems(), QStringList({"DRAWING 1", "DRAWING 2"}));
    EXPECT_TRUE(window().windowTitle().contains(QLatin1String("DRAWING 2.ptg"))) << window().windowTitle().toStdString();
    QAction* second = menuItem({"d_FE", "DRAWING 2"});
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isChecked()) << "the active document is ticked";

    ASSERT_TRUE(choose({"d_FE", "DRAWING 1"}));
    EXPECT_TRUE(window().windowTitle().contains(QLatin1String("DRAWING 1.ptg"))) << window().windowTitle().toStdString();
    EXPECT_TRUE(menuItem({"d_FE", "DRAWING 1"})->isChecked());
    EXPECT_FALSE(menuItem({"d_FE", "DRAWING 2"})->isChecked());

    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(window().windowTitle().contains(QLatin1String("DRAWING 2.ptg"))) << window().windowTitle().toStdString();
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(window().windowTitle().contains(QLatin1String("DRAWING 1.ptg"))) << window().windowTitle().toStdString();

    // A document closed leaves the menu.
    ASSERT_TRUE(choose({"d_FI", "mnFI04"}));
    EXPECT_EQ(windowItems(), QStringList({"DRAWING 2"}));
}

// Three shields, two with a blazon typed in the description box: whatever road
// makes one the active document, the box shows its own blazon and words (the
// prompt and no words for the one without), and a click in the box then File >
// Save keep its own blazon in its archive.
TEST_F(WindowJourney, TheBlazonBoxShowsTheActiveDocumentsOwnBlazonWhateverTheRoad)
{
    start(2);
    const QStringList bendWords = newShieldWithBlazon(bend);
    const QStringList crossWords = newShieldWithBlazon(cross);
    newShield();
    ASSERT_FALSE(bendWords.isEmpty());
    ASSERT_NE(bendWords, crossWords);
    EXPECT_EQ(blazonShown(), prompt());
    EXPECT_TRUE(wordLabels().isEmpty());

    // The keys go to the document once it is clicked.
    const auto ctrlTab = [&] {
        QTest::mouseClick(active()->ImFond, Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        key(Qt::Key_Tab, Qt::ControlModifier);
    };
    // The road, the document it leaves active, that document's blazon and words.
    struct Road {
        const char* name;
        std::function<void()> take;
        QString document;
        QString blazon;
        QStringList words;
    };
    const Road roads[] = {
        {"Windows > DRAWING 1", [&] { ASSERT_TRUE(choose({"d_FE", "DRAWING 1"})); }, "DRAWING 1", bend, bendWords},
        {"Windows > DRAWING 3, without a blazon", [&] { ASSERT_TRUE(choose({"d_FE", "DRAWING 3"})); }, "DRAWING 3", {},
         {}},
        {"Windows > DRAWING 2", [&] { ASSERT_TRUE(choose({"d_FE", "DRAWING 2"})); }, "DRAWING 2", cross, crossWords},
        {"Ctrl+Tab in the document", ctrlTab, "DRAWING 3", {}, {}},
        {"Ctrl+Tab again, back to the one before", ctrlTab, "DRAWING 2", cross, crossWords},
        {"View > Language, English to German", [&] { changeLanguage(2, "Confirm", "Datei"); }, "DRAWING 2", cross,
         crossWords},
        {"View > Language, German to Spanish", [&] { changeLanguage(1, "Bestätigen", "Archivo"); }, "DRAWING 2",
         cross, crossWords},
        {"File > Close of DRAWING 2", [&] { ASSERT_TRUE(choose({"d_FI", "mnFI04"})); }, "DRAWING 3", {}, {}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        road.take();
        ASSERT_TRUE(window().windowTitle().contains(road.document + QStringLiteral(".ptg")))
            << window().windowTitle().toStdString();
        EXPECT_EQ(blazonShown(), road.blazon.isEmpty() ? prompt() : road.blazon);
        EXPECT_EQ(wordLabels(), road.words);

        clickInTheBlazonBox();
        ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
        EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
        EXPECT_EQ(savedBlazon(road.document), road.blazon);
    }
}

// A blazon typed, and another document chosen before its words are analysed:
// the text stays with the document it was typed in.
TEST_F(WindowJourney, ABlazonTypedJustBeforeASwitchStaysWithItsDocument)
{
    start(2);
    newShieldWithBlazon(bend);
    newShield();
    EXPECT_EQ(blazonShown(), prompt()) << "a new shield shows the prompt";
    clickInTheBlazonBox();
    type(cross);
    ASSERT_TRUE(choose({"d_FE", "DRAWING 1"}));
    EXPECT_EQ(blazonShown(), bend);
    waitForTheWords();
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    EXPECT_EQ(savedBlazon("DRAWING 1"), bend);

    ASSERT_TRUE(choose({"d_FE", "DRAWING 2"}));
    EXPECT_EQ(blazonShown(), cross);
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    EXPECT_EQ(savedBlazon("DRAWING 2"), cross);
}

// A blazon typed, and the document saved at once, before its words are
// analysed: every road that saves it keeps the text as typed, with no blank
// added after it.
TEST_F(WindowJourney, ABlazonTypedThenSavedAtOnceIsTheOneSaved)
{
    start(2);
    // The road, and the name of the archive it leaves the blazon in (empty:
    // the document's own).
    struct Road {
        const char* name;
        std::function<void()> save;
        QString archive;
    };
    const Road roads[] = {
        {"File > Save", [&] { ASSERT_TRUE(choose({"d_FI", "mnFI07"})); }, {}},
        {"File > Save as",
         [&] {
             ASSERT_TRUE(choose({"d_FI", "mnFI08"}));
             type(QStringLiteral("Saved as"));
             ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
         },
         QStringLiteral("Saved as")},
        {"File > Save a copy, saved first",
         [&] {
             dialogs().answerNext(DialogButton::Yes);
             ASSERT_TRUE(choose({"d_FI", "mnFI10"}));
             ASSERT_EQ(dialogs().shown().size(), 1);
             ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
         },
         {}},
        {"File > Close, answered Save",
         [&] {
             dialogs().answerNext(DialogButton::Yes);
             ASSERT_TRUE(choose({"d_FI", "mnFI04"}));
             ASSERT_EQ(dialogs().shown().size(), 1) << "the changes are not asked about";
         },
         {}},
        {"File > Quit, answered Save",
         [&] {
             dialogs().answerNext(DialogButton::Yes);
             ASSERT_TRUE(choose({"d_FI", "mnFI30"}));
             ASSERT_EQ(dialogs().shown().size(), 1) << "the changes are not asked about";
             EXPECT_FALSE(window().isVisible());
         },
         {}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        newShield();
        const QString name = activeName();
        // Saved once, so that only the blazon is new.
        ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
        dialogs().clear();
        clickInTheBlazonBox();
        type(cross);
        road.save();
        EXPECT_EQ(savedBlazon(road.archive.isEmpty() ? name : road.archive), cross);
    }
}

// A blazon typed, and the language changed at once: the box shows the blazon
// typed in the new language's window, and saving keeps it.
TEST_F(WindowJourney, ABlazonTypedJustBeforeALanguageChangeStaysInTheBox)
{
    start(2);
    newShieldWithBlazon(bend);
    clickInTheBlazonBox();
    key(Qt::Key_A, Qt::ControlModifier);
    type(cross);
    changeLanguage(2, "Confirm", "Datei");
    EXPECT_EQ(blazonShown(), cross);
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    EXPECT_EQ(savedBlazon("DRAWING 1"), cross);
}

// The whole blazon deleted: the document keeps no blazon, shows the prompt
// when it is the active one again, and its archive holds none.
TEST_F(WindowJourney, ABlazonDeletedLeavesTheDocumentWithoutOne)
{
    start(2);
    newShieldWithBlazon(bend);
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    ASSERT_EQ(savedBlazon("DRAWING 1"), bend);
    newShield();
    ASSERT_TRUE(choose({"d_FE", "DRAWING 1"}));
    clickInTheBlazonBox();
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    waitForTheWords();
    EXPECT_TRUE(wordLabels().isEmpty());

    ASSERT_TRUE(choose({"d_FE", "DRAWING 2"}));
    ASSERT_TRUE(choose({"d_FE", "DRAWING 1"}));
    EXPECT_EQ(blazonShown(), prompt());
    EXPECT_TRUE(wordLabels().isEmpty());
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    EXPECT_EQ(savedBlazon("DRAWING 1"), QString());
}

// Ctrl+Tab and Ctrl+Shift+Tab typed in the description box go from document
// to document as they do in a document: the box shows each one's blazon, and
// no tab is typed into it.
TEST_F(WindowJourney, CtrlTabInTheBlazonBoxGoesToTheOtherDocument)
{
    start(2);
    newShieldWithBlazon(bend);
    newShield();
    ASSERT_EQ(activeName(), QStringLiteral("DRAWING 2"));
    clickInTheBlazonBox();
    type(cross);
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(activeName(), QStringLiteral("DRAWING 1"));
    EXPECT_EQ(blazonShown(), bend);

    clickInTheBlazonBox();
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(activeName(), QStringLiteral("DRAWING 2"));
    EXPECT_EQ(blazonShown(), cross);
    for (const char* name : {"DRAWING 1", "DRAWING 2"}) {
        ASSERT_TRUE(choose({"d_FE", name}));
        ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    }
    EXPECT_EQ(savedBlazon("DRAWING 1"), bend);
    EXPECT_EQ(savedBlazon("DRAWING 2"), cross);
}

// The last document closed, the description box shows the prompt and no words;
// the document opened again shows the blazon it kept.
TEST_F(WindowJourney, TheLastDocumentClosedLeavesThePromptAndNoWords)
{
    start(2);
    const QStringList bendWords = newShieldWithBlazon(bend);
    ASSERT_FALSE(bendWords.isEmpty());
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    ASSERT_TRUE(choose({"d_FI", "mnFI04"}));
    ASSERT_TRUE(window().documents().documentWindows().isEmpty());
    EXPECT_EQ(blazonShown(), prompt());
    EXPECT_TRUE(wordLabels().isEmpty());

    ASSERT_TRUE(choose({"d_FI", "mnFI05"}));
    ASSERT_TRUE(clickRow(window().findChild<QAbstractItemView*>(QStringLiteral("flDO")), "DRAWING 1.ptg"));
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    ASSERT_EQ(window().documents().documentWindows().size(), 1);
    EXPECT_EQ(blazonShown(), bend);
    EXPECT_EQ(wordLabels(), bendWords);
}

// A composition memorised, the blazon typed again, then the previous and the
// next compositions put back: the box shows the blazon of each.
TEST_F(WindowJourney, TheBlazonBoxFollowsTheCompositionPutBack)
{
    start(2);
    const QStringList bendWords = newShieldWithBlazon(bend);
    ASSERT_TRUE(choose({"d_HT", "mnHT01"}));
    typeBlazon(cross);
    const QStringList crossWords = wordLabels();
    ASSERT_NE(bendWords, crossWords);

    ASSERT_TRUE(choose({"d_HT", "mnHT02"}));
    EXPECT_EQ(blazonShown(), bend);
    EXPECT_EQ(wordLabels(), bendWords);
    ASSERT_TRUE(choose({"d_HT", "mnHT03"}));
    EXPECT_EQ(blazonShown(), cross);
    EXPECT_EQ(wordLabels(), crossWords);
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
}

// A double click on a layer's name opens its edit with the name, keeping the
// focus; Return renames the layer, Escape leaves its name as it was.
TEST_F(WindowJourney, ALayerIsRenamedByADoubleClickOnItsName)
{
    start(2);
    newShield();
    newOpaqueField();
    LayerRowFrame* row = layers().rowOf(1);
    ASSERT_TRUE(row);
    const QString before = row->lbCALQ->text();

    // The side column scrolled down to the layer list, as the user scrolls it.
    window().findChild<QScrollArea*>(QStringLiteral("scSide"))->ensureWidgetVisible(row);
    settle();
    doubleClick(row->lbCALQ);
    row = layers().rowOf(1);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->edCALQ->isVisible()) << "the edit stays open after the double click";
    EXPECT_EQ(QApplication::focusWidget(), row->edCALQ);
    EXPECT_EQ(row->edCALQ->text(), before);
    type(QStringLiteral("Lion"));
    key(Qt::Key_Return);
    row = layers().rowOf(1);
    EXPECT_EQ(row->lbCALQ->text(), QStringLiteral("Lion"));
    EXPECT_FALSE(row->edCALQ->isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());

    doubleClick(row->lbCALQ);
    row = layers().rowOf(1);
    EXPECT_TRUE(row->edCALQ->isVisible());
    EXPECT_EQ(row->edCALQ->text(), QStringLiteral("Lion"));
    type(QStringLiteral("Griffon"));
    key(Qt::Key_Escape);
    row = layers().rowOf(1);
    EXPECT_EQ(row->lbCALQ->text(), QStringLiteral("Lion"));
    EXPECT_FALSE(row->edCALQ->isVisible());
}

// A tincture chosen in the layer page's list colours the white field it shows
// in the document, after the notice.
TEST_F(WindowJourney, ALayerIsColouredWithATinctureOfTheLayerPage)
{
    start(2);
    newShield();
    newOpaqueField();
    const QColor white = shownColour();
    EXPECT_EQ(white, QColor(Qt::white));

    // The second tincture of the list, chosen in its popup.
    QComboBox* tinctures = layers().tsxh_cbMotif;
    ASSERT_TRUE(tinctures->isVisible());
    ASSERT_GE(tinctures->count(), 2);
    QTest::mouseClick(tinctures, Qt::LeftButton);
    settle();
    ASSERT_TRUE(tinctures->view()->isVisible());
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(tinctures->currentIndex(), 2);
    const QImage sample = layers().imgbtOK->picture();
    const QColor tincture = sample.pixelColor(sample.width() / 2, sample.height() / 2);

    dialogs().answerNext(DialogButton::Ok);
    ASSERT_TRUE(click(layers().tsxc_btOK));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().shown()[0].text, window().context().text(598));
    const QColor shown = shownColour();
    EXPECT_NE(shown, white);
    EXPECT_LE(std::abs(shown.red() - tincture.red()) + std::abs(shown.green() - tincture.green())
                  + std::abs(shown.blue() - tincture.blue()),
              60)
        << shown.name().toStdString() << " against the sample's " << tincture.name().toStdString();
}

// A layer coloured evenly is taken back as the other changes of a layer's
// pictures are: Ctrl+Z where the focus is, or Compositions > Previous
// composition, gives the field its white again, in the layer and on screen.
TEST_F(WindowJourney, AnEvenColouringIsTakenBack)
{
    const struct {
        const char* name;
        std::function<void()> back;
    } roads[] = {
        {"Ctrl+Z", [this] { key(Qt::Key_Z, Qt::ControlModifier); }},
        {"Compositions > Previous composition", [this] { ASSERT_TRUE(choose({"d_HT", "mnHT02"})); }},
    };
    start(2);
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        newShield();
        newOpaqueField();
        const QImage white = active()->document().Images.at(1).Image.copy();
        QComboBox* tinctures = layers().tsxh_cbMotif;
        QTest::mouseClick(tinctures, Qt::LeftButton);
        settle();
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        dialogs().clear();
        dialogs().answerNext(DialogButton::Ok);
        ASSERT_TRUE(click(layers().tsxc_btOK));
        ASSERT_NE(active()->document().Images.at(1).Image, white) << "the field was not coloured";
        ASSERT_NE(shownColour(), QColor(Qt::white));

        road.back();
        ASSERT_EQ(active()->document().DerniereImage(), 1);
        EXPECT_EQ(active()->document().Images.at(1).Image, white);
        EXPECT_EQ(shownColour(), QColor(Qt::white));
        EXPECT_EQ(dialogs().shown().size(), 1) << dialogs().lastText().toStdString();
    }
}

// An imported picture keeps its colours under a tincture: the layer page says
// so, naming the layer, before asking anything, and the picture is unchanged.
TEST_F(WindowJourney, AnImportedPictureIsNotColouredEvenlyAndTheMessageSaysWhy)
{
    start(2);
    layTower("Tower");
    newShield();
    importPicture("Tower.bmp");
    ASSERT_TRUE(active());
    const Insv* layer = active()->document().currentLayer();
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->Nom, QStringLiteral("Tower"));
    const QImage before = layer->Image.copy();
    const QImage shownBefore = active()->document().Fond.copy();

    QComboBox* tinctures = layers().tsxh_cbMotif;
    ASSERT_TRUE(tinctures->isVisible());
    QTest::mouseClick(tinctures, Qt::LeftButton);
    settle();
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_EQ(tinctures->currentIndex(), 1);
    dialogs().clear();
    dialogs().answerNext(DialogButton::Ok);
    ASSERT_TRUE(click(layers().tsxc_btOK));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().shown()[0].text.toStdString(), window().context().text(23).arg("Tower").toStdString());
    EXPECT_EQ(active()->document().currentLayer()->Image, before);
    EXPECT_EQ(active()->document().Fond, shownBefore);
}

// A palette that lacks its tinctures, chosen while colouring, leaves the layer
// page no tincture to give: its OK says so, naming the layer, asks nothing and
// changes nothing.
TEST_F(WindowJourney, UniformColouringWithNoTinctureSaysSoAndChangesNothing)
{
    // A palette of one picture beside the palette of the first-run pack.
    const QString palette = programFolder() + QStringLiteral("/sources/plus/palettes/Palette Z");
    ASSERT_TRUE(QDir().mkpath(palette));
    ASSERT_TRUE(pictures::writeBmp(palette + QStringLiteral("/01_Or.bmp"),
                                   pixels::newPicture(20, 20, FaireRGB(230, 190, 40))));
    start(2);
    newShield();
    newOpaqueField();
    ASSERT_TRUE(choose({"d_OP", "mnOP02"}));
    ColouringPage* page = window().colouring().colouringPageIfBuilt();
    ASSERT_TRUE(page && page->isVisible());
    // The palettes are on the tinctures' tab.
    QTabBar* tabs = page->pgColoriser->tabBar();
    const int tinctures = page->pgColoriser->indexOf(page->pgColoriser->findChild<QWidget*>(QStringLiteral("scbtsEmaux")));
    ASSERT_GE(tinctures, 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tinctures).center());
    settle();
    QComboBox* palettes = page->tsxh_cbPalet;
    ASSERT_TRUE(palettes->isVisible());
    QTest::mouseClick(palettes, Qt::LeftButton);
    settle();
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_EQ(palettes->currentText(), QStringLiteral("Palette Z"));
    ASSERT_TRUE(click(page->btCOULok));

    const std::vector<QImage> before = pictures();
    const QString name = active()->document().currentLayer()->Nom;
    dialogs().clear();
    ASSERT_TRUE(click(layers().tsxc_btOK));
    ASSERT_EQ(dialogs().shown().size(), 1) << dialogs().lastText().toStdString();
    EXPECT_EQ(dialogs().lastText().toStdString(), window().context().text(25).arg(name).toStdString());
    EXPECT_TRUE(pictures() == before);
}

// A vector drawing is not coloured evenly: the layer page's OK names it and
// says why, asks nothing, and the document is as it was.
TEST_F(WindowJourney, UniformColouringOfADrawingNamesItAndChangesNothing)
{
    start(2);
    newShield();
    addVectorField();
    const Document& doc = active()->document();
    const std::vector<QImage> before = pictures();
    const int modified = doc.Modifie;
    dialogs().clear();
    ASSERT_TRUE(click(layers().tsxc_btOK));
    ASSERT_EQ(dialogs().shown().size(), 1) << dialogs().lastText().toStdString();
    EXPECT_EQ(dialogs().lastText().toStdString(),
              window().context().text(26).arg(doc.currentLayer()->Nom).toStdString());
    EXPECT_TRUE(pictures() == before);
    EXPECT_EQ(doc.Modifie, modified);
}

// A field grouped with two imported pictures and a drawing: the question says
// drawings are left, the field takes the tincture, and one message after it
// names the pictures left as they were, with why.
TEST_F(WindowJourney, AGroupIsColouredAndTheLayersLeftAreNamedAfter)
{
    start(2);
    layTower("Tower");
    layTower("Keep");
    newShield();
    importPicture("Tower.bmp");
    importPicture("Keep.bmp");
    addVectorField();
    newOpaqueField();
    const Document& doc = active()->document();
    const int field = doc.ImageCourante;
    ASSERT_EQ(field, 4);
    for (int k : {1, 2, 3}) {
        LayerRowFrame* row = layers().rowOf(k);
        ASSERT_TRUE(row && row->ipCALQ->isVisible()) << k;
        QTest::mouseClick(row->ipCALQ, Qt::LeftButton);
        settle();
    }
    ASSERT_EQ(active()->document().ImageCourante, field);
    std::vector<QImage> before = pictures();

    dialogs().clear();
    dialogs().answerNext(DialogButton::Ok);
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(click(layers().tsxc_btOK));
    ASSERT_EQ(dialogs().shown().size(), 3) << dialogs().lastText().toStdString();
    EXPECT_EQ(dialogs().shown()[0].text, window().context().text(598));
    EXPECT_EQ(dialogs().shown()[1].text, window().context().text(301));
    EXPECT_EQ(dialogs().shown()[2].text.toStdString(),
              window().context().text(28).arg("Tower, Keep").toStdString());
    const std::vector<QImage> after = pictures();
    for (std::size_t k : {1u, 2u, 3u})
        EXPECT_TRUE(after[k] == before[k]) << "layer " << k << " changed";
    EXPECT_FALSE(after[std::size_t(field)] == before[std::size_t(field)]) << "the field was not coloured";
}

// The buttons and boxes of the pages run the commands named for them, each
// from where it stands, and the user sees its work.
TEST_F(WindowJourney, EachPageCommandRunsFromItsButton)
{
    start(2);
    newShield();
    newOpaqueField();
    const LanguageState& language = window().context().language;
    const auto text = [&language](int n) { return language.text(n); };
    GridMarksPage& grid = *window().gridMarksPage();
    TransformationPage& transformation = *window().transform().transformationPage();
    FormatsPage& formats = *window().formatsPage();
    ReframingPage& reframing = *window().reframingPage();

    // Where the control stands (brought in view), the control used there, and
    // what the user sees of the command's work.
    struct Road {
        const char* action;
        std::function<void()> reach;
        std::function<void()> use;
        std::function<void()> seen;
    };
    int width = 0;
    std::size_t presets = 0;
    const Road roads[] = {
        {"cnAF35", [&] { showParameterPage(MainPages::kGridMarksPage); }, [&] { click(grid.ckMagnG); },
         [&] { EXPECT_EQ(caption(menuItem({"d_AF", "mnAF35"})), text(714)); }},
        {"cnAF33", [] {}, [&] { click(grid.ckMagn); },
         [&] { EXPECT_EQ(caption(menuItem({"d_AF", "mnAF33"})), text(671)); }},
        {"cnTRAP",
         [&] {
             showParameterPage(MainPages::kTransformationPage);
             click(transformation.tsxc_c1e);
             type(QStringLiteral("25"));
         },
         [&] {
             dialogs().answerNext(DialogButton::Yes);
             click(transformation.btOkT);
         },
         [&] {
             EXPECT_EQ(dialogs().lastText(), text(286));
             EXPECT_EQ(currentLayerX(), 25);
         }},
        {"cnFOR3",
         [&] {
             showParameterPage(MainPages::kFormatsPage);
             presets = formats.rows().size();
         },
         [&] { click(formats.btAjo); },
         [&] {
             ASSERT_EQ(formats.rows().size(), presets + 1);
             EXPECT_EQ(formats.rows().back().xFORM->text(), QStringLiteral("25"));
             const QByteArray file = testsupport::readFile(programFolder() + QStringLiteral("/sources/Formats.txt"));
             EXPECT_EQ(file.count("\r\n"), qsizetype(presets + 1));
         }},
        {"cnFOR4",
         [&] {
             retype(formats.rows().back().xFORM, QStringLiteral("40"));
             click(formats.rows().back().tsxh_kFORM);
         },
         [&] { click(formats.btApp); }, [&] { EXPECT_EQ(currentLayerX(), 40); }},
        {"cnRECAfg",
         [&] {
             ASSERT_TRUE(choose({"d_IM", "mnIM08"}));
             ASSERT_TRUE(reframing.isVisible());
             EXPECT_FALSE(layers().tsxc_btOK->isEnabled()) << "no uniform colouring while a page works on the layer";
             width = reframing.edTELrc->text().toInt();
         },
         [&] { click(reframing.btDE); },
         [&] { EXPECT_EQ(reframing.edTELrc->text().toInt(), width + 2 * reframing.up_edRAM->position()); }},
        {"cnRECAok", [] {},
         [&] {
             dialogs().answerNext(DialogButton::No);
             click(reframing.btValider);
         },
         [&] {
             EXPECT_EQ(dialogs().lastText(), text(286));
             EXPECT_FALSE(reframing.isVisible());
             EXPECT_TRUE(menuItem({"d_FI", "mnFI04"}));
             EXPECT_TRUE(layers().tsxc_btOK->isEnabled());
         }},
        {"cnCOULok",
         [&] {
             ASSERT_TRUE(choose({"d_OP", "mnOP02"}));
             ColouringPage* page = window().colouring().colouringPageIfBuilt();
             ASSERT_TRUE(page && page->isVisible());
         },
         [&] { click(window().colouring().colouringPageIfBuilt()->btCOULok); },
         [&] {
             EXPECT_FALSE(window().colouring().colouringPageIfBuilt()->isVisible());
             EXPECT_TRUE(menuItem({"d_FI", "mnFI04"}));
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.action);
        road.reach();
        auto* action = window().findChild<QAction*>(QLatin1String(road.action));
        ASSERT_TRUE(action);
        QSignalSpy runs(action, &QAction::triggered);
        road.use();
        EXPECT_EQ(runs.size(), 1);
        road.seen();
    }
}

// Ctrl+Q, typed where the blazon was just changed, asks about the change
// first: Cancel keeps the program open, No quits it.
TEST_F(WindowJourney, CtrlQAsksAboutTheWorkThenQuits)
{
    start(2);
    newShield();
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    dialogs().clear();
    typeBlazon(cross);
    dialogs().answerNext(DialogButton::Cancel);
    key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(dialogs().shown().size(), 1) << "Ctrl+Q did not ask";
    EXPECT_TRUE(dialogs().shown().front().buttons.testFlag(DialogButton::Cancel));
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().documents().documentWindows().size(), 1);

    dialogs().answerNext(DialogButton::No);
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(dialogs().shown().size(), 2);
    EXPECT_FALSE(window().isVisible()) << "Ctrl+Q did not quit";
}

// The drawing page's Confirm asks whether to keep the changes only when
// something was drawn: left untouched, it closes without a question; after a
// stroke of the pencil it asks, and No leaves the layer as it was.
TEST_F(WindowJourney, TheDrawingPageAsksToKeepOnlyWhatWasDrawn)
{
    start(2);
    newShield();
    newOpaqueField();
    const std::vector<QImage> before = pictures();
    ASSERT_TRUE(choose({"d_OP", "mnOP01"}));
    QAbstractButton* confirm = window().findChild<QAbstractButton*>(QStringLiteral("cnDESSok_bt"));
    ASSERT_TRUE(confirm && confirm->isVisible());
    dialogs().clear();
    ASSERT_TRUE(click(confirm));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_TRUE(menuItem({"d_FI", "mnFI04"}));
    EXPECT_TRUE(pictures() == before);

    ASSERT_TRUE(choose({"d_OP", "mnOP01"}));
    ASSERT_TRUE(confirm->isVisible());
    drag(documentCanvas(), QPoint(60, 60), QPoint(140, 110));
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(confirm));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), window().context().text(286));
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_TRUE(pictures() == before);
}

// A fast stroke of the pencil on the drawing page, its mouse positions far
// apart, is a line: each position is joined to the last, and the layer keeps
// the line once the page is confirmed (it kept a dot per position).
TEST_F(WindowJourney, ThePencilDrawsALine)
{
    start(2);
    newShield();
    newOpaqueField();
    const QImage before = active()->document().Images.at(1).Image.copy();
    ASSERT_TRUE(choose({"d_OP", "mnOP01"}));
    QWidget* canvas = documentCanvas();
    ASSERT_TRUE(canvas);
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(60, 80));
    for (const int x : {110, 160, 210})
        QTest::mouseMove(canvas, QPoint(x, 80));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(210, 80));
    settle();
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QStringLiteral("cnDESSok_bt"))));

    // The painted places of the layer, and the row through their middle.
    const QImage after = active()->document().Images.at(1).Image;
    ASSERT_EQ(after.size(), before.size());
    const auto painted = [&](int x, int y) { return after.pixel(x, y) != before.pixel(x, y); };
    QRect drawn;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (painted(x, y))
                drawn |= QRect(x, y, 1, 1);
    ASSERT_FALSE(drawn.isEmpty()) << "nothing was drawn";
    EXPECT_GT(drawn.width(), 4 * drawn.height()) << "the stroke is not a horizontal line";
    const int middle = drawn.center().y();
    int gaps = 0;
    for (int x = drawn.left(); x <= drawn.right(); ++x)
        gaps += !painted(x, middle);
    EXPECT_EQ(gaps, 0) << "the stroke is broken along its row " << middle << " from " << drawn.left() << " to "
                       << drawn.right();
}

// Copy (group) and Cut (group) on a picture that belongs to no group say that
// a group needs associated pictures, and the layers stay as they were (copy
// said nothing; cut asked to delete the associated pictures, then did nothing).
TEST_F(WindowJourney, GroupCommandsOnAPictureInNoGroupSaySo)
{
    start(2);
    newShield();
    newOpaqueField();
    const std::vector<QImage> before = pictures();
    for (const char* item : {"mnED21", "mnED20"}) {
        SCOPED_TRACE(item);
        dialogs().clear();
        ASSERT_TRUE(choose({"d_ED", item}));
        ASSERT_EQ(dialogs().shown().size(), 1) << "nothing was said";
        EXPECT_EQ(dialogs().lastText(), window().context().text(627));
    }
    EXPECT_TRUE(pictures() == before);
}

// File > Save a copy right after File > Save asks nothing: the copy is made
// from the file panel at once. Once the document has changed since, it asks
// whether to save first.
TEST_F(WindowJourney, SaveACopyAsksToSaveOnlyADocumentThatDiffersFromItsFile)
{
    start(2);
    newShield();
    ASSERT_TRUE(choose({"d_FI", "mnFI07"}));
    const QDir folder = QFileInfo(active()->document().CheminPtg).absoluteDir();
    const QStringList saved = folder.entryList({QStringLiteral("*.ptg")}, QDir::Files);
    dialogs().clear();
    ASSERT_TRUE(choose({"d_FI", "mnFI10"}));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    EXPECT_EQ(folder.entryList({QStringLiteral("*.ptg")}, QDir::Files).size(), saved.size() + 1) << "no copy was made";

    newOpaqueField();
    dialogs().clear();
    dialogs().answerNext(DialogButton::Cancel);
    ASSERT_TRUE(choose({"d_FI", "mnFI10"}));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_TRUE(dialogs().lastText().startsWith(window().context().text(139))) << dialogs().lastText().toStdString();
}

// File > Quit closes the program.
TEST_F(WindowJourney, QuitClosesTheProgram)
{
    start(2);
    ASSERT_TRUE(choose({"d_FI", "mnFI30"}));
    EXPECT_FALSE(window().isVisible());
}

} // namespace
