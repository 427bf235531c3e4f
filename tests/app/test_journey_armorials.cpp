// Journey: an armorial made in the program, closed, then reopened from the
// Armorials menu, its folder opened in the file panel with a double click, its
// text checked and chosen with the separator the page found in it.
#include "EditorJourneyFixture.h"

#include "common/Preferences.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

// The drawing editor is one of the roads that leave the armorial's page.
struct ArmorialJourney : EditorJourney {
    template <class T>
    T* shown(const char* name)
    {
        for (T* widget : window().findChildren<T*>(QLatin1String(name)))
            if (widget->isVisible())
                return widget;
        ADD_FAILURE() << name << " is not shown";
        return nullptr;
    }

    // Clicks into the box and types the text.
    void typeInto(const char* box, const QString& text)
    {
        QLineEdit* edit = shown<QLineEdit>(box);
        ASSERT_TRUE(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        settle();
        type(text);
    }

    // Armorials > New armorial, named "Bretagne": its first entry waits.
    void nameBretagne()
    {
        ASSERT_TRUE(choose({"Armorials", "New armorial"}));
        type("Bretagne");
        key(Qt::Key_Return);
    }

    // The folder of the armorial "Bretagne", and its text file.
    QString bretagneFolder()
    {
        return window().context().preferences.DossiersPreferences[6].DossierEffectif + "Bretagne/";
    }
    QString bretagneText() { return bretagneFolder() + "Bretagne.txt"; }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A new armorial "Bretagne" of two entries, Arvelle with its blazon, then
    // Brenadec.
    void makeBretagne()
    {
        ASSERT_NO_FATAL_FAILURE(nameBretagne());
        // The first entry, then a second one.
        typeInto("tsxh_ARno", "Arvelle");
        typeInto("tsxh_ARbl", "Azure, a bend or");
        ASSERT_TRUE(click(shown<QPushButton>("btARva")));
        ASSERT_TRUE(click(shown<QPushButton>("btARaj")));
        typeInto("tsxh_ARno", "Brenadec");
        ASSERT_TRUE(click(shown<QPushButton>("btARva")));
    }

    // Armorials > Show the armorial, the entry `from` chosen in its list and
    // its name typed over with `to`, then the entry `next` chosen (the
    // dialogs cleared before).
    void renameThenChoose(QListWidget* entries, const QString& from, const QString& to, const QString& next)
    {
        ASSERT_TRUE(choose({"d_AR", "mnAR_Afficher"}));
        ASSERT_TRUE(clickRow(entries, from));
        typeInto("tsxh_ARno", {});
        key(Qt::Key_A, Qt::ControlModifier);
        type(to);
        dialogs().clear();
        ASSERT_TRUE(clickRow(entries, next));
    }

    QStringList names(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text().trimmed());
        return out;
    }
};

// An armorial whose folder cannot be made (a file stands where it would go)
// is refused with a message in the user's language, naming the folder.
TEST_F(ArmorialJourney, AnArmorialThatCannotBeMadeIsRefusedInTheUsersLanguage)
{
    start(4);
    const QString folder = bretagneFolder();
    ASSERT_TRUE(testsupport::writeFile(folder.chopped(1), "not a folder"));
    ASSERT_TRUE(choose({"Wappenbücher", "Neues Wappenbuch"}));
    type("Bretagne");
    key(Qt::Key_Return);
    ASSERT_EQ(dialogs().shown().size(), 1);
    const QString told = dialogs().lastText();
    EXPECT_TRUE(told.startsWith(QDir::toNativeSeparators(folder))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral(" kann nicht erstellt werden"))) << told.toStdString();
    EXPECT_EQ(testsupport::readFile(folder.chopped(1)), "not a folder");
}

TEST_F(ArmorialJourney, AnArmorialMadeAndClosedIsReopenedFromTheArmorialsMenuWithItsOwnSeparator)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(makeBretagne());
    ASSERT_TRUE(click(shown<QPushButton>("tsxc_btARma")));
    ASSERT_TRUE(choose({"Armorials", "Close the armorial"}));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    const QString armorials =
        window().context().preferences.DossiersPreferences[6].DossierEffectif;
    ASSERT_TRUE(QFileInfo::exists(armorials + "Bretagne/Bretagne.txt"));

    // Reopened: the armorials folder, the armorial's own folder opened with a
    // double click, its text chosen, checked, loaded.
    ASSERT_TRUE(choose({"Armorials", "Load an armorial"}));
    QListWidget* folders = shown<QListWidget>("dlDO");
    ASSERT_TRUE(folders);
    const QList<QListWidgetItem*> lines = folders->findItems("Bretagne", Qt::MatchEndsWith);
    ASSERT_EQ(lines.size(), 1);
    const QPoint line = folders->visualItemRect(lines.front()).center();
    doubleClick(folders->viewport(), line);
    QLabel* where = shown<QLabel>("doDO");
    ASSERT_TRUE(where);
    EXPECT_TRUE(where->text().endsWith("/Bretagne")) << where->text().toStdString();
    QListView* files = shown<QListView>("flDO");
    ASSERT_TRUE(files);
    ASSERT_EQ(files->model()->rowCount(), 1) << "the armorial's text is listed";
    const QModelIndex text = files->model()->index(0, 0);
    EXPECT_EQ(text.data().toString(), "Bretagne.txt");
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(text).center());
    settle();

    // The page shows the separator the file uses, untouched: the check passes
    // and Choose is there to click.
    QComboBox* separators = shown<QComboBox>("tsxh_cbCSC");
    ASSERT_TRUE(separators);
    EXPECT_EQ(separators->currentText(), QString(QChar(0x00A4))) << "the program's own separator";
    ASSERT_TRUE(click(button("Check validity")));
    QLabel* verdict = shown<QLabel>("lbmess");
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->text(), "The text has 2 lines. Matches the VORN format.");
    QAbstractButton* choice = button("Choose");
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->isEnabled()) << "Choose stays greyed";
    ASSERT_TRUE(click(choice));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();

    QListWidget* entries = shown<QListWidget>("lst_AR");
    ASSERT_TRUE(entries);
    EXPECT_EQ(names(entries), (QStringList{"Arvelle", "Brenadec"}));
    QLineEdit* blazon = shown<QLineEdit>("tsxh_ARbl");
    ASSERT_TRUE(blazon);
    EXPECT_EQ(blazon->text(), "Azure, a bend or");
}

TEST_F(ArmorialJourney, DeletingAnEntryAsksAQuestion)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(makeBretagne());
    QListWidget* entries = shown<QListWidget>("lst_AR");
    ASSERT_TRUE(entries);
    ASSERT_TRUE(clickRow(entries, "Brenadec"));
    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(click(shown<QPushButton>("btARsu")));
    EXPECT_EQ(dialogs().lastText(), "Delete the entry Brenadec?");
    EXPECT_EQ(names(entries), QStringList{"Arvelle"});
}

} // namespace

namespace {

TEST_F(ArmorialJourney, ItemsThatNeedAnOpenArmorialAreGreyedWhileNoneIsOpen)
{
    start(2);
    QAction* group = nullptr;
    for (QAction* item : window().menuBar()->actions())
        if (item->menu() && item->menu()->objectName() == QLatin1String("d_AR"))
            group = item;
    ASSERT_TRUE(group && group->isVisible());
    emit group->menu()->aboutToShow(); // what opening the menu runs
    for (QAction* item : group->menu()->actions()) {
        if (item->isSeparator())
            continue;
        const bool needsOne = item->objectName() != QLatin1String("mnAR_Charger")
                              && item->objectName() != QLatin1String("mnAR_Nouveau");
        EXPECT_EQ(item->isEnabled(), !needsOne) << item->objectName().toStdString();
    }
}

} // namespace

namespace {

// The file panel laid out while a new armorial waits for its name: once the
// panel has done its work, the side does not keep the armorial's page up
// emptied of its panel, with its Hide button gone and Hide greyed in the menu
// (no armorial is open yet), but shows the lists, or the armorial with its
// way out.
TEST_F(ArmorialJourney, TheFilePanelLeavesNoEmptyArmorialPageBehind)
{
    struct Road {
        const char* name;
        std::function<void()> walk;
    };
    const Road roads[] = {
        {"Libraries > Delete a library, cancelled",
         [&] {
             ASSERT_TRUE(choose({"d_BB", "mnBB04"}));
             ASSERT_TRUE(click(shown<QPushButton>("btAGe")));
         }},
        {"the drawing editor's Save as, then back to the documents",
         [&] {
             ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
             ASSERT_TRUE(click(page().btcrea));
             canvas()->setFocus();
             pressAt(QPoint(200, 200));
             pressAt(QPoint(320, 160));
             ASSERT_TRUE(choose({"u_FHv", "mnVFH07"}));
             type("Side");
             ASSERT_TRUE(click(shown<QPushButton>("btCop")));
             ASSERT_TRUE(choose({"u_FHv", "mnVFH99"}));
         }},
    };
    start(2);
    // A shield, for the drawing editor to open over.
    newShield("Side");
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_TRUE(choose({"Armorials", "New armorial"}));
        ASSERT_TRUE(shown<QPushButton>("tsxc_btARma"));
        road.walk();
        dialogs().clear();
        const QPushButton* hide = window().findChild<QPushButton*>(QStringLiteral("tsxc_btARma"));
        const bool hideOffered = hide && hide->isVisible() && hide->isEnabled();
        EXPECT_TRUE(hideOffered || window().pages().tsxc_lbTM->text() == "LISTS AND LIBRARIES")
            << "the side shows " << window().pages().tsxc_lbTM->text().toStdString() << " with no way back";
    }
}

} // namespace

namespace {

// Saved, then saved again with nothing changed: the second save says the
// file is up to date, and names the armorial.
TEST_F(ArmorialJourney, SavingAnArmorialThatHasNotChangedSaysItsFileIsUpToDate)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(makeBretagne());
    ASSERT_TRUE(choose({"Armorials", "Save the armorial"}));
    ASSERT_TRUE(QFileInfo::exists(bretagneText()));
    const QDateTime saved = QFileInfo(bretagneText()).lastModified();
    const QByteArray bytes = bytesOf(bretagneText());
    dialogs().clear();
    ASSERT_TRUE(choose({"Armorials", "Save the armorial"}));
    EXPECT_EQ(dialogs().lastText(),
              "The armorial \u201cBretagne\u201d has not changed since it was opened or last saved: its file is up to date.");
    EXPECT_EQ(bytesOf(bretagneText()), bytes);
    EXPECT_EQ(QFileInfo(bretagneText()).lastModified(), saved);
}

} // namespace

namespace {

// A new armorial's first entry typed but not confirmed: Draw the shield says
// to confirm it first, and no document is made.
TEST_F(ArmorialJourney, DrawingBeforeTheFirstEntryIsConfirmedSaysToConfirmIt)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(nameBretagne());
    typeInto("tsxh_ARno", "Arvelle");
    typeInto("tsxh_ARbl", "Azure, a bend or");
    dialogs().clear();
    ASSERT_TRUE(click(shown<QPushButton>("btARde")));
    EXPECT_EQ(dialogs().lastText(),
              "The armorial has no entry yet: click \u201c" "Confirm\u201d to record the one you are typing, then draw its "
              "shield or its arms.");
    EXPECT_TRUE(window().documents().documentWindows().isEmpty());
}

} // namespace

namespace {

// A new armorial not named yet: Draw the shield says no armorial is open.
TEST_F(ArmorialJourney, DrawingBeforeTheNewArmorialIsNamedSaysNoneIsOpen)
{
    start(2);
    ASSERT_TRUE(choose({"Armorials", "New armorial"}));
    dialogs().clear();
    ASSERT_TRUE(click(shown<QPushButton>("btARde")));
    EXPECT_EQ(dialogs().lastText(),
              "No armorial is open: name the new armorial and click \u201c" "Confirm\u201d, or load one, before drawing.");
    EXPECT_TRUE(window().documents().documentWindows().isEmpty());
}

} // namespace

namespace {

// A new armorial named, its first entry typed but not confirmed: Save the
// armorial says there is nothing to save yet, and leaves the file as naming made it.
TEST_F(ArmorialJourney, SavingAnArmorialWithNoEntrySaysThereIsNothingToSave)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(nameBretagne());
    typeInto("tsxh_ARno", "Arvelle");
    const QByteArray bytes = bytesOf(bretagneText());
    dialogs().clear();
    ASSERT_TRUE(choose({"Armorials", "Save the armorial"}));
    EXPECT_EQ(dialogs().lastText(), "The armorial \u201cBretagne\u201d has no entry yet: there is nothing to save. Click "
                                    "\u201c" "Confirm\u201d to record the one you are typing.");
    EXPECT_EQ(bytesOf(bretagneText()), bytes);
}

} // namespace

namespace {

// A new armorial's first entry cancelled: the question names the armorial, its
// file and its folder before they go; No keeps them, Yes deletes them.
TEST_F(ArmorialJourney, CancellingTheFirstEntryNamesTheArmorialBeforeDeletingIt)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(nameBretagne());
    ASSERT_TRUE(QFileInfo::exists(bretagneText()));
    const QString question = "Delete the armorial \u201cBretagne\u201d? Its file " +
                             QDir::toNativeSeparators(bretagneText()) +
                             " will be deleted, with the documents drawn for its entries (0) in the folder " +
                             QDir::toNativeSeparators(bretagneFolder()) + ".";
    for (const DialogButton answer : {DialogButton::No, DialogButton::Yes}) {
        dialogs().clear();
        dialogs().answerNext(answer);
        ASSERT_TRUE(click(shown<QPushButton>("btARan")));
        EXPECT_EQ(dialogs().lastText(), question);
        EXPECT_EQ(QFileInfo::exists(bretagneText()), answer == DialogButton::No);
    }
}

} // namespace

namespace {

// An entry renamed carries the shield drawn for it: the document takes the new
// name on disk (nothing is left under the old one), the entry's picture shows
// it, and Draw the shield asks before replacing it instead of making an empty
// one, with no question about a text that has not changed since it was saved.
// While the shield is open in a window, the entry keeps its name and the
// message names the document.
TEST_F(ArmorialJourney, RenamingAnEntryCarriesItsDrawnShield)
{
    start(2);
    ASSERT_NO_FATAL_FAILURE(makeBretagne());
    QListWidget* entries = shown<QListWidget>("lst_AR");
    ASSERT_TRUE(entries);
    ASSERT_TRUE(clickRow(entries, "Arvelle"));
    ASSERT_TRUE(click(shown<QPushButton>("btARde")));
    const QString shields = bretagneFolder() + "Ecus/";
    ASSERT_TRUE(QFileInfo::exists(shields + "Arvelle.ptg"));
    // Closed, saved on the question (the entry's blazon went into it).
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(choose({"d_FI", "mnFI04"}));
    ASSERT_TRUE(window().documents().documentWindows().isEmpty()) << dialogs().lastText().toStdString();

    // Renamed, then another entry chosen; the armorial saved.
    ASSERT_NO_FATAL_FAILURE(renameThenChoose(entries, "Arvelle", "Arvor", "Brenadec"));
    EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    EXPECT_EQ(names(entries), (QStringList{"Arvor", "Brenadec"}));
    EXPECT_TRUE(QFileInfo::exists(shields + "Arvor.ptg"));
    EXPECT_FALSE(QFileInfo::exists(shields + "Arvelle.ptg"));
    ASSERT_TRUE(choose({"d_AR", "mnAR_Enregistrer"}));
    EXPECT_TRUE(bytesOf(bretagneText()).contains("Arvor"));

    ASSERT_TRUE(clickRow(entries, "Arvor"));
    QLabel* shield = shown<QLabel>("im_ECU");
    ASSERT_TRUE(shield);
    EXPECT_FALSE(shield->pixmap().isNull()) << "the entry shows no shield";
    dialogs().clear();
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(shown<QPushButton>("btARde")));
    ASSERT_EQ(dialogs().shown().size(), 1) << dialogs().lastText().toStdString();
    EXPECT_EQ(dialogs().lastText(), "To open an existing drawing, double-click the drawing.\nReplace the file: Arvor.ptg");
    EXPECT_TRUE(window().documents().documentWindows().isEmpty());

    // The shield opened by a double click on it; the entry renamed again.
    doubleClick(shield);
    ASSERT_EQ(window().documents().documentWindows().size(), 1);
    ASSERT_NO_FATAL_FAILURE(renameThenChoose(entries, "Arvor", "Arzon", "Brenadec"));
    ASSERT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), "The document " + QDir::toNativeSeparators(shields + "Arvor.ptg")
                                        + " is open: close it before renaming the entry \u201cArvor\u201d, which keeps "
                                          "its name.");
    EXPECT_EQ(names(entries), (QStringList{"Arvor", "Brenadec"}));
    EXPECT_TRUE(QFileInfo::exists(shields + "Arvor.ptg"));
}

} // namespace
