// A picture from outside keyed on pure red, imported into new arms and turned
// as a user turns it: dragged round with the mouse on the canvas once direct
// rotation is allowed (at 100 % and with the whole document in view, by several
// angles), by numbers on the parametric transformation's page, by quarter turns
// from the Transformations menu. After each turn the canvas shows no pixel of
// the key red, and neither do the BMP and GIF that File > Save as picture
// writes.
#include "JourneyFixture.h"
#include "KeyedPictures.h"

#include "document/model/Document.h"
#include "document/window/DocumentCanvas.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/PanelWidgets.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "widgets/RadioGroup.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

using keyedpictures::kBlue;
using keyedpictures::keyRedCount;

// A blue picture whose key red is a hole inside it, ringed by near reds; its
// sides hold no red.
QImage holeInside(int width, int height)
{
    QImage picture = pixels::newPicture(width, height, kBlue);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<PixelRGB*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0) - height / 4.0;
            if (d < 0)
                row[x] = CouleursCles::red;
            else if (d < 2)
                row[x] = (x + y) % 2 ? FaireRGB(255, 1, 0) : FaireRGB(254, 0, 0);
        }
    }
    return picture;
}

// The pixels of exactly the key red on the canvas, but for the selection
// frame's sides: the frame is drawn by inverting what lies under it, which
// turns the white around a layer into the key red along its rows and columns
// (broken where the picture crosses it).
int keyRedOffTheFrame(const QImage& shot)
{
    const QImage p = pixels::toSystemPicture(shot);
    const auto key = [&p](int x, int y) {
        const PixelRGB c = reinterpret_cast<const PixelRGB*>(p.constScanLine(y))[x];
        return c.r == 255 && c.g == 0 && c.b == 0;
    };
    std::vector<int> inRow(std::size_t(p.height()), 0), inColumn(std::size_t(p.width()), 0);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (key(x, y)) {
                ++inRow[std::size_t(y)];
                ++inColumn[std::size_t(x)];
            }
    // A side of the frame holds far more of them than any edge of a picture.
    constexpr int kFrameSide = 30;
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            n += key(x, y) && inRow[std::size_t(y)] < kFrameSide && inColumn[std::size_t(x)] < kFrameSide;
    return n;
}

// Where the picture's blue shows on the canvas.
QRect blueOn(const QImage& shot)
{
    const QImage p = pixels::toSystemPicture(shot);
    QRect found;
    for (int y = 0; y < p.height(); ++y) {
        const auto* row = reinterpret_cast<const PixelRGB*>(p.constScanLine(y));
        for (int x = 0; x < p.width(); ++x)
            if (CouleursEgales(row[x], kBlue))
                found |= QRect(x, y, 1, 1);
    }
    return found;
}

struct KeyRedJourney : Journey {
    QPushButton* panelButton() { return window().findChild<QPushButton*>(QStringLiteral("btCop")); }
    FileList* panelFiles() { return window().findChild<FileList*>(QStringLiteral("flDO")); }
    TFD* active() { return window().documents().DocumentActif(); }
    DocumentCanvas* canvas() { return active() ? active()->ImFond : nullptr; }

    // New arms with a full field and the picture imported from the pictures folder.
    void newArmsWith(const QString& file)
    {
        ASSERT_TRUE(choose({"d_FI", "mnFI02"}));
        ASSERT_TRUE(click(panelButton()));
        ASSERT_TRUE(choose({"d_EC", "mnEC03"}));
        ASSERT_TRUE(choose({"d_IM", "mnIM02"}));
        ASSERT_TRUE(clickRow(panelFiles(), file));
        ASSERT_TRUE(click(panelButton()));
        ASSERT_TRUE(dialogs().shown().isEmpty()) << dialogs().lastText().toStdString();
    }
    void closeUnsaved()
    {
        dialogs().answerNext(DialogButton::No);
        ASSERT_TRUE(choose({"File", "Close"}));
        dialogs().clear();
    }
    // The zoom: 100 % typed into the zoom box, or the whole document in view.
    void zoom(bool whole)
    {
        if (whole) {
            for (QToolButton* b : window().findChildren<QToolButton*>())
                if (b->defaultAction() && b->defaultAction()->objectName() == QLatin1String("hnAF40") && b->isVisible()) {
                    ASSERT_TRUE(click(b));
                    return;
                }
            FAIL() << "no button shows the whole document";
        }
        auto* box = window().findChild<QLineEdit*>(QStringLiteral("edZoom"));
        ASSERT_TRUE(box && box->isVisible());
        QTest::mouseDClick(box, Qt::LeftButton);
        box->setFocus();
        box->selectAll();
        type(QStringLiteral("100"));
        key(Qt::Key_Return);
    }
    // The picture dragged round its centre by the angle (degrees, clockwise on
    // screen), from a point beyond its frame.
    void turnWithMouse(double degrees)
    {
        DocumentCanvas* c = canvas();
        ASSERT_TRUE(c);
        const QRect seen = blueOn(c->grab().toImage());
        ASSERT_FALSE(seen.isEmpty()) << "the picture is not in view";
        const QPointF centre = QRectF(seen).center();
        const double reach = std::max(seen.width(), seen.height()) * 0.75 + 12;
        const auto at = [&](double a) {
            const double r = a * std::numbers::pi / 180;
            return (centre + QPointF(reach * std::cos(r), reach * std::sin(r))).toPoint();
        };
        QTest::mouseMove(c, at(0));
        QTest::mousePress(c, Qt::LeftButton, {}, at(0));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(c, at(degrees * step / 4));
        QTest::mouseRelease(c, Qt::LeftButton, {}, at(degrees));
        settle();
    }
    void turnByNumbers(const QString& degrees)
    {
        ASSERT_TRUE(choose({"d_TR", "mnTR05"}));
        auto* rotation = window().findChild<QCheckBox*>(QStringLiteral("tsxc_c5e"));
        ASSERT_TRUE(rotation);
        if (!rotation->isChecked())
            ASSERT_TRUE(click(rotation));
        auto* angle = window().findChild<QLineEdit*>(QStringLiteral("e5ae"));
        ASSERT_TRUE(angle && angle->isVisible());
        QTest::mouseDClick(angle, Qt::LeftButton);
        angle->selectAll();
        type(degrees);
        dialogs().answerNext(DialogButton::Yes); // keep the result
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btOkT"))));
    }
    // File > Save as picture in the format, under the name: the file written.
    QString exportAs(const QString& suffix, const QString& name)
    {
        if (!choose({"d_FI", "mnFI09"}))
            return {};
        auto* formats = window().findChild<RadioGroup*>(QStringLiteral("tsxc_EnrFo"));
        QRadioButton* format = nullptr;
        for (QRadioButton* item : formats ? formats->findChildren<QRadioButton*>() : QList<QRadioButton*>())
            if (item->text().compare(suffix, Qt::CaseInsensitive) == 0)
                format = item;
        // Clicked on its round, as a user clicks a choice.
        if (!format || !format->isVisible() || !format->isEnabled())
            return {};
        QTest::mouseClick(format, Qt::LeftButton, {}, QPoint(6, format->height() / 2));
        settle();
        if (!format->isChecked())
            return {};
        auto* field = window().findChild<QLineEdit*>(QStringLiteral("edNF"));
        if (!field || !field->isVisible())
            return {};
        field->setFocus();
        field->selectAll();
        type(name);
        if (!click(panelButton()))
            return {};
        QDirIterator files(programFolder(), {name + suffix}, QDir::Files, QDirIterator::Subdirectories);
        return files.hasNext() ? files.next() : QString();
    }
    // The key red counted on the canvas and in each export.
    void expectNoKeyRed(const std::string& what)
    {
        SCOPED_TRACE(what);
        const QImage shot = canvas()->grab().toImage();
        EXPECT_EQ(keyRedOffTheFrame(shot), 0) << "on the canvas";
        if (keyRedOffTheFrame(shot) > 0)
            shot.save(testsupport::outputDir() + "/vorn-key-red-" + QString::fromStdString(what).replace(' ', '-').replace('%', 'p').replace(',', "") + ".png");
        const QString name = QStringLiteral("turned");
        for (const QString format : {QStringLiteral(".bmp"), QStringLiteral(".gif")}) {
            const QString path = exportAs(format, name);
            ASSERT_FALSE(path.isEmpty()) << format.toStdString() << ": " << dialogs().lastText().toStdString();
            const QImage written(path);
            ASSERT_FALSE(written.isNull()) << path.toStdString();
            EXPECT_EQ(keyRedCount(written), 0) << path.toStdString() << " " << written.width() << "x" << written.height();
            QFile::remove(path);
        }
    }
};

TEST_F(KeyRedJourney, AKeyedPictureTurnedByEveryRouteShowsAndExportsNoKeyRed)
{
    start(2);
    const std::pair<const char*, QImage> pictures[] = {
        {"Oval on the key.bmp", keyedpictures::oval(141, 101, 0)},
        {"Hole inside.bmp", holeInside(120, 90)},
        {"Large oval.bmp", keyedpictures::oval(400, 300, 0)},
    };
    for (const auto& [file, picture] : pictures)
        ASSERT_TRUE(pictures::writeBmp(programFolder() + "/images/" + file, picture));

    bool rotationAllowed = false;
    for (const auto& [file, picture] : pictures) {
        SCOPED_TRACE(file);
        for (const bool whole : {false, true}) {
            for (const double degrees : {17.0, 33.0, 45.0, 100.0}) {
                newArmsWith(QString::fromUtf8(file));
                ASSERT_EQ(active()->document().Images.size(), 3u);
                zoom(whole);
                if (!rotationAllowed) {
                    // The direct rotation allowed once, from its menu.
                    ASSERT_TRUE(choose({"d_TR", "mnTR08"}));
                    rotationAllowed = true;
                }
                const QSize before = active()->document().Images.back().Image.size();
                turnWithMouse(degrees);
                ASSERT_NE(active()->document().Images.back().Image.size(), before) << "the mouse did not turn it";
                expectNoKeyRed((whole ? "whole document, " : "100 %, ") + std::to_string(int(degrees)) + " degrees");
                closeUnsaved();
            }
        }
        newArmsWith(QString::fromUtf8(file));
        zoom(true);
        turnByNumbers(QStringLiteral("17"));
        expectNoKeyRed("17 degrees by numbers");
        ASSERT_TRUE(choose({"d_TR", "mnTR02"}));
        expectNoKeyRed("then a quarter turn");
        closeUnsaved();
    }

    // With the 3D filters and the general filter shown (the exports write what
    // the view shows).
    newArmsWith(QStringLiteral("Oval on the key.bmp"));
    ASSERT_TRUE(choose({"d_OP", "mnOP12"}));
    ASSERT_TRUE(choose({"d_OP", "mnOP13"}));
    zoom(true);
    turnWithMouse(33);
    dialogs().clear(); // the advice that the filters use memory
    expectNoKeyRed("filters shown, 33 degrees");
    closeUnsaved();
}

} // namespace
