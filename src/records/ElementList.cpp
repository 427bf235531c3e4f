#include "ElementList.h"

#include "text/Numbers.h"

#include <cmath>
#include <limits>

namespace {

constexpr QChar kFieldEnd = u'!';
constexpr QChar kRecordEnd = u'$';
constexpr int kFieldCount = 26;

// Characters that cannot stand in a text field: the list's own separators and
// those of the drawing text the list is kept in.
bool breaksText(QChar c)
{
    switch (c.unicode()) {
    case u'!':
    case u'$':
    case 0x00A4: // ¤
    case u'%':
    case u'<':
    case u'>':
    case 0x00B5: // µ
        return true;
    default:
        return c.unicode() < 0x20;
    }
}

void appendText(QString& out, const QString& text)
{
    for (QChar c : text)
        out += breaksText(c) ? QChar(u' ') : c;
}

// A text field as the writer would write it.
QString cleanText(QStringView field)
{
    QString text = field.toString();
    for (QChar& c : text)
        if (breaksText(c))
            c = u' ';
    return text;
}

void appendRecord(QString& out, const UnClic& c)
{
    const auto field = [&out](const QString& s) {
        out += s;
        out += kFieldEnd;
    };
    field(numbers::formatInt(c.kind));
    field(numbers::formatInt(c.allZones));
    field(numbers::formatGeneral(double(c.x)));
    field(numbers::formatGeneral(double(c.y)));
    appendText(out, c.pictureName);
    out += kFieldEnd;
    field(numbers::formatInt(c.value));
    field(numbers::formatInt(c.light));
    field(numbers::formatInt(c.contrast));
    for (std::int32_t v : c.reservedInts)
        field(numbers::formatInt(v));
    for (int i = 0; i < UnClic::kReservedTextCount; ++i) {
        appendText(out, c.reservedTexts[std::size_t(i)]);
        out += i + 1 < UnClic::kReservedTextCount ? kFieldEnd : kRecordEnd;
    }
}

// An integer field: a decimal comma cuts it ("12,7" reads 12).
bool readInt(QStringView s, std::int32_t& value)
{
    const qsizetype comma = s.indexOf(u',');
    if (comma >= 0)
        s = s.first(comma);
    int v = 0;
    if (!numbers::parseInt(s, v))
        return false;
    value = v;
    return true;
}

// A coordinate: a decimal that a single holds.
float readSingle(QStringView s)
{
    double v = 0;
    if (!numbers::parseDouble(s, v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
        return 0;
    return float(v);
}

// The fields of one record text: each up to the next "!", the last one up to the
// end of the record. Missing fields are empty.
std::array<QStringView, kFieldCount> splitFields(QStringView record)
{
    std::array<QStringView, kFieldCount> fields;
    for (int i = 0; i < kFieldCount; ++i) {
        const qsizetype end = i + 1 < kFieldCount ? record.indexOf(kFieldEnd) : -1;
        if (end < 0) {
            fields[std::size_t(i)] = record;
            break;
        }
        fields[std::size_t(i)] = record.first(end);
        record = record.sliced(end + 1);
    }
    return fields;
}

// False when the record has no integer kind.
bool readRecord(QStringView record, UnClic& c)
{
    const std::array<QStringView, kFieldCount> f = splitFields(record);
    if (!readInt(f[0], c.kind))
        return false;
    const auto intField = [](QStringView s) {
        std::int32_t v = 0;
        return readInt(s, v) ? v : 0;
    };
    c.allZones = intField(f[1]);
    c.x = readSingle(f[2]);
    c.y = readSingle(f[3]);
    c.pictureName = cleanText(f[4]);
    c.value = intField(f[5]);
    c.light = intField(f[6]);
    c.contrast = intField(f[7]);
    for (int i = 0; i < UnClic::kReservedIntCount; ++i)
        c.reservedInts[std::size_t(i)] = intField(f[std::size_t(8 + i)]);
    for (int i = 0; i < UnClic::kReservedTextCount; ++i)
        c.reservedTexts[std::size_t(i)] = cleanText(f[std::size_t(16 + i)]);
    return true;
}

} // namespace

QString defaultElementText() { return QStringLiteral("0!0!0!0!!0!0!0!0!0!0!0!0!0!0!0!!!!!!!!!!$"); }

QString ElementsVersTexte(const LesClics& list)
{
    if (list.empty())
        return defaultElementText();
    QString out;
    out.reserve(qsizetype(list.size()) * 64);
    for (const UnClic& c : list)
        appendRecord(out, c);
    return out;
}

LesClics TexteVersElements(QStringView text)
{
    return TexteVersElements(text, std::numeric_limits<std::size_t>::max());
}

LesClics TexteVersElements(QStringView text, std::size_t maxClicks)
{
    LesClics list;
    for (qsizetype end = text.indexOf(kRecordEnd); end >= 0 && list.size() < maxClicks;
         end = text.indexOf(kRecordEnd)) {
        UnClic c;
        if (readRecord(text.first(end), c))
            list.push_back(std::move(c));
        text = text.sliced(end + 1);
    }
    return list;
}

QString ElaguerElements(QStringView text)
{
    const LesClics list = TexteVersElements(text);
    std::vector<bool> keep(list.size(), true);
    bool coveredBefore = false; // a later all-zones fill painted over what came before
    for (std::size_t i = list.size(); i-- > 0;) {
        const UnClic& c = list[i];
        if (!c.isFill())
            continue;
        if (coveredBefore)
            keep[i] = false;
        else if (c.allZones == 1)
            coveredBefore = true;
    }
    LesClics kept;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (keep[i])
            kept.push_back(list[i]);
    return ElementsVersTexte(kept);
}
