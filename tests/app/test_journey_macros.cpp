// A batch macro as a user runs it from the Operations menu over a folder of
// documents, and stops it while it runs with the macro window's abandon
// button, the one stop button in view for the whole run. The documents not
// reached stay as they were, and the macro window says which documents were
// done and which were not.
#include "JourneyFixture.h"

#include "document/model/Document.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/Pixels.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <map>

namespace {

// Hears the progress windows of the documents' openings as they show and hide,
// counted from 1.
class OpeningWindows : public QObject {
public:
    std::function<void(QDialog*, int)> shown;
    std::function<void(QDialog*, int)> hidden;
    int count = 0;

    OpeningWindows() { qApp->installEventFilter(this); }
    ~OpeningWindows() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QDialog*>(watched);
        if (!window || window->objectName() != QStringLiteral("WorkProgressWindow"))
            return false;
        if (event->type() == QEvent::Show) {
            ++count;
            if (shown)
                shown(window, count);
        } else if (event->type() == QEvent::Hide && hidden) {
            hidden(window, count);
        }
        return false;
    }
};

struct MacroJourney : Journey {
    // The documents of the folder the macro runs over, in the order listed.
    const QStringList names{"Alpha.ptg", "Beta.ptg", "Gamma.ptg", "Shape.ptg"};
    std::map<QString, QByteArray> before;

    QString documents() const { return programFolder() + QStringLiteral("/imgptg/"); }
    QPushButton* panelButton() { return window().findChild<QPushButton*>(QStringLiteral("btCop")); }
    FileList* panelFiles() { return window().findChild<FileList*>(QStringLiteral("flDO")); }

    // Shield documents of the standard size as a user had saved them: a white
    // shield under a small red layer; "Shape.ptg" a blue shield alone, the shape
    // the macro gives to the others.
    void makeFolder()
    {
        for (const QString& name : names)
            makeDocument(name, 840, 1080);
        for (const QString& name : names)
            before[name] = bytesOf(name);
    }
    void makeDocument(const QString& name, int width, int height)
    {
        DocumentEnvironment env;
        QTemporaryDir work;
        env.DossierTemporaire = work.filePath(QStringLiteral("temp/"));
        NewDocumentSettings settings;
        settings.CheminPtg = documents() + name;
        settings.Largeur = width;
        settings.Hauteur = height;
        std::unique_ptr<Document> doc = Document::create(env, settings);
        ASSERT_TRUE(doc) << name.toStdString();
        QString why;
        if (name == QStringLiteral("Shape.ptg")) {
            env.ModeInsertion = DocumentEnvironment::kReplaceBackground;
            doc->AjouterImageSource(pixels::newPicture(width, height, FaireRGB(20, 40, 200)), QStringLiteral("Blue"),
                                    nullptr, QStringLiteral("in"), &why);
            env.ModeInsertion = 0;
        } else {
            doc->AjouterImage(pixels::newPicture(60, 40, FaireRGB(200, 30, 40)), QImage(), nullptr,
                              QStringLiteral("in"), QStringLiteral("Red"), &why);
        }
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        ASSERT_TRUE(doc->EnregistrerDocument(true)) << name.toStdString();
    }

    QByteArray bytesOf(const QString& name) const
    {
        QFile file(documents() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList rewritten() const
    {
        QStringList changed;
        for (const QString& name : names)
            if (bytesOf(name) != before.at(name))
                changed.append(name);
        return changed;
    }

    // The shield-shape macro chosen in the Operations menu (reached by the
    // names of the menu and of its item, whatever the language), its shape
    // taken from "Shape.ptg" in the file panel: the start button, which reads
    // `start`, is ready.
    void chooseShapeMacro(const QString& start = QStringLiteral("Start processing"))
    {
        ASSERT_TRUE(choose({"d_OP", "mnMA04"}));
        ASSERT_TRUE(clickRow(panelFiles(), QStringLiteral("Shape.ptg")));
        ASSERT_TRUE(click(panelButton()));
        ASSERT_TRUE(button(start)) << "the shape is chosen";
    }
    // The macro window, and the line that tells how its run ended.
    QWidget* macroWindow() { return window().findChild<QWidget*>(QStringLiteral("FMAC")); }
    QString endLine()
    {
        const auto* line = window().findChild<QLabel*>(QStringLiteral("tsxc_lbFF"));
        return line && line->isVisible() ? line->text() : QString();
    }
    // A key pressed in the macro window: the user brings it to the front and
    // the key goes to the widget that has the focus there.
    void keyInMacroWindow(Qt::Key key)
    {
        QWidget* macros = macroWindow();
        macros->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(macros)) << "the macro window comes to the front";
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == macros ? focus : macros, key);
    }

    // What the macro window's memo shows.
    QString memo()
    {
        const auto* shown = window().findChild<QPlainTextEdit*>(QStringLiteral("meMac"));
        return shown ? shown->toPlainText() : QString();
    }
    // The progress line of the macro window, as it reads now.
    QString progressLine()
    {
        const auto* line = window().findChild<QLabel*>(QStringLiteral("lbProgress"));
        return line && line->isVisible() ? line->text() : QString();
    }
    // Lets the run go on until the macro window says it ended (a guard of a
    // minute against a run that never ends).
    void waitForTheEnd(const QString& close = QStringLiteral("Close"))
    {
        QElapsedTimer guard;
        guard.start();
        while (!button(close) && guard.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
        ASSERT_TRUE(button(close)) << "the run ended";
    }
    // The shape macro run over the folder: the user answers the questions
    // (the run's first) with `answers`, and does `act` once, as soon as the
    // macro window says document `n` is worked on; `seen` gets each progress
    // line the window showed while its abandon button could be clicked.
    void runActingAt(int n, const std::function<void()>& act, const QList<DialogButton>& answers,
                     QStringList* seen = nullptr)
    {
        QAbstractButton* abandon = button(QStringLiteral("Abandon the processing"));
        ASSERT_TRUE(abandon);
        const QString document = QStringLiteral("Document %1 of ").arg(n);
        bool acted = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &window(), [&] {
            const QString line = progressLine();
            if (seen && !line.isEmpty() && !seen->contains(line) && abandon->isVisible() && abandon->isEnabled())
                seen->append(line);
            if (!acted && line.startsWith(document)) {
                acted = true;
                act();
            }
        });
        watch.start(0);
        for (const DialogButton answer : answers)
            dialogs().answerNext(answer);
        ASSERT_TRUE(click(button(QStringLiteral("Start processing"))));
        waitForTheEnd();
        EXPECT_TRUE(acted) << "the run never reached document " << n;
    }
    void runActingAtTheSecondDocument(const std::function<void()>& act, const QList<DialogButton>& answers)
    {
        runActingAt(2, act, answers);
    }
    // The menus are usable again once the run ended.
    void menusAreBack()
    {
        EXPECT_NE(menuItem({"File", "Open (.ptg)"}), nullptr);
        EXPECT_NE(menuItem({"Operations", "Macro: change the shield shape"}), nullptr);
    }
};

} // namespace

// The run keeps one stop button in view from its first document to its last:
// no window of a document's own comes over the macro window (one came for each
// document, its Cancel in view a tenth of a second), the abandon button is
// shown and usable at every document, and the question before the run names
// it alone. Clicked while the third document is worked on, it stops the run
// before the fourth once the user confirms.
TEST_F(MacroJourney, OneStopButtonStaysInViewForTheWholeRun)
{
    start(2);
    makeFolder();
    chooseShapeMacro();
    QAbstractButton* abandon = button(QStringLiteral("Abandon the processing"));
    ASSERT_TRUE(abandon);

    OpeningWindows openings;
    QStringList seen;
    runActingAt(
        3, [abandon] { QTest::mouseClick(abandon, Qt::LeftButton); }, {DialogButton::Yes, DialogButton::Yes}, &seen);

    EXPECT_EQ(openings.count, 0) << "a window of a document's own came over the run";
    EXPECT_EQ(seen, (QStringList{"Document 1 of 4: Alpha.ptg", "Document 2 of 4: Beta.ptg",
                                 "Document 3 of 4: Gamma.ptg"}));
    ASSERT_EQ(dialogs().shown().size(), 2) << dialogs().lastText().toStdString();
    const QString question = dialogs().shown().front().text;
    EXPECT_TRUE(question.startsWith(QStringLiteral("To stop the processing, click “Abandon the processing”.\n\n")))
        << question.toStdString();
    EXPECT_TRUE(dialogs().shown().back().text.contains(QStringLiteral("Shape.ptg")))
        << "the stop question names the next document";
    EXPECT_EQ(rewritten(), (QStringList{"Alpha.ptg", "Beta.ptg", "Gamma.ptg"}));
    const QString said = memo();
    EXPECT_TRUE(said.contains(QStringLiteral("Documents done: 3 of 4 (Alpha.ptg, Beta.ptg, Gamma.ptg)")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Processing stopped; documents left untouched: Shape.ptg")))
        << said.toStdString();
    menusAreBack();
}

// The abandon button, pressed while the second document is worked on, stops
// the run before the third once the user confirms: two documents rewritten, two
// left as they were, and the macro window names them.
TEST_F(MacroJourney, TheAbandonButtonStopsTheRunBeforeTheNextDocument)
{
    start(2);
    makeFolder();
    chooseShapeMacro();

    QAbstractButton* abandon = button(QStringLiteral("Abandon the processing"));
    ASSERT_TRUE(abandon);
    // Yes to the run, Yes to its stop.
    runActingAtTheSecondDocument([abandon] { QTest::mouseClick(abandon, Qt::LeftButton); },
                                 {DialogButton::Yes, DialogButton::Yes});

    ASSERT_EQ(dialogs().shown().size(), 2) << dialogs().lastText().toStdString();
    const QString stop = dialogs().shown().back().text;
    EXPECT_TRUE(stop.startsWith(QStringLiteral("Do you want to stop the processing?"))) << stop.toStdString();
    EXPECT_TRUE(stop.contains(QStringLiteral("Gamma.ptg"))) << "the question names the next document";
    EXPECT_EQ(rewritten(), (QStringList{"Alpha.ptg", "Beta.ptg"}));
    const QString said = memo();
    EXPECT_TRUE(said.contains(QStringLiteral("Documents done: 2 of 4 (Alpha.ptg, Beta.ptg)"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Processing stopped; documents left untouched: Gamma.ptg, Shape.ptg")))
        << said.toStdString();
    menusAreBack();
}

// The macro window's close in its title bar, pressed while the second document
// is worked on, does what the abandon button does: the window stays in view,
// the run asks whether to stop and, once the user says Yes, stops before the
// third document. The window then says that the run was stopped.
TEST_F(MacroJourney, ClosingTheMacroWindowDuringARunAsksToStopIt)
{
    start(2);
    makeFolder();
    chooseShapeMacro();
    QWidget* macros = macroWindow();
    ASSERT_TRUE(macros);
    // The title bar's close goes through the window system; Yes to the run, Yes to its stop.
    runActingAtTheSecondDocument([macros] { macros->windowHandle()->close(); },
                                 {DialogButton::Yes, DialogButton::Yes});

    ASSERT_EQ(dialogs().shown().size(), 2) << dialogs().lastText().toStdString();
    EXPECT_TRUE(dialogs().shown().back().text.startsWith(QStringLiteral("Do you want to stop the processing?")))
        << dialogs().lastText().toStdString();
    EXPECT_TRUE(macros->isVisible()) << "never a run out of sight";
    EXPECT_EQ(rewritten(), (QStringList{"Alpha.ptg", "Beta.ptg"}));
    EXPECT_EQ(endLine(), QStringLiteral("Processing stopped. You may close this window."));
    EXPECT_TRUE(memo().contains(QStringLiteral("Processing stopped; documents left untouched: Gamma.ptg, Shape.ptg")))
        << memo().toStdString();
    menusAreBack();
}

// Escape in the macro window during a run asks to stop it too; No lets it go on
// to its end, which the window calls finished. Once the run ended, Escape
// leaves the window as its Close does, and the menus are back.
TEST_F(MacroJourney, EscapeDuringARunAsksToStopAndLeavesOnceItEnded)
{
    start(2);
    makeFolder();
    chooseShapeMacro();
    QWidget* macros = macroWindow();
    ASSERT_TRUE(macros);
    // Yes to the run, No to its stop: it goes on.
    runActingAtTheSecondDocument([this] { keyInMacroWindow(Qt::Key_Escape); }, {DialogButton::Yes, DialogButton::No});

    ASSERT_EQ(dialogs().shown().size(), 2) << dialogs().lastText().toStdString();
    EXPECT_TRUE(dialogs().shown().back().text.startsWith(QStringLiteral("Do you want to stop the processing?")));
    EXPECT_TRUE(macros->isVisible());
    EXPECT_TRUE(memo().contains(QStringLiteral("Documents done: 4 of 4"))) << memo().toStdString();
    EXPECT_EQ(endLine(), QStringLiteral("Processing finished. You may close this window."));

    keyInMacroWindow(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(macros->isVisible()) << "Escape is the window's way out";
    menusAreBack();
}

// The question before a run names the folder whose documents the macro is
// about to rewrite; No leaves every document as it was.
TEST_F(MacroJourney, TheQuestionBeforeARunNamesTheFolder)
{
    start(2);
    makeFolder();
    chooseShapeMacro();
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(button(QStringLiteral("Start processing"))));

    ASSERT_EQ(dialogs().shown().size(), 1);
    const QString question = dialogs().lastText();
    EXPECT_TRUE(question.contains(QStringLiteral("The PTG documents of this folder will be rewritten: ")
                                  + QDir::toNativeSeparators(programFolder() + QStringLiteral("/imgptg"))))
        << question.toStdString();
    EXPECT_TRUE(rewritten().isEmpty());
    EXPECT_TRUE(button(QStringLiteral("Start processing"))) << "the run can still be started";
}

// The shield chosen again for the shape macro, the one chosen already, is said
// to be open already; the macro stays ready to start.
TEST_F(MacroJourney, TheShapeChosenAgainIsSaidOpenAlready)
{
    start(2);
    makeFolder();
    chooseShapeMacro();
    const qsizetype said = dialogs().shown().size();
    ASSERT_TRUE(clickRow(panelFiles(), QStringLiteral("Shape.ptg")));
    ASSERT_TRUE(click(panelButton()));
    ASSERT_EQ(dialogs().shown().size(), said + 1) << "nothing was said";
    EXPECT_EQ(dialogs().lastText(),
              window().context().text(606) + QStringLiteral(" : \r\n") + documents() + QStringLiteral("Shape.ptg"));
    EXPECT_TRUE(button(QStringLiteral("Start processing"))) << "the run can still be started";
    EXPECT_TRUE(rewritten().isEmpty());
}

// While a run goes, the file panel cannot make the start button usable again:
// its Open, which chose the shape, is out of use, and the start button stays
// greyed until the run ended.
TEST_F(MacroJourney, TheStartButtonStaysGreyedWhileARunGoes)
{
    start(2);
    makeFolder();
    chooseShapeMacro();
    QAbstractButton* startButton = button(QStringLiteral("Start processing"));
    ASSERT_TRUE(startButton);

    bool startUsableMidRun = false;
    runActingAtTheSecondDocument(
        [&] {
            // The user chooses the shape again in the file panel, if it lets them.
            FileList* files = panelFiles();
            QAbstractButton* open = panelButton();
            if (files->isEnabled() && open->isEnabled()) {
                clickRow(files, QStringLiteral("Shape.ptg"));
                QTest::mouseClick(open, Qt::LeftButton);
            }
            startUsableMidRun = startButton->isEnabled();
        },
        {DialogButton::Yes});

    EXPECT_FALSE(startUsableMidRun);
    EXPECT_EQ(dialogs().shown().size(), 1) << dialogs().lastText().toStdString();
    EXPECT_TRUE(memo().contains(QStringLiteral("Documents done: 4 of 4"))) << memo().toStdString();
    EXPECT_TRUE(panelButton()->isEnabled()) << "the panel is usable again";
}

// In German, the report names each document that was not done with its
// reason in German: one of another size is left aside, a damaged one failed.
TEST_F(MacroJourney, TheReportGivesItsReasonsInTheUsersLanguage)
{
    start(4);
    makeFolder();
    makeDocument(QStringLiteral("Klein.ptg"), 84, 108);
    ASSERT_TRUE(testsupport::writeFile(documents() + QStringLiteral("Kaputt.ptg"), "PK nothing of an archive"));
    chooseShapeMacro(QStringLiteral("Verarbeitung starten"));
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(click(button(QStringLiteral("Verarbeitung starten"))));
    waitForTheEnd(QStringLiteral("Schließen"));

    const QString said = memo();
    EXPECT_TRUE(said.contains(QStringLiteral("Verarbeitete Dokumente: 4 von 6"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Dokument nicht verarbeitet: Klein.ptg (das Dokument misst nicht 840 x 1080 Pixel)")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Fehlgeschlagen: Kaputt.ptg (beschädigt oder in falschem Format)")))
        << said.toStdString();
    EXPECT_EQ(endLine(), QStringLiteral("Verarbeitung beendet. Sie können dieses Fenster schließen."));
}

// Once a run ended, the language changed from the View menu: the macro
// window's buttons speak the new language and its Close still closes it,
// asking nothing, rather than offering to run over the folder again.
TEST_F(MacroJourney, TheCloseAfterARunStillClosesInAnotherLanguage)
{
    start(2);
    makeFolder();
    chooseShapeMacro();
    QWidget* macros = macroWindow();
    ASSERT_TRUE(macros);
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(click(button(QStringLiteral("Start processing"))));
    waitForTheEnd();

    // German is two lines below English in the list of languages.
    ASSERT_TRUE(choose({"View", "Language"}));
    QComboBox* languages = nullptr;
    for (QComboBox* box : window().findChildren<QComboBox*>(QStringLiteral("cbLG")))
        if (box->isVisible())
            languages = box;
    ASSERT_TRUE(languages);
    QTest::mouseClick(languages, Qt::LeftButton);
    settle();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_TRUE(click(button(QStringLiteral("Confirm"))));

    EXPECT_EQ(endLine(), QStringLiteral("Verarbeitung beendet. Sie können dieses Fenster schließen."));
    dialogs().clear();
    ASSERT_TRUE(click(button(QStringLiteral("Schließen"))));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_FALSE(macros->isVisible());
}

namespace {

// In the macro page one click on a folder chooses it: the folder opens, its
// documents are listed, and the run's question names it (the run took the
// folder open before, which only a double click changed).
TEST_F(MacroJourney, OneClickOnAFolderChoosesIt)
{
    start(2);
    makeFolder();
    ASSERT_TRUE(QDir().mkpath(documents() + QStringLiteral("Autres")));
    makeDocument(QStringLiteral("Autres/Delta.ptg"), 840, 1080);
    chooseShapeMacro();
    auto* folders = window().findChild<QListWidget*>(QStringLiteral("dlDO"));
    ASSERT_TRUE(folders && folders->isVisible());
    QListWidgetItem* line = nullptr;
    for (int row = 0; row < folders->count() && !line; ++row)
        if (folders->item(row)->text().trimmed() == QStringLiteral("Autres"))
            line = folders->item(row);
    ASSERT_TRUE(line) << "no line of the folder";
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(line).center());
    settle();
    EXPECT_EQ(panelFiles()->names(), QStringList{"Delta.ptg"});

    dialogs().clear();
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(button(QStringLiteral("Start processing"))));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_TRUE(dialogs().lastText().contains(QStringLiteral("The PTG documents of this folder will be rewritten: ")
                                              + QDir::toNativeSeparators(documents() + QStringLiteral("Autres"))
                                              + u'\n'))
        << dialogs().lastText().toStdString();
}

} // namespace
