// The drawing being edited as a file and as a picture: the save's line, the
// header name a save gives, the drawing image.
#include "EditorFixtures.h"
#include "RoundTripFixture.h"

#include "vector/model/DrawingFiles.h"
#include "vector/model/DrawingOperations.h"
#include "vector/model/VtgFile.h"
#include "vector/model/VtgText.h"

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

// A trace through the anchors, each anchor's handles `reach` units before and
// after it across (on it when 0).
Segm through(std::initializer_list<PointS> anchors, float reach = 0)
{
    Segm s;
    for (const PointS& a : anchors)
        for (const float dx : {-reach, 0.0f, reach})
            s.Points.push_back(PointS{a.x + dx, a.y});
    s.NbPoints = std::int32_t(s.Points.size());
    s.NbSegments = std::int32_t(anchors.size()) - 1;
    s.LongueursSegments.assign(std::size_t(std::max(s.NbSegments, 0)), 0);
    return s;
}

// Opened in the editor and saved with no edit, a drawing file keeps every
// coordinate, on a page of either parity: the files this version writes (the
// drawing drawn on that page and saved) and those earlier versions wrote, whose
// centring was measured on the screen's pixels and may lie half a unit off.
TEST(DrawingFiles, ADrawingOpenedAndSavedWithoutEditKeepsItsCoordinates)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        Tracet traces;
    } stored[] = {
        {"whole units", {through({{-100, -50}, {100, -50}, {0, 50}, {-100, -50}})}},
        {"halves about the origin", {through({{-50.5f, -20.5f}, {50.5f, -20.5f}, {0, 20.5f}})}},
        {"halves a unit off the origin", {through({{-49.5f, -20.5f}, {50.5f, 19.5f}})}},
        {"halves two units off", {through({{-48.5f, -19.5f}, {49.5f, 19.5f}}), through({{-1.5f, 0}, {0.5f, 0}})}},
        {"curves and three decimals",
         {through({{-120.125f, -40.375f}, {0, 40.333f}, {119.875f, -40.625f}}, 40.25f),
          through({{-30.667f, 0.5f}, {30.333f, 0.5f}}, 12.5f)}},
    };
    int files = 0;
    for (const QSize page : roundtrip::kPages) {
        // What this version writes: the drawing drawn on the page, saved.
        const QString drawn = dir.filePath(QStringLiteral("drawn %1.vtg").arg(++files));
        {
            VectorEditorState state;
            NewDrawingSettings settings;
            settings.canvas = page;
            V_NouveauDessin(state, settings);
            state.CalculerCentreImage(page, true);
            state.DessinVtg.front().Traces = {trace({flat(200, 150), sharp(500, 170), flat(390, 433, 37)})};
            state.PointsTracesVersEcran();
            ASSERT_TRUE(ecrireDessin(state, V_NormaliserDessin(state), drawn, nullptr));
        }
        std::vector<std::pair<QString, QString>> toOpen;
        toOpen.emplace_back(QStringLiteral("drawn on the page"), drawn);
        for (const auto& c : stored) {
            icVTG record;
            record.Traces = c.traces;
            QString text;
            ASSERT_TRUE(vtgtext::writeRecord(record, ZoomView{}, text));
            const QString path = dir.filePath(QStringLiteral("stored %1.vtg").arg(++files));
            ASSERT_TRUE(V_EcrireVtgCode({text}, path));
            toOpen.emplace_back(QString::fromUtf8(c.name), path);
        }
        for (const auto& [name, path] : toOpen) {
            SCOPED_TRACE(QStringLiteral("%1 on a page of %2 x %3").arg(name).arg(page.width()).arg(page.height())
                             .toStdString());
            const QString saved = dir.filePath(QStringLiteral("saved %1.vtg").arg(++files));
            ASSERT_TRUE(roundtrip::openAndSave(path, page, saved));
            const Tracet before = roundtrip::tracesOf(path);
            ASSERT_FALSE(before.empty());
            EXPECT_EQ(roundtrip::firstDifference(before, roundtrip::tracesOf(saved)).toStdString(), "");
        }
    }
}

} // namespace

namespace {

// A drawing text of two whole traces, the first x of trace `spoiled` replaced
// by `value` (no trace spoiled when it is -1).
QString twoTraces(int spoiled = -1, const QString& value = QString())
{
    icVTG record;
    record.Traces = {trace({sharp(100, 50), sharp(300, 50)}), trace({sharp(10, 20), sharp(30, 40)})};
    QString text;
    EXPECT_TRUE(vtgtext::writeRecord(record, ZoomView{}, text));
    qsizetype at = -1;
    for (int k = 0; k <= spoiled; ++k)
        at = text.indexOf(QStringLiteral("{("), at + 1);
    if (spoiled >= 0)
        text.replace(at + 2, text.indexOf(QChar(0xA4), at) - at - 2, value);
    return text;
}

} // namespace

// The roads that take a drawing whole refuse one that does not read whole, and
// say why naming it: a value that is no finite number (first or after a whole
// trace), no trace, a file that cannot be read.
TEST(DrawingFiles, ADrawingThatDoesNotReadWholeIsRefusedWithItsReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Lion.vtg");
    using Status = DrawingReading::Status;
    const struct {
        const char* what;
        QString text;
        Status status;
        const char* says;
    } cases[] = {
        {"whole", twoTraces(), Status::Read, ""},
        {"nan first", twoTraces(0, "nan"), Status::BadValue,
         "Le dessin \"%1\" ne peut être lu : la valeur \"nan\" n'est pas un nombre fini dans les limites d'un dessin."},
        {"inf after a whole trace", twoTraces(1, "inf"), Status::BadValue,
         "Le dessin \"%1\" ne peut être lu : la valeur \"inf\" n'est pas un nombre fini dans les limites d'un dessin."},
        {"beyond a single", twoTraces(0, "-3.5e38"), Status::BadValue,
         "Le dessin \"%1\" ne peut être lu : la valeur \"-3.5e38\" n'est pas un nombre fini dans les limites d'un "
         "dessin."},
        {"no trace", QStringLiteral("pas un dessin"), Status::Empty,
         "Le dessin \"%1\" ne peut être lu : fichier vide ou format non reconnu."},
        {"a point cut short", twoTraces(1, ")("), Status::Empty,
         "Le dessin \"%1\" ne peut être lu : fichier vide ou format non reconnu."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(V_EcrireVtgCode({c.text}, path)) << c.what;
        const DrawingReading read = readWholeDrawingFile(path, vtgtext::ReadSettings{});
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_EQ(read.drawing.empty(), c.status != Status::Read) << c.what << ": nothing half read";
        EXPECT_EQ(drawingRefusal(nullptr, path, read), QString::fromUtf8(c.says).arg(path)) << c.what;
        // The text read aside gives the same verdict.
        EXPECT_EQ(readWholeDrawing(c.text, vtgtext::ReadSettings{}).status, c.status) << c.what;
    }
    const QString missing = dir.filePath("Absent.vtg");
    const DrawingReading absent = readWholeDrawingFile(missing, vtgtext::ReadSettings{});
    EXPECT_EQ(absent.status, Status::Unreadable);
    EXPECT_TRUE(drawingRefusal(nullptr, missing, absent).startsWith("Le fichier \"" + missing + "\" est illisible : "));

    // The editor's reading leaves its drawing as it was on a refusal.
    VectorEditorState state = triangle();
    ASSERT_TRUE(V_EcrireVtgCode({twoTraces(1, "nan")}, path));
    EXPECT_EQ(readDrawingFile(state, path).status, Status::BadValue);
    EXPECT_TRUE(state.DessinImporte.empty() || state.DessinImporte.front().Traces.empty());
    ASSERT_TRUE(V_EcrireVtgCode({twoTraces()}, path));
    EXPECT_TRUE(readDrawingFile(state, path).ok());
    ASSERT_FALSE(state.DessinImporte.empty());
    EXPECT_EQ(state.DessinImporte.front().Traces.size(), 2u);
}
