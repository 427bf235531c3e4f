// The names of the layer panel's hooks left unset.
#include "document/layerpanel/LayerPanel.h"

#include "common/HookList.h"

QStringList LayerPanelHooks::unsetHooks() const
{
    // Adding or removing a hook changes the struct's size and stops the build here until the count
    // and the list below agree again.
    static_assert(sizeof(LayerPanelHooks) == 7 * sizeof(std::function<void()>), "every hook is listed below");
    return unsetHookNames("LayerPanelHooks",
                          {VORN_HOOK(AfficherCalquesDessin), VORN_HOOK(RecomposerAffichage),
                           VORN_HOOK(ValiderColorationEnCours), VORN_HOOK(enableView6), VORN_HOOK(PreparerSortie),
                           VORN_HOOK(RecadrageAuto), VORN_HOOK(RecadrageParametre)});
}
