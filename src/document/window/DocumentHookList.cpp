// The names of the document window's hooks left unset.
#include "document/window/DocumentControls.h"

#include "common/HookList.h"

QStringList DocumentHooks::unsetHooks() const
{
    // The build fails unless DocumentHooks is exactly the size of 29 std::function<void()>
    // objects, so adding or removing a hook forces this count and the list below to be revisited
    // together.
    static_assert(sizeof(DocumentHooks) == 29 * sizeof(std::function<void()>), "every hook is listed below");
    // The list holds 29 entries, one per hook, matching the count checked above; the struct's name
    // is passed along with them, and what comes back is the names of those left unset.
    return unsetHookNames(
        "DocumentHooks",
        {VORN_HOOK(AfficherImagesDocument), VORN_HOOK(showCurrentLayerRow), VORN_HOOK(clearLayerRows),
         VORN_HOOK(DecouperTexteEnMots), VORN_HOOK(prepareBlazonBox), VORN_HOOK(HS00_Fermer),
         VORN_HOOK(configureOpening), VORN_HOOK(openRecentFile), VORN_HOOK(REPE_Afficher), VORN_HOOK(placeMarks),
         VORN_HOOK(DessinerGrille), VORN_HOOK(PlacerBordsImage), VORN_HOOK(PlacerBordsDocument),
         VORN_HOOK(documentClosing), VORN_HOOK(rememberedFilters), VORN_HOOK(setToolMode),
         VORN_HOOK(GestionVisible), VORN_HOOK(filterPictures), VORN_HOOK(TR05_TrsfParam),
         VORN_HOOK(RemplirTransformation), VORN_HOOK(OP02_Colorer), VORN_HOOK(OP01_Dessiner),
         VORN_HOOK(ED01_CouperInterne), VORN_HOOK(ED02_CopierInterne), VORN_HOOK(ED03_CollerInterne),
         VORN_HOOK(ReconstruireReperes), VORN_HOOK(showMarkEntry), VORN_HOOK(C_MouseDown), VORN_HOOK(C_MouseUp)});
}
