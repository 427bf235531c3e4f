#pragma once

#include "vector/model/VtgText.h"

#include "records/DrawingRecords.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

// Drawings and checks shared by the drawing text tests.
namespace vtgfixtures {

// A trace through the given anchors; each anchor's handles lie 10 units before
// and after it on the x axis. One length of 100 per segment.
inline Segm trace(const QString& name, std::initializer_list<PointS> anchors)
{
    Segm s;
    s.Nom = name;
    for (const PointS& a : anchors) {
        s.Points.push_back(PointS{a.x - 10, a.y});
        s.Points.push_back(a);
        s.Points.push_back(PointS{a.x + 10, a.y});
    }
    s.NbPoints = std::int32_t(s.Points.size());
    s.NbSegments = std::int32_t(anchors.size()) - 1;
    s.LongueursSegments.assign(std::size_t(std::max(s.NbSegments, 0)), 100);
    return s;
}

// A drawing record with three traces: an open trace of two anchors, a closed
// one of three with a text and a format of its own, and one of a single anchor.
inline icVTG threeTraces()
{
    icVTG r;
    r.Epaisseur = 7;
    r.CoulTrace = 0x0000FF;
    r.CoulFond = 0xFFFFFF;
    r.CoulVue = 0x123456;
    r.Option = 5;
    r.Chaines = {QStringLiteral("/fonds/écu de base.bmp"), QStringLiteral("15"), QStringLiteral("-7"),
                 QStringLiteral("1!2!3$4!5!6$"), QStringLiteral("200!100!10!20"), QStringLiteral("300"),
                 QStringLiteral("400"), QStringLiteral("réserve")};
    Segm a = trace(QStringLiteral("Fasce"), {{100, 200}, {300.5f, 400.25f}});
    a.Longueur = 250;
    Segm b = trace(QStringLiteral("Bordure"), {{500, 500}, {600.125f, 550}, {-20.75f, 700}});
    b.Ferme = 1;
    b.Texte = QStringLiteral("Fortitudine et labore");
    b.Format.Police = QStringLiteral("Liberation Serif");
    for (int i = 0; i < ypol::kNumberCount; ++i)
        b.Format.Nombres[i] = i * 3 - 7;
    b.Format.Chaines = {QStringLiteral("un"), QString(), QStringLiteral("trois"), QString(), QStringLiteral("cinq")};
    b.LongueursSegments = {120, 130};
    Segm c = trace(QStringLiteral("Seul"), {{50, 50}});
    r.Traces = {a, b, c};
    return r;
}

// Every trace of a read drawing is whole: three points per anchor, at least two
// anchors, one length per segment, as many screen points as drawing points.
inline void expectWholeTraces(const EqVTG& drawing)
{
    for (const icVTG& record : drawing) {
        for (const Segm& t : record.Traces) {
            ASSERT_GE(t.NbSegments, 1);
            ASSERT_EQ(qint64(t.NbPoints), 3 * (qint64(t.NbSegments) + 1));
            ASSERT_EQ(t.Points.size(), std::size_t(t.NbPoints));
            ASSERT_EQ(t.PointsEcran.size(), t.Points.size());
            ASSERT_EQ(t.LongueursSegments.size(), std::size_t(t.NbSegments));
        }
    }
}

inline QString written(const icVTG& record, const ZoomView& view = {})
{
    QString text;
    QString error;
    EXPECT_TRUE(vtgtext::writeRecord(record, view, text, &error)) << error.toStdString();
    return text;
}

inline EqVTG read(const QString& text, PointS centre = {}, bool keepPenWidth = true)
{
    vtgtext::ReadSettings settings;
    settings.keepPenWidth = keepPenWidth;
    settings.centre = centre;
    return vtgtext::readDrawing(text, settings);
}

} // namespace vtgfixtures
