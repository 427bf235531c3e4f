#pragma once

// The vector editor reached as an artist reaches it: a shield made from the
// File menu, the editor opened from its Drawings menu, the canvas under the
// mouse and the keys.
#include "JourneyFixture.h"

#include "document/window/DocumentCommands.h"
#include "vector/EditorCanvas.h"
#include "vector/VectorEditorArea.h"
#include "vector/VectorEditorPage.h"

#include <QMenu>
#include <QPushButton>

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
};

