/*
 * Checks how MainKeyboard turns key, wheel and release events into calls on its targets, and how
 * MainKeyPreview reads focus and window deactivation. The recording targets and document commands
 * append names to one list owned by Recorded. Recorded builds HeldKeys, a MainKeyboard over it and
 * targets that hold references to its own flag fields, so setting vector, management or zoom after
 * construction changes what the keyboard sees. press clears the list before each FormKeyDown, so
 * it returns only that key's calls.
 */
#include "app/KeyTargets.h"
#include "app/MainKeyboard.h"
#include "app/MainKeyPreview.h"
#include "common/HeldKeys.h"
#include "document/window/DocumentKeyCommands.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStringList>

#include <memory>

namespace {

// Document key commands that record the calls they get.
class RecordingDocumentKeys final : public DocumentKeyCommands {
public:
    // Holds a reference to the list of its owner, which must outlive it.
    explicit RecordingDocumentKeys(QStringList& calls) : calls(calls) {}
    QStringList& calls;
    void TR05_TrsfParam() override { calls << QStringLiteral("TR05"); }
    void OP02_Colorer() override { calls << QStringLiteral("OP02"); }
    void OP01_Dessiner() override { calls << QStringLiteral("OP01"); }
    void ED01_CouperInterne() override { calls << QStringLiteral("ED01"); }
    void ED02_CopierInterne() override { calls << QStringLiteral("ED02"); }
    void ED03_CollerInterne() override { calls << QStringLiteral("ED03"); }
    void HS02_VuePrecedente() override { calls << QStringLiteral("HS02"); }
};

// Key targets that record the calls they get.
class RecordingTargets final : public KeyTargets {
public:
    QStringList& calls;
    // References rather than copies, so a test can change the flags after the targets are
    // installed.
    const bool& vector;
    const bool& management;
    const double& zoom;

    RecordingTargets(QStringList& calls, const bool& vector, const bool& management, const double& zoom)
        : calls(calls), vector(vector), management(management), zoom(zoom), documents(calls)
    {
    }
    bool vectorMode() const override { return vector; }
    // Records the call, then reports the page as left.
    bool leavePage() override { return record("leave"), true; }
    bool managementShown() const override { return management; }
    double editorZoom() const override { return zoom; }
    bool editorTransforming() const override { return false; }
    void V_TF10_TransfParam() override { record("V_TF10"); }
    void V_TR03_TtSelect() override { record("V_TR03"); }
    void V_ED01_Annuler() override { record("V_ED01"); }
    void V_ED02_Refaire() override { record("V_ED02"); }
    void V_ED03_Couper() override { record("V_ED03"); }
    void V_ED04_Copier() override { record("V_ED04"); }
    void V_ED05_Coller() override { record("V_ED05"); }
    void V_SupprimerSelection() override { record("V_Supprimer"); }
    void V_DeplacerAuClavier(double dx, double dy) override { calls << QStringLiteral("move %1 %2").arg(dx).arg(dy); }
    void V_SauverCopieTraces() override { record("V_Sauver"); }
    void V_RecalculerTraces() override { record("V_Recalculer"); }
    void handCursor(bool) override {}
    void modifierChanged(int, bool) override {}
    void moveDrawing(int dx, int dy) override { calls << QStringLiteral("drawing %1 %2").arg(dx).arg(dy); }
    QWidget* drawingSurface() const override { return nullptr; }
    DocumentKeyCommands& documentKeys() override { return documents; }

private:
    // The list is a reference member, so this const method can still append to it.
    void record(const char* name) const { calls << QLatin1String(name); }
    RecordingDocumentKeys documents;
};

// A keyboard whose targets record their calls.
struct Recorded {
    // held is declared before keys because keys binds to it, and members are initialised in
    // declaration order.
    HeldKeys held;
    MainKeyboard keys{held};
    QStringList calls;
    bool vector = true;
    bool management = false;
    double zoom = 2.0;

    Recorded() { keys.setTargets(std::make_unique<RecordingTargets>(calls, vector, management, zoom)); }
    QStringList press(MainKeyboard::Key k)
    {
        calls.clear();
        keys.FormKeyDown(k);
        return calls;
    }
};

// Builds a Ctrl key, by default with the focus outside any text.
MainKeyboard::Key ctrl(int key, bool inText = false)
{
    MainKeyboard::Key k;
    k.key = key;
    k.ctrl = true;
    k.focusInText = inText;
    return k;
}

} // namespace

// In vector mode, Ctrl shortcuts reach the V_ entry points; otherwise they reach the document
// commands. With the focus in text, each shortcut in the table calls nothing, except Ctrl+D, which
// still reaches OP01.
TEST(MainKeyboard, ShortcutsReachTheirEntryPointsOnce)
{
    struct Case {
        bool vector;
        MainKeyboard::Key key;
        QStringList calls;
    } cases[] = {
        {true, ctrl(Qt::Key_Z), {"V_ED01"}},
        {true, ctrl(Qt::Key_Q), {"V_ED02"}},
        {true, ctrl(Qt::Key_A), {"V_TR03"}},
        {true, ctrl(Qt::Key_T), {"V_TF10"}},
        {true, ctrl(Qt::Key_Z, true), {}},     // undo of the text, not of the drawing
        {false, ctrl(Qt::Key_T), {"TR05"}},
        {false, ctrl(Qt::Key_M), {"OP02"}},
        {false, ctrl(Qt::Key_D), {"OP01"}},
        {false, ctrl(Qt::Key_X), {"ED01"}},
        {false, ctrl(Qt::Key_X, true), {}},    // cutting in the blazon box leaves the layer
        {false, ctrl(Qt::Key_V, true), {}},
        {false, ctrl(Qt::Key_D, true), {"OP01"}},
        {false, ctrl(Qt::Key_Z), {"HS02"}},    // the composition before
        {false, ctrl(Qt::Key_Z, true), {}},    // undo of the blazon's text
    };
    for (const Case& c : cases) {
        // A fresh Recorded for each case keeps held keys from carrying over between cases.
        Recorded r;
        r.vector = c.vector;
        EXPECT_EQ(r.press(c.key), c.calls) << c.key.key << " vector " << c.vector;
    }
}

TEST(MainKeyboard, ArrowStepsFollowTheHeldKeysAndTheZoom)
{
    Recorded r; // zoom 2
    MainKeyboard::Key right;
    right.key = Qt::Key_Right;
    // At zoom 2 the arrow step is 1/2, giving 0.5. Each move is followed by V_Recalculer.
    EXPECT_EQ(r.press(right), (QStringList{"move 0.5 0", "V_Recalculer"}));

    MainKeyboard::Key modifier;
    for (int key : {Qt::Key_Shift, Qt::Key_Control})
        modifier.key = key, r.keys.FormKeyDown(modifier);
    // Holding Shift and Control multiplies the step by 5 each: 0.5 × 5 × 5 = 12.5.
    EXPECT_EQ(r.press(right), (QStringList{"move 12.5 0", "V_Recalculer"}));

    // Caps Lock scales like Shift, and its release sets the step back; a text
    // field keeps its arrows.
    for (int key : {Qt::Key_Shift, Qt::Key_Control})
        modifier.key = key, r.keys.FormKeyUp(modifier);
    modifier.key = Qt::Key_CapsLock;
    r.keys.FormKeyDown(modifier);
    EXPECT_EQ(r.keys.shiftFactor(), 5);
    r.keys.FormKeyUp(modifier);
    EXPECT_EQ(r.keys.shiftFactor(), 1);
    right.focusInText = true;
    EXPECT_TRUE(r.press(right).isEmpty());
}

// Delete released deletes the selection unless a text field or the file
// panel has the key.
TEST(MainKeyboard, DeleteReleasedDeletesOnlyOutsideTextsAndTheFilePanel)
{
    struct Case {
        bool inEditOrMemo, management;
        QStringList calls;
    } cases[] = {{true, false, {}}, {false, true, {}}, {false, false, {"V_Supprimer"}}};
    for (const Case& c : cases) {
        Recorded r;
        r.management = c.management;
        MainKeyboard::Key del;
        del.key = Qt::Key_Delete;
        del.focusInEditOrMemo = c.inEditOrMemo;
        // Delete is acted on at release. Only the case with neither the text focus nor the
        // management panel is expected to delete.
        r.keys.FormKeyUp(del);
        EXPECT_EQ(r.calls, c.calls) << c.inEditOrMemo << c.management;
    }
}

// Out of the editor, Shift and Ctrl released set the document windows' step
// back (they read the same record); other keys leave it.
TEST(MainKeyboard, ModifiersReleasedOutsideTheEditorReachTheDocuments)
{
    Recorded r;
    r.vector = false;
    // As a document window's own keys hold them.
    for (int key : {int(Qt::Key_Shift), int(Qt::Key_Control), int(Qt::Key_CapsLock)})
        r.held.press(key);
    MainKeyboard::Key k;
    for (int key : {int(Qt::Key_Shift), int(Qt::Key_Control), int(Qt::Key_A)})
        k.key = key, r.keys.FormKeyUp(k);
    EXPECT_FALSE(r.held.shift());
    EXPECT_FALSE(r.held.ctrl());
    EXPECT_TRUE(r.held.capsLock());
    EXPECT_TRUE(r.calls.isEmpty());
}

TEST(MainKeyboard, WheelMovesTheDrawingHorizontallyNearTheEnds)
{
    Recorded r;
    r.zoom = 1.0;
    MainKeyboard::Key alt;
    alt.key = Qt::Key_Alt;
    r.keys.FormKeyDown(alt);
    struct Case {
        int delta, x;
        const char* call;
    } cases[] = {{120, 50, "drawing 50 0"}, {120, 400, "drawing 0 50"}, {-120, 750, "drawing -50 0"}};
    for (const Case& c : cases) {
        r.calls.clear();
        EXPECT_TRUE(r.keys.FormMouseWheel(c.delta, QPoint(c.x, 10), 800));
        EXPECT_EQ(r.calls, QStringList{QLatin1String(c.call)}) << c.x;
    }
    r.vector = false;
    // Outside vector mode, the wheel is not taken.
    EXPECT_FALSE(r.keys.FormMouseWheel(120, QPoint(50, 10), 800));
}

// The main window losing the keys while Shift and Alt are held (the desktop
// took Alt and the wheel): their releases never come, the steps come back to
// one all the same.
TEST(MainKeyPreview, KeysHeldWhenTheWindowLosesTheKeysAreReleased)
{
    Recorded r;
    r.zoom = 1.0;
    QWidget window;
    MainKeyPreview preview(window, r.keys);
    MainKeyboard::Key k;
    for (const int key : {Qt::Key_Shift, Qt::Key_Alt})
        k.key = key, r.keys.FormKeyDown(k);
    // Shift and Alt held give a combined factor of 5 × 5 = 25.
    ASSERT_EQ(r.keys.shiftFactor() * r.keys.altFactor(), 25);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    EXPECT_EQ(r.keys.shiftFactor(), 1);
    EXPECT_EQ(r.keys.altFactor(), 1);
    r.calls.clear();
    r.keys.FormMouseWheel(120, QPoint(400, 10), 800);
    // With the factors back at 1, the middle wheel step is 10, against 50 while Alt was held at
    // the same zoom in the wheel test.
    EXPECT_EQ(r.calls, QStringList{"drawing 0 10"});
}

TEST(MainKeyPreview, TextFieldsKeepTheirEditingKeys)
{
    QLineEdit edit;
    QLineEdit temp;
    temp.setObjectName(QStringLiteral("edTemp"));
    QPlainTextEdit memo;
    QSpinBox spin;
    QWidget plain;
    const QKeyEvent cut(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier);
    struct Case {
        const QWidget* focus;
        bool inText, inEditOrMemo;
    } cases[] = {{&edit, true, true}, {&temp, true, false}, {&memo, true, true}, {&spin, true, false},
                 {&plain, false, false}, {nullptr, false, false}};
    for (const Case& c : cases) {
        const MainKeyboard::Key k = MainKeyPreview::keyOf(cut, c.focus);
        EXPECT_TRUE(k.ctrl);
        EXPECT_EQ(k.key, Qt::Key_X);
        EXPECT_EQ(k.focusInText, c.inText);
        EXPECT_EQ(k.focusInEditOrMemo, c.inEditOrMemo);
    }
}
