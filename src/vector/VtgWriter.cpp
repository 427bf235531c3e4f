#include "VtgText.h"

#include "common/Numbers.h"

#include <QLatin1String>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vtgtext {
namespace {

constexpr QChar kFieldEnd(u'\u00A4'); // ¤
constexpr QChar kTraceEnd(u'\u00B5'); // µ

// Header strings 3 (element list) and 4 (bounding box) keep "$" and "!", which
// their own forms use; only what would end the header field or the record goes.
bool breaksHeaderField(QChar c)
{
    return c == kFieldEnd || c == u'>' || c.unicode() < 0x20;
}

QString withoutHeaderBreakers(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (breaksHeaderField(c))
            c = u' ';
    return out;
}

void appendInt(QString& out, qint64 value)
{
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out += QLatin1String(buf, res.ptr - buf);
}

// A number and the end of its field.
void appendIntField(QString& out, qint64 value)
{
    appendInt(out, value);
    out += kFieldEnd;
}

// Three decimals, at most seven significant digits ("123,457", "12345,680").
// Beyond seven integer digits (far off any page) the general form keeps enough
// digits for the value to read back as the same single; a value that is not a
// number is written 0, so that the text stays readable.
constexpr qsizetype kCoordinateMaxLength = numbers::fixedSignificantMaxLength(7, 3);

qsizetype writeCoordinate(QChar* out, float value)
{
    if (!std::isfinite(value))
        value = 0;
    if (std::fabs(value) < 1e7f)
        return numbers::writeFixedSignificant(out, value, 7, 3);
    const QString text = numbers::formatGeneral(value); // at most 24 characters
    std::copy(text.cbegin(), text.cend(), out);
    return text.size();
}

void appendField(QString& out, const QString& text)
{
    out += withoutSeparators(text);
    out += kFieldEnd;
}

void appendTrace(QString& out, const Segm& trace)
{
    out += u'%';
    appendField(out, trace.Nom);
    appendField(out, trace.Texte);

    out += withoutSeparators(trace.Format.Police);
    out += u'$';
    for (std::int32_t n : trace.Format.Nombres) {
        appendInt(out, n);
        out += u'$';
    }
    for (int i = 0; i < ypol::kStringCount; ++i) {
        if (i > 0)
            out += u'$';
        out += withoutSeparators(trace.Format.Chaines[i]);
    }
    out += kFieldEnd;

    const qsizetype pointCount = qsizetype(trace.Points.size());
    appendIntField(out, pointCount);
    appendIntField(out, trace.NbSegments);
    appendIntField(out, trace.Ferme);
    appendIntField(out, trace.Longueur);

    // One length per segment, 0 where none was measured yet. A trace never has
    // more segments than anchors; the reader drops one whose counts disagree.
    const qsizetype segments =
        std::clamp<qsizetype>(trace.NbSegments, 0, std::max<qsizetype>(pointCount / 3, 0));
    out += u'{';
    for (qsizetype k = 0; k < segments; ++k) {
        if (k > 0)
            out += kFieldEnd;
        appendInt(out, k < qsizetype(trace.LongueursSegments.size()) ? trace.LongueursSegments[k] : 0);
    }
    out += u'}';
    out += kFieldEnd;

    out += u'{';
    // Written in place: room for the longest point is made first.
    constexpr qsizetype kPointMaxLength = 2 * kCoordinateMaxLength + 3;
    qsizetype length = out.size();
    for (const PointS& p : trace.Points) {
        if (out.size() - length < kPointMaxLength)
            out.resize(std::max(out.capacity(), length + kPointMaxLength));
        QChar* const begin = out.data() + length;
        QChar* w = begin;
        *w++ = u'(';
        w += writeCoordinate(w, p.x);
        *w++ = kFieldEnd;
        w += writeCoordinate(w, p.y);
        *w++ = u')';
        length += w - begin;
    }
    out.truncate(length);
    out += u'}';
    out += kTraceEnd;
}

bool isOffsetString(int index) { return index == 1 || index == 2 || index == 5 || index == 6; }

} // namespace

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case 0x00A4: // ¤
    case u'$':
    case u'%':
    case 0x00B5: // µ
    case u'{':
    case u'}':
    case u'(':
    case u')':
    case u'<':
    case u'>':
        return true;
    default:
        return false;
    }
}

QString withoutSeparators(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && !isSeparator(text[i]) && text[i].unicode() >= 0x20)
        ++i;
    if (i == n)
        return text;
    QString out = text;
    for (; i < n; ++i)
        if (isSeparator(out[i]) || out[i].unicode() < 0x20)
            out[i] = u' ';
    return out;
}

void completeOffsetStrings(icVTG& record)
{
    for (int i = 0; i < icVTG::kStringCount; ++i)
        if (isOffsetString(i) && record.Chaines[i].isEmpty())
            record.Chaines[i] = QStringLiteral("0");
    if (record.Chaines[5] == u"0!0!0!0")
        record.Chaines[5] = QStringLiteral("0");
}

bool writeRecord(const icVTG& record, const ZoomView& view, QString& text, QString* error)
{
    text.clear();
    if (record.Traces.empty())
        return true;

    // The offsets, from screen to whole drawing units.
    std::array<QString, icVTG::kStringCount> strings = record.Chaines;
    for (int i = 0; i < icVTG::kStringCount; ++i) {
        if (!isOffsetString(i))
            continue;
        QString s = strings[i];
        if (s.isEmpty() || (i == 5 && s == u"0!0!0!0"))
            s = QStringLiteral("0");
        double value = 0;
        if (!numbers::parseDouble(s, value)) {
            if (error)
                *error = QStringLiteral("header string %1 is not a number: \"%2\"").arg(i).arg(s);
            return false;
        }
        const bool horizontal = i == 1 || i == 5;
        const int stored = horizontal ? view.EcranVersImageX(float(value)) : view.EcranVersImageY(float(value));
        strings[i] = numbers::formatInt(stored);
    }
    strings[0] = withoutSeparators(strings[0]);
    strings[7] = withoutSeparators(strings[7]);
    strings[3] = withoutHeaderBreakers(strings[3]);
    strings[4] = withoutHeaderBreakers(strings[4]);

    qsizetype estimate = 200;
    for (const Segm& trace : record.Traces)
        estimate += 160 + trace.Nom.size() + trace.Texte.size() + qsizetype(trace.Points.size()) * 20;
    for (const QString& s : strings)
        estimate += s.size();
    QString out;
    out.reserve(estimate);

    out += QLatin1String("1<");
    appendIntField(out, record.Epaisseur);
    // Colours are stored as signed 32-bit numbers.
    appendIntField(out, qint32(record.CoulTrace));
    appendIntField(out, qint32(record.CoulFond));
    appendIntField(out, qint32(record.CoulVue));
    appendIntField(out, record.Option);
    for (const QString& s : strings) {
        out += s;
        out += kFieldEnd;
    }
    for (const Segm& trace : record.Traces)
        appendTrace(out, trace);
    out += u'>';

    text = std::move(out);
    return true;
}

} // namespace vtgtext
