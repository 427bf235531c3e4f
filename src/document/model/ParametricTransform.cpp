#include "document/model/ParametricTransform.h"

#include "document/model/Document.h"
#include "document/model/HandleGeometry.h"
#include "document/model/VectorLayers.h"

#include "pictures/Pixels.h"
#include "text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The options each option excludes when ticked.
constexpr std::array<std::array<bool, trsf::kOptionCount>, trsf::kOptionCount> kExcludes = {{
    {false, true, false, false, true}, // position: move, rotation
    {true, false, false, false, true}, // move: position, rotation
    {false, false, false, true, true}, // size: scale, rotation
    {false, false, true, false, true}, // scale: size, rotation
    {true, true, true, true, false},   // rotation: every other
}};

bool readInt(const QString& text, int& value)
{
    return numbers::parseInt(text, value);
}

bool readClamped(const QString& text, int low, int high, int& value)
{
    if (!readInt(text, value))
        return false;
    value = std::clamp(value, low, high);
    return true;
}

bool refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

TransformationOptions::TransformationOptions()
{
    set(trsf::kEchelle, true);
}

void TransformationOptions::set(int option, bool ticked)
{
    if (option < 0 || option >= trsf::kOptionCount || m_ticked[std::size_t(option)] == ticked)
        return;
    m_ticked[std::size_t(option)] = ticked;
    m_counter += ticked ? 1 : -1;
    if (ticked)
        for (int other = 0; other < trsf::kOptionCount; ++other)
            if (kExcludes[std::size_t(option)][std::size_t(other)])
                set(other, false);
}

int proportionalSize(int value, int thisReference, int otherReference)
{
    if (thisReference == 0)
        return 0;
    return int(qint64(value) * otherReference / thisReference + 1);
}

TransformationCheck planTransformation(const Document& doc, const TransformationOptions& options,
                                       const TransformationFields& fields, TransformationPlan& plan)
{
    using namespace trsfranges;
    const Insv* layer = doc.currentLayer();
    if (doc.ImageCourante < 1 || !layer)
        return TransformationCheck::NoLayer;
    plan = {};
    plan.x = layer->X;
    plan.y = layer->Y;
    if (options.ticked(trsf::kPosition)) {
        if (!readClamped(fields.e1xe, kPositionMin, kPositionMax, plan.x)
            || !readClamped(fields.e1ye, kPositionMin, kPositionMax, plan.y))
            return TransformationCheck::NotInteger;
        plan.place = true;
    }
    if (options.ticked(trsf::kDeplacement)) {
        int dx = 0, dy = 0;
        if (!readClamped(fields.e2xe, kPositionMin, kPositionMax, dx)
            || !readClamped(fields.e2ye, kPositionMin, kPositionMax, dy))
            return TransformationCheck::NotInteger;
        plan.x += dx;
        plan.y += dy;
        plan.place = true;
    }
    if (options.ticked(trsf::kDimensions)) {
        if (!readInt(fields.e3xe, plan.width) || !readInt(fields.e3ye, plan.height))
            return TransformationCheck::NotInteger;
        plan.resize = true;
    }
    if (options.ticked(trsf::kEchelle)) {
        int sx = 0, sy = 0;
        if (!readClamped(fields.e4xe, kScaleMin, kScaleMax, sx) || !readClamped(fields.e4ye, kScaleMin, kScaleMax, sy))
            return TransformationCheck::NotInteger;
        plan.width = int(qint64(layer->width()) * sx / 100);
        plan.height = int(qint64(layer->height()) * sy / 100);
        plan.resize = true;
    }
    if (plan.resize && (plan.width <= 0 || plan.height <= 0 || !pixels::isAcceptableSize(plan.width, plan.height)))
        return TransformationCheck::BadSize;
    if (options.ticked(trsf::kRotation)) {
        int degrees = 0;
        if (!readClamped(fields.e5ae, kAngleMin, kAngleMax, degrees))
            return TransformationCheck::NotInteger;
        // -180 and 180 are the same half turn: one angle for both, so that
        // both give the same picture.
        plan.degrees = degrees % 360;
        if (plan.degrees <= -180)
            plan.degrees += 360;
        plan.turn = plan.degrees != 0;
    }
    return TransformationCheck::Ok;
}

bool applyTransformation(Document& doc, const TransformationPlan& plan, VectorLayers* vectors, QString* error)
{
    Insv* layer = doc.currentLayer();
    if (doc.ImageCourante < 1 || !layer)
        return refuse(error, QStringLiteral("no current layer"));
    const bool vector = layer->isVector();
    if (vector && !vectors && (plan.resize || plan.turn))
        return refuse(error, QStringLiteral("vector layers cannot be transformed here"));
    const float angle = float(plan.degrees * std::numbers::pi / 180.0);
    // The size and the turn first: a failure there leaves the position too.
    if (plan.resize) {
        if (vector) {
            EqVTG drawing = layer->Dessin;
            vectors->RedimensionnerDessin(&doc, drawing, plan.width, plan.height);
        } else if (!doc.RedimensionnerImage(plan.height, plan.width, error)) {
            return false;
        }
    }
    if (plan.turn) {
        if (vector) {
            EqVTG drawing = doc.currentLayer()->Dessin;
            vectors->TournerDessin(&doc, drawing, angle);
        } else {
            // As a rotation drag: the frame's corners turn about its centre,
            // then the picture turns and is centred where the frame was.
            const FramePoints frame = FramePoints::of(*doc.currentLayer());
            const FramePoints shown = doc.PointsCadre;
            doc.PointsCadre = handles::turnedFrame(frame, frame.centre, angle);
            if (!doc.TournerImageCourante(angle, doc.PointsCadre.centre, error)) {
                doc.PointsCadre = shown;
                return false;
            }
        }
    }
    if (vector && (plan.resize || plan.turn) && !vectors->RendreImageVtg(&doc, error))
        return false;
    if (plan.place) {
        doc.currentLayer()->X = plan.x;
        doc.currentLayer()->Y = plan.y;
    }
    doc.Modifie = 1;
    return true;
}
