// The editor's clipboard of traces on the system clipboard.
#include "EditorFixtures.h"

#include "vector/edits/EditorClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using namespace editorfixtures;

// The MIME type under which the editor offers traces on the system clipboard.
const QString kType = QString::fromLatin1(editorclipboard::kTypeTraces);

// Each test starts with two traces: three anchors in the first and two in the second.
struct ClipboardTest : ::testing::Test {
    QClipboard* clipboard = QGuiApplication::clipboard();
    VectorEditorState state;
    Tracet& traces() { return state.DessinVtg.front().Traces; }

    void SetUp() override
    {
        // Clearing first keeps an offer left by an earlier test from reaching this one.
        clipboard->clear();
        traces() = {trace({flat(0, 0), flat(100, 50), flat(200, 0)}), trace({flat(10, 10), flat(20, 30)})};
        for (Segm& t : traces())
            t.Nom = QStringLiteral("Tr");
    }

    // Another program puts these bytes under our type (with a text beside).
    void offerFromOutside(const QByteArray& bytes)
    {
        // setMimeData hands ownership of the object to the clipboard, so it is not deleted here.
        auto* data = new QMimeData;
        data->setData(kType, bytes);
        data->setText(QStringLiteral("d'ailleurs"));
        clipboard->setMimeData(data);
    }
};

TEST_F(ClipboardTest, CopyOffersBothTypesThatReadBackTheSameTraces)
{
    EditorClipboard board(state, clipboard);
    state.TracesSelect = {"0", "1"};
    board.copier(true);
    const QMimeData* data = clipboard->mimeData();
    ASSERT_TRUE(data && data->hasFormat(kType));
    // The plain text and the typed data carry the same UTF-8 bytes.
    EXPECT_EQ(data->text().toUtf8(), data->data(kType));

    VectorEditorState other;
    ASSERT_TRUE(editorclipboard::lireTraces(other, data->data(kType)));
    ASSERT_EQ(other.PressePapiersVtg.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(other.PressePapiersVtg[i].Points, traces()[i].Points);
        EXPECT_EQ(other.PressePapiersVtg[i].NbSegments, traces()[i].NbSegments);
        // Screen points are compared with the editor's own clipboard, which the copy also filled.
        EXPECT_EQ(other.PressePapiersVtg[i].PointsEcran, state.PressePapiersVtg[i].PointsEcran);
    }
    // Our own offer read back changes nothing.
    EXPECT_FALSE(board.lireSysteme());
}

TEST_F(ClipboardTest, OneAnchorTracesStayInTheEditor)
{
    EditorClipboard board(state, clipboard);
    SelectedAnchorScreen middle;
    middle.trace = 0;
    // Point 4 of the three-anchor trace is its middle anchor.
    middle.point = 4;
    state.AncresSelect = {middle};
    board.copier(true);
    ASSERT_EQ(state.PressePapiersVtg.size(), 1u);
    const QMimeData* data = clipboard->mimeData();
    // A copy made from one selected anchor fills only the editor's clipboard and offers nothing
    // under our type.
    EXPECT_FALSE(data && data->hasFormat(kType));
}

TEST_F(ClipboardTest, DeleteClearsOnlyOurTraces)
{
    EditorClipboard board(state, clipboard);
    clipboard->setText(QStringLiteral("texte d'un autre programme"));
    state.TracesSelect = {"1"};
    // With no copy of ours on the system clipboard, deleting leaves the other program's text
    // alone.
    board.supprimer();
    EXPECT_EQ(clipboard->text(), QStringLiteral("texte d'un autre programme"));

    state.TracesSelect = {"0"};
    board.copier(true);
    ASSERT_TRUE(clipboard->mimeData()->hasFormat(kType));
    board.supprimer();
    EXPECT_TRUE(state.PressePapiersVtg.empty());
    // After our own copy, deleting clears both the editor's clipboard and our typed offer.
    EXPECT_FALSE(clipboard->mimeData() && clipboard->mimeData()->hasFormat(kType));
}

TEST_F(ClipboardTest, OurTypeFromOutsideFillsTheEditorClipboard)
{
    EditorClipboard board(state, clipboard);
    VectorEditorState elsewhere;
    elsewhere.DessinVtg.front().Traces = {trace({flat(5, 5), flat(60, 5)})};
    const QString text = editorclipboard::texteTraces(elsewhere, elsewhere.DessinVtg.front().Traces);
    offerFromOutside(text.toUtf8());
    // Processing events lets the clipboard's change notice reach the board before the checks.
    QCoreApplication::processEvents();
    ASSERT_EQ(state.PressePapiersVtg.size(), 1u);
    EXPECT_EQ(state.PressePapiersVtg[0].Points, elsewhere.DessinVtg.front().Traces[0].Points);
    // Filling the clipboard from outside records no undo step.
    EXPECT_TRUE(state.Historique.empty());

    // Random bytes under our type change nothing.
    const Tracet kept = state.PressePapiersVtg;
    // The fixed seed makes every failing round reproducible.
    QRandomGenerator rng(30);
    for (int i = 0; i < 200; ++i) {
        QByteArray bytes(rng.bounded(1, 400), '\0');
        for (char& b : bytes)
            b = char(rng.bounded(256));
        // Every odd round starts with a valid beginning of a real offer, so the reader gets past
        // the start before it meets the noise.
        if (i % 2)
            bytes.prepend(text.left(rng.bounded(int(text.size()) / 2)).toUtf8());
        offerFromOutside(bytes);
        QCoreApplication::processEvents();
        EXPECT_EQ(state.PressePapiersVtg, kept) << i;
    }
}

} // namespace
