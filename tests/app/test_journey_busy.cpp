// Journey: work that can take a while shows the hourglass while it runs: a layer
// turned with the mouse on the canvas.
#include "JourneyFixture.h"

#include "document/model/Document.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"

#include <QPushButton>

namespace {

// Notes whether the hourglass was up while any event was delivered: the work
// of a command delivers events of its own (widgets made, moved, shown) while it
// runs, so that a command that never shows the hourglass is seen never to.
class HourglassWatch : public QObject {
public:
    HourglassWatch() { qApp->installEventFilter(this); }
    ~HourglassWatch() override { qApp->removeEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        const QCursor* cursor = QApplication::overrideCursor();
        seen = seen || (cursor && cursor->shape() == Qt::WaitCursor);
        return false;
    }
};

struct BusyJourney : Journey {
    QPushButton* shownButton(const char* name)
    {
        for (QPushButton* b : window().findChildren<QPushButton*>(QLatin1String(name)))
            if (b->isVisible())
                return b;
        return nullptr;
    }
};

TEST_F(BusyJourney, ATurnWithTheMouseShowsTheHourglassWhileItWorks)
{
    start(2);
    ASSERT_TRUE(pictures::writeBmp(programFolder() + "/images/Tower.bmp",
                                   pixels::newPicture(120, 80, FaireRGB(30, 90, 160))));
    ASSERT_TRUE(choose({"File", "New Arms"}));
    type("Tower");
    ASSERT_TRUE(click(shownButton("btCop")));
    ASSERT_TRUE(choose({"Images", "Import a picture / folder"}));
    ASSERT_TRUE(clickRow(window().findChild<FileList*>(QStringLiteral("flDO")), "Tower.bmp"));
    ASSERT_TRUE(click(shownButton("btCop")));
    ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    TFD* tower = window().documents().DocumentActif();
    ASSERT_TRUE(tower);
    const Document& doc = tower->document();
    ASSERT_EQ(doc.currentLayer()->Image.size(), QSize(120, 80));

    // With the mouse: from right of the layer to below it, a quarter turn.
    ASSERT_TRUE(choose({"Transformations", "Allow direct rotation"}));
    const Insv& layer = *doc.currentLayer();
    const QPoint centre(layer.X + layer.width() / 2, layer.Y + layer.height() / 2);
    const auto onCanvas = [&](QPoint documentPoint) {
        const double ratio = tower->documentRatio();
        return QPoint(int(documentPoint.x() / ratio), int(documentPoint.y() / ratio));
    };
    const QPoint from = onCanvas(centre + QPoint(layer.width() / 2 + 60, 0));
    const QPoint to = onCanvas(centre + QPoint(0, layer.height() / 2 + 100));
    HourglassWatch watch;
    QTest::mousePress(tower->ImFond, Qt::LeftButton, {}, from);
    QTest::mouseMove(tower->ImFond, (from + to) / 2);
    QTest::mouseMove(tower->ImFond, to);
    EXPECT_FALSE(watch.seen) << "the hourglass before the work";
    QTest::mouseRelease(tower->ImFond, Qt::LeftButton, {}, to);
    settle();
    EXPECT_NE(doc.currentLayer()->Image.size(), QSize(120, 80)) << "the layer was not turned";
    EXPECT_TRUE(watch.seen) << "a turn with the mouse";
}

} // namespace
