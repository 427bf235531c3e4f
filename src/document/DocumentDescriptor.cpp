/*
 * Writes the document's descriptor as text lines into DossierTravail/NomDocument.tmp: three
 * numbers first, then seven lines for each layer in order, and TexteBlason last.
 */
#include "Document.h"

#include "common/Names.h"
#include "common/TextFile.h"

#include <cstdlib>

namespace {

// "1" and the value when it is 0 or more, "0" and its absolute value otherwise.
QString signDigit(qint64 value)
{
    // 12 gives "112", -5 gives "05" and 0 gives "10".
    return (value >= 0 ? QStringLiteral("1") : QStringLiteral("0")) + QString::number(std::llabs(value));
}

} // namespace

bool Document::EcrireDescripteur(QString* error) const
{
    // Without either name the path cannot be made, and nothing is written.
    if (DossierTravail.isEmpty() || NomDocument.isEmpty()) {
        if (error)
            *error = QStringLiteral("the document has no working folder");
        return false;
    }
    // Every layer's name line ends with this letter of the document's kind.
    const QString kindLetter = EstEcu ? QStringLiteral("e") : QStringLiteral("a");
    QStringList lines;
    lines << QString::number(DerniereImage()) << QString::number(Hauteur) << QString::number(Largeur);
    for (const Insv& layer : Images) {
        lines << layer.Nom + layer.Genre + kindLetter;
        lines << QString::number(layer.height()) << QString::number(layer.width());
        lines << signDigit(layer.Y) << signDigit(layer.X);
        lines << (layer.Selection ? QStringLiteral("1") : QStringLiteral("0"));
        // A visible layer linked to 3 and 7 gives "1,3,7".
        QString visibleAndLinks = layer.Visible ? QStringLiteral("1") : QStringLiteral("0");
        for (std::int32_t link : layer.Liens)
            visibleAndLinks += u',' + QString::number(link);
        lines << visibleAndLinks;
    }
    lines << TexteBlason;
    return textfile::writeLines(joinPath(DossierTravail, NomDocument + QStringLiteral(".tmp")), lines, error);
}
