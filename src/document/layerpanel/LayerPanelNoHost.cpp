// The layer panel's host: the window's once given, until then one that does
// nothing.
#include "document/layerpanel/LayerPanel.h"

#include "document/layerpanel/LayerPanelHost.h"

namespace {

// The host before the window gives its own: no module beside the panel, no
// output or reframing page, no palette.
class NoHost final : public LayerPanelHost {
public:
    void AfficherCalquesDessin() override {}
    void RecomposerAffichage() override {}
    void ValiderColorationEnCours() override {}
    void enableView6(bool) override {}
    void PreparerSortie(const QString&, const QImage&, const Trans&) override {}
    void RecadrageAuto() override {}
    void RecadrageParametre(const QString&) override {}
    QStringList tinctureFiles() const override { return {}; }
};

NoHost& noHost()
{
    static NoHost none;
    return none;
}

} // namespace

void LayerPanel::setHost(std::unique_ptr<LayerPanelHost> host)
{
    m_ownHost = std::move(host);
    m_host = m_ownHost ? m_ownHost.get() : &noHost();
}

QStringList LayerPanel::missingSeams() const
{
    if (m_host == &noHost())
        return {QStringLiteral("LayerPanelHost")};
    return {};
}
