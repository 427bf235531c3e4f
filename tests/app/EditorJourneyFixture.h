#pragma once

// The vector editor reached as an artist reaches it: a shield made from the
// File menu, the editor opened from its Drawings menu, the canvas under the
// mouse and the keys.
#include "JourneyFixture.h"

#include "document/window/DocumentCommands.h"
#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include <QMenu>
#include <QPushButton>
#include <QWheelEvent>
#include <QWindow>

struct EditorJourney : Journey {
    VectorEditorPage& page() { return *window().vectorEditor().editorPage(); }
    QWidget* canvas() { return page().imDV; }
    // The drawing as the canvas shows it: the anchors of each trace.
    QList<int> anchorsPerTrace()
    {
        QList<int> anchors;
        for (const Segm& trace : window().vectorEditor().state().DessinVtg.front().Traces)
            anchors.append(trace.NbSegments + 1);
        return anchors;
    }
    // The drawing's points, as text.
    QString drawnPoints()
    {
        QStringList points;
        for (const Segm& trace : window().vectorEditor().state().DessinVtg.front().Traces)
            for (const PointS& p : trace.Points)
                points.append(QStringLiteral("%1,%2").arg(p.x).arg(p.y));
        return points.join(u' ');
    }
    bool groupShown(const char* name)
    {
        const QMenu* group = window().menus().group(QString::fromLatin1(name));
        return group && group->menuAction()->isVisible();
    }
    void newShield(const QString& name)
    {
        ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
        type(name);
        ASSERT_TRUE(click(window().findChild<QPushButton*>(QStringLiteral("btCop"))));
        ASSERT_EQ(window().documents().documentWindows().size(), 1);
    }
    // A press and a release at the point of the canvas, the pointer moved there first.
    void pressAt(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseMove(canvas(), at);
        QTest::mousePress(canvas(), Qt::LeftButton, modifiers, at);
        QTest::mouseRelease(canvas(), Qt::LeftButton, modifiers, at);
        settle();
    }
    // Traces drawn with the creation tool, a click at each anchor; a Ctrl+click
    // away from them starts the next trace.
    void draw(const QList<QList<QPoint>>& drawn)
    {
        if (!page().btcrea->isChecked()) {
            ASSERT_TRUE(click(page().btcrea));
        }
        for (qsizetype t = 0; t < drawn.size(); ++t) {
            if (t > 0) {
                canvas()->setFocus();
                QTest::keyPress(canvas(), Qt::Key_Control);
                pressAt(QPoint(40, 40), Qt::ControlModifier);
                QTest::keyRelease(canvas(), Qt::Key_Control);
            }
            for (const QPoint at : drawn[t])
                pressAt(at);
        }
    }
    // A turn of the wheel over the canvas at that point, with the keys held.
    void wheel(QPoint at, int delta, Qt::KeyboardModifiers held = Qt::NoModifier)
    {
        canvas()->setFocus();
        const Qt::Key keys[] = {Qt::Key_Shift, Qt::Key_Alt};
        const Qt::KeyboardModifier modifiers[] = {Qt::ShiftModifier, Qt::AltModifier};
        for (int k = 0; k < 2; ++k)
            if (held & modifiers[k])
                QTest::keyPress(canvas(), keys[k]);
        QTest::mouseMove(canvas(), at);
        QWindow* handle = window().windowHandle();
        const QPoint global = canvas()->mapToGlobal(at);
        QWheelEvent turn(handle->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(), QPoint(0, delta),
                         Qt::NoButton, held, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(handle, &turn);
        for (int k = 0; k < 2; ++k)
            if (held & modifiers[k])
                QTest::keyRelease(canvas(), keys[k]);
        settle();
    }
};
