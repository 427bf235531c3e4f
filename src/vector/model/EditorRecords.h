#pragma once

#include "records/DrawingRecords.h"
#include "records/Geometry.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Working records of the vector editor: selected anchors, working copies of
// selected traces, history steps and hover records. All are values.

// One selected anchor with its two handles, in drawing units.
struct SelectedAnchorDrawing {
    std::int32_t trace = -1; // index in Traces
    std::int32_t point = -1; // point index of the anchor
    PointS entree;           // in-handle
    PointS ancre;
    PointS sortie;           // out-handle
    friend bool operator==(const SelectedAnchorDrawing&, const SelectedAnchorDrawing&) = default;
};

// The same anchor in screen points.
struct SelectedAnchorScreen {
    std::int32_t trace = -1;
    std::int32_t point = -1;
    QPoint entree;
    QPoint ancre;
    QPoint sortie;
    friend bool operator==(const SelectedAnchorScreen&, const SelectedAnchorScreen&) = default;
};

using yF3pts = std::vector<SelectedAnchorDrawing>;
using yN3pts = std::vector<SelectedAnchorScreen>;

// Working copy of one selected trace.
struct yTrwc {
    std::int32_t trace = -1;
    std::vector<QPoint> PointsEcran;
    std::vector<PointS> Points;
    friend bool operator==(const yTrwc&, const yTrwc&) = default;
};
using yTTrwc = std::vector<yTrwc>;

// Coefficient table of the Bézier rendering.
using yCoff = std::vector<float>;

// A trace as the history keeps it (without screen points). Steps that hold a
// trace unchanged share one copy, so a step costs only the traces it changed.
using TraceGardee = std::shared_ptr<const Segm>;
using TracesGardees = std::vector<TraceGardee>;
// The bytes of the traces the history keeps, counted as they are made and freed.
struct CompteOctets {
    std::int64_t octets = 0;
};

// One step of the undo history: a snapshot of the drawing and of the selection.
// Screen points are not kept in the traces; strings 1, 2, 5 and 6 of the header
// are kept in drawing units.
struct yT3TracD {
    QString etiquette;                 // left empty
    std::int32_t reserve1 = 0;         // not set
    std::int32_t reserve2 = 0;         // not set
    std::int32_t operation = 0;        // code of the commit that made the step
    TracesGardees traces;
    TracesGardees pressePapiers;       // the clipboard traces
    yTTrwc tracesTravail;
    yN3pts ancresSelect;
    yF3pts ancresSelectF;
    QPoint appui;                      // screen position of the last press
    std::int32_t reserve3 = 0;         // not set
    std::int32_t reserve4 = 0;         // not set
    PointS appuiDessin;                // the press point in drawing units
    bool modifie = false;              // the modified flag at the time of the step
    std::int32_t pageHauteur = 0;
    std::int32_t pageLargeur = 0;
    float valeur1 = 0;                 // two editor values kept with the step
    float valeur2 = 0;
    float zoom = 1.0f;
    std::array<QString, icVTG::kStringCount> chaines;
    // The drawing's header: pen width and colours of the plain view, trace
    // and background colours (a colour or width step gives them back).
    std::int32_t epaisseur = 3;
    ColorRef coulTrace = 0;
    ColorRef coulFond = 0xFFFFFF;
    ColorRef coulVue = 0;
    friend bool operator==(const yT3TracD&, const yT3TracD&) = default;
};
using yT3Trac = std::vector<yT3TracD>;

// What lies under the pointer. An empty record has every flag false and every
// index -1.
struct HoverRecord {
    bool Touche = false;          // something was hit
    bool SurAncre = false;        // an anchor was hit
    bool SurPoignee = false;      // a handle was hit
    bool AncreExtreme = false;    // first or last anchor of an open trace
    bool AncreInterieure = false; // more than one anchor away from both ends
    std::int32_t Trace = -1;
    std::int32_t Segment = -1;    // counted from 1: segment k joins anchors k-1 and k
    std::int32_t Point = -1;
    std::int32_t Ancre = -1;
    friend bool operator==(const HoverRecord&, const HoverRecord&) = default;
};

// The two trace ends found to weld: both filled when a pair was found.
using PaireSurvol = std::array<HoverRecord, 2>;

// One end pair found by the automatic weld scan: the first trace and its end
// anchor's point index, the second trace and its end anchor's point index;
// EstSoudure true for a weld of two traces, false for the closing of one.
struct CandidatSoudure {
    std::int32_t trace1 = -1;
    std::int32_t point1 = -1;
    std::int32_t trace2 = -1;
    std::int32_t point2 = -1;
    bool EstSoudure = false;
    friend bool operator==(const CandidatSoudure&, const CandidatSoudure&) = default;
};
