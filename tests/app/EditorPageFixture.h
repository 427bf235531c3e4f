#pragma once

#include "DocumentWindowFixture.h"

#include "vector/page/EditorCanvas.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "widgets/CursorTable.h"

#include <QCoreApplication>
#include <QPoint>

#include <initializer_list>

// The shown main window with the vector editor open on a new drawing and the
// hover tests run by hand; opening the editor puts the window in vector mode.
struct EditorPageFixture : DocumentWindowFixture {
    VectorEditorArea& editor() { return window().vectorEditor(); }
    VectorEditorPage& page() { return *editor().editorPage(); }
    VectorEditorState& state() { return editor().state(); }
    Tracet& traces() { return state().DessinVtg.front().Traces; }
    QWidget* surface() { return page().imDV; }
    int cursor() { return CursorTable::toolMode(page().imDV); }

    // How far the handles of addTrace's anchors stand out when not given.
    int handleReach = 20;

    void SetUp() override
    {
        DocumentWindowFixture::SetUp();
        editor().V_OuvrirEditeur();
        QCoreApplication::processEvents();
        editor().V_NouveauDessin();
        editor().survolManuel = true;
    }

    // Appends a trace through the given anchors (screen points), each with its
    // handles `reach` pixels to the left and right (handleReach when -1).
    void addTrace(std::initializer_list<QPoint> anchors, int reach = -1, bool closed = false)
    {
        if (reach < 0)
            reach = handleReach;
        Segm s;
        for (const QPoint a : anchors)
            for (const QPoint p : {a - QPoint(reach, 0), a, a + QPoint(reach, 0)}) {
                s.Points.push_back(state().EcranEntierVersImage(p));
                s.PointsEcran.push_back(p);
            }
        s.NbPoints = int(s.Points.size());
        s.NbSegments = int(anchors.size()) - 1;
        s.LongueursSegments.assign(std::size_t(s.NbSegments), 0);
        s.Ferme = closed ? 1 : 0;
        s.Nom = QStringLiteral("Tr %1").arg(traces().size() + 1);
        traces().push_back(s);
    }
};
