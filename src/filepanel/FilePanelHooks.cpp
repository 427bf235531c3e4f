/*
 * Reports by name which of the panel's hooks are still unset; the static_assert makes the struct's
 * size equal fourteen std::function objects, matching the fourteen names passed, so a hook added
 * without a name here stops the build.
 */
#include "FilePanel.h"

#include "common/HookList.h"

QStringList FilePanelHooks::unsetHooks() const
{
    static_assert(sizeof(FilePanelHooks) == 14 * sizeof(std::function<void()>), "every hook is listed below");
    return unsetHookNames(
        "FilePanelHooks",
        {VORN_HOOK(AfficherPlancheDossier), VORN_HOOK(V_AfficherMiniatures), VORN_HOOK(EncadrerMiniature),
         VORN_HOOK(IMPR_ChoixFormat), VORN_HOOK(showMacroProcedure), VORN_HOOK(macroShapeChosen),
         VORN_HOOK(firstLibraryFolder), VORN_HOOK(preferenceFolderChosen), VORN_HOOK(showCataloguePage),
         VORN_HOOK(recentFilesChanged), VORN_HOOK(drawingThumbnail), VORN_HOOK(imageCount),
         VORN_HOOK(refreshLibraryFolders), VORN_HOOK(librariesFolderChosen)});
}
