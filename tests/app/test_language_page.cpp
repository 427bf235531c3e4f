#include "common/DialogService.h"
#include "language/InterfaceLanguage.h"
#include "app/LanguagePage.h"
#include "language/LanguageState.h"
#include "language/LanguageTable.h"
#include "widgets/RadioGroup.h"
#include "common/ScriptedDialogService.h"
#include "language/Translation.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

// The language choice, the main window's language pass and the confirmation, on
// the shipped table with a host that records what it is asked.
namespace {

class RecordingHost : public LanguageHost {
public:
    QStringList calls;
    bool documentOpen = false;
    QString blazon;

    void fillAboutPage() override { calls << QStringLiteral("about"); }
    void showLanguageChoicePage() override { calls << QStringLiteral("choice"); }
    void setMenusActive(bool active) override
    {
        calls << (active ? QStringLiteral("menus on") : QStringLiteral("menus off"));
    }
    void rebuildCategoryLists() override { calls << QStringLiteral("categories"); }
    void applyLanguage() override { calls << QStringLiteral("apply"); }
    void checkVersionMarkers() override { calls << QStringLiteral("markers"); }
    void fillInterfaceLists() override { calls << QStringLiteral("lists"); }
    bool refreshActiveDocument() override
    {
        calls << QStringLiteral("document");
        return documentOpen;
    }
    QString blazonText() const override { return blazon; }
    void setBlazonText(const QString& text) override { blazon = text; }
};

struct Fixture {
    QTemporaryDir base;
    LanguageState state;
    RecordingHost host;
    LanguagePage page{state, base.path(), host};

    Fixture() { EXPECT_TRUE(readLanguageTable(state.TableLangues)); }
    QString numberFile() const { return languageNumberPath(base.path()); }
};

TEST(LanguagePageHandlers, FirstStartCreatesTheFileAndAsksForTheLanguage)
{
    Fixture f;
    // With no number file in the fresh temporary base, the page creates it holding language 1, so
    // the host is asked for the about page and then the choice page.
    f.page.ChargerLangue();
    EXPECT_EQ(f.host.calls, (QStringList{QStringLiteral("about"), QStringLiteral("choice")}));
    EXPECT_EQ(testsupport::readFile(f.numberFile()), QByteArray("1\r\n"));
    EXPECT_EQ(f.state.LangueCourante, 1);
    // The combo index is the stored language number minus one, so language 1 selects the first
    // entry rather than leaving no entry selected.
    EXPECT_EQ(f.page.cbLG->currentIndex(), 0) << "French, not no item";
    EXPECT_EQ(f.state.text(5), QStringLiteral("Fermer"));

    // Next start: the file holds a language, nothing is asked.
    ASSERT_TRUE(testsupport::writeFile(f.numberFile(), "6\r\n"));
    f.host.calls.clear();
    f.page.ChargerLangue();
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("about")});
    // Stored number 6 maps to combo index 5, and the texts of that language are loaded at once,
    // which changes text 5.
    EXPECT_EQ(f.page.cbLG->currentIndex(), 5);
    EXPECT_EQ(f.state.text(5), QStringLiteral("Sluiten"));
}

TEST(LanguagePageHandlers, MenuShowsTheChoice)
{
    Fixture f;
    // Language 3 is stored before the page is shown, so the menu handler opens on combo index 2
    // and titles the choice in that language.
    ASSERT_TRUE(testsupport::writeFile(f.numberFile(), "3\r\n"));
    f.page.show();
    // The validate button is hidden until the choice page is asked for, which gives the visibility
    // checks below a starting point.
    EXPECT_FALSE(f.page.btvaLA->isVisible());
    f.page.AF11_Langage();
    // The menus are switched off before the about page is filled and the choice is shown, so
    // nothing else can be picked while a language is chosen.
    EXPECT_EQ(f.host.calls, (QStringList{QStringLiteral("menus off"), QStringLiteral("about"),
                                         QStringLiteral("choice")}));
    EXPECT_TRUE(f.page.btvaLA->isVisible());
    EXPECT_TRUE(f.page.p30_Apro3->isVisible());
    EXPECT_EQ(f.page.cbLG->currentIndex(), 2);
    EXPECT_EQ(f.page.tsxc_Lang->text(), QStringLiteral("Scelta della lingua")) << "titled in the language in use";
}

TEST(LanguagePageHandlers, ChoosingThenValidatingAppliesAndRemembers)
{
    Fixture f;
    // The extra line checks that validation rewrites only the first line of the number file and
    // keeps the lines after it.
    ASSERT_TRUE(testsupport::writeFile(f.numberFile(), "1\r\nother line\r\n"));
    f.page.ChargerLangue();
    f.host.calls.clear();

    // The combo index is set and the change handler is then called directly, so the test does not
    // depend on a signal connection; index 3 stands for language 4.
    f.page.cbLG->setCurrentIndex(3);
    f.page.ANEX_LangChange(3);
    // Only the choice page title follows the selected entry at once; the program texts and the
    // current language stay as they were until validation.
    EXPECT_EQ(f.page.tsxc_Lang->text(), QStringLiteral("Wahl der Sprache"));
    EXPECT_EQ(f.state.text(5), QStringLiteral("Fermer")) << "nothing applied before validation";
    EXPECT_EQ(f.state.LangueCourante, 1) << "the language in use is the one its texts are in";

    // The French prompt is still in the blazon box and no document is open.
    f.host.blazon = f.state.text(language::kBlazonPromptText);
    // Triggering the action runs the same path as the validate button, and the recorded calls give
    // the order the host is driven in after the new texts are built.
    f.page.cnLANGok->trigger();
    EXPECT_EQ(f.host.calls, (QStringList{QStringLiteral("categories"), QStringLiteral("apply"),
                                         QStringLiteral("markers"), QStringLiteral("lists"),
                                         QStringLiteral("document")}));
    EXPECT_EQ(f.state.text(5), QStringLiteral("Schließen"));
    EXPECT_EQ(f.state.LangueCourante, 4);
    // Language 4 is written over the first line, and the second line survives unchanged.
    EXPECT_EQ(testsupport::readFile(f.numberFile()), QByteArray("4\r\nother line\r\n"));
    EXPECT_EQ(f.host.blazon, f.state.text(language::kBlazonPromptText)) << "the prompt, in German";
    EXPECT_NE(f.host.blazon, QStringLiteral("Tapez ici le blason que vous souhaitez dessiner. Les mots attachés à des "
                                            "images apparaissent dans la zone ci-dessous..."));
    // An empty box takes the prompt too.
    f.host.blazon.clear();
    f.page.ANEX_ValidLang();
    EXPECT_EQ(f.host.blazon, f.state.text(language::kBlazonPromptText));

    // A typed blazon stays; so does the prompt while a document is open.
    f.host.blazon = QStringLiteral("D'azur à trois fleurs de lis d'or");
    f.page.ANEX_ValidLang();
    EXPECT_FALSE(f.host.blazon.isEmpty());
    // With a document open, the host reports a refreshed document, and the test checks only that
    // validation does not empty the box.
    f.host.documentOpen = true;
    f.host.blazon = f.state.text(language::kBlazonPromptText);
    f.page.ANEX_ValidLang();
    EXPECT_FALSE(f.host.blazon.isEmpty());
}

TEST(MainWindowLanguage, AppliesTextsAndProgramTitle)
{
    LanguageState state;
    ASSERT_TRUE(readLanguageTable(state.TableLangues));
    // The base path does not exist, so the texts come only from the shipped table; language 2
    // gives the English texts checked below.
    ConstruireTextesLangue(state, 2, QDir::tempPath() + QStringLiteral("/no-such-base"));

    QMainWindow window;
    auto* fileMenu = window.menuBar()->addMenu(QStringLiteral("old"));
    // Each widget is given an object name and a tag, and the tag is the number of the text that
    // the language pass writes into it, so the file menu takes text 13 and the recent files menu
    // takes text 723.
    translation::setNameAndTag(fileMenu, QStringLiteral("d_FI"), 13);
    auto* recent = fileMenu->addMenu(QStringLiteral("old"));
    translation::setNameAndTag(recent, QStringLiteral("tsxc_mn_FI16"), 723);
    auto* close = new QAction(&window);
    translation::setNameAndTag(close, QStringLiteral("mnFI04"), 5);
    auto* save = new QPushButton(&window);
    translation::setNameAndTag(save, QStringLiteral("tsxc_btSave"), 199);
    // Four status panels are passed because the pass writes into the third and fourth by position.
    QLabel panels[4];
    QSlider tkDim;
    bool pathsSet = false;

    LanguageTargets targets;
    // The close action has no parent widget to be found through, so it reaches the pass only
    // through an action list.
    targets.actionLists = {{close}};
    targets.mainMenu = window.menuBar();
    targets.statusPanels = {&panels[0], &panels[1], &panels[2], &panels[3]};
    targets.recentFiles = recent;
    targets.form = &window;
    targets.tkDim = &tkDim;
    targets.programTitle = QStringLiteral("MORVANEL 1.0");
    // The callback records whether text 0 still differs from the program title when it runs, which
    // shows the paths are set before the title is written into text 0.
    targets.languagePaths = [&] { pathsSet = state.text(0) != targets.programTitle; };

    // The pass returns a list of tags, and here it holds only 13, the file menu's tag.
    EXPECT_EQ(AppliquerLangue(state, targets), QList<qint64>{13});
    EXPECT_EQ(fileMenu->title(), QStringLiteral("File"));
    ASSERT_FALSE(state.text(723).isEmpty());
    EXPECT_EQ(recent->title(), state.text(723));
    EXPECT_EQ(close->text(), QStringLiteral("Close"));
    EXPECT_EQ(save->text(), QStringLiteral("Save"));
    EXPECT_EQ(panels[2].text(), QStringLiteral("Memory used:"));
    EXPECT_EQ(panels[3].text(), QStringLiteral("Images:"));
    EXPECT_TRUE(pathsSet) << "the paths run before the title is set";
    // After the pass, text 0 holds the program title given in the targets.
    EXPECT_EQ(state.text(0), QStringLiteral("MORVANEL 1.0"));
}

TEST(MainWindowLanguage, FillsTheLanguageDependentLists)
{
    LanguageState state;
    ASSERT_TRUE(readLanguageTable(state.TableLangues));
    ConstruireTextesLangue(state, 1, QDir::tempPath() + QStringLiteral("/no-such-base"));

    QComboBox cbAD, cbAD2, cbMAN, cbBD;
    // These six sizes let the fill select the entry "10" and report it through the board size.
    cbMAN.addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100")});
    RadioGroup rgFTA, rgta, rgTIM, rgDN;
    // Two items are given in advance so that a second button exists to click after the fill.
    rgTIM.setItems({QStringLiteral("a"), QStringLiteral("b")});
    QLabel views[6];
    QPlainTextEdit memText;
    int boardSize = 0, paletteRuns = 0, viewChoices = 0;

    InterfaceLists lists;
    lists.cbAD = &cbAD;
    lists.cbAD2 = &cbAD2;
    lists.choosePalette = [&] { ++paletteRuns; };
    lists.tsxc_rgFTA = &rgFTA;
    lists.tsxc_rgta = &rgta;
    lists.tsxc_rgTIM = &rgTIM;
    lists.viewChosen = [&](int) { ++viewChoices; };
    for (QLabel& label : views)
        lists.viewLabels << &label;
    lists.tsxh_cbMAN = &cbMAN;
    lists.boardSize = &boardSize;
    lists.tsxh_cbBD = &cbBD;
    lists.memText = &memText;
    lists.tsxc_rgDN = &rgDN;

    RemplirListesInterface(state, lists);
    // Running the fill twice checks that the view choice is bound only once, so one click counts
    // one choice, while the palette callback runs once per fill and ends at 2.
    RemplirListesInterface(state, lists); // after a change of language: still one binding

    EXPECT_EQ(cbAD.count(), 2);
    EXPECT_EQ(cbAD.itemText(1), QString::fromUtf8("Par étirement"));
    EXPECT_EQ(cbAD.currentIndex(), 0);
    EXPECT_EQ(cbAD2.itemText(0), QStringLiteral("Par copie"));
    EXPECT_EQ(paletteRuns, 2);
    EXPECT_EQ(rgFTA.items(), (QStringList{QStringLiteral("JPG (100 x 129)"), QStringLiteral("BMP (840 x 1080)")}));
    EXPECT_EQ(rgFTA.itemIndex(), 0);
    EXPECT_EQ(rgta.items().last(), QStringLiteral("transparente"));
    EXPECT_EQ(rgta.itemIndex(), 1);
    EXPECT_EQ(rgTIM.itemIndex(), 0);
    // Clicking the second view button must reach the callback exactly once despite the two fills.
    rgTIM.button(1)->click();
    EXPECT_EQ(viewChoices, 1);
    EXPECT_EQ(views[0].text(), QString::fromUtf8("Intégral"));
    EXPECT_EQ(views[5].text(), QStringLiteral("Couleurs"));
    EXPECT_EQ(cbMAN.currentText(), QStringLiteral("10"));
    EXPECT_EQ(boardSize, 10);
    EXPECT_EQ(cbBD.count(), 1);
    EXPECT_EQ(cbBD.currentText(), QString::fromUtf8("Bibliothèque personnelle"));
    // The memory box is filled with text 125 of the current language.
    EXPECT_EQ(memText.toPlainText(), state.text(125));
    EXPECT_EQ(rgDN.items(), (QStringList{QStringLiteral("Transparente"), QStringLiteral("Opaque")}));
    EXPECT_EQ(rgDN.itemIndex(), 0);
}

TEST(Dialogs, ConfirmationAsksTheOperationQuestion)
{
    LanguageState state;
    ASSERT_TRUE(readLanguageTable(state.TableLangues));
    ConstruireTextesLangue(state, 2, QDir::tempPath() + QStringLiteral("/no-such-base"));

    ScriptedDialogService dialogs;
    // Answers are queued in order, so the first question gets Yes and the second gets No.
    dialogs.answerNext(DialogButton::Yes);
    dialogs.answerNext(DialogButton::No);
    EXPECT_TRUE(ConfirmerOuiNon(dialogs, state));
    EXPECT_FALSE(ConfirmerOuiNon(dialogs, state));
    // With the queue empty, the scripted service answers as if the box were closed, and the
    // confirmation returns false.
    EXPECT_FALSE(ConfirmerOuiNon(dialogs, state)) << "unanswered: closed, which is No";
    // All three questions are recorded, and the first record shows the English question, the Yes
    // and No buttons and the confirmation kind.
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown().first().text, QStringLiteral("Carry out the operation?"));
    EXPECT_EQ(dialogs.shown().first().buttons, DialogButton::Yes | DialogButton::No);
    EXPECT_EQ(dialogs.shown().first().kind, DialogKind::Confirmation);
}

TEST(Dialogs, EscapeButtonAndCheckBox)
{
    // The escape button is Cancel when the set has one, otherwise No, and otherwise the only
    // button, as with a lone Ok.
    EXPECT_EQ(escapeButton(DialogButton::Yes | DialogButton::No | DialogButton::Cancel),
              DialogButton::Cancel);
    EXPECT_EQ(escapeButton(DialogButton::Yes | DialogButton::No), DialogButton::No);
    EXPECT_EQ(escapeButton(DialogButton::Ok), DialogButton::Ok);

    ScriptedDialogService dialogs;
    // The check box state is queued separately from the answer and comes back through the
    // reference argument.
    dialogs.checkNext(true);
    dialogs.answerNext(DialogButton::Ok);
    bool checked = false;
    EXPECT_EQ(dialogs.askWithCheckBox(QStringLiteral("text"), QStringLiteral("box"), checked,
                                      DialogKind::Warning, DialogButton::Ok | DialogButton::Cancel),
              DialogButton::Ok);
    EXPECT_TRUE(checked);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("text"));
    EXPECT_EQ(dialogs.shown().last().checkBoxText, QStringLiteral("box"));
}

TEST(Dialogs, MessageBoxServiceGivesTheClickedButtonAndTheBoxState)
{
    MessageBoxDialogService service;
    QString shownText;
    // The zero timer fires inside the event loop of the modal box, while the service call is still
    // blocked, so it can inspect and close the active box.
    QTimer::singleShot(0, [&shownText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        // The box is checked before No is clicked, so the service must read back both the checked
        // state and the clicked button.
        box->checkBox()->setChecked(true);
        box->button(QMessageBox::No)->click();
    });
    bool checked = false;
    EXPECT_EQ(service.askWithCheckBox(QStringLiteral("Question ?"), QStringLiteral("box"), checked,
                                      DialogKind::Confirmation, DialogButton::Yes | DialogButton::No),
              DialogButton::No);
    EXPECT_EQ(shownText, QStringLiteral("Question ?"));
    EXPECT_TRUE(checked);
}

// Messages name files: a name holding picture markup is shown as its
// characters, never read as a picture.
TEST(Dialogs, MessageBoxShowsAFileNameAsItIs)
{
    QTemporaryDir dir;
    const QString gif = dir.filePath("big.gif");
    // The GIF declares a 4096 by 4096 size, so if the file name were read as rich text the label
    // would grow far taller than one line.
    ASSERT_TRUE(testsupport::writeFile(gif, testsupport::tinyGif(4096, 4096)));
    const QString text = QStringLiteral("Fichier illisible : <img src=\"%1\">.vtg").arg(gif);
    MessageBoxDialogService service;
    QString shownText;
    int shownHeight = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The box's text label is found by its object name, so the check sees the text as it is
        // displayed rather than the text passed in.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        shownText = label->text();
        shownHeight = label->sizeHint().height();
        box->button(QMessageBox::Ok)->click();
    });
    service.showMessage(text, DialogKind::Warning);
    EXPECT_EQ(shownText, text);
    // A height under 100 pixels means the label laid out a line of characters and did not load the
    // image.
    EXPECT_LT(shownHeight, 100) << "a line of text, not the picture";
}

} // namespace
