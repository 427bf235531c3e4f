#pragma once

#include "document/layerpanel/LayerPanelHost.h"

class TFP;

// What the layer panel asks, answered by the objects beside it in the main
// window: the drawing module (once built) and the colouring tool while they
// work on the current layer, the view frame, the output page, the reframing
// and the palette shown.
class WindowLayerPanelHost final : public LayerPanelHost {
public:
    explicit WindowLayerPanelHost(TFP& window) : m_window(window) {}

    void AfficherCalquesDessin() override;
    void RecomposerAffichage() override;
    void ValiderColorationEnCours() override;
    void enableView6(bool enabled) override;
    void PreparerSortie(const QString& proposedName, const QImage& picture, const Trans& mask) override;
    void RecadrageAuto() override;
    void RecadrageParametre(const QString& title) override;
    QStringList tinctureFiles() const override;

private:
    TFP& m_window;
};
