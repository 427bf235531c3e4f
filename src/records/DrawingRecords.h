#pragma once

#include "pictures/Colours.h"
#include "Geometry.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The records of a vector drawing: a drawing (EqVTG) is an array of drawing
// records (icVTG); element 0 is the drawing itself. A drawing record holds its
// header and its traces (Tracet, an array of Segm). A trace keeps three points per
// anchor: for anchor k, point 3k is its in-handle, 3k + 1 the anchor and 3k + 2 its
// out-handle. All are value types: a copy shares nothing with its source.

// Colours are Windows colour integers (ColorRef, Colours.h): red in the low byte.

// The text format of a trace.
struct ypol {
    static constexpr int kNumberCount = 22;
    static constexpr int kStringCount = 5;

    QString Police;                                // font name
    std::array<std::int32_t, kNumberCount> Nombres{}; // size, style, colour, pattern, …
    std::array<QString, kStringCount> Chaines;

    friend bool operator==(const ypol&, const ypol&) = default;
};

// The default format of a new or upgraded trace.
ypol FormatParDefaut();

// A text format followed by the same format joined by "$" (for the text panel).
struct yCpol {
    ypol Format;
    QString Joint;
    friend bool operator==(const yCpol&, const yCpol&) = default;
};

// One trace.
struct Segm {
    QString Nom;
    QString Texte;
    ypol Format = FormatParDefaut();
    std::int32_t NbPoints = 0;     // entries of Points and PointsEcran, 3 per anchor
    std::int32_t NbSegments = -1;  // anchors - 1; -1 for a trace without anchor yet
    std::int32_t Ferme = 0;        // 1 when closed
    std::int32_t Longueur = 0;     // screen length in pixels, 0 when not measured
    std::vector<std::int32_t> LongueursSegments; // screen length of each segment
    std::vector<QPoint> PointsEcran;             // screen points, never stored
    std::vector<PointS> Points;                  // drawing points

    friend bool operator==(const Segm&, const Segm&) = default;

    static bool estAncre(int index) { return index % 3 == 1; }
    static bool estPoigneeEntree(int index) { return index % 3 == 0; }
    static bool estPoigneeSortie(int index) { return index % 3 == 2; }
    int nombreAncres() const { return NbPoints / 3; }
    // A trace of fewer than two anchors has no curve.
    bool aUneCourbe() const { return NbPoints > 5; }
};

using Tracet = std::vector<Segm>;

// One drawing record.
struct icVTG {
    static constexpr int kStringCount = 8;

    QString Etiquette;   // kept in memory only
    QString Etiquette2;  // kept in memory only
    std::int32_t Supplement = 0;
    std::int32_t Epaisseur = 3; // pen width of the plain view, 1..30
    ColorRef CoulTrace = 0;
    ColorRef CoulFond = 0xFFFFFF;
    ColorRef CoulVue = 0;
    std::int32_t Option = 0;
    // 0 background picture path; 1, 2 view offsets; 3 element list (zoning clicks);
    // 4 bounding box "w!h!x!y"; 5, 6 background offsets; 7 spare.
    std::array<QString, kStringCount> Chaines;
    Tracet Traces;

    friend bool operator==(const icVTG&, const icVTG&) = default;
};

using EqVTG = std::vector<icVTG>;

// A deep copy of every record of the drawing.
EqVTG CopierVtg(const EqVTG& drawing);
// The number of point entries of all traces of all records, divided by 3.
int CompterPointsVtg(const EqVTG& drawing);

// The bounding box held in header string 4 of the first record ("w!h!x!y"),
// returned in the order the callers read it. All 0 when the string is empty or
// there is no record. Each number is brought within -kMaxBoxValue..kMaxBoxValue,
// so that margins and offsets added to it never overflow.
inline constexpr int kMaxBoxValue = 1 << 28;
struct CadreVtg {
    int y = 0;
    int hauteur = 0;
    int x = 0;
    int largeur = 0;
    friend bool operator==(const CadreVtg&, const CadreVtg&) = default;
};
CadreVtg LireCadreVtg(const EqVTG& drawing);
// The same for one record (its header string 4).
CadreVtg LireCadreVtg(const icVTG& record);
