#pragma once

#include "pictures/Colours.h"

#include <QRect>
#include <QString>

class PictureBox;
class QCheckBox;
class QLineEdit;
class QSlider;
class QWidget;
class ShapeBox;

// Controls that the list frames build alike.
namespace frameparts {

// The frame's highlight: a rectangle over the whole frame drawn with a pen of two
// pixels and no brush, hidden until the frame's owner shows it.
ShapeBox* highlight(QWidget* frame, const QString& name, ColorRef pen);
// A thumbnail: a white picture of the place's size, stretched over the place.
PictureBox* thumbnail(QWidget* frame, const QString& name, QRect place);
// A check box without a caption.
QCheckBox* box(QWidget* frame, const QString& name, QRect place);
// A strength: a track bar from 1 to 20 at 1, and the read-only edit that shows it.
QSlider* strengthBar(QWidget* frame, const QString& name, QRect place);
QLineEdit* strengthEdit(QWidget* frame, const QString& name, QRect place);

} // namespace frameparts
