#include "app/MainKeyboard.h"
#include "app/MainKeyPreview.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStringList>

namespace {

// A keyboard whose entry points record their calls.
struct Recorded {
    MainKeyboard keys;
    QStringList calls;
    bool vector = true;
    double zoom = 2.0;

    Recorded()
    {
        keys.vectorMode = [this] { return vector; };
        keys.editor.zoom = [this] { return zoom; };
        const auto record = [this](const char* name) { return [this, name] { calls << QLatin1String(name); }; };
        keys.editor.V_TF10_TransfParam = record("V_TF10");
        keys.editor.V_TR03_TtSelect = record("V_TR03");
        keys.editor.V_ED01_Annuler = record("V_ED01");
        keys.editor.V_ED02_Refaire = record("V_ED02");
        keys.editor.V_ED03_Couper = record("V_ED03");
        keys.editor.V_ED04_Copier = record("V_ED04");
        keys.editor.V_ED05_Coller = record("V_ED05");
        keys.editor.V_SupprimerSelection = record("V_Supprimer");
        keys.editor.V_RecalculerTraces = record("V_Recalculer");
        keys.editor.V_DeplacerAuClavier = [this](double dx, double dy) {
            calls << QStringLiteral("move %1 %2").arg(dx).arg(dy);
        };
        keys.editor.moveDrawing = [this](int dx, int dy) { calls << QStringLiteral("drawing %1 %2").arg(dx).arg(dy); };
        keys.documents.TR05_TrsfParam = record("TR05");
        keys.documents.OP02_Colorer = record("OP02");
        keys.documents.OP01_Dessiner = record("OP01");
        keys.documents.ED01_CouperInterne = record("ED01");
        keys.documents.ED02_CopierInterne = record("ED02");
        keys.documents.ED03_CollerInterne = record("ED03");
    }
    QStringList press(MainKeyboard::Key k)
    {
        calls.clear();
        keys.FormKeyDown(k);
        return calls;
    }
};

MainKeyboard::Key ctrl(int key, bool inText = false)
{
    MainKeyboard::Key k;
    k.key = key;
    k.ctrl = true;
    k.focusInText = inText;
    return k;
}

} // namespace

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
    };
    for (const Case& c : cases) {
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
    EXPECT_EQ(r.press(right), (QStringList{"move 0.5 0", "V_Recalculer"}));

    MainKeyboard::Key modifier;
    for (int key : {Qt::Key_Shift, Qt::Key_Control})
        modifier.key = key, r.keys.FormKeyDown(modifier);
    EXPECT_EQ(r.press(right), (QStringList{"move 12.5 0", "V_Recalculer"}));

    // Caps Lock scales like Shift, and its release sets the step back; a text
    // field keeps its arrows.
    for (int key : {Qt::Key_Shift, Qt::Key_Control})
        modifier.key = key, r.keys.FormKeyUp(modifier);
    modifier.key = Qt::Key_CapsLock;
    r.keys.FormKeyDown(modifier);
    EXPECT_EQ(r.keys.FacteurMaj, 5);
    r.keys.FormKeyUp(modifier);
    EXPECT_EQ(r.keys.FacteurMaj, 1);
    right.focusInText = true;
    EXPECT_TRUE(r.press(right).isEmpty());
}

TEST(MainKeyboard, DeleteReleasedInAMemoDeletesNothing)
{
    Recorded r;
    MainKeyboard::Key del;
    del.key = Qt::Key_Delete;
    del.focusInEditOrMemo = true;
    r.keys.FormKeyUp(del);
    EXPECT_TRUE(r.calls.isEmpty());
    del.focusInEditOrMemo = false;
    r.keys.FormKeyUp(del);
    EXPECT_EQ(r.calls, QStringList{"V_Supprimer"});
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
    EXPECT_FALSE(r.keys.FormMouseWheel(120, QPoint(50, 10), 800));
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
