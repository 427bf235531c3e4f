/*
 * Builds the nine-record frame of a drawing rectangle, each point stored with its unrounded screen
 * position at the view.
 */
#include "TransformFrame.h"

CadreTransf construireCadre(float left, float top, float right, float bottom, const ZoomView& view,
                            PointS pivotOffset)
{
    const float midX = (left + right) / 2;
    const float midY = (top + bottom) / 2;
    // Listed in record order, so index i holds record i + 1; the centre is the only point that
    // pivotOffset moves.
    const PointS drawing[9] = {
        {left, top},     {midX, top},     {right, top},    {left, midY},
        {right, midY},   {left, bottom},  {midX, bottom},  {right, bottom},
        {midX + pivotOffset.x, midY + pivotOffset.y},
    };
    CadreTransf frame;
    for (int i = 0; i < 9; ++i)
        frame.points[std::size_t(i)] = CadreTransfPoint{drawing[i], view.ImageVersEcranReel(drawing[i])};
    return frame;
}
