/*
 * Names the vector editor's entry points that are left unset, through unsetHookNames under the
 * struct's name.
 */
#include "AreaHooks.h"

#include "common/HookList.h"

QStringList AreaHooks::unsetHooks() const
{
    // Stops the build when a hook is added to the struct but not to the list below.
    static_assert(sizeof(AreaHooks) == 8 * sizeof(std::function<void()>), "every hook is listed below");
    return unsetHookNames("AreaHooks", {VORN_HOOK(V_RafraichirVue), VORN_HOOK(V_DessinerGrille),
                                        VORN_HOOK(V_EnregEtape), VORN_HOOK(refreshEditorSurface),
                                        VORN_HOOK(editorOwnCancel), VORN_HOOK(editorStateFlag),
                                        VORN_HOOK(pendingDrawingPath), VORN_HOOK(V_FormResize)});
}
