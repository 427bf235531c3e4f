// What the started main window has bound: every handler name the file panel
// can run (the operation table's and those the panel binds while laid out) is
// registered, and every hook the areas expose is set. A name or hook left out
// fails here, not in a user's hands.
#include "AppFixture.h"

#include "app/KeyTargets.h"
#include "app/MainMenus.h"

#include "catalogues/ArmorialCheck.h"
#include "catalogues/ArmorialPanel.h"
#include "catalogues/CatalogueArea.h"
#include "catalogues/CatalogueHost.h"
#include "colouring/ColouringArea.h"
#include "colouring/ColouringHost.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/layerpanel/LayerPanel.h"
#include "document/layerpanel/LayerPanelHost.h"
#include "filepanel/FilePanel.h"
#include "filepanel/FilePanelHost.h"
#include "filepanel/OperationTable.h"
#include "filepanel/PanelWidgets.h"
#include "language/Translation.h"
#include "support/TestSupport.h"
#include "vector/page/EditorHost.h"
#include "vector/page/VectorEditorArea.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <utility>


namespace {

struct Started : StartedWindowTest {
    FilePanel& panel() { return window().filePanel(); }
};

// Every code of the table: the names its row binds, then those the panel holds
// once laid out for it, are registered.
TEST_F(Started, EveryNameTheFilePanelBindsIsRegistered)
{
    window().context().flags.IndexPreferenceChoisie = 0; // the preference folder 326 chooses
    for (int code : operations::codes()) {
        SCOPED_TRACE(code);
        const operations::Row* row = operations::find(code);
        ASSERT_TRUE(row);
        const std::pair<const char*, QString> named[] = {{"button", row->button},
                                                         {"cancel", row->cancel},
                                                         {"file click", row->fileClick},
                                                         {"special step", row->special}};
        for (const auto& [what, name] : named)
            EXPECT_TRUE(name.isEmpty() || panel().registry.has(name)) << what << " " << name.toStdString();

        panel().ConfigurerGestion(FileOperation(code));
        // The panel runs its own validations itself, the others by their name.
        const QString button = row->validation == operations::Validation::Named ? panel().boundButton() : QString();
        for (const QString& bound : {button, panel().boundCancel, panel().boundFileClick})
            EXPECT_TRUE(bound.isEmpty() || panel().registry.has(bound)) << bound.toStdString();
        EXPECT_TRUE(started->dialogs.shown().isEmpty()) << started->dialogs.lastText().toStdString();
        started->dialogs.clear();
    }
    // The board's and the list's double clicks and Return run the button's
    // handler, checked above.
}

// A name bound without its handler (a fault of the program) tells the user the
// command is not available, in his language, never the routine's name.
TEST_F(Started, AnUnregisteredNameIsNeverShownToTheUser)
{
    // The palette folder's validation (operation 222) left without its handler.
    panel().registry.add(QStringLiteral("BCOP_PaletteSelect"), nullptr);
    panel().ConfigurerGestion(FileOperation::ChoosePaletteFolder);
    started->dialogs.clear();
    panel().btCop->setEnabled(true);
    QTest::mouseClick(panel().btCop, Qt::LeftButton);
    ASSERT_EQ(started->dialogs.shown().size(), 1);
    EXPECT_EQ(started->dialogs.lastText(), window().context().text(1293));
    EXPECT_FALSE(started->dialogs.lastText().contains("BCOP_PaletteSelect"));
}

// The steps the table names for some operations do their work: the personal
// library is the destination of 204, an open armorial's shields folder is the
// folder of 160, a drawing clicked in the list of 400 is chosen.
TEST_F(Started, TheOperationsStepsAndDrawingChoice)
{
    AppContext& ctx = window().context();
    window().resize(1280, 860);
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    panel().ConfigurerGestion(FileOperation::CopyToPersonalLibrary);
    EXPECT_EQ(panel().tsxh_edGC->text(), QDir::cleanPath(ctx.paths.bibliopers));
    EXPECT_EQ(panel().dlDD->directory(), QDir::cleanPath(ctx.paths.bibliopers));
    EXPECT_FALSE(panel().dlDD->isEnabled());
    panel().ConfigurerGestion(FileOperation::ManageFiles);
    EXPECT_TRUE(panel().dlDD->isEnabled());
    EXPECT_EQ(panel().tsxh_edGC->text(), panel().dlDD->directory());

    ArmorialPanel& armorial = *window().catalogues().armorials().armorialPanel();
    armorial.ed->setText(QStringLiteral("Bretagne"));
    armorial.ARME_ValidNom();
    ASSERT_TRUE(armorial.ArmorialOuvert);
    ASSERT_TRUE(QDir(armorial.paths.shieldsFolder).removeRecursively());
    panel().ConfigurerGestion(FileOperation::LoadShield);
    EXPECT_EQ(panel().dlDO->directory(), QDir::cleanPath(armorial.paths.shieldsFolder));
    EXPECT_TRUE(QFileInfo(armorial.paths.shieldsFolder).isDir()) << "made again";

    const QString drawings = dir.path() + QStringLiteral("/drawings/");
    ASSERT_TRUE(testsupport::writeFile(drawings + QStringLiteral("Lion.vtg"), "not read here"));
    ctx.preferences.DossiersPreferences[7].DossierEffectif = drawings;
    started->dialogs.clear();
    panel().ConfigurerGestion(FileOperation::OpenDrawing);
    EXPECT_FALSE(panel().btCop->isEnabled());
    const QModelIndex lion = panel().flDO->model()->index(0, 0);
    QTest::mouseClick(panel().flDO->viewport(), Qt::LeftButton, {}, panel().flDO->visualRect(lion).center());
    EXPECT_TRUE(started->dialogs.shown().isEmpty()) << started->dialogs.lastText().toStdString();
    EXPECT_EQ(panel().edNF->text(), QStringLiteral("Lion.vtg"));
    EXPECT_TRUE(panel().btCop->isEnabled());
}

// Every item of the menu bar's menus (sub-menus included) that an area tagged
// for the translator shows a caption in each language the window is switched
// to, whichever area added it.
TEST_F(Started, EveryTaggedMenuItemHasACaption)
{
    window().vectorEditor().page();
    for (int language : {1, 2, 4}) {
        SCOPED_TRACE(language);
        chooseLanguage(window(), language);
        for (QAction* item : window().menus().items()) {
            qint64 tag = 0;
            if (item->isSeparator() || !translation::tagOf(item, tag))
                continue;
            EXPECT_FALSE(item->text().trimmed().isEmpty()) << item->objectName().toStdString() << " " << tag;
        }
    }
}

// The window built as the program builds it gives every area the interface it
// asks the others through; an area left without one names it.
TEST_F(Started, EveryAreaHasItsSeamsOnceTheWindowIsBuilt)
{
    EXPECT_EQ(window().missingSeams().join(u' ').toStdString(), "");
    const std::pair<const char*, std::function<void()>> takenAway[] = {
        {"FilePanelHost", [this] { window().filePanel().setHost(nullptr); }},
        {"DocumentHost", [this] { window().documents().setHost(nullptr); }},
        {"LayerPanelHost", [this] { window().layerPanel()->setHost(nullptr); }},
        {"ColouringHost", [this] { window().colouring().setHost(nullptr); }},
        {"EditorHost", [this] { window().vectorEditor().setHost(nullptr); }},
        {"CatalogueHost", [this] { window().catalogues().setHost(nullptr); }},
        {"KeyTargets", [this] { window().keyboard().setTargets(nullptr); }},
    };
    QStringList missing;
    for (const auto& [name, takeAway] : takenAway) {
        takeAway();
        missing << QLatin1String(name);
        EXPECT_EQ(window().missingSeams(), missing);
    }
}

TEST_F(Started, TheVectorEditorHasItsSeamsOnceItsPageIsMade)
{
    // The editor's page made as when it first shows, the editor has its host
    // and its cursors.
    window().vectorEditor().page();
    EXPECT_EQ(window().vectorEditor().missingSeams(), QStringList()) << "vector editor";
}

} // namespace
