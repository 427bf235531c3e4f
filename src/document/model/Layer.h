#pragma once

#include "records/DrawingRecords.h"
#include "pictures/Pixels.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One layer of a document (an "image"): its pictures, its place in the document,
// its mask and its associations. All positions and sizes are document pixels.
// A value type: a copy shares nothing writable with its source (the pictures are
// copied on write, the mask and the drawing are plain values).
struct Insv {
    static constexpr int kLinkCount = 30;

    // The working picture: what is composited and saved as the cl file.
    QImage Image;
    // The picture as it was added (or last rotated): the at file.
    QImage ImageAt;
    // The second picture given when the layer was added (else the picture itself):
    // source of the mask and of the outline view; the sv file. Kept in memory so
    // that the outline view never has to read the disk.
    QImage ImageSv;

    QString Nom;   // unique within the document
    QString Genre; // "in" made by the program (opaque), "ex" from outside (keyed)
    // Work-file names inside the document's working folder: document name + Nom +
    // "cl.bmp", "sv.bmp", "at.bmp" and "T.bmp".
    QString FichierCl;
    QString FichierSv;
    QString FichierAt;
    QString FichierMasque;

    std::int32_t X = 0; // top-left corner; may be negative or beyond the document
    std::int32_t Y = 0;
    std::uint8_t Selection = 0; // 1 on the current layer only
    std::uint8_t Visible = 1;

    // Opacity percent of every pixel of Image (0 transparent .. 100 opaque).
    Trans Masque;
    // Liens[0] is the layer's own index; Liens[1..29] the layers moved with it,
    // -1 for a free slot.
    std::array<std::int32_t, kLinkCount> Liens = freeLinks(0);
    // The vector drawing; empty for a picture layer.
    EqVTG Dessin;

    int width() const { return Image.width(); }
    int height() const { return Image.height(); }
    bool isVector() const { return !Dessin.empty(); }
    // Made by the program (a field, a drawing, a merge), not a picture from outside.
    bool isProgramMade() const { return Genre == QLatin1String("in"); }

    // The row table of Image (detaches it first; valid until Image changes).
    TRGB Lignes() { return rowTable(Image); }
    ConstTRGB Lignes() const { return rowTable(Image); }

    // Links of a layer at `index` with no association.
    static std::array<std::int32_t, kLinkCount> freeLinks(int index)
    {
        std::array<std::int32_t, kLinkCount> links;
        links.fill(-1);
        links[0] = index;
        return links;
    }
    // True when the layer `index` is among Liens[1..29].
    bool isLinkedTo(int index) const;
    // The links after layer `removed` left the document: a link to it is freed,
    // those above it move down by one.
    static void renumberLinksAfterRemoval(std::array<std::int32_t, kLinkCount>& links, int removed);
};

// A document's layers in plane order: 0 the background, the highest index on top.
using TInsv = std::vector<Insv>;

// The work-file names of a layer: document name + layer name + "cl.bmp",
// "sv.bmp", "at.bmp" and "T.bmp". They are also the layer's member names in the
// document archive.
struct WorkFileNames {
    QString cl;
    QString sv;
    QString at;
    QString masque;
};
WorkFileNames workFileNames(const QString& documentName, const QString& layerName);
// Gives the layer the work-file names above.
void nameWorkFiles(Insv& layer, const QString& documentName);

// The eight handle points of a layer's frame, row by row (P1 top-left, P2
// top-middle, P3 top-right, P4 middle-left, P5 middle-right, P6 bottom-left, P7
// bottom-middle, P8 bottom-right), and its centre.
struct FramePoints {
    std::array<QPoint, 8> P;
    QPoint centre;

    static FramePoints of(const Insv& layer);
    friend bool operator==(const FramePoints&, const FramePoints&) = default;
};

// The given name when no layer bears it, else the first of "name (1)",
// "name (2)", … that no layer bears (always built from the given name). The layer
// `ignored` (when it is an index) does not count.
QString NomCalqueUnique(const TInsv& layers, const QString& name, int ignored = -1);
