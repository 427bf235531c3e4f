/*
 * Copies the document's size, shield flag, arms text and each layer's name, kind, picture size,
 * place, selection, visibility and links into a descriptor. The descriptor is written as lines to
 * the working folder, in a file named after the document with ".tmp" added.
 */
#include "document/model/Document.h"

#include "document/model/PtgDescriptor.h"

#include "text/Names.h"
#include "text/TextFile.h"

DescripteurPtg Document::descripteur() const
{
    DescripteurPtg d;
    d.Hauteur = Hauteur;
    d.Largeur = Largeur;
    d.EstEcu = EstEcu;
    d.TexteBlason = TexteBlason;
    d.layers.reserve(Images.size());
    for (const Insv& layer : Images) {
        DescribedLayer& l = d.layers.emplace_back();
        l.Nom = layer.Nom;
        l.Genre = layer.Genre;
        l.hauteur = layer.height();
        l.largeur = layer.width();
        l.X = layer.X;
        l.Y = layer.Y;
        l.Selection = layer.Selection;
        l.Visible = layer.Visible;
        l.Liens = layer.Liens;
    }
    return d;
}

bool Document::EcrireDescripteur(QString* error) const
{
    // Both the folder and the name are needed to build the path. Without either, nothing is
    // written and error is filled when one is given.
    if (DossierTravail.isEmpty() || NomDocument.isEmpty()) {
        if (error)
            *error = QStringLiteral("the document has no working folder");
        return false;
    }
    return textfile::writeLines(joinPath(DossierTravail, NomDocument + QStringLiteral(".tmp")),
                                ptgdescriptor::lines(descripteur()), error);
}
