#pragma once

#include "pictures/Pixels.h"

#include <QImage>
#include <QString>
#include <QStringList>

// What the layer panel asks of the areas built beside it, given to the panel
// once the window is built (LayerPanel::setHost).
class LayerPanelHost {
public:
    virtual ~LayerPanelHost() = default;

    // The display while a module works on the current layer: the drawing module's
    // overlays (AfficherCalquesDessin), the colouring module's refresh
    // (RecomposerAffichage) and its commit before another layer becomes current
    // (ValiderColorationEnCours).
    virtual void AfficherCalquesDessin() = 0;
    virtual void RecomposerAffichage() = 0;
    virtual void ValiderColorationEnCours() = 0;
    // The sixth view button of the view frame (rb6) enabled or disabled.
    virtual void enableView6(bool enabled) = 0;
    // The output preparation of a picture and its mask (save or print of the
    // selected layer), under the proposed name, before the file panel opens.
    virtual void PreparerSortie(const QString& proposedName, const QImage& picture, const Trans& mask) = 0;
    // The reframing of the current layer: automatic, or the parametric page
    // opened with its title.
    virtual void RecadrageAuto() = 0;
    virtual void RecadrageParametre(const QString& title) = 0;
    // The tincture files of the palette shown, which the uniform colouring
    // takes (tsxh_cbMotif lists the first of them).
    virtual QStringList tinctureFiles() const = 0;
};
