// Journeys: the program says where the user is. The side panel's title names
// the page it shows, again once a page over it closes; the status bar names the
// active document in its Document field and the pointer's place in its Position
// field; the registers page shows its title and says when a search finds
// nothing; a document opened again shows its composition's preview.
#include "JourneyFixture.h"

#include "catalogues/RegistersPage.h"
#include "document/model/Document.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "widgets/CompositionItemFrame.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

struct WhereJourney : Journey {
    QString statusField(int i)
    {
        const auto* field = window().findChild<QLabel*>(QStringLiteral("stBAR%1").arg(i));
        return field && field->isVisible() ? field->text() : QStringLiteral("(not shown)");
    }
    QString sideTitle()
    {
        const auto* title = window().findChild<QLabel*>(QStringLiteral("tsxc_lbTM"));
        return title && title->isVisible() ? title->text() : QStringLiteral("(not shown)");
    }
    QPushButton* shownButton(const char* name)
    {
        for (QPushButton* b : window().findChildren<QPushButton*>(QLatin1String(name)))
            if (b->isVisible())
                return b;
        return nullptr;
    }
    // New arms of that name, made from the File menu and its file panel.
    void newArms(const QString& name)
    {
        ASSERT_TRUE(choose({"File", "New Arms"}));
        type(name);
        ASSERT_TRUE(click(shownButton("btCop")));
        ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    }
    QList<CompositionItemFrame*> compositionFrames()
    {
        QList<CompositionItemFrame*> shown;
        for (CompositionItemFrame* frame : window().findChildren<CompositionItemFrame*>())
            if (frame->isVisible())
                shown.append(frame);
        return shown;
    }
};

TEST_F(WhereJourney, TheStatusBarNamesTheDocumentAndThePointerEachInItsOwnField)
{
    start(2);
    EXPECT_EQ(statusField(0), "Document:");
    EXPECT_EQ(statusField(1), "Position:");

    newArms("Lion");
    EXPECT_EQ(statusField(0), "Document: Lion.ptg");
    newArms("Rose");
    EXPECT_EQ(statusField(0), "Document: Rose.ptg");

    // The pointer over the canvas: its place in the Position field, the
    // document's name left where it is.
    TFD* rose = window().documents().DocumentActif();
    ASSERT_TRUE(rose);
    QTest::mouseMove(rose->ImFond, QPoint(30, 20));
    settle();
    EXPECT_TRUE(statusField(1).startsWith("Position: X: ")) << statusField(1).toStdString();
    EXPECT_EQ(statusField(0), "Document: Rose.ptg");

    // Closed, the other document is named; the last closed, both fields are empty.
    ASSERT_TRUE(choose({"File", "Close"}));
    EXPECT_EQ(statusField(0), "Document: Lion.ptg");
    ASSERT_TRUE(choose({"File", "Close"}));
    ASSERT_TRUE(window().documents().documentWindows().isEmpty());
    EXPECT_EQ(statusField(0), "Document:");
    EXPECT_EQ(statusField(1), "Position:");
}

TEST_F(WhereJourney, TheSidePanelTitleFollowsThePageItShowsOnceAPageCloses)
{
    start(2);
    EXPECT_EQ(sideTitle(), "LISTS AND LIBRARIES");

    // The composition board, then its Close.
    newArms("Lion");
    ASSERT_TRUE(choose({"Compositions", "Choose the composition"}));
    EXPECT_EQ(sideTitle(), "COMPOSITIONS");
    ASSERT_TRUE(click(shownButton("cnCOMPfe")));
    EXPECT_EQ(sideTitle(), "LISTS AND LIBRARIES") << "the board is closed";
    ASSERT_TRUE(choose({"File", "Close"}));

    // The armorial panel, then the armorial closed.
    ASSERT_TRUE(choose({"Armorials", "New armorial"}));
    type("Bretagne");
    key(Qt::Key_Return);
    EXPECT_EQ(sideTitle(), "ARMORIAL");
    ASSERT_TRUE(choose({"Armorials", "Close the armorial"}));
    EXPECT_EQ(sideTitle(), "LISTS AND LIBRARIES") << "the armorial is closed";
}

TEST_F(WhereJourney, TheRegistersShowTheirTitleAndSayWhenASearchFindsNothing)
{
    start(2);
    ASSERT_TRUE(choose({"Help", "D'Quelvard registers"}));
    auto* title = window().findChild<QLabel*>(QStringLiteral("lbQELVtitre"));
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), "D'QUELVARD REGISTERS");

    // Return with nothing typed, then a word no entry holds.
    key(Qt::Key_Return);
    auto* answer = window().findChild<QLabel*>(QStringLiteral("lbQELV1"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text(), "Type one or more words to look for in the registers.");
    type("Arvelle");
    key(Qt::Key_Return);
    EXPECT_TRUE(answer->isVisible());
    EXPECT_EQ(answer->text(), "No register entry matches \"Arvelle\".");
    EXPECT_TRUE(window().catalogues().registersPage()->shownEntries().empty());
}

TEST_F(WhereJourney, ADocumentOpenedAgainShowsItsCompositionPreview)
{
    start(2);
    newArms("Lion");
    ASSERT_TRUE(choose({"d_EC", "mnEC03"})); // a full field
    ASSERT_TRUE(choose({"File", "Save (.ptg)"}));
    ASSERT_TRUE(choose({"File", "Close"}));
    ASSERT_TRUE(choose({"File", "Recent files", "Lion.ptg"}));
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();

    ASSERT_TRUE(choose({"Compositions", "Choose the composition"}));
    const QList<CompositionItemFrame*> frames = compositionFrames();
    ASSERT_EQ(frames.size(), 1);
    const QImage shown = frames.front()->imCOMP->picture().convertToFormat(QImage::Format_RGB32);
    const QImage stock = QImage(QStringLiteral(":/stock/imabs.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(shown, stock) << "the stock picture stands for the preview";
    // The preview is the document: its size and its field's colour in the middle.
    const Document& doc = window().documents().DocumentActif()->document();
    EXPECT_EQ(shown.size(), QSize(doc.Largeur, doc.Hauteur));
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), doc.Fond.pixel(doc.Largeur / 2, doc.Hauteur / 2));
}

} // namespace
