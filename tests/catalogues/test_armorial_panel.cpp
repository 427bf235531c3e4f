/*
 * Drives the armorial panel through a fixture that owns a temporary armorials folder, scripted
 * dialog answers and a host that records each document the panel asks to draw. Each test calls the
 * panel's handlers in the order a user would. Naming an armorial creates its folder and text file,
 * and adding entries writes "¤"-separated lines. The scripted answers to questions about deleting,
 * cancelling, closing and drawing decide what stays on disk. The fixture's drawn list and
 * saveFails flag are shared by reference with the host, so a test can change the flag between
 * calls and then read which paths were drawn.
 */
#include "CatalogueFixtures.h"

#include "catalogues/ArmorialPanel.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/CatalogueHost.h"

#include "archive/SafeZip.h"
#include "common/ScriptedDialogService.h"
#include "pictures/PictureWriters.h"
#include "support/TestSupport.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The language texts the panel reads: the folder names and "T<n>" for the others.
QString text(int n)
{
    // Only three numbers get real texts. Two are the document folder names, ending in a backslash,
    // and the Ecus folder is checked as a directory after creation. The third is the deletion
    // question, whose %1 the panel fills with the entry's name. Every other number comes back as
    // "T" and the number, so tests recognise messages such as T656 or T294 by their number.
    switch (n) {
    case 654:
        return QStringLiteral("Ecus\\");
    case 655:
        return QStringLiteral("Armes\\");
    case 248:
        return QStringLiteral("Supprimer l'enregistrement %1 ?");
    default:
        return QStringLiteral("T%1").arg(n);
    }
}

// The documents the panel asks the window to draw: each written as "new",
// unless the save is made to fail.
class DrawingHost final : public QuietCatalogueHost {
public:
    // Both members are references into the fixture, so a test that changes saveFails between calls
    // changes the outcome of the next draw without reaching the host the area owns.
    DrawingHost(QStringList& drawn, const bool& saveFails) : m_drawn(drawn), m_saveFails(saveFails) {}
    // The path is recorded before the failure check, so a failed save still counts as a draw. On
    // failure the error text is what the panel then shows, as the drawing test expects.
    bool drawDocument(const QString& path, bool, QString* error) override
    {
        m_drawn.append(path);
        if (m_saveFails) {
            *error = QStringLiteral("disque plein");
            return false;
        }
        // Writing "new" lets a test tell a replaced shield document from the "old" one it planted.
        return textfile::writeBytes(path, "new");
    }

private:
    QStringList& m_drawn;
    const bool& m_saveFails;
};

// A panel over an armorials folder of its own, its dialogs answered by script.
struct Fixture {
    QTemporaryDir dir;
    ScriptedDialogService dialogs;
    cataloguefixtures::Environment env;
    // Members initialise in declaration order, so dialogs and area must be declared before panel,
    // which is built from them.
    CatalogueArea area{env};
    ArmorialPanel panel{dialogs, text, area};
    QStringList drawn; // documents the panel asked to be drawn
    bool saveFails = false;

    Fixture()
    {
        area.setHost(std::make_unique<DrawingHost>(drawn, saveFails));
        // The armorials root is the temporary directory with a trailing slash, so creating
        // "Bretagne" yields the folder that folder() names.
        panel.armorialsFolder = [this] { return dir.path() + u'/'; };
        panel.resize(520, 420);
    }
    QString folder() const { return dir.path() + "/Bretagne/"; }
    void create()
    {
        panel.ed->setText(QStringLiteral("Bretagne"));
        // Typing the name and validating it creates the armorial. The tests then expect its
        // folder, an Ecus sub-folder and the add panel showing number 1.
        panel.ARME_ValidNom();
    }
    void add(const QString& name, const QString& blazon = {})
    {
        // The number field keeps what the panel proposed on opening the add panel; only the name
        // and blazon are typed.
        panel.AR21_Ajouter();
        panel.tsxh_ARno->setText(name);
        panel.tsxh_ARbl->setText(blazon);
        panel.AR24_ValidAjout();
    }
    QStringList lines() const
    {
        QStringList l;
        // The read's result isn't checked. Tests compare only the lines it yields, which come back
        // empty once the last entry is deleted.
        textfile::readLines(folder() + "Bretagne.txt", l);
        return l;
    }
};

TEST(ArmorialPanel, TheFirstEntryNeedsNoNameLaterOnesDo)
{
    Fixture f;
    f.create();
    // ASSERT, because every later check needs an open armorial.
    ASSERT_TRUE(f.panel.ArmorialOuvert);
    EXPECT_TRUE(QFileInfo(f.folder() + "Ecus").isDir());
    EXPECT_FALSE(f.panel.p30_D_Armo1->isHidden());
    EXPECT_EQ(f.panel.tsxh_ARnu->text(), "1");

    f.panel.AR24_ValidAjout(); // entry 1 without a name
    // The stored line is the number followed by four "¤" around the empty name, two comments and
    // blazon.
    EXPECT_EQ(f.lines(), QStringList{QStringLiteral("1¤¤¤¤")});
    f.add({});                 // entry 2 without a name is refused
    EXPECT_EQ(f.dialogs.lastText(), "T656");
    EXPECT_EQ(f.lines().size(), 1);
    // The refused add leaves the add panel open with number 2, so typing a name and validating
    // again completes the entry. The list then selects it and the add panel closes.
    f.panel.tsxh_ARno->setText(QStringLiteral("Arvelle"));
    f.panel.AR24_ValidAjout();
    EXPECT_EQ(f.lines(), (QStringList{QStringLiteral("1¤¤¤¤"), QStringLiteral("2¤Arvelle¤¤¤")}));
    EXPECT_EQ(f.panel.lst_AR->currentRow(), 1);
    EXPECT_TRUE(f.panel.p30_D_Armo1->isHidden());
}

TEST(ArmorialPanel, UnsafeOrNonLetterNamesAreRefused)
{
    // A fresh fixture per name, so each check starts from an empty armorials folder and the last
    // dialog is the T1223 refusal.
    for (const char* name : {"../x", "a/b", "1Bretagne", "", "B\\c"}) {
        Fixture f;
        f.panel.ed->setText(QString::fromUtf8(name));
        f.panel.ARME_ValidNom();
        EXPECT_FALSE(f.panel.ArmorialOuvert) << name;
        EXPECT_EQ(f.dialogs.lastText(), "T1223") << name;
        // A refused name must leave not even a folder behind.
        EXPECT_TRUE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << name;
    }
}

TEST(ArmorialPanel, DeletingTheLastEntryOpensTheAddPanelWithOne)
{
    Fixture f;
    f.create();
    f.add(QStringLiteral("Arvelle"));
    f.add(QStringLiteral("Brénadec"));
    // Row 1 is Brénadec. The question must carry that name, and the file must keep Arvelle's line
    // with its number unchanged.
    f.panel.lst_AR->setCurrentRow(1);
    f.dialogs.answerNext(DialogButton::Yes);
    f.panel.AR22_Supprimer();
    EXPECT_EQ(f.dialogs.shown().last().text, QStringLiteral("Supprimer l'enregistrement Brénadec ?"));
    EXPECT_EQ(f.lines(), QStringList{QStringLiteral("1¤Arvelle¤¤¤")});
    EXPECT_TRUE(f.panel.p30_D_Armo1->isHidden());

    // Deleting the only entry empties the text file and disables the list. It also reopens the add
    // panel with number 1 and an empty name, as after creation.
    f.panel.lst_AR->setCurrentRow(0);
    f.dialogs.answerNext(DialogButton::Yes);
    f.panel.AR22_Supprimer();
    EXPECT_TRUE(f.lines().isEmpty());
    EXPECT_FALSE(f.panel.p30_D_Armo1->isHidden());
    EXPECT_EQ(f.panel.tsxh_ARnu->text(), "1");
    EXPECT_TRUE(f.panel.tsxh_ARno->text().isEmpty());
    EXPECT_FALSE(f.panel.lst_AR->isEnabled());
}

TEST(ArmorialPanel, CancellingTheFirstEntryAsksAndYesRemovesTheFolder)
{
    // No first, then Yes, each on a fresh armorial with no entries. Cancelling that first add asks
    // T294, and only Yes removes the folder and closes the armorial.
    for (const DialogButton answer : {DialogButton::No, DialogButton::Yes}) {
        Fixture f;
        f.create();
        f.dialogs.answerNext(answer);
        f.panel.AR25_AnnulerAjout();
        EXPECT_EQ(f.dialogs.lastText(), "T294");
        const bool yes = answer == DialogButton::Yes;
        EXPECT_EQ(QFileInfo::exists(f.folder()), !yes);
        EXPECT_EQ(f.panel.ArmorialOuvert, !yes);
    }
}

TEST(ArmorialPanel, ClosingAnArmorialWithoutEntriesAsksBeforeItsDocumentsGo)
{
    // Each case starts from an armorial whose only entry was deleted, then leaves a document in
    // Ecus, or none, before closing.
    const struct {
        const char* name;
        const char* document; // left in the folder, or none
        DialogButton answer;
        bool asked, documentGoes, folderGoes;
    } cases[] = {
        {"nothing but the empty text", nullptr, DialogButton::None, false, false, true},
        {"a shield drawn, No", "Ecus/Arvelle.ptg", DialogButton::No, true, false, false},
        {"a shield drawn, Yes", "Ecus/Arvelle.ptg", DialogButton::Yes, true, true, true},
        {"a foreign file, Yes", "Ecus/notes.odt", DialogButton::Yes, true, false, false},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.create();
        f.add(QStringLiteral("Arvelle"));
        f.panel.lst_AR->setCurrentRow(0);
        // This Yes answers the deletion question, not the closing one.
        f.dialogs.answerNext(DialogButton::Yes);
        f.panel.AR22_Supprimer(); // no entry left
        if (c.document) {
            ASSERT_TRUE(textfile::writeBytes(f.folder() + c.document, "x"));
        }
        // Clearing the script makes lastText reflect only what closing shows. With None no answer
        // is queued, because no question is expected.
        f.dialogs.clear();
        if (c.answer != DialogButton::None)
            f.dialogs.answerNext(c.answer);
        f.panel.AR04_Fermer();
        EXPECT_EQ(f.dialogs.lastText() == "T294", c.asked) << c.name;
        if (c.document) {
            EXPECT_EQ(QFileInfo::exists(f.folder() + c.document), !c.documentGoes) << c.name;
        }
        // A foreign .odt survives a Yes and keeps the folder; the folder goes only when the
        // armorial's own files were all that was left.
        EXPECT_EQ(QFileInfo::exists(f.folder()), !c.folderGoes) << c.name;
        // The text file survives only a No. With nothing to ask, or after a Yes, it is removed,
        // even when a foreign file keeps the folder.
        EXPECT_EQ(QFileInfo::exists(f.folder() + "Bretagne.txt"), c.answer == DialogButton::No) << c.name;
    }
}

TEST(ArmorialPanel, DrawingRefusesEmptyNamesAndKeepsTheOldDocumentUntilTheNewIsSaved)
{
    Fixture f;
    f.create();
    f.panel.AR24_ValidAjout(); // entry 1, no name
    // A nameless entry can't name a shield document, so drawing is refused with T656 before the
    // host is asked.
    f.panel.AR17_DessinEcu();
    EXPECT_EQ(f.dialogs.lastText(), "T656");
    EXPECT_TRUE(f.drawn.isEmpty());

    f.add(QStringLiteral("Arvelle"), QStringLiteral("D'or au lion de sable"));
    const QString shield = f.folder() + "Ecus/Arvelle.ptg";
    // A shield document already exists, so each draw first asks T866. The cases show the old bytes
    // stay until the host saves successfully.
    ASSERT_TRUE(textfile::writeBytes(shield, "old"));
    const struct {
        DialogButton answer;
        bool saveFails;
        QByteArray left;
        bool drawn;
    } cases[] = {
        {DialogButton::No, false, "old", false},
        {DialogButton::Yes, true, "old", true}, // the failed save is reported
        {DialogButton::Yes, false, "new", true},
    };
    for (const auto& c : cases) {
        f.drawn.clear();
        f.dialogs.clear();
        // The host reads this flag through its reference on the next draw.
        f.saveFails = c.saveFails;
        f.dialogs.answerNext(c.answer);
        f.panel.AR17_DessinEcu();
        // The script was cleared, so the first dialog shown is the question about the existing
        // document.
        EXPECT_TRUE(f.dialogs.shown().first().text.startsWith("T866")) << c.left.data();
        EXPECT_EQ(testsupport::readFile(shield), c.left);
        EXPECT_EQ(!f.drawn.isEmpty(), c.drawn);
        if (c.saveFails) {
            EXPECT_EQ(f.dialogs.lastText(), "disque plein");
        }
    }
}

TEST(ArmorialPanel, ALoadedArmorialShowsItsEntriesAndTheirShields)
{
    Fixture f;
    const QString folder = f.dir.path() + "/Anjou/";
    // Anjou uses "$" as separator, unlike the "¤" the panel writes for a new armorial, so loading
    // and saving must keep the file's own separator.
    ASSERT_TRUE(QDir().mkpath(folder + "Ecus"));
    ASSERT_TRUE(textfile::writeLines(folder + "Anjou.txt",
                                     {QStringLiteral("1$Arvelle$Seigneurs de Lanvaux$1420$Coupé d'azur et d'or"),
                                      QStringLiteral("2$Brénadec$$$De gueules à la fasce d'argent")}));
    // Arvelle's shield: azure over or.
    QImage composite(84, 108, QImage::Format_RGB32);
    // An 84 by 108 picture: blue fill, then the lower 54 rows yellow.
    composite.fill(QColor(0, 70, 160));
    QPainter(&composite).fillRect(0, 54, 84, 54, QColor(230, 190, 40));
    QByteArray bmp;
    ASSERT_TRUE(pictures::encodeBmp(composite, bmp));
    SafeZip zip;
    // The shield document is a zip holding the picture under the entry's name followed by
    // "ap.bmp".
    ASSERT_TRUE(zip.open(folder + "Ecus/Arvelle.ptg", SafeZip::OpenMode::Replace));
    ASSERT_TRUE(zip.addData("Arvelleap.bmp", bmp));
    ASSERT_TRUE(zip.commit());

    f.panel.show();
    // The separator is passed explicitly. The first entry is selected, so its first comment and
    // shield show, while the absence of an Armes document leaves the arms picture empty.
    ASSERT_TRUE(f.panel.chargerTexte(folder + "Anjou.txt", u'$'));
    EXPECT_EQ(f.panel.lst_AR->count(), 2);
    EXPECT_EQ(f.panel.tsxh_ARc1->text(), "Seigneurs de Lanvaux");
    ASSERT_FALSE(f.panel.im_ECU->pixmap().isNull());
    EXPECT_EQ(f.panel.im_ECU->toolTip(), "Arvelle");
    EXPECT_TRUE(f.panel.im_ARM->pixmap().isNull());
    // The grab is only saved for inspection; nothing is compared against it.
    f.panel.grab().save(testsupport::outputDir() + "/armorial_panel.png");

    // An edit stored on moving to another entry and saved keeps the separator.
    f.panel.tsxh_ARc2->setText(QStringLiteral("1421"));
    // Selecting row 1 stores the typed year into Arvelle's entry before Brénadec, which has no
    // shield, is shown.
    f.panel.AR00_SelectionListe(1);
    EXPECT_TRUE(f.panel.im_ECU->pixmap().isNull());
    f.panel.AR02_Enregistrer();
    QStringList saved;
    ASSERT_TRUE(textfile::readLines(folder + "Anjou.txt", saved));
    EXPECT_EQ(saved, (QStringList{QStringLiteral("1$Arvelle$Seigneurs de Lanvaux$1421$Coupé d'azur et d'or"),
                                  QStringLiteral("2$Brénadec$$$De gueules à la fasce d'argent")}));
}

} // namespace
