#pragma once

#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "common/ScriptedDialogService.h"

#include <functional>

namespace cataloguefixtures {

// What a catalogue area built without a main window asks of it: a context of
// its own and dialogs answered by script.
class Environment final : public MainEnvironment {
public:
    AppContext ctx;
    ScriptedDialogService scripted;

    AppContext& context() override { return ctx; }
    DialogService& dialogs() override { return scripted; }
    QWidget* window() override { return nullptr; }
    void BasculerModules(bool, int) override {}
    void ActiverMenus(bool) override {}
    void AfficherMemoire() override {}
    bool openModule(int, const std::function<QString()>&) override { return false; }
    bool CreerBitmapsTravail() override { return false; }
    void LibererBitmapsTravail() override {}
    void ConfigurerGestion(FileOperation) override {}
};

} // namespace cataloguefixtures
