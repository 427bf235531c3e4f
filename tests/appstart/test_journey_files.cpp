// Journeys through the file panel's file management: files copied, moved and
// deleted from the tab, the previews of documents copied out, and pictures
// copied into the personal library, each question answered as a user would.
#include "JourneyFixture.h"

#include "archive/SafeZip.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "text/Names.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QToolButton>

#include <cstdio>

namespace {

struct FilesJourney : Journey {
    QString work() const { return programFolder() + QStringLiteral("/travail"); }
    QString source() const { return work() + QStringLiteral("/source"); }
    QString target() const { return work() + QStringLiteral("/cible"); }

    // A document whose archive carries its composition (84 x 108) and the
    // preview of it (42 x 54), of that colour.
    static void layDocument(const QString& folder, const QString& name, QColor colour)
    {
        QImage composition(84, 108, QImage::Format_RGB32);
        composition.fill(colour);
        QByteArray bmp, jpeg;
        ASSERT_TRUE(pictures::encodeBmp(composition, bmp));
        ASSERT_TRUE(pictures::encodeJpeg(composition.scaled(42, 54), 90, jpeg));
        SafeZip zip;
        ASSERT_TRUE(zip.open(folder + u'/' + name + QStringLiteral(".ptg"), SafeZip::OpenMode::Replace));
        ASSERT_TRUE(zip.addData((name + QStringLiteral("ap.bmp")).toUtf8(), bmp));
        ASSERT_TRUE(zip.addData((name + QStringLiteral("ap.jpg")).toUtf8(), jpeg));
        ASSERT_TRUE(zip.commit());
    }

    // Three documents in a folder under the program folder, an empty folder
    // beside it; then the program starts.
    void startWithDocuments(int language)
    {
        QDir().mkpath(programFolder());
        QDir().mkpath(source());
        QDir().mkpath(target());
        layDocument(source(), QStringLiteral("a"), Qt::red);
        layDocument(source(), QStringLiteral("b"), Qt::green);
        layDocument(source(), QStringLiteral("c"), Qt::blue);
        start(language);
    }

    template <class T>
    T* shown(const char* name)
    {
        T* widget = window().findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(widget && widget->isVisible()) << name << " is not shown";
        return widget && widget->isVisible() ? widget : nullptr;
    }

    // Opens a folder of a folder list by double clicking its line (the folder
    // with its ancestors, then its sub-folders, each indented by its depth).
    bool openFolderLine(const char* list, const QString& name)
    {
        auto* folders = shown<QListWidget>(list);
        if (!folders)
            return false;
        for (int row = 0; row < folders->count(); ++row) {
            QListWidgetItem* line = folders->item(row);
            if (line->text().trimmed() != name)
                continue;
            folders->scrollToItem(line);
            const QPoint at = folders->visualItemRect(line).center();
            doubleClick(folders->viewport(), at);
            return true;
        }
        ADD_FAILURE() << "no folder line \"" << name.toStdString() << "\" in " << list;
        return false;
    }

    // Opens the folder under the program folder, line by line from the program
    // folder's own line.
    void openFolder(const char* list, const QStringList& road)
    {
        ASSERT_TRUE(openFolderLine(list, QStringLiteral("Vorn")));
        for (const QString& step : road)
            ASSERT_TRUE(openFolderLine(list, step));
    }

    // The names a file list shows.
    QStringList listed(const char* list)
    {
        auto* files = shown<QAbstractItemView>(list);
        QStringList names;
        if (!files)
            return names;
        for (int row = 0; row < files->model()->rowCount(); ++row)
            names.append(files->model()->index(row, 0).data().toString());
        return names;
    }

    // Clicks a file of a file list (with Ctrl to add it to the chosen ones).
    void clickFile(const char* list, const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        auto* files = shown<QAbstractItemView>(list);
        ASSERT_TRUE(files);
        const int row = int(listed(list).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
        const QModelIndex index = files->model()->index(row, 0);
        files->scrollTo(index);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, modifiers, files->visualRect(index).center());
        settle();
    }

    // True when the menu item named is greyed, as a user sees it in its menu.
    bool greyedOut(const char* name)
    {
        const QAction* item = window().findChild<QAction*>(QLatin1String(name));
        EXPECT_TRUE(item) << name;
        return item && !item->isEnabled();
    }

    QStringList filesIn(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    // A document as the program saves it, of one small layer.
    static void saveDocument(const QString& path)
    {
        DocumentEnvironment env;
        QTemporaryDir work;
        env.DossierTemporaire = work.filePath("temp/");
        NewDocumentSettings settings;
        settings.CheminPtg = path;
        settings.Largeur = 84;
        settings.Hauteur = 108;
        std::unique_ptr<Document> doc = Document::create(env, settings);
        ASSERT_TRUE(doc);
        doc->AjouterImage(pixels::newPicture(40, 40, FaireRGB(200, 30, 40)), QImage(), nullptr, "ex", "Piece");
        ASSERT_TRUE(doc->EnregistrerDocument(true));
    }

    // Opens the document of the source folder from the File menu.
    void openDocument(const QString& name)
    {
        ASSERT_TRUE(choose({"File", "Open (.ptg)"}));
        openFolder("dlDO", {"travail", "source"});
        clickFile("flDO", name);
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
        ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
        ASSERT_EQ(window().documents().documentWindows().size(), 1);
    }

    // The message that refuses the files open in the program, each named with
    // what holds it.
    static QString openRefused(const QStringList& lines)
    {
        return "These files are open in the program: they are not deleted, moved or replaced. Close them first.\r\n\r\n"
             + lines.join("\r\n");
    }
    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }

    // Clicks the button of that caption, the next question answered.
    void clickAnswering(const QString& caption, DialogButton answer)
    {
        dialogs().clear();
        dialogs().answerNext(answer);
        ASSERT_TRUE(click(button(caption)));
    }
};

// A file named .ptg that holds a few bytes of junk: opening it says, in the
// user's language only, that it is no document of the program or is damaged,
// and names it; nothing of the zip library's own words shows.
TEST_F(FilesJourney, ADamagedFileIsToldInTheUsersLanguage)
{
    struct Language {
        int number;
        QString cannotOpen, words;
    };
    const Language languages[] = {
        {2, "Cannot open: ", "“Broken.ptg” is not a document of this program, or it is damaged."},
        {4, "Öffnen nicht möglich: ", "„Broken.ptg“ ist kein Dokument dieses Programms oder ist beschädigt."},
    };
    for (const auto& [language, cannotOpen, words] : languages) {
        SCOPED_TRACE(language);
        started.reset();
        QDir(programFolder()).removeRecursively();
        QDir().mkpath(source());
        ASSERT_TRUE(testsupport::writeFile(source() + QStringLiteral("/Broken.ptg"), "PK\x03\x04 not a zip"));
        start(language);
        ASSERT_TRUE(choose({"d_FI", "mnFI05"}));
        openFolder("dlDO", {"travail", "source"});
        clickFile("flDO", QStringLiteral("Broken.ptg"));
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
        ASSERT_EQ(dialogs().shown().size(), 1);
        const QString said = dialogs().lastText();
        EXPECT_EQ(said, cannotOpen + source() + QStringLiteral("/Broken.ptg\n") + words);
        for (const char* library : {"zip", "archive", "Erreur"})
            EXPECT_FALSE(said.contains(QLatin1String(library), Qt::CaseInsensitive)) << said.toStdString();
        EXPECT_TRUE(window().documents().documentWindows().isEmpty());
    }
}

// Documents whose names the program cannot take as they stand are listed and
// explained, in the user's language: one whose name is not UTF-8 (Latin-1, as
// old archives unpack) shows its name made readable, one with a line break in
// its name shows the break as "¶"; choosing either says why it cannot be
// opened, naming it. A document copied under another name shows its preview.
TEST_F(FilesJourney, AwkwardNamesAreShownAndExplained)
{
    QDir().mkpath(source());
    saveDocument(source() + QStringLiteral("/Lion.ptg"));
    const QByteArray lion = testsupport::readFile(source() + QStringLiteral("/Lion.ptg"));
    ASSERT_TRUE(testsupport::writeFile(source() + QStringLiteral("/Copie.ptg"), lion));
    ASSERT_TRUE(testsupport::writeFile(source() + QStringLiteral("/a\nb.ptg"), lion));
    {
        const QByteArray latin1 = QFile::encodeName(source()) + "/Caf\xe9.ptg";
        std::FILE* file = std::fopen(latin1.constData(), "wb");
        ASSERT_TRUE(file);
        std::fwrite(lion.constData(), 1, std::size_t(lion.size()), file);
        std::fclose(file);
    }
    start(2);
    ASSERT_TRUE(choose({"File", "Open (.ptg)"}));
    openFolder("dlDO", {"travail", "source"});
    EXPECT_EQ(listed("flDO"),
              (QStringList{QStringLiteral("a\u00B6b.ptg"), QStringLiteral("Caf\u00E9.ptg"), "Copie.ptg", "Lion.ptg"}));

    auto* board = shown<PreviewBoard>("scbOUV");
    ASSERT_TRUE(board);
    ASSERT_TRUE(QTest::qWaitFor([board] { return board->cellCount() == 4 && board->isComplete(); }, 20000));
    EXPECT_EQ(board->cellHint(0), QStringLiteral("a\u00B6b.ptg"));
    EXPECT_EQ(board->cellHint(1), QStringLiteral("Caf\u00E9.ptg"));
    EXPECT_EQ(board->cellPicture(2), board->cellPicture(3)) << "the copy shows the preview it carries";
    EXPECT_NE(board->cellPicture(1), board->cellPicture(3));

    const QString cannotOpen = QStringLiteral("Cannot open: ");
    const struct {
        QString listed;
        QString said;
    } cases[] = {
        {QStringLiteral("Caf\u00E9.ptg"),
         QStringLiteral("\u201C") + source()
             + QStringLiteral("/Caf\u00E9.ptg\u201D cannot be opened: its name is not written in UTF-8, the encoding "
                              "of file names on this system (a name from an old archive). Rename it in a file manager "
                              "to open it.")},
        {QStringLiteral("a\u00B6b.ptg"),
         cannotOpen + source()
             + QStringLiteral("/a\u00B6b.ptg\nThe name \u201Ca\u00B6b\u201D cannot name a document: it holds a line "
                              "break, a tab or another control character, or \u201C/\u201D, \u201C\\\u201D or "
                              "\u201C:\u201D. Rename the file to open it.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed.toStdString());
        dialogs().clear();
        clickFile("flDO", c.listed);
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
        ASSERT_EQ(dialogs().shown().size(), 1);
        EXPECT_EQ(dialogs().lastText(), c.said);
        EXPECT_TRUE(window().documents().documentWindows().isEmpty());
    }
    // The files are as they were.
    EXPECT_EQ(testsupport::readFile(source() + QStringLiteral("/a\nb.ptg")), lion);
}

// The file panel's drive box shows the drive of the folder its list shows, as
// the panel opens and as the user opens another folder.
TEST_F(FilesJourney, TheDriveBoxShowsTheDriveOfTheFolderShown)
{
    startWithDocuments(2);
    ASSERT_TRUE(choose({"File", "Open (.ptg)"}));
    auto* drives = shown<QComboBox>("dcDO");
    auto* folders = shown<FolderList>("dlDO");
    ASSERT_TRUE(drives && folders);
    // The drive of a folder: the longest of the box's roots it lies in.
    const auto driveOf = [drives](const QString& folder) {
        QString best;
        for (int i = 0; i < drives->count(); ++i) {
            const QString root = drives->itemText(i);
            const bool holds = folder == root || root == "/" || folder.startsWith(root + u'/');
            if (holds && root.size() > best.size())
                best = root;
        }
        return best;
    };
    EXPECT_EQ(drives->currentText(), driveOf(folders->directory())) << folders->directory().toStdString();
    openFolder("dlDO", {"travail", "source"});
    EXPECT_EQ(drives->currentText(), driveOf(source()));
}

// A picture laid in the folder shown while the panel is open shows in its file
// list once the user clicks the folder's own line again.
TEST_F(FilesJourney, ClickingTheOpenFolderListsItsFilesAgain)
{
    startWithDocuments(2);
    ASSERT_TRUE(choose({"File", "Open (.ptg)"}));
    openFolder("dlDO", {"travail", "source"});
    ASSERT_EQ(listed("flDO"), (QStringList{"a.ptg", "b.ptg", "c.ptg"}));
    layDocument(source(), QStringLiteral("d"), Qt::yellow);
    auto* folders = shown<QListWidget>("dlDO");
    ASSERT_TRUE(folders && folders->currentItem());
    EXPECT_EQ(folders->currentItem()->text().trimmed(), "source");
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(folders->currentItem()).center());
    settle();
    EXPECT_EQ(listed("flDO"), (QStringList{"a.ptg", "b.ptg", "c.ptg", "d.ptg"}));
}

TEST_F(FilesJourney, FileManagementCopiesMovesAndDeletesWithTheQuestionAnswered)
{
    startWithDocuments(2);
    ASSERT_TRUE(choose({"File", "File management"}));
    auto* title = shown<QLabel>("tsxc_lbTG");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "FILE MANAGEMENT");
    EXPECT_TRUE(greyedOut("mnFI05")) << "the menus are busy while the tab shows";

    // The source: the documents; the destination: the empty folder.
    openFolder("dlDO", {"travail", "source"});
    EXPECT_EQ(listed("flDO"), (QStringList{"a.ptg", "b.ptg", "c.ptg"}));
    EXPECT_EQ(shown<QLabel>("lbnbDO")->text(), "3 files");
    openFolder("dlDD", {"travail", "cible"});
    EXPECT_EQ(QDir::cleanPath(shown<QLineEdit>("tsxh_edGC")->text()), QDir::cleanPath(target()));
    EXPECT_EQ(shown<QLabel>("lbnbDD")->text(), "0 files");

    // Copy two documents.
    clickFile("flDO", "a.ptg");
    clickFile("flDO", "b.ptg", Qt::ControlModifier);
    clickAnswering("Copy", DialogButton::Yes);
    ASSERT_FALSE(dialogs().shown().isEmpty());
    EXPECT_EQ(dialogs().shown().first().text, "Copy 2 files: a.ptg, b.ptg into the folder " + native(target()) + "?");
    EXPECT_EQ(dialogs().lastText(), "Operation done.");
    EXPECT_EQ(filesIn(target()), (QStringList{"a.ptg", "b.ptg"}));
    EXPECT_EQ(filesIn(source()), (QStringList{"a.ptg", "b.ptg", "c.ptg"}));
    EXPECT_EQ(listed("flDD"), (QStringList{"a.ptg", "b.ptg"}));
    EXPECT_EQ(shown<QLabel>("lbnbDD")->text(), "2 files");
    EXPECT_TRUE(button("Close")) << "after a processing Cancel reads Close";

    // The same copy again: replacing is refused, nothing changes.
    clickFile("flDO", "a.ptg");
    dialogs().clear();
    dialogs().answerNext(DialogButton::Yes);
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(button("Copy")));
    ASSERT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(dialogs().lastText(), "Replace the existing files?");
    EXPECT_EQ(filesIn(target()), (QStringList{"a.ptg", "b.ptg"}));

    // Move the third.
    clickFile("flDO", "c.ptg");
    clickAnswering("Move", DialogButton::Yes);
    ASSERT_FALSE(dialogs().shown().isEmpty());
    EXPECT_EQ(dialogs().shown().first().text, "Move c.ptg into the folder " + native(target()) + "?");
    EXPECT_EQ(dialogs().lastText(), "Operation done.");
    EXPECT_EQ(filesIn(target()), (QStringList{"a.ptg", "b.ptg", "c.ptg"}));
    EXPECT_EQ(filesIn(source()), (QStringList{"a.ptg", "b.ptg"}));
    EXPECT_EQ(listed("flDO"), (QStringList{"a.ptg", "b.ptg"}));
    EXPECT_EQ(shown<QLabel>("lbnbDO")->text(), "2 files");

    // Delete one: No first keeps it, Yes deletes it.
    clickFile("flDO", "a.ptg");
    clickAnswering("Delete", DialogButton::No);
    EXPECT_EQ(dialogs().lastText(), "Delete a.ptg?");
    EXPECT_EQ(filesIn(source()), (QStringList{"a.ptg", "b.ptg"}));
    clickFile("flDO", "a.ptg");
    clickAnswering("Delete", DialogButton::Yes);
    EXPECT_EQ(dialogs().lastText(), "Operation done.");
    EXPECT_EQ(filesIn(source()), QStringList{"b.ptg"});
    EXPECT_EQ(listed("flDO"), QStringList{"b.ptg"});

    // "Same folder" makes the source folder the destination.
    ASSERT_TRUE(click(button("Same folder")));
    EXPECT_EQ(QDir::cleanPath(shown<QLineEdit>("tsxh_edGC")->text()), QDir::cleanPath(source()));
    EXPECT_EQ(listed("flDD"), QStringList{"b.ptg"});

    // Leaving the tab gives the menus back.
    ASSERT_TRUE(click(button("Close")));
    EXPECT_FALSE(title->isVisible());
    EXPECT_TRUE(menuItem({"File", "Open (.ptg)"}));
    EXPECT_TRUE(menuItem({"File", "File management"}));
}

// The copy of previews from the tool bar's button: one picture per document,
// named after it, in the format chosen.
TEST_F(FilesJourney, PreviewsOfDocumentsCopiedIntoAFolder)
{
    startWithDocuments(2);
    auto* copyButton = shown<QToolButton>("btAP03");
    ASSERT_TRUE(copyButton);
    EXPECT_EQ(copyButton->toolTip(), "Copy the previews of PTG files into a folder");
    ASSERT_TRUE(click(copyButton));
    EXPECT_EQ(shown<QLabel>("tsxc_lbTG")->text(), "COPY OF THE PREVIEWS");
    EXPECT_FALSE(copyButton->isEnabled()) << "busy like the menus while the panel shows";

    openFolder("dlDO", {"travail", "source"});
    openFolder("dlDD", {"travail", "cible"});
    clickFile("flDO", "a.ptg");
    clickFile("flDO", "c.ptg", Qt::ControlModifier);
    clickAnswering("Copy", DialogButton::Yes);
    EXPECT_EQ(dialogs().lastText(), "Operation done.");
    EXPECT_EQ(filesIn(target()), (QStringList{"a.jpg", "c.jpg"}));
    QImageReader reader(target() + QStringLiteral("/c.jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(42, 54));

    // BMP previews, chosen in "Format and size".
    auto* formats = shown<QWidget>("tsxc_rgFTA");
    ASSERT_TRUE(formats);
    const QList<QRadioButton*> choices = formats->findChildren<QRadioButton*>();
    ASSERT_GE(choices.size(), 2);
    QTest::mouseClick(choices[1], Qt::LeftButton, {}, QPoint(6, choices[1]->height() / 2));
    settle();
    ASSERT_TRUE(choices[1]->isChecked());
    clickFile("flDO", "b.ptg");
    clickAnswering("Copy", DialogButton::Yes);
    EXPECT_EQ(filesIn(target()), (QStringList{"a.jpg", "b.bmp", "c.jpg"}));
    QImageReader composition(target() + QStringLiteral("/b.bmp"));
    EXPECT_EQ(composition.format(), "bmp");
    EXPECT_EQ(composition.size(), QSize(84, 108));

    ASSERT_TRUE(click(button("Close")));
    EXPECT_TRUE(copyButton->isEnabled());
    EXPECT_TRUE(menuItem({"File", "Copy of the previews"}));
}

// The personal library's update copies the chosen picture into the personal
// library, its destination given, in German.
TEST_F(FilesJourney, PersonalLibraryUpdateCopiesIntoTheLibrary)
{
    QDir().mkpath(programFolder());
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(pictures::writeBmp(programFolder() + QStringLiteral("/wappen.bmp"), picture));
    start(4);
    ASSERT_TRUE(choose({"d_BB", "mnBB02"}));
    const QString library = programFolder() + QStringLiteral("/bibliopers");
    auto* destination = shown<QLineEdit>("tsxh_edGC");
    ASSERT_TRUE(destination);
    EXPECT_EQ(QDir::cleanPath(destination->text()), library);
    EXPECT_FALSE(shown<QListWidget>("dlDD")->isEnabled()) << "the destination is the library's";

    clickFile("flDO", "wappen.bmp");
    clickAnswering("Kopieren", DialogButton::Yes);
    EXPECT_EQ(dialogs().lastText(), "Vorgang ausgeführt.");
    EXPECT_TRUE(QFileInfo::exists(library + QStringLiteral("/wappen.bmp")));
    EXPECT_TRUE(QFileInfo::exists(programFolder() + QStringLiteral("/wappen.bmp")));
}

// Deleting names the operation and the files before it acts, and spares the
// document open in its window: the message names its file and why, the
// question names only the others; No keeps them all, Yes deletes them and the
// closing message names the document's file as not processed. Moving the
// document's file away, or copying another file over it, is refused the same
// way.
TEST_F(FilesJourney, DeletingNamesTheFilesAndSparesTheOpenDocument)
{
    QDir().mkpath(programFolder());
    QDir().mkpath(source());
    QDir().mkpath(target());
    const QStringList others{"a.ptg", "b.ptg", "c.ptg", "d.ptg", "e.ptg", "f.ptg"};
    for (const QString& name : others)
        layDocument(source(), NomSansExtension(name), Qt::green);
    saveDocument(source() + "/lion.ptg");
    const QByteArray document = testsupport::readFile(source() + "/lion.ptg");
    layDocument(target(), "lion", Qt::blue); // another file of that name
    const QByteArray other = testsupport::readFile(target() + "/lion.ptg");
    start(2);
    openDocument("lion.ptg");

    ASSERT_TRUE(choose({"File", "File management"}));
    openFolder("dlDO", {"travail", "source"});
    openFolder("dlDD", {"travail", "cible"});
    auto* every = shown<QCheckBox>("tsxc_ckTs");
    ASSERT_TRUE(every);
    ASSERT_FALSE(every->isChecked());
    ASSERT_TRUE(click(every));
    const QString refusal = openRefused({native(source() + "/lion.ptg") + " (Document window)"});

    // No: the message, then the question about the six others; nothing goes.
    dialogs().clear();
    dialogs().answerNext(DialogButton::Ok);
    dialogs().answerNext(DialogButton::No);
    ASSERT_TRUE(click(button("Delete")));
    ASSERT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(dialogs().shown()[0].text, refusal);
    EXPECT_EQ(dialogs().shown()[1].text, "Delete 6 files: a.ptg, b.ptg, c.ptg and 3 more?");
    EXPECT_EQ(filesIn(source()), others + QStringList{"lion.ptg"});

    // Yes: the six go, the document's file stays and is named at the end.
    dialogs().clear();
    dialogs().answerNext(DialogButton::Ok);
    dialogs().answerNext(DialogButton::Yes);
    ASSERT_TRUE(click(button("Delete")));
    ASSERT_EQ(dialogs().shown().size(), 3);
    EXPECT_EQ(dialogs().shown()[0].text, refusal);
    EXPECT_EQ(dialogs().lastText(), "These files were not processed:\r\nlion.ptg");
    EXPECT_EQ(filesIn(source()), QStringList{"lion.ptg"});
    EXPECT_EQ(listed("flDO"), QStringList{"lion.ptg"});
    EXPECT_EQ(window().documents().documentWindows().size(), 1) << "the document stays open";

    // Moving it away: the message alone, nothing is asked or moved.
    clickFile("flDO", "lion.ptg");
    clickAnswering("Move", DialogButton::Ok);
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), refusal);
    EXPECT_EQ(filesIn(source()), QStringList{"lion.ptg"});
    EXPECT_EQ(testsupport::readFile(target() + "/lion.ptg"), other);

    // Copying the other lion.ptg over it: refused as the target.
    openFolder("dlDO", {"travail", "cible"});
    openFolder("dlDD", {"travail", "source"});
    clickFile("flDO", "lion.ptg");
    clickAnswering("Copy", DialogButton::Ok);
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastText(), refusal);
    EXPECT_EQ(testsupport::readFile(source() + "/lion.ptg"), document) << "the document's file is as it was";
}

// The drawing saved from the vector editor is the editor's while it is open
// there: file management does not delete it and says what holds it.
TEST_F(FilesJourney, TheDrawingOpenInTheEditorIsNotDeleted)
{
    start(2);
    ASSERT_TRUE(choose({"File", "New Shield"}));
    type("Dessin");
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    VectorEditorPage& editor = *window().vectorEditor().editorPage();
    ASSERT_TRUE(click(editor.btcrea));
    for (const QPoint at : {QPoint(200, 200), QPoint(320, 180), QPoint(420, 260)}) {
        QTest::mouseMove(editor.imDV, at);
        QTest::mousePress(editor.imDV, Qt::LeftButton, {}, at);
        QTest::mouseRelease(editor.imDV, Qt::LeftButton, {}, at);
    }
    settle();
    // Saved under a name of its own, then back to the shield.
    ASSERT_TRUE(choose({"u_FHv", "mnVFH07"}));
    type("Lambel");
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    const QString drawing = programFolder() + "/imgvtg/Lambel.vtg";
    ASSERT_TRUE(QFileInfo::exists(drawing)) << dialogs().lastText().toStdString();
    ASSERT_TRUE(choose({"u_FHv", "mnVFH99"}));

    ASSERT_TRUE(choose({"File", "File management"}));
    openFolder("dlDO", {"imgvtg"});
    // The drawings, chosen in the list of file types.
    auto* types = shown<QComboBox>("fcbGC");
    ASSERT_TRUE(types);
    QTest::mouseClick(types, Qt::LeftButton);
    settle();
    const int drawings = types->findText("Files VTG");
    ASSERT_GT(drawings, types->currentIndex());
    for (int step = types->currentIndex(); step < drawings; ++step)
        key(Qt::Key_Down);
    key(Qt::Key_Return);
    clickFile("flDO", "Lambel.vtg");
    clickAnswering("Delete", DialogButton::Ok);
    ASSERT_EQ(dialogs().shown().size(), 1) << "nothing is asked";
    EXPECT_EQ(dialogs().lastText(), openRefused({native(drawing) + " (Drawing editor)"}));
    EXPECT_TRUE(QFileInfo::exists(drawing));
}

} // namespace
