#pragma once

#include <QSize>
#include <QString>

// The editor's zoom controls: the zoom box (edVoom with updZv, 20 to 500 by 5)
// and the hundreds up-down updZv100 (100 to 500 by 100).
namespace editorzoom {

inline constexpr int kMinimum = 20;
inline constexpr int kMaximum = 500;
inline constexpr int kStep = 5;

// An empty box or "0" reads "1"; any other text stays as it is.
QString normaliserTexteZoom(const QString& text);

// updZv100: up (direction 1) goes to the next multiple of 100 above `value`,
// down (-1) to the multiple below it (one step lower when it is one already);
// the result is kept within 100..500.
int pasCentaine(int value, int direction);

// The zoom in percent that shows whole a drawing reaching `halfWidth` and
// `halfHeight` drawing units from the view's centre on either side, in a view
// of `view` pixels with `margin` pixels free at each edge: 100 when it fits at
// 100, else the largest step below at which it fits, kMinimum at the least.
int zoomQuiContient(double halfWidth, double halfHeight, QSize view, int margin);

} // namespace editorzoom
