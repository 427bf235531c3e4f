/*
 * Builds the controls that the list frames share: each is created as a child of the frame, named,
 * placed and returned for the caller to keep and connect.
 */
#include "FrameParts.h"

#include "PictureBox.h"
#include "pictures/Pixels.h"
#include "ShapeBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPalette>
#include <QSlider>

namespace frameparts {

ShapeBox* highlight(QWidget* frame, const QString& name, ColorRef pen)
{
    auto* shape = new ShapeBox(frame);
    shape->setObjectName(name);
    // The highlight takes the frame's rect once, as it stands when this runs.
    shape->setGeometry(frame->rect());
    shape->setHasBrush(false);
    shape->setPenWidth(2);
    shape->setPenColour(pen);
    shape->hide();
    return shape;
}

PictureBox* thumbnail(QWidget* frame, const QString& name, QRect place)
{
    auto* picture = new PictureBox(frame);
    picture->setObjectName(name);
    picture->setGeometry(place);
    picture->setStretch(true);
    // The picture is made at the place's own size, so stretching draws it one to one until a
    // caller sets another picture.
    picture->setPicture(pixels::newPicture(place.size()));
    return picture;
}

QCheckBox* box(QWidget* frame, const QString& name, QRect place)
{
    auto* check = new QCheckBox(frame);
    check->setObjectName(name);
    check->setGeometry(place);
    return check;
}

QSlider* strengthBar(QWidget* frame, const QString& name, QRect place)
{
    auto* bar = new QSlider(Qt::Horizontal, frame);
    bar->setObjectName(name);
    bar->setRange(1, 20);
    // The bar starts at 1, the figure strengthEdit shows, so the pair agree before any value is
    // set.
    bar->setValue(1);
    bar->setGeometry(place);
    return bar;
}

QLineEdit* strengthEdit(QWidget* frame, const QString& name, QRect place)
{
    auto* edit = new QLineEdit(QStringLiteral("1"), frame);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    // It shows the slider's value and takes no typing: no box, the frame's own
    // background behind the figure.
    edit->setFrame(false);
    QPalette look = edit->palette();
    look.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(look);
    edit->setAlignment(Qt::AlignRight);
    edit->setGeometry(place);
    return edit;
}

} // namespace frameparts
