#include "vector/model/VtgText.h"

#include "text/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vtgtext {
namespace {

constexpr QChar kFieldEnd(u'\u00A4'); // ¤
constexpr QChar kTraceEnd(u'\u00B5'); // µ

// The shortest text of one point: "(0¤0)".
constexpr qsizetype kShortestPoint = 5;

// Cuts `text` at its first `separator`: `field` gets what stands before it and
// `text` what follows. False (nothing changed) when there is no separator.
bool cut(QStringView& text, QChar separator, QStringView& field)
{
    // Fields are short: a plain loop beats a library search here.
    const QChar* const begin = text.data();
    const QChar* const end = begin + text.size();
    for (const QChar* p = begin; p != end; ++p) {
        if (*p == separator) {
            field = QStringView(begin, p);
            text = QStringView(p + 1, end);
            return true;
        }
    }
    return false;
}

// The same for a long stretch of text (a whole trace).
bool cutLong(QStringView& text, QChar separator, QStringView& field)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return false;
    field = text.first(at);
    text = text.sliced(at + 1);
    return true;
}

// The cutting functions below leave in `failed` the field whose number does
// not convert, or a null view when the separator is missing (a text cut short).

bool cutInt(QStringView& text, QChar separator, std::int32_t& value, QStringView& failed)
{
    // The form the writer gives (a sign and digits right before the
    // separator) in one pass; anything else is cut, then parsed.
    int v = 0;
    const QChar* const end = text.data() + text.size();
    const QChar* const after = numbers::parseIntPrefix(text.data(), end, v);
    if (after && after != end && *after == separator) {
        value = v;
        text = QStringView(after + 1, end);
        return true;
    }
    QStringView field;
    if (!cut(text, separator, field)) {
        failed = {};
        return false;
    }
    if (!numbers::parseInt(field, v)) {
        failed = field;
        return false;
    }
    value = v;
    return true;
}

bool cutString(QStringView& text, QChar separator, QString& value, QStringView& failed)
{
    QStringView field;
    if (!cut(text, separator, field)) {
        failed = {};
        return false;
    }
    value = field.toString();
    return true;
}

// Colours are written signed; the unsigned form is accepted as well.
bool cutColour(QStringView& text, ColorRef& value, QStringView& failed)
{
    QStringView field;
    qint64 v = 0;
    if (!cut(text, kFieldEnd, field)) {
        failed = {};
        return false;
    }
    if (!numbers::parseInt64(field, v) || v < std::numeric_limits<qint32>::min()
        || v > std::numeric_limits<quint32>::max()) {
        failed = field;
        return false;
    }
    value = ColorRef(quint32(v));
    return true;
}

// True when the value rounds to a finite single (below FLT_MAX plus half its
// step); the conversion of anything larger is not defined.
bool fitsSingle(double value)
{
    constexpr double kLimit = 3.4028235677973366e38; // 2^128 - 2^103
    return std::fabs(value) < kLimit;
}

// A coordinate must fit a single, before and after the reading centre is added.
bool toCoordinate(double v, double offset, float& value)
{
    if (!fitsSingle(v))
        return false;
    const double moved = double(float(v)) + offset;
    if (!fitsSingle(moved))
        return false;
    value = float(moved);
    return true;
}

bool parseCoordinate(QStringView text, double offset, float& value)
{
    double v = 0;
    return numbers::parseDouble(text, v) && toCoordinate(v, offset, value);
}

enum class Outcome {
    Kept,      // a whole trace was read
    Dropped,   // the trace is not whole: go on with the next one
    Stop,      // a number did not convert: the reading ends
};

class Reader {
public:
    explicit Reader(const ReadSettings& settings) : m_settings(settings) {}

    EqVTG read(QStringView text, ReadStop* stop)
    {
        EqVTG drawing;
        if (text.indexOf(u'<') == 1)
            text = text.sliced(1); // the version digit
        if (!text.startsWith(u'<')) {
            if (!readRecord(text, newRecord(drawing)))
                reportStop(stop);
            return drawing;
        }
        qsizetype from = 0;
        for (;;) {
            const qsizetype open = text.indexOf(u'<', from);
            if (open < 0)
                break;
            const qsizetype close = text.indexOf(u'>', open + 1);
            const QStringView body =
                close < 0 ? text.sliced(open + 1) : text.sliced(open + 1, close - open - 1);
            if (!readRecord(body, newRecord(drawing))) {
                reportStop(stop);
                break;
            }
            if (close < 0)
                break;
            if (m_settings.maxRecords > 0 && drawing.size() >= m_settings.maxRecords)
                break;
            from = close + 1;
        }
        return drawing;
    }

private:
    // The longest part of a value a report quotes.
    static constexpr qsizetype kQuotedValue = 40;

    void reportStop(ReadStop* stop) const
    {
        if (!stop)
            return;
        stop->stopped = true;
        stop->value = m_failed.left(kQuotedValue).toString();
    }

    icVTG& newRecord(EqVTG& drawing)
    {
        drawing.emplace_back();
        icVTG& record = drawing.back();
        if (!m_settings.keepPenWidth)
            record.Epaisseur = 3;
        return record;
    }

    // False when the reading ends.
    bool readRecord(QStringView text, icVTG& record)
    {
        if (m_settings.keepPenWidth) {
            if (!cutInt(text, kFieldEnd, record.Epaisseur, m_failed))
                return false;
        } else {
            QStringView ignored;
            if (!cut(text, kFieldEnd, ignored)) {
                m_failed = {};
                return false;
            }
        }
        if (!cutColour(text, record.CoulTrace, m_failed) || !cutColour(text, record.CoulFond, m_failed) ||
            !cutColour(text, record.CoulVue, m_failed))
            return false;

        for (int i : {1, 2, 5, 6})
            record.Chaines[i] = QStringLiteral("0");
        if (!text.startsWith(u'%')) {
            const qsizetype firstTrace = text.indexOf(u'%');
            const QStringView header = firstTrace < 0 ? text : text.first(firstTrace);
            if (header.contains(kFieldEnd)) {
                if (!cutInt(text, kFieldEnd, record.Option, m_failed))
                    return false;
                for (int i = 0; i < icVTG::kStringCount; ++i) {
                    QString value;
                    if (!cutString(text, kFieldEnd, value, m_failed))
                        return false;
                    // The view offsets are not restored from the text.
                    if (i != 1 && i != 2 && !(value.isEmpty() && (i == 5 || i == 6)))
                        record.Chaines[i] = value;
                }
            } else {
                // Old short header: one number, no strings.
                record.Option = 0;
            }
        }

        const qsizetype firstTrace = text.indexOf(u'%');
        if (firstTrace < 0)
            return true;
        text = text.sliced(firstTrace);
        for (;;) {
            QStringView traceText;
            if (!cutLong(text, kTraceEnd, traceText))
                return true;
            Segm trace;
            switch (readTrace(traceText, trace)) {
            case Outcome::Kept:
                record.Traces.push_back(std::move(trace));
                break;
            case Outcome::Dropped:
                break;
            case Outcome::Stop:
                return false;
            }
        }
    }

    Outcome readTrace(QStringView text, Segm& trace)
    {
        if (text.size() >= 2 && text[1] == u'*') {
            // Old trace: "%*" and two characters, then the counts. It gets the
            // default name, an empty text and the default format.
            trace.Nom = QStringLiteral("Tr 1");
            trace.Texte.clear();
            trace.Format = FormatParDefaut();
            text = text.size() > 4 ? text.sliced(4) : QStringView();
        } else {
            text = text.isEmpty() ? text : text.sliced(1); // after the "%"
            QStringView format;
            if (!cutString(text, kFieldEnd, trace.Nom, m_failed) || !cutString(text, kFieldEnd, trace.Texte, m_failed))
                return Outcome::Stop;
            if (!cut(text, kFieldEnd, format)) {
                m_failed = {};
                return Outcome::Stop;
            }
            if (!readFormat(format, trace.Format))
                return Outcome::Stop;
        }

        if (!cutInt(text, kFieldEnd, trace.NbPoints, m_failed))
            return Outcome::Stop;
        if (trace.NbPoints == 0)
            return Outcome::Dropped;
        if (!cutInt(text, kFieldEnd, trace.NbSegments, m_failed) || !cutInt(text, kFieldEnd, trace.Ferme, m_failed) ||
            !cutInt(text, kFieldEnd, trace.Longueur, m_failed))
            return Outcome::Stop;
        // Three points per anchor, anchors = segments + 1.
        if (trace.NbPoints < 0 || qint64(trace.NbPoints) != 3 * (qint64(trace.NbSegments) + 1))
            return Outcome::Dropped;

        // Segment lengths: "{l1¤l2…}¤"; an empty list counts as one entry.
        if (!text.startsWith(u'{'))
            return Outcome::Dropped;
        const qsizetype listEnd = text.indexOf(u'}');
        if (listEnd < 0)
            return Outcome::Dropped;
        const QStringView lengths = text.sliced(1, listEnd - 1);
        text = text.sliced(listEnd + 1);
        const Outcome lengthsRead = readLengths(lengths, trace.NbSegments, trace.LongueursSegments, m_failed);
        if (lengthsRead != Outcome::Kept)
            return lengthsRead;

        // Points: "{(x¤y)(x¤y)…}".
        if (text.startsWith(kFieldEnd))
            text = text.sliced(1);
        if (!text.startsWith(u'{'))
            return Outcome::Dropped;
        text = text.sliced(1);
        if (qint64(trace.NbPoints) * kShortestPoint > text.size())
            return Outcome::Dropped; // the list cannot hold that many points
        trace.Points.resize(std::size_t(trace.NbPoints));
        trace.PointsEcran.resize(std::size_t(trace.NbPoints));
        return readPoints(text, trace);
    }

    // The list of segment lengths without its braces: `count` entries separated
    // by "¤", an empty list counting as one. Dropped when it holds another
    // number of entries, Stop when one is not a number.
    static Outcome readLengths(QStringView list, std::int32_t count, std::vector<std::int32_t>& lengths,
                               QStringView& failed)
    {
        if (readPlainLengths(list, count, lengths))
            return Outcome::Kept;
        lengths.clear();
        if (list.count(kFieldEnd) + 1 != qsizetype(count))
            return Outcome::Dropped;
        lengths.reserve(std::size_t(count));
        for (std::int32_t k = 0; k < count; ++k) {
            QStringView entry;
            if (!cut(list, kFieldEnd, entry)) {
                entry = list;
                list = {};
            }
            int length = 0;
            if (!numbers::parseInt(entry, length)) {
                failed = entry;
                return Outcome::Stop;
            }
            lengths.push_back(length);
        }
        return Outcome::Kept;
    }

    // The list as the writer gives it (`count` plain numbers and nothing
    // else) read in one pass, without counting its separators first. False
    // for any other list, which the general reading above then decides on.
    static bool readPlainLengths(QStringView list, std::int32_t count, std::vector<std::int32_t>& lengths)
    {
        if (count < 1)
            return false;
        const QChar* p = list.data();
        const QChar* const end = p + list.size();
        // Each entry takes at least one character and a separator.
        lengths.reserve(std::size_t(std::min<qsizetype>(count, list.size() / 2 + 1)));
        for (std::int32_t k = 0;; ++k) {
            int length = 0;
            const QChar* const after = numbers::parseIntPrefix(p, end, length);
            if (!after)
                return false;
            lengths.push_back(length);
            if (k == count - 1)
                return after == end; // the last entry ends the list
            if (after == end || *after != kFieldEnd)
                return false;
            p = after + 1;
        }
    }

    // "(x¤y)" for each point of the trace, from the start of the text, and the
    // screen point of each. The screen conversion does not wait on the text:
    // it runs while the next number is read.
    Outcome readPoints(QStringView text, Segm& trace)
    {
        const double offsetX = m_settings.centre.x;
        const double offsetY = m_settings.centre.y;
        const ZoomView view = m_settings.view;
        const QChar* p = text.data();
        const QChar* const end = p + text.size();
        PointS* drawing = trace.Points.data();
        QPoint* screen = trace.PointsEcran.data();
        for (std::size_t k = trace.Points.size(); k > 0; --k) {
            if (p == end || *p != u'(')
                return Outcome::Dropped; // the list ends before its count
            PointS point;
            p = readPair(p + 1, end, offsetX, offsetY, point, m_failed);
            if (!p)
                return Outcome::Stop;
            *drawing++ = point;
            *screen++ = view.ImageVersEcran(point);
        }
        return Outcome::Kept;
    }

    // "x¤y)" from `p`: returns where it ends, or null when a coordinate does
    // not convert. Plain decimals are read in one pass; anything else goes the
    // general way (cut at the separators, then parsed), which gives the same
    // result.
    static const QChar* readPair(const QChar* p, const QChar* end, double offsetX, double offsetY,
                                 PointS& point, QStringView& failed)
    {
        double x = 0;
        double y = 0;
        const QChar* const afterX = numbers::parseDecimalPrefix(p, end, x);
        if (afterX && afterX != end && *afterX == kFieldEnd) {
            const QChar* const afterY = numbers::parseDecimalPrefix(afterX + 1, end, y);
            if (afterY && afterY != end && *afterY == u')') {
                if (!toCoordinate(x, offsetX, point.x)) {
                    failed = QStringView(p, afterX);
                    return nullptr;
                }
                if (!toCoordinate(y, offsetY, point.y)) {
                    failed = QStringView(afterX + 1, afterY);
                    return nullptr;
                }
                return afterY + 1;
            }
        }
        QStringView text(p, end);
        QStringView pair;
        QStringView xText;
        if (!cut(text, u')', pair) || !cut(pair, kFieldEnd, xText)) {
            failed = {};
            return nullptr;
        }
        if (!parseCoordinate(xText, offsetX, point.x)) {
            failed = xText;
            return nullptr;
        }
        if (!parseCoordinate(pair, offsetY, point.y)) {
            failed = pair;
            return nullptr;
        }
        return text.data();
    }

    // font$n1$…$n16$ then either n17$…$n22$s1$…$s5 or, in the old short form, n17.
    bool readFormat(QStringView text, ypol& format)
    {
        QStringView font;
        if (!cut(text, u'$', font)) {
            m_failed = {};
            return false;
        }
        // The traces of a drawing mostly share one font: its name is stored once.
        if (font != m_lastFont || m_lastFont.isNull())
            m_lastFont = font.toString();
        format.Police = m_lastFont;
        for (int i = 0; i < 16; ++i)
            if (!cutInt(text, u'$', format.Nombres[i], m_failed))
                return false;
        if (text.contains(u'$')) {
            for (int i = 16; i < ypol::kNumberCount; ++i)
                if (!cutInt(text, u'$', format.Nombres[i], m_failed))
                    return false;
            for (int i = 0; i < ypol::kStringCount; ++i) {
                QStringView s;
                if (i == ypol::kStringCount - 1 || !cut(text, u'$', s)) {
                    s = text;
                    text = {};
                }
                format.Chaines[i] = s.toString();
            }
            return true;
        }
        int n17 = 0;
        if (!numbers::parseInt(text, n17)) {
            m_failed = text;
            return false;
        }
        format.Nombres[16] = n17;
        format.Nombres[17] = -1;
        for (int i = 18; i < ypol::kNumberCount; ++i)
            format.Nombres[i] = 0;
        for (QString& s : format.Chaines)
            s.clear();
        return true;
    }

    const ReadSettings& m_settings;
    QString m_lastFont;
    // The value the reading stopped on (null for a text cut short).
    QStringView m_failed;
};

} // namespace

EqVTG readDrawing(QStringView text, const ReadSettings& settings, ReadStop* stop)
{
    if (stop)
        *stop = ReadStop{};
    return Reader(settings).read(text, stop);
}

} // namespace vtgtext
