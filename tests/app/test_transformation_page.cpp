/*
 * Tests the transformation and arrangement pages against one document holding a 300 by 200 layer
 * placed at X 12. Each test's fixture builds the document, then the host that hands it to the
 * pages, then the page itself, and SetUp adds the layer and fills the page from it. A scripted
 * dialog service gives the answer to each confirmation the page asks. The host counts the applies
 * that the user declines, so a test can tell a No from a Cancel.
 */
#include "document/DocumentFixture.h"

#include "app/ArrangementPage.h"
#include "app/TransformPagesHost.h"
#include "app/TransformationPage.h"

#include "common/ScriptedDialogService.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The window's side of the pages: the test's document, the declined applies counted.
struct OneDocument final : TransformPagesHost {
    // Both lookups hand back the same document, so the page reads from and writes to the layer the
    // fixture made.
    explicit OneDocument(Document* doc) : document(doc) {}
    Document* document;
    int declines = 0;
    Document* activeDocument() const override { return document; }
    Document* documentForCommand() override { return document; }
    void declined() override { ++declines; }
};

struct TransformationPageTest : ::testing::Test, DocumentFixture {
    // Members are built in declaration order, so the document and the host exist before the page
    // that takes the host by reference.
    std::unique_ptr<Document> doc = make(QStringLiteral("Page"), 100, 100);
    ScriptedDialogService dialogs;
    OneDocument host{doc.get()};
    TransformationPage page{host};
    int layer = -1;

    void SetUp() override
    {
        ASSERT_TRUE(doc);
        // The layer's index is kept so that current() can reach it; index 0 is the background,
        // which the rotation test shows disables the page.
        layer = doc->AjouterImage(pixels::newPicture(300, 200, FaireRGB(0, 0, 200)), QImage(), nullptr,
                                  QStringLiteral("in"), QStringLiteral("P"));
        ASSERT_GE(layer, 1);
        // The fill reads this X, so the test can expect "12" in the first field.
        doc->Images[std::size_t(layer)].X = 12;
        // The dialog service is set before the fill, so that any question the page asks is
        // answered by the script.
        page.dialogs = &dialogs;
        page.show();
        page.RemplirTransformation();
    }
    Insv& current() { return doc->Images[std::size_t(layer)]; }
};

TEST_F(TransformationPageTest, FillsTypesAndAppliesOnEnter)
{
    EXPECT_EQ(page.e3xe->text(), QStringLiteral("300"));
    EXPECT_EQ(page.e1xe->text(), QStringLiteral("12"));
    EXPECT_EQ(page.CompteurActionsTransformation(), 1); // the scale starts ticked

    // Proportions kept: typing 150 in the width gives 150 x 200 / 300 + 1.
    page.tsxc_c3e->click();
    EXPECT_FALSE(page.tsxc_c4e->isChecked());
    page.e3xe->clear();
    QTest::keyClicks(page.e3xe, QStringLiteral("150"));
    EXPECT_EQ(page.e3ye->text(), QStringLiteral("101"));
    EXPECT_EQ(page.SaisieTransformation, 1);

    // Back to the scale: both fields follow one typed.
    page.tsxc_c4e->click();
    EXPECT_FALSE(page.tsxc_c3e->isChecked());
    page.e4xe->clear();
    QTest::keyClicks(page.e4xe, QStringLiteral("50"));
    EXPECT_EQ(page.e4ye->text(), QStringLiteral("50"));
    dialogs.answerNext(DialogButton::Yes);
    // Return applies the scale once Yes is answered: 50 percent of 300 by 200 gives 150 by 100.
    QTest::keyClick(page.e4xe, Qt::Key_Return);
    EXPECT_EQ(current().Image.size(), QSize(150, 100));
    EXPECT_EQ(page.SaisieTransformation, 0);
    EXPECT_EQ(page.e3xe->text(), QStringLiteral("150")); // refilled from the layer

    // Cancelled, the layer stays; answered No too, and the window hears it.
    for (const DialogButton answer : {DialogButton::Cancel, DialogButton::No}) {
        dialogs.answerNext(answer);
        page.TRSF_Appliquer();
        EXPECT_EQ(current().Image.size(), QSize(150, 100));
        // Cancel runs first and leaves the count at 0. Only No reaches declined(), which takes the
        // count to 1.
        EXPECT_EQ(host.declines, answer == DialogButton::No ? 1 : 0);
    }
}

TEST_F(TransformationPageTest, RotationAloneAndDisabledOnTheBackground)
{
    page.tsxc_c1e->click();
    // Ticking the rotation unticks every other box, whatever was ticked before it.
    page.tsxc_c5e->click();
    for (QCheckBox* other : {page.tsxc_c1e, page.tsxc_c2e, page.tsxc_c3e, page.tsxc_c4e})
        EXPECT_FALSE(other->isChecked());
    EXPECT_EQ(page.CompteurActionsTransformation(), 1);
    EXPECT_TRUE(page.btOkT->isEnabled());
    page.tsxc_c5e->click();
    // With the rotation unticked nothing is left to apply, so the OK button greys.
    EXPECT_FALSE(page.btOkT->isEnabled());

    doc->setCurrentLayer(0);
    page.RemplirTransformation();
    EXPECT_FALSE(page.isEnabled());
}

TEST_F(TransformationPageTest, ArrangementButtonsCarryTheirTags)
{
    // The arrangement page uses the same host. Its single layer is associated with no other, so
    // both actions refuse with their message.
    ArrangementPage arrangement(host);
    arrangement.dialogs = &dialogs;
    arrangement.actions[0]->trigger();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Au moins deux images doivent être associées."));
    arrangement.actions[6]->trigger();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Au moins trois images doivent être associées."));
    EXPECT_EQ(arrangement.buttons[11]->objectName(), QStringLiteral("bt_ebd"));
}

} // namespace
