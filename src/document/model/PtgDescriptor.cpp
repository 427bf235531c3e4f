#include "document/model/PtgDescriptor.h"

#include "text/Names.h"
#include "text/Numbers.h"
#include "pictures/Pixels.h"

#include <QSet>

#include <cstdlib>

namespace ptgdescriptor {

namespace {

constexpr int kLinesPerLayer = 7;
constexpr int kHeaderLines = 3;

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

QString lineNumber(qsizetype index) { return QStringLiteral("line %1").arg(index + 1); }

} // namespace

QString signDigit(qint64 value)
{
    return (value >= 0 ? QStringLiteral("1") : QStringLiteral("0")) + QString::number(std::llabs(value));
}

bool readSignDigit(QStringView text, std::int32_t& value)
{
    if (text.size() < 2)
        return false;
    int number = 0;
    if (!numbers::parseInt(text.mid(1), number))
        return false;
    if (text.front() == u'0') {
        if (number == std::numeric_limits<int>::min())
            return false;
        number = -number;
    }
    value = number;
    return true;
}

QStringList lines(const DescripteurPtg& descriptor)
{
    const QString kindLetter = descriptor.EstEcu ? QStringLiteral("e") : QStringLiteral("a");
    QStringList out;
    out.reserve(kHeaderLines + kLinesPerLayer * qsizetype(descriptor.layers.size()) + 1);
    out << QString::number(qint64(descriptor.layers.size()) - 1) << QString::number(descriptor.Hauteur)
        << QString::number(descriptor.Largeur);
    for (const DescribedLayer& layer : descriptor.layers) {
        out << layer.Nom + layer.Genre + kindLetter;
        out << QString::number(layer.hauteur) << QString::number(layer.largeur);
        out << signDigit(layer.Y) << signDigit(layer.X);
        out << (layer.Selection ? QStringLiteral("1") : QStringLiteral("0"));
        QString visibleAndLinks = layer.Visible ? QStringLiteral("1") : QStringLiteral("0");
        for (std::int32_t link : layer.Liens)
            visibleAndLinks += u',' + QString::number(link);
        out << visibleAndLinks;
    }
    // The blazon closes the descriptor, one line per line of text (one empty line
    // when there is none), without the empty lines that end it.
    QString blazon = descriptor.TexteBlason;
    blazon.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    blazon.replace(u'\r', u'\n');
    QStringList blazonLines = blazon.split(u'\n');
    while (blazonLines.size() > 1 && blazonLines.back().isEmpty())
        blazonLines.removeLast();
    out << blazonLines;
    return out;
}

bool read(const QStringList& lines, DescripteurPtg& descriptor, QString* error)
{
    if (lines.size() < kHeaderLines)
        return fail(error, QStringLiteral("the descriptor has %1 lines").arg(lines.size()));
    int last = 0;
    if (!numbers::parseInt(lines[0], last) || last < -1)
        return fail(error, QStringLiteral("line 1 is not a layer index"));
    const qint64 count = qint64(last) + 1;
    if (kHeaderLines + kLinesPerLayer * count > lines.size())
        return fail(error, QStringLiteral("the descriptor announces %1 layers in %2 lines").arg(count).arg(lines.size()));

    DescripteurPtg out;
    if (!numbers::parseInt(lines[1], out.Hauteur) || !numbers::parseInt(lines[2], out.Largeur)
        || !pixels::isAcceptableSize(out.Largeur, out.Hauteur))
        return fail(error, QStringLiteral("the document size is not acceptable"));

    out.layers.resize(std::size_t(count));
    QSet<QString> names;
    for (int i = 0; i < int(count); ++i) {
        const qsizetype first = kHeaderLines + qsizetype(kLinesPerLayer) * i;
        DescribedLayer& layer = out.layers[std::size_t(i)];

        const QString& nameLine = lines[first];
        if (nameLine.size() < 4)
            return fail(error, lineNumber(first) + QStringLiteral(" does not name a layer"));
        const QChar kindLetter = nameLine.back();
        if (kindLetter != u'e' && kindLetter != u'a')
            return fail(error, lineNumber(first) + QStringLiteral(" ends in neither \"e\" nor \"a\""));
        out.EstEcu = kindLetter == u'e' ? 1 : 0;
        layer.Genre = nameLine.mid(nameLine.size() - 3, 2);
        if (layer.Genre != u"in" && layer.Genre != u"ex")
            return fail(error, lineNumber(first) + QStringLiteral(" gives no layer kind"));
        layer.Nom = nameLine.left(nameLine.size() - 3);
        if (!isSafeFileName(layer.Nom))
            return fail(error, QStringLiteral("\"%1\" cannot name a layer").arg(layer.Nom));
        if (names.contains(layer.Nom))
            return fail(error, QStringLiteral("two layers are named \"%1\"").arg(layer.Nom));
        names.insert(layer.Nom);

        if (!numbers::parseInt(lines[first + 1], layer.hauteur) || !numbers::parseInt(lines[first + 2], layer.largeur)
            || !pixels::isAcceptableSize(layer.largeur, layer.hauteur))
            return fail(error, QStringLiteral("the size of layer \"%1\" is not acceptable").arg(layer.Nom));
        if (!readSignDigit(lines[first + 3], layer.Y) || !readSignDigit(lines[first + 4], layer.X)
            || std::abs(qint64(layer.X)) > kMaxOffset || std::abs(qint64(layer.Y)) > kMaxOffset)
            return fail(error, QStringLiteral("the position of layer \"%1\" is not acceptable").arg(layer.Nom));
        layer.Selection = lines[first + 5] == u"1" ? 1 : 0;

        const QString& last = lines[first + 6];
        layer.Liens = Insv::freeLinks(i);
        if (last.size() < 2) {
            layer.Visible = 1;
            continue;
        }
        layer.Visible = last.front() == u'1' ? 1 : 0;
        const qsizetype comma = last.indexOf(u',');
        if (comma < 0)
            return fail(error, lineNumber(first + 6) + QStringLiteral(" holds no links"));
        const QStringList links = last.mid(comma + 1).split(u',');
        if (links.size() != Insv::kLinkCount)
            return fail(error, lineNumber(first + 6) + QStringLiteral(" holds %1 links").arg(links.size()));
        for (int k = 0; k < Insv::kLinkCount; ++k) {
            int link = 0;
            if (!numbers::parseInt(links[k], link))
                return fail(error, lineNumber(first + 6) + QStringLiteral(" holds a link that is not a number"));
            layer.Liens[std::size_t(k)] = link >= 0 && link < count ? link : -1;
        }
        layer.Liens[0] = i;
    }
    // The empty lines that end the descriptor are no part of the blazon.
    qsizetype blazonEnd = lines.size();
    const qsizetype blazonStart = kHeaderLines + kLinesPerLayer * count;
    while (blazonEnd > blazonStart && lines[blazonEnd - 1].isEmpty())
        --blazonEnd;
    out.TexteBlason = lines.mid(blazonStart, blazonEnd - blazonStart).join(u'\n');
    descriptor = std::move(out);
    return true;
}

} // namespace ptgdescriptor
