#pragma once

#include "vector/model/EditorRecords.h"
#include "vector/model/SelectionIndex.h"
#include "vector/model/TransformFrame.h"
#include "vector/model/VtgText.h"
#include "vector/model/ZoomView.h"

#include "records/DrawingRecords.h"
#include "records/Geometry.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// Recomputes the screen points of every trace of the drawing from its drawing
// points at the view's zoom.
void recomputeScreenPoints(EqVTG& drawing, const ZoomView& view);

// The working state of the vector editor: the drawing being edited and
// everything the editor's tools, history and views share about it. One object,
// owned by the main window's vector editor; tests build their own. It holds no
// widget: the editor's widgets read and change it.
//
// A new state is a new drawing: one record without trace, zoom 1 about the
// origin, a page of 2000 by 2000 units, empty selections and an empty history.
struct VectorEditorState {
    static constexpr int kPageSize = 2000;

    VectorEditorState();

    // The drawing being edited (element 0 is the one used).
    EqVTG DessinVtg;
    // A drawing read for import or paste, merged into the edited one.
    EqVTG DessinImporte;
    // The result of the last reading by V_LireVtg; callers copy out of it.
    EqVTG EqVtgLu;
    // The clipboard of traces; it outlives the drawing being edited.
    Tracet PressePapiersVtg;
    // The file name of the drawing being edited (set by the new, open and save commands).
    QString NomDessinVtg = QStringLiteral("En attente.vtg");

    // Selection: trace indexes as decimal text, the previous selection, the
    // selected anchors (entry for entry the same in screen and drawing points)
    // and working copies of the selected traces.
    QStringList TracesSelect;
    QStringList TracesSelectPrec;
    yN3pts AncresSelect;
    yF3pts AncresSelectF;
    yTTrwc TracesTravail;
    // A copy of every trace taken before transformations.
    Tracet TracesSauvees;

    // Undo history: the steps, the index of the step shown (-1 before the first
    // recorded commit) and the captions of the undo and redo lists.
    yT3Trac Historique;
    std::int32_t EtapeCourante = -1;
    QStringList ListeAnnuler;
    QStringList ListeRefaire;
    // The memory the history may hold (bytes): beyond it the oldest steps go.
    static constexpr std::int64_t kPlafondHistorique = std::int64_t(256) << 20;
    std::int64_t PlafondHistorique = kPlafondHistorique;
    // The bytes held by the traces the steps keep (shared between steps).
    std::shared_ptr<CompteOctets> OctetsGardes = std::make_shared<CompteOctets>();

    // The waiting tool (its cursor number) and what the next commit repaints.
    std::int16_t ModeOutil = 0;
    std::int32_t ModeRedessin = 0;

    // Zoom and zoom centre of the view, in drawing units.
    float ZoomVtg = 1.0f;
    float CentreVtgX = 0.0f;
    float CentreVtgY = 0.0f;
    // The reading centre: added to every point the reader reads.
    float CentreImageX = 0.0f;
    float CentreImageY = 0.0f;

    // The drawing page, in drawing units.
    std::int32_t PageVtgLargeur = kPageSize;
    std::int32_t PageVtgHauteur = kPageSize;
    // Top-left corner of the background picture, in drawing units.
    float FondVtgX = 0.0f;
    float FondVtgY = 0.0f;

    bool DessinModifie = false;
    // New drawings started since start-up.
    std::int32_t NbNouveauxDessins = 0;
    // Copies of the header's trace and background colours, kept in step with
    // the editor's colour shapes.
    ColorRef CouleurTraceVtg = 0;
    ColorRef CouleurFondVtg = 0xFFFFFF;
    // A new trace is started by the next press; the trace being created.
    bool NouveauTraceEnAttente = true;
    std::int32_t TraceEnCreation = -1;
    // A free transformation frame is active and takes the mouse.
    bool TransfLibreActive = false;
    // The transformation panel is open over the frame (the frame is drawn).
    bool PanneauTransfOuvert = false;
    // The frame's colour: red (255) in a free transformation, blue
    // (16711680) when the transformation panel opened it.
    ColorRef CouleurCadreTransf = 255;
    // What lies under the pointer at the last press.
    HoverRecord SurvolVtg;
    // The last press: its screen position and its point in drawing units.
    QPoint AppuiEcran;
    PointS AppuiDessin;

    // The join picks: first trace and point, second trace and point.
    std::int32_t JonctionTrace1 = -1;
    std::int32_t JonctionPoint1 = -1;
    std::int32_t JonctionTrace2 = -1;
    std::int32_t JonctionPoint2 = -1;
    bool PremierePrise = false;
    // The last insertion found no curve point near the pointer; the last
    // deletion removed an anchor.
    bool InsertionEchouee = false;
    bool PointSupprime = false;
    // The background offsets (header strings 5 and 6) at the press.
    float FondAppuiX = 0.0f;
    float FondAppuiY = 0.0f;

    // The work bitmap and the background picture (24-bit, Format_RGB32).
    QImage BmpTravailVtg;
    QImage ImageFondVtg;

    // Hover records of the hit tests: at the last pointer move (points, the
    // retained segment's curve, the retained trace's anchors, the two trace
    // ends to weld) and at the last press (the retained trace's anchors, the
    // inflexion handles).
    HoverRecord SurvolPoints;
    HoverRecord SurvolCourbe;
    HoverRecord SurvolAncres;
    HoverRecord SurvolAncreClic;
    HoverRecord SurvolPoignee;
    PaireSurvol SurvolExtremites;
    // The segment retained by the two-step tools: EtatSegment -1 when none,
    // 0 when TraceSegment and NoSegment (counted from 1) name one; GenreSegment
    // 1 for the add-point and cut tools, 0 for the delete and initialise tools.
    std::int32_t EtatSegment = -1;
    std::int32_t TraceSegment = -1;
    std::int32_t NoSegment = -1;
    std::int32_t GenreSegment = 0;
    // The trace whose handles the inflexion tools may take and the two handles
    // (point indexes) they may take; -2 for none.
    std::int32_t TraceInflexion = -1;
    std::int32_t PoigneeActive1 = -2;
    std::int32_t PoigneeActive2 = -2;
    // The weld precision in drawing units (the preferences' weldPrecision()).
    std::int32_t PrecisionSoudure = 1;
    // The end pairs the last automatic weld scan found (the painter marks
    // them) and its counts of welds and closings.
    std::vector<CandidatSoudure> CandidatsSoudure;
    std::int32_t NbSoudures = 0;
    std::int32_t NbFermetures = 0;

    // The anchors a transformation moves (trace, point), the selected runs of
    // anchors with their neighbours and their drawn extent (V_MesurerEncre's
    // eight values).
    std::vector<std::pair<std::int32_t, std::int32_t>> PointsTransf;
    Tracet TracesApercu;
    std::array<float, 8> BornesSelection{};
    // The previous anchor selection, kept for re-selection.
    yN3pts AncresSelectPrec;
    yF3pts AncresSelectPrecF;
    // The free-transformation frame, its copy at the start of a drag, the
    // drag's start point (drawing units) and the pivot's offset from the centre.
    CadreTransf CadreTransfVtg;
    CadreTransf CadreTransfSauve;
    PointS DepartDeplacement;
    PointS DecalagePivot;
    // The pointer lies inside the frame, away from its handles.
    bool DansCadre = false;
    // The free transformation's gesture: the handle taken at the press (0
    // none, 1 to 8 the handles, 9 the centre, 12 inside the frame), a
    // rotation rather than a scaling, the centre being dragged; traces just
    // inserted are being placed; the dragged handle's four side lines (a-b,
    // b-c, c-d, d-a of TablePoignees) and the slope that keeps proportions;
    // the pointer's start direction and the current turn (radians).
    std::int32_t PoigneeTransf = 0;
    bool ModeRotation = false;
    bool DeplacementCentre = false;
    bool InsertionEnCours = false;
    std::array<DroiteCadre, 4> DroitesCadre{};
    float PenteDiagonale = 0.0f;
    float AngleDepart = 0.0f;
    float AngleRotation = 0.0f;
    // The moved points' places in the frame (three per anchor: in-handle,
    // anchor, out-handle) and their copy.
    std::vector<PositionRelative> PositionsRelatives;
    std::vector<PositionRelative> PositionsRelativesSauve;
    // The editor works without zoom (cleared when the page opens for the document side).
    bool ModeSansZoomVtg = false;
    // What preparing a transformation hands to the transformation panel; an
    // unset hook is skipped.
    struct CrochetsTransf {
        std::function<void()> rafraichirOK;          // refresh btOKv
        std::function<void()> V_AfficherCadreTransf;
    } crochetsTransf;

    // Constant-time membership of the current trace and anchor selections,
    // rebuilt when the lists no longer match it.
    const SelectionIndex& indexSelection() const;
    // Code that rewrites selection entries in place (same count) calls this.
    void selectionChangee() const { m_index.invalider(); }

    // The view's zoom and centre as one value.
    ZoomView vue() const { return ZoomView{ZoomVtg, CentreVtgX, CentreVtgY}; }

    // Conversions between drawing and screen points at the current zoom
    // (rounding to nearest, halves to even; 0 when the zoom is 0).
    QPoint ImageVersEcran(PointS p) const { return vue().ImageVersEcran(p); }
    PointS ImageVersEcranReel(PointS p) const { return vue().ImageVersEcranReel(p); }
    int ImageVersEcranX(float x) const { return vue().ImageVersEcranX(x); }
    int ImageVersEcranY(float y) const { return vue().ImageVersEcranY(y); }
    PointS EcranVersImage(PointS s) const { return vue().EcranVersImage(s); }
    PointS EcranVersImage2(PointS s) const { return vue().EcranVersImage2(s); }
    PointS EcranEntierVersImage(QPoint s) const { return vue().EcranEntierVersImage(s); }
    int EcranVersImageX(float x) const { return vue().EcranVersImageX(x); }
    int EcranVersImageY(float y) const { return vue().EcranVersImageY(y); }
    static PointS PointVersReel(QPoint p) { return ZoomView::PointVersReel(p); }

    // Whether the indexes name something the drawing has: a trace, and when
    // given (not -1) a point of it and a segment of it (counted from 1). An
    // index at or beyond the count names nothing. Every reader of a kept
    // index asks this first: a restored step may hold fewer traces.
    bool designe(int trace, int point = -1, int segment = -1) const;
    // The trace a command on one trace acts on: the one last clicked, else
    // the only trace selected; -1 when there is none.
    int designatedTrace() const;
    // Forgets every kept index the drawing no longer has: selected traces,
    // selected anchors (current and previous) and their working copies, the
    // hover record, the trace being created and the retained segment.
    void oublierIndexPerimes();

    // Sets point i of a trace, drawing and screen point; nothing for an index
    // the trace does not have.
    void setPoint(Segm& trace, int i, PointS p);
    // Sets point i of the trace numbered `trace` (nothing when the indexes name
    // nothing), keeping the first and last anchors of a closed trace together:
    // points 0 and NbPoints - 3, 1 and NbPoints - 2, 2 and NbPoints - 1 move as one.
    void placePoint(int trace, int i, PointS p);

    // Recomputes the screen points of every trace of the drawing being edited.
    void PointsTracesVersEcran();

    // Takes half the picture's size as the zoom centre; the reading centre
    // becomes that centre when `setReadingCentre`, else the origin.
    void CalculerCentreImage(QSize picture, bool setReadingCentre);

    // Takes half the picture's size as the zoom centre; the reading centre
    // becomes that centre divided by the zoom, or the origin when `readAtOrigin`
    // (or when the zoom is not above 0).
    void CalculerCentre(QSize picture, bool readAtOrigin);

    // Places a background picture of that size in the middle of the page.
    void centreBackground(QSize picture);

    // Reads a drawing text into EqVtgLu (emptied first) at the current zoom and
    // reading centre; with `keepPenWidth` false every record gets the pen width
    // 3. The hover record then points at no trace. Never fails: a caller that
    // finds EqVtgLu without trace reports the text as unreadable.
    void V_LireVtg(const QString& text, bool keepPenWidth);
    // The settings V_LireVtg reads at.
    vtgtext::ReadSettings readingSettings(bool keepPenWidth) const;
    // A drawing read at those settings becomes EqVtgLu, as V_LireVtg leaves it.
    void takeRead(EqVTG drawing);

    // Writes the record's text at the current zoom (see vtgtext::writeRecord).
    // First puts "0" into the record's empty offset strings. Returns false, with
    // an empty text and the reason, when an offset string is not a number; the
    // caller must then not store the text. The caller refreshes the record's
    // trace and background colours from the editor's colour choices first.
    bool V_EcrireEnregVtg(icVTG& record, QString& text, QString* error = nullptr) const;

private:
    mutable SelectionIndex m_index;
};
