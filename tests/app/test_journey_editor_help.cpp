// The vector editor's Help menu and its charge library, in the user's language:
// the shortcuts page and its way back to the library, the detailed help, the
// help pages, and the library's categories and drawings.
#include "JourneyFixture.h"

#include "app/ExerciseHelpWindow.h"
#include "document/window/DocumentCommands.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/PreviewBoard.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

namespace {

struct EditorHelpJourney : Journey {
    VectorEditorPage& page() { return *window().vectorEditor().editorPage(); }

    // A new shield and the editor opened on it from the Drawings menu.
    void openEditor()
    {
        ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
        ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
        ASSERT_TRUE(page().imDV->isVisible());
    }
    // The words the side panel shows, every visible label's.
    QString sideWords()
    {
        QStringList words;
        for (const QLabel* label : page().pgVTG->currentWidget()->findChildren<QLabel*>())
            if (label->isVisible())
                words.append(label->text());
        return words.join(u'\n');
    }
    QStringList items(const QComboBox* list)
    {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all.append(list->itemText(i));
        return all;
    }
    QStringList hints(const PreviewBoard* board)
    {
        QStringList all;
        for (int i = 0; i < board->cellCount(); ++i)
            all.append(board->cellHint(i));
        return all;
    }
    // Opens a list with the mouse and goes to the item `steps` lines down
    // (up when negative), chosen with Return.
    void pick(QComboBox* list, int steps)
    {
        QTest::mouseClick(list, Qt::LeftButton);
        settle();
        for (int i = 0; i < std::abs(steps); ++i)
            key(steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        key(Qt::Key_Return);
    }
};

struct ShortcutsCase {
    int language;
    const char* title;
    const char* space;   // the line of the space bar
    const char* wayBack; // the button back to the library
};

const ShortcutsCase kShortcutCases[] = {
    {1, "Raccourcis clavier de l'éditeur de dessins", "Espace maintenue : déplacer le dessin à la souris",
     "Afficher les dossiers Vtg"},
    {2, "Keyboard shortcuts of the drawing editor", "Space held: move the drawing with the mouse",
     "Show the VTG folders"},
    {3, "Scorciatoie da tastiera dell'editor di disegni", "Spazio premuto: sposta il disegno con il mouse",
     "Mostra le cartelle Vtg"},
    {4, "Tastenkürzel des Zeichnungseditors", "Leertaste gedrückt: Zeichnung mit der Maus verschieben",
     "VTG-Ordner anzeigen"},
    {5, "Atajos de teclado del editor de dibujos", "Espacio pulsado: mover el dibujo con el ratón",
     "Mostrar las carpetas Vtg"},
    {6, "Sneltoetsen van de tekeningeditor", "Spatiebalk ingedrukt: tekening met de muis verschuiven",
     "VTG-mappen tonen"},
    {7, "Atalhos de teclado do editor de desenhos", "Espaço premido: deslocar o desenho com o rato",
     "Mostrar as pastas Vtg"},
    {8, "Atalhos de teclado do editor de desenhos", "Espaço pressionado: mover o desenho com o mouse",
     "Mostrar as pastas Vtg"},
};

} // namespace

// Help > Show the keyboard shortcuts lists the editor's keys and modifiers in
// the user's language in the library's place; its button, then Escape, bring
// the library back.
TEST_F(EditorHelpJourney, TheShortcutsPageListsTheKeysAndLeadsBackToTheLibrary)
{
    for (const ShortcutsCase& c : kShortcutCases) {
        SCOPED_TRACE(c.language);
        start(c.language);
        openEditor();
        ASSERT_TRUE(page().scbVTG->isVisible());
        // The editor's Help menu, its item "Show the keyboard shortcuts".
        ASSERT_TRUE(choose({"u_ADv", "mnVAF07"}));
        EXPECT_FALSE(page().scbVTG->isVisible());
        const QString words = sideWords();
        for (const char* expected : {c.title, c.space})
            EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected << " not in:\n" << words.toStdString();
        EXPECT_TRUE(words.contains(QStringLiteral("+Z"))) << words.toStdString();
        if (c.language == 2 || c.language == 4) {
            EXPECT_TRUE(window().grab().save(testsupport::outputDir()
                                             + QStringLiteral("/vorn-editor-shortcuts-%1.png").arg(c.language)));
        }

        ASSERT_TRUE(click(button(QString::fromUtf8(c.wayBack))));
        EXPECT_TRUE(page().scbVTG->isVisible()) << "the button did not bring the library back";

        ASSERT_TRUE(choose({"u_ADv", "mnVAF07"}));
        ASSERT_FALSE(page().scbVTG->isVisible());
        page().imDV->setFocus();
        key(Qt::Key_Escape);
        EXPECT_TRUE(page().scbVTG->isVisible()) << "Escape did not bring the library back";
        EXPECT_TRUE(page().imDV->isVisible()) << "Escape left the editor";
        started.reset();
    }
}

// The menus by their words: English and German.
TEST_F(EditorHelpJourney, TheShortcutsItemIsInTheHelpMenuByItsWords)
{
    const struct {
        int language;
        const char* help;
        const char* item;
        const char* selectAll; // the words of Ctrl+A
    } cases[] = {
        {2, "Help", "Show the keyboard shortcuts", "Select all the traces"},
        {4, "Hilfe", "Tastenkürzel anzeigen", "Alle Linienzüge auswählen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        start(c.language);
        openEditor();
        ASSERT_TRUE(choose({QString::fromUtf8(c.help), QString::fromUtf8(c.item)}));
        EXPECT_TRUE(sideWords().contains(QString::fromUtf8(c.selectAll))) << sideWords().toStdString();
        started.reset();
    }
}

// Help > Detailed help is in the menu while its help file stands in the
// program folder, as the companion programs' items are; chosen, it hands the
// file to the desktop's opener.
TEST_F(EditorHelpJourney, DetailedHelpIsShownWhileItsFileIsThere)
{
    start(2);
    openEditor();
    const auto helpItems = [this] {
        QStringList shown;
        if (const QAction* help = menuItem({"Help"}))
            for (const QAction* item : help->menu()->actions())
                if (item->isVisible() && !item->isSeparator())
                    shown.append(caption(item));
        return shown;
    };
    EXPECT_FALSE(helpItems().contains("Detailed help")) << helpItems().join(" | ").toStdString();
    EXPECT_TRUE(helpItems().contains("Help topics")) << helpItems().join(" | ").toStdString();

    const QString file = QDir(programFolder()).filePath("DUDEZIZER.chm");
    ASSERT_TRUE(testsupport::writeFile(file, "help"));
    ASSERT_TRUE(choose({"Help", "Detailed help"}));
    EXPECT_EQ(desktop().opened, QStringList{file});
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();

    ASSERT_TRUE(QFile::remove(file));
    EXPECT_FALSE(helpItems().contains("Detailed help")) << helpItems().join(" | ").toStdString();
}

// The help pages open in the user's language.
TEST_F(EditorHelpJourney, TheHelpPagesOpenInTheUsersLanguage)
{
    start(4);
    openEditor();
    ASSERT_TRUE(choose({"Hilfe", "Hilfethemen"}));
    QTextBrowser* help = window().FAIDEX()->websit2;
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->documentTitle(), "Hilfe zum Zeichnungseditor");
    ASSERT_TRUE(choose({"Hilfe", "Übungen"}));
    EXPECT_EQ(help->documentTitle(), "Übungen");
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Übung 1: In Blau ein goldener Stern")))
        << help->toPlainText().toStdString();
}

// The library's categories and drawings are named in German, and follow a
// change of language made in the program.
TEST_F(EditorHelpJourney, TheLibraryNamesFollowTheLanguage)
{
    start(4);
    openEditor();
    QComboBox* categories = page().tsxh_cbVR;
    ASSERT_TRUE(categories->isVisible());
    EXPECT_EQ(items(categories), (QStringList{"Borde", "Gemeine Figuren", "Heroldsbilder"}));
    pick(categories, 1);
    ASSERT_EQ(categories->currentText(), "Gemeine Figuren");
    EXPECT_EQ(items(page().tsxh_cbVS), (QStringList{"Figuren", "Gestirne"}));
    pick(page().tsxh_cbVS, 1);
    EXPECT_EQ(hints(page().scbVTG), (QStringList{"Stern", "Halbmond"}));

    // German to English from the document's View menu, English two lines above.
    ASSERT_TRUE(choose({"u_FHv", "mnVFH99"}));
    ASSERT_TRUE(choose({"Ansicht", "Sprache"}));
    QComboBox* languages = nullptr;
    for (QComboBox* box : window().findChildren<QComboBox*>(QStringLiteral("cbLG")))
        if (box->isVisible())
            languages = box;
    ASSERT_TRUE(languages);
    pick(languages, -2);
    ASSERT_TRUE(click(button(QStringLiteral("Bestätigen"))));
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    EXPECT_EQ(items(categories), (QStringList{"Bordures", "Charges", "Ordinaries"}));
    EXPECT_EQ(categories->currentText(), "Charges") << "the category chosen stays chosen";
    EXPECT_EQ(page().tsxh_cbVS->currentText(), "Celestial");
    EXPECT_EQ(hints(page().scbVTG), (QStringList{"Star", "Crescent"}));
}

// The library's index words that name a drawing read in the language, in the
// editor's word list as beside the blazon; chosen, they find the drawing, and
// the blazon takes the word the index knows.
TEST_F(EditorHelpJourney, TheIndexWordsOfTheDrawingsReadInTheLanguage)
{
    start(4);
    openEditor();
    QComboBox* words = page().cbVNDXn;
    ASSERT_TRUE(words->isVisible());
    EXPECT_EQ(items(words).first(), "Ring") << items(words).join(" | ").toStdString();
    EXPECT_TRUE(items(words).contains("Stern")) << items(words).join(" | ").toStdString();
    pick(words, 0);
    EXPECT_EQ(hints(page().scbVTG), QStringList{"Ring"});

    // Beside the blazon, the drawings index chosen: the same words.
    ASSERT_TRUE(choose({"u_FHv", "mnVFH99"}));
    auto* index = shownWidget<QWidget>(QStringLiteral("tsxw_rgTx"));
    ASSERT_TRUE(index);
    QAbstractButton* vtg = nullptr;
    for (QAbstractButton* item : index->findChildren<QAbstractButton*>())
        if (item->text() == "Vtg")
            vtg = item;
    ASSERT_TRUE(click(vtg));
    auto* blazonWords = shownWidget<QComboBox>(QStringLiteral("cbINDX"));
    ASSERT_TRUE(blazonWords);
    EXPECT_EQ(items(blazonWords).first(), "Ring");
    pick(blazonWords, 0);
    auto* blazon = shownWidget<QPlainTextEdit>(QStringLiteral("memText"));
    ASSERT_TRUE(blazon);
    EXPECT_EQ(blazon->toPlainText().trimmed(), "annelet");
}
