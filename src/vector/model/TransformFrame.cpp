#include "vector/model/TransformFrame.h"

#include <cmath>

CadreTransf construireCadre(float left, float top, float right, float bottom, const ZoomView& view,
                            PointS pivotOffset)
{
    const float midX = (left + right) / 2;
    const float midY = (top + bottom) / 2;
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

bool CurseurCadre(const CadreTransf& frame, PointS point)
{
    for (const CadreTransfPoint& record : frame.points)
        if (std::abs(point.x - record.dessin.x) <= 2.0f && std::abs(point.y - record.dessin.y) <= 2.0f)
            return false;
    // Strictly on the same side of the four sides taken round the frame
    // (1, 3, 8, 6): a parallelogram in any orientation, and no point at all
    // for a frame flattened onto a line.
    static constexpr int kRound[4] = {1, 3, 8, 6};
    int positive = 0, negative = 0;
    for (int k = 0; k < 4; ++k) {
        const PointS a = frame.at(kRound[k]).dessin;
        const PointS b = frame.at(kRound[(k + 1) % 4]).dessin;
        const double cross = (double(b.x) - a.x) * (double(point.y) - a.y) - (double(b.y) - a.y) * (double(point.x) - a.x);
        if (cross > 0)
            ++positive;
        else if (cross < 0)
            ++negative;
    }
    return positive == 4 || negative == 4;
}

int curseurRotation(float dx, float dy)
{
    if (dx == 0.0f && dy == 0.0f)
        return 45;
    // The direction in whole degrees, 0 to 360 (a direction just below the
    // x axis rounds to 360).
    int a = int(std::nearbyint(std::atan2(double(dy), double(dx)) * 180.0 / M_PI));
    if (a < 0)
        a += 360;
    if (a >= 24 && a < 69)
        return 48;
    if (a >= 69 && a < 114)
        return 47;
    if (a >= 114 && a < 159)
        return 46;
    if (a >= 159 && a < 204)
        return 44;
    if (a >= 204 && a < 249)
        return 41;
    if (a >= 249 && a < 294)
        return 42;
    if (a >= 294 && a < 339)
        return 43;
    return 45;
}

int curseurRedimension(int handle)
{
    switch (handle) {
    case 1: case 3: case 6: case 8: return 50;
    case 2: case 7: return 51;
    case 4: case 5: return 53;
    case 9: return 49;
    default: return 0;
    }
}
