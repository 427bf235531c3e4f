#include "vector/model/VtgText.h"

#include "text/Numbers.h"

#include <QStringView>

#include <algorithm>
#include <array>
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

// Names, texts, font names, format strings, the path and the spare string.
bool breaksFreeText(QChar c)
{
    return isSeparator(c) || c.unicode() < 0x20;
}

// Three decimals, at most seven significant digits ("123,457", "12345,680").
// Beyond seven integer digits (far off any page) the general form keeps enough
// digits for the value to read back as the same single; a value that is not a
// number is written 0, so that the text stays readable.
constexpr qsizetype kCoordinateMaxLength = numbers::fixedSignificantMaxLength(7, 3);

// Writes at `out`, which holds kCoordinateMaxLength characters; returns the
// length (characters past it may be overwritten).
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

// Builds a long text through a pointer, so that the characters and numbers of
// a drawing go in without a library call each. Room is made in large steps:
// the string is kept sized to its whole capacity and cut to what was written
// when the text is taken.
class TextBuilder {
public:
    explicit TextBuilder(qsizetype expectedLength)
    {
        m_text.resize(expectedLength);
        m_data = m_text.data();
    }

    void character(QChar c) { *room(1) = c; ++m_length; }

    void text(QStringView s)
    {
        std::copy(s.begin(), s.end(), room(s.size()));
        m_length += s.size();
    }

    // The text with every character that `breaks` accepts replaced by a blank.
    void filteredText(QStringView s, bool (*breaks)(QChar))
    {
        QChar* w = room(s.size());
        for (QChar c : s)
            *w++ = breaks(c) ? QChar(u' ') : c;
        m_length += s.size();
    }

    void integer(qint64 value) { m_length += numbers::writeInt(room(numbers::kIntMaxLength), value); }

    // A number and the end of its field.
    void integerField(qint64 value)
    {
        integer(value);
        character(kFieldEnd);
    }

    // "(x¤y)", room made once for the longest.
    void point(PointS p)
    {
        QChar* const begin = room(2 * kCoordinateMaxLength + 3);
        QChar* w = begin;
        *w++ = u'(';
        w += writeCoordinate(w, p.x);
        *w++ = kFieldEnd;
        w += writeCoordinate(w, p.y);
        *w++ = u')';
        m_length += w - begin;
    }

    QString take()
    {
        m_text.truncate(m_length);
        return std::move(m_text);
    }

private:
    // Where `count` more characters go.
    QChar* room(qsizetype count)
    {
        if (m_text.size() - m_length < count)
            grow(count);
        return m_data + m_length;
    }

    void grow(qsizetype count)
    {
        // Past its capacity the string grows geometrically; all of it is used.
        m_text.resize(m_length + count);
        m_text.resize(m_text.capacity());
        m_data = m_text.data();
    }

    QString m_text;
    QChar* m_data = nullptr;
    qsizetype m_length = 0;
};

void writeTrace(TextBuilder& out, const Segm& trace)
{
    out.character(u'%');
    // A trace whose second character is "*" reads as an old trace (no name, no
    // format): a name beginning with "*" would make the rest of the text
    // unreadable, so that first "*" goes as a blank.
    QStringView name = trace.Nom;
    if (name.startsWith(u'*')) {
        out.character(u' ');
        name = name.sliced(1);
    }
    out.filteredText(name, breaksFreeText);
    out.character(kFieldEnd);
    out.filteredText(trace.Texte, breaksFreeText);
    out.character(kFieldEnd);

    out.filteredText(trace.Format.Police, breaksFreeText);
    out.character(u'$');
    for (std::int32_t n : trace.Format.Nombres) {
        out.integer(n);
        out.character(u'$');
    }
    for (int i = 0; i < ypol::kStringCount; ++i) {
        if (i > 0)
            out.character(u'$');
        out.filteredText(trace.Format.Chaines[i], breaksFreeText);
    }
    out.character(kFieldEnd);

    const qsizetype pointCount = qsizetype(trace.Points.size());
    out.integerField(pointCount);
    out.integerField(trace.NbSegments);
    out.integerField(trace.Ferme);
    out.integerField(trace.Longueur);

    // One length per segment, 0 where none was measured yet. A trace never has
    // more segments than anchors; the reader drops one whose counts disagree.
    const qsizetype segments =
        std::clamp<qsizetype>(trace.NbSegments, 0, std::max<qsizetype>(pointCount / 3, 0));
    out.character(u'{');
    for (qsizetype k = 0; k < segments; ++k) {
        if (k > 0)
            out.character(kFieldEnd);
        out.integer(k < qsizetype(trace.LongueursSegments.size()) ? trace.LongueursSegments[k] : 0);
    }
    out.character(u'}');
    out.character(kFieldEnd);

    out.character(u'{');
    for (const PointS& p : trace.Points)
        out.point(p);
    out.character(u'}');
    out.character(kTraceEnd);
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
    while (i < n && !breaksFreeText(text[i]))
        ++i;
    if (i == n)
        return text;
    QString out = text;
    for (; i < n; ++i)
        if (breaksFreeText(out[i]))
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

    qsizetype estimate = 200;
    for (const Segm& trace : record.Traces)
        estimate += 160 + trace.Nom.size() + trace.Texte.size() + qsizetype(trace.Points.size()) * 20;
    for (const QString& s : strings)
        estimate += s.size();
    TextBuilder out(estimate);

    out.text(u"1<");
    out.integerField(record.Epaisseur);
    // Colours are stored as signed 32-bit numbers.
    out.integerField(qint32(record.CoulTrace));
    out.integerField(qint32(record.CoulFond));
    out.integerField(qint32(record.CoulVue));
    out.integerField(record.Option);
    for (int i = 0; i < icVTG::kStringCount; ++i) {
        if (isOffsetString(i))
            out.text(strings[i]);
        else
            out.filteredText(strings[i], i == 3 || i == 4 ? breaksHeaderField : breaksFreeText);
        out.character(kFieldEnd);
    }
    for (const Segm& trace : record.Traces)
        writeTrace(out, trace);
    out.character(u'>');

    text = out.take();
    return true;
}

} // namespace vtgtext
