// The drawing being edited as a file and as a picture: the save's line, the
// header name a save gives, the drawing image.
#include "EditorFixtures.h"

#include "vector/DrawingFiles.h"
#include "vector/DrawingOperations.h"
#include "vector/VtgFile.h"
#include "vector/VtgText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace editorfixtures;

// A triangle 200 wide and 100 high about (200, 100), at the zoom.
VectorEditorState triangle(float zoom = 1.0f)
{
    VectorEditorState state;
    state.ZoomVtg = zoom;
    state.DessinVtg.front().Traces = {trace({sharp(100, 50), sharp(300, 50), sharp(200, 150), sharp(100, 50)})};
    state.PointsTracesVersEcran();
    return state;
}

QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DrawingFiles, NamesOfASavedDrawing)
{
    struct Case {
        const char* path;
        bool unnamed;
    } const names[] = {
        {"/d/En attente.vtg", true},
        {"/d/En attente (2).vtg", true},
        {"/d/Lion.vtg", false},
        {"/En attente/Lion.vtg", false},
    };
    for (const Case& c : names)
        EXPECT_EQ(dessinSansNom(QString::fromUtf8(c.path)), c.unnamed) << c.path;

    struct Header {
        const char* current;
        const char* expected;
    } const headers[] = {
        {"", "Lion"},                   // no name yet: the file's
        {"Ours", "Lion"},               // another bare name: the file's
        {"Lion", "Lion"},
        {"/pictures/fond.bmp", "/pictures/fond.bmp"}, // a path stays
        {"c:\\fonds\\a.bmp", "c:\\fonds\\a.bmp"},
    };
    for (const Header& h : headers)
        EXPECT_EQ(nomEnTeteApresEnregistrement(QString::fromUtf8(h.current), QStringLiteral("/d/Lion.vtg")),
                  QString::fromUtf8(h.expected))
            << h.current;
}

TEST(DrawingFiles, TheSavedLineIsTheNormalisedCopyWhateverTheZoom)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString atOne = dir.filePath(QStringLiteral("made/here/one.vtg")); // folders made
    const QString atTwo = dir.filePath(QStringLiteral("two.vtg"));
    QString error;
    VectorEditorState one = triangle(1.0f);
    ASSERT_TRUE(ecrireDessin(one, copieNormalisee(one), atOne, &error)) << error.toStdString();
    VectorEditorState two = triangle(2.0f);
    ASSERT_TRUE(ecrireDessin(two, copieNormalisee(two), atTwo, &error)) << error.toStdString();
    EXPECT_EQ(bytes(atOne), bytes(atTwo));

    QString text;
    ASSERT_TRUE(readVtgFileText(atOne, text));
    const EqVTG back = vtgtext::readDrawing(text, {});
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.front().Chaines[4], QStringLiteral("200!100!-100!-50"));
    ASSERT_EQ(back.front().Traces.size(), 1u);
    const PointS first = back.front().Traces.front().Points.at(1);
    EXPECT_FLOAT_EQ(first.x, -100.0f); // centred on the origin
    EXPECT_FLOAT_EQ(first.y, -50.0f);
    // The copy was made aside: the editor's selection is as it was.
    EXPECT_TRUE(one.TracesSelect.isEmpty());
}

TEST(DrawingFiles, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString old = dir.filePath(QStringLiteral("Lion.vtg"));
    ASSERT_TRUE(V_EcrireVtgCode({QStringLiteral("1<old>")}, old));
    const QByteArray before = bytes(old);
    ASSERT_TRUE(QFile(dir.filePath(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.vtg")));

    struct Case {
        const char* name;
        const char* file;
        const char* offset; // header string 5
    } const cases[] = {
        {"the writer refuses a header string", "Lion.vtg", "x"},
        {"the folder cannot be made", "plain/Lion.vtg", "0"},
        {"a folder stands where the file goes", "taken.vtg", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VectorEditorState state = triangle();
        state.DessinVtg.front().Chaines[5] = QString::fromUtf8(c.offset);
        QString error;
        EXPECT_FALSE(ecrireDessin(state, copieNormalisee(state), dir.filePath(QString::fromUtf8(c.file)), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(bytes(old), before);
    }
}

TEST(DrawingFiles, TheImageOfANeverSavedDrawingHoldsItWholeAtScaleOneWithAMargin)
{
    VectorEditorState state = triangle(2.0f);
    ASSERT_TRUE(state.DessinVtg.front().Chaines[4].isEmpty());
    const QImage picture = imageDuDessin(state, copieNormalisee(state));
    // The 200 x 100 drawing, the same free margin on every side.
    const int margin = (picture.width() - 200) / 2;
    ASSERT_GE(margin, 10);
    ASSERT_EQ(picture.size(), QSize(200 + 2 * margin, 100 + 2 * margin));
    // Ink on each side of the drawing's box, none within 10 pixels of the
    // picture's edge: nothing cut off, nothing touching the edge.
    const auto inkInColumn = [&](int x) {
        for (int y = 0; y < picture.height(); ++y)
            if (at(picture, x, y) != 0xFFFFFF)
                return true;
        return false;
    };
    const auto inkInRow = [&](int y) {
        for (int x = 0; x < picture.width(); ++x)
            if (at(picture, x, y) != 0xFFFFFF)
                return true;
        return false;
    };
    EXPECT_TRUE(inkInColumn(margin));
    EXPECT_TRUE(inkInColumn(margin + 199));
    EXPECT_TRUE(inkInRow(margin));
    EXPECT_TRUE(inkInRow(margin + 99));
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(inkInColumn(k) || inkInColumn(picture.width() - 1 - k)) << k;
        EXPECT_FALSE(inkInRow(k) || inkInRow(picture.height() - 1 - k)) << k;
    }

    EXPECT_TRUE(imageDuDessin(VectorEditorState{}, {}).isNull());
}

} // namespace
