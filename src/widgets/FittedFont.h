#pragma once

#include <QFont>

#include <functional>

// A caption that may be long in some languages keeps its frame's place by a
// smaller font: `font` made smaller by half points while `fits` says no, down
// to `smallestShare` of its size at most.
QFont fittedFont(QFont font, const std::function<bool(const QFont&)>& fits, qreal smallestShare = 0.75);
