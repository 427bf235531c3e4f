// A file of the file panel's list opened by a double click made at once, the
// page just shown and nothing clicked before: the picture imported, the
// document or drawing opened, the background laid, as the page's button does,
// and the page gone.
#include "JourneyFixture.h"

#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/model/VtgFile.h"
#include "vector/model/VtgText.h"
#include "widgets/LayerRowFrame.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace {

constexpr QRgb kTowerRed = qRgb(200, 30, 40);

struct DoubleClickJourney : Journey {
    FileList* panelFiles() { return window().findChild<FileList*>(QStringLiteral("flDO")); }

    // Pixels of the colour the widget shows.
    static int pixelsOf(QWidget* widget, QRgb colour)
    {
        if (!widget)
            return 0;
        const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            count += int(std::count(row, row + shown.width(), colour));
        }
        return count;
    }
    int documentPixels(QRgb colour)
    {
        TFD* active = window().documents().DocumentActif();
        return active ? pixelsOf(active->ImFond, colour) : 0;
    }
    int editorPixels(QRgb colour)
    {
        VectorEditorPage* page = window().vectorEditor().editorPage();
        return page ? pixelsOf(page->imDV, colour) : 0;
    }

    // A drawing of one straight trace, written as the editor writes it.
    static bool layDrawing(const QString& path)
    {
        icVTG record;
        Segm trace;
        for (const PointS at : {PointS{-50, 0}, PointS{50, 0}}) {
            trace.Points.push_back(PointS{at.x, at.y - 30});
            trace.Points.push_back(at);
            trace.Points.push_back(PointS{at.x, at.y + 30});
        }
        trace.NbPoints = 6;
        trace.NbSegments = 1;
        trace.LongueursSegments = {0};
        record.Traces = {trace};
        record.Chaines[4] = QStringLiteral("100!0!-50!0");
        QString text;
        vtgtext::writeRecord(record, ZoomView{}, text);
        return V_EcrireVtgCode({text}, path);
    }
};

} // namespace

TEST_F(DoubleClickJourney, AFileDoubleClickedAtOnceRunsThePagesCommand)
{
    start(2);
    const QImage tower = pixels::newPicture(60, 80, FaireRGB(200, 30, 40));
    ASSERT_TRUE(pictures::writeBmp(programFolder() + "/images/Tower.bmp", tower));
    ASSERT_TRUE(pictures::writeBmp(programFolder() + "/imagvs/Tower.bmp", tower));
    ASSERT_TRUE(layDrawing(programFolder() + "/imgvtg/Fasce.vtg"));
    // A document saved and closed, to be opened again.
    ASSERT_TRUE(choose({"File", "New Arms"}));
    type("Lion");
    ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"File", "Save (.ptg)"}));
    ASSERT_TRUE(choose({"File", "Close"}));
    ASSERT_TRUE(window().documents().documentWindows().isEmpty());

    struct Case {
        const char* what;
        QStringList before; // the menu item that leads to the page's menu, if any
        QStringList road;   // the item that shows the page
        QString file;
        std::function<bool()> done; // what the user sees once it ran
    };
    const Case cases[] = {
        {"File > Open", {}, {"File", "Open (.ptg)"}, "Lion.ptg",
         [this] {
             return window().documents().documentWindows().size() == 1
                 && window().windowTitle().contains("Lion.ptg") && layersListed() == QStringList{"Background"};
         }},
        {"Images > Import", {}, {"d_IM", "mnIM02"}, "Tower.bmp",
         [this] {
             return layersListed() == QStringList{"Tower", "Background"} && documentPixels(kTowerRed) > 0;
         }},
        {"the editor's File > Open", {"d_TC", "mnTC01"}, {"u_FHv", "mnVFH02"}, "Fasce.vtg",
         [this] { return window().windowTitle().endsWith(" Fasce.vtg"); }},
        {"the editor's background picture", {}, {"u_IEv", "mnVIE02"}, "Tower.bmp",
         [this] { return editorPixels(kTowerRed) > 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.before.isEmpty())
            ASSERT_TRUE(choose(c.before));
        ASSERT_TRUE(choose(c.road));
        FileList* files = panelFiles();
        ASSERT_TRUE(files && files->isVisible());
        ASSERT_TRUE(files->selectedName().isEmpty()) << "nothing is chosen before the double click";
        ASSERT_TRUE(clickRow(files, c.file, true));
        EXPECT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
        EXPECT_FALSE(files->isVisible()) << "the page stays open";
        EXPECT_TRUE(c.done()) << "layers: " << layersListed().join(" | ").toStdString()
                              << "; caption: " << window().windowTitle().toStdString();
    }
}
