#pragma once

#include "Pixels.h"

#include <QImage>
#include <QString>

// What a module needs of the layer it works on: its picture, mask and place, and
// the two pictures stored for it in the document's working folder (the coloured
// picture "cl" and the line picture "sv").
struct WorkLayerSource {
    QImage picture;
    Trans mask;
    int x = 0;
    int y = 0;
    QString colouredFile; // FichierCl, full path
    QString lineFile;     // FichierSv, full path
    int index = -1;       // the layer's index in its document
    bool kindIn = false;  // its kind is "in" (made by the program)
    bool vector = false;  // it carries a vector drawing
    bool visible = true;
    bool shield = false;  // its document is a shield (layer 0 the shield itself)
    QString name;
};

// The work pictures of the layer under work by the drawing and colouring modules,
// all 24-bit and of the layer's size, each with its row table:
//  - picture: a copy of the layer's picture (with its mask and place: the layer
//    under work that the display composes in place of the current layer);
//  - coloured: the stored coloured picture, which receives the colours;
//  - referenceLines: the stored line picture, read to find zones, never written;
//  - workingLines: a second copy of the line picture, which the tools paint.
struct WorkBitmaps {
    QImage picture;
    TRGB pictureRows;
    Trans mask;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    QImage coloured;
    TRGB RangsTravailCl;
    QImage referenceLines;
    TRGB RangsTravailSv;
    QImage workingLines;
    TRGB workingLineRows;

    bool isEmpty() const { return picture.isNull(); }
};

// Builds the work pictures of a layer. A stored picture that cannot be read, or
// whose size is not the layer's, is refused: false with the reason, and `work`
// is left empty (tools would otherwise read beyond a picture's rows).
bool CreerBitmapsTravail(const WorkLayerSource& layer, WorkBitmaps& work, QString* error = nullptr);

// Frees the work pictures and their row tables.
void LibererBitmapsTravail(WorkBitmaps& work);
