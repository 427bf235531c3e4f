// Hostile drawing texts for the reader. Every input must read without a crash
// or a sanitizer report, keep only whole traces, quote at most 40 characters of
// its own text when it stops on a value, and what was read must write back
// into a text that reads the same traces again.

#include "FuzzSupport.h"

#include "vector/model/VtgText.h"

#include "text/TextCodec.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void checkWhole(const EqVTG& drawing)
{
    for (const icVTG& record : drawing) {
        for (const Segm& t : record.Traces) {
            require(t.NbSegments >= 1, "a kept trace has two anchors or more");
            require(qint64(t.NbPoints) == 3 * (qint64(t.NbSegments) + 1), "three points per anchor");
            require(t.Points.size() == std::size_t(t.NbPoints), "as many points as counted");
            require(t.PointsEcran.size() == t.Points.size(), "one screen point per point");
            require(t.LongueursSegments.size() == std::size_t(t.NbSegments), "one length per segment");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QString text =
        textcodec::decode(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));

    vtgtext::ReadSettings settings;
    settings.keepPenWidth = (size & 1) != 0;
    settings.centre = PointS{1000, 1000};
    settings.view = ZoomView{1.5f, 1000, 1000};
    vtgtext::ReadStop stop;
    const EqVTG drawing = vtgtext::readDrawing(text, settings, &stop);
    require(!drawing.empty(), "at least one element");
    checkWhole(drawing);
    require(stop.stopped || stop.value.isEmpty(), "only a stop quotes a value");
    require(stop.value.size() <= 40 && text.contains(stop.value), "the value quoted is the text's own, cut short");

    QString again;
    if (!vtgtext::writeRecord(drawing.front(), settings.view, again))
        return 0; // an offset string that is not a number: refused and reported
    const EqVTG back = vtgtext::readDrawing(again, vtgtext::ReadSettings{});
    require(back.size() == 1, "one record written, one read");
    checkWhole(back);
    const Tracet& before = drawing.front().Traces;
    const Tracet& after = back.front().Traces;
    require(after.size() == before.size(), "every trace read writes back readably");
    for (std::size_t i = 0; i < after.size(); ++i) {
        require(after[i].Nom == vtgtext::withoutSeparators(before[i].Nom), "names survive");
        require(after[i].NbPoints == before[i].NbPoints, "points survive");
    }
    return 0;
}
