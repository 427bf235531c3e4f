#include "VectorLayerCommands.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/Document.h"
#include "document/DocumentCommands.h"
#include "document/TFD.h"
#include "language/Translation.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

constexpr int kShieldCannotMerge = 800; // "L'écu ne peut être fusionné."
constexpr int kOnlyVectorLayers = 363;  // "La Pixellisation n'est applicable qu'aux images au format VTG."
constexpr int kPixeliseQuestion = 331;  // "La Pixellisation supprime le caractère vtg de l'image. Continuer ?"
constexpr int kPixeliseMenu = 1066;
constexpr int kBoardCellWidth = 91;

} // namespace

VectorLayerCommands::VectorLayerCommands(MainEnvironment& env, DocumentCommands& documents, QObject* parent)
    : QObject(parent), m_env(env), m_documents(documents)
{
}

void VectorLayerCommands::addMenuItems(QMenu* menu)
{
    mnTC07 = new QAction(menu);
    translation::setNameAndTag(mnTC07, QStringLiteral("mnTC07"), kPixeliseMenu);
    menu->addAction(mnTC07);
    connect(mnTC07, &QAction::triggered, this, &VectorLayerCommands::E_Pixelliser);
}

int VectorLayerCommands::builtInColumns(int boxWidth)
{
    return std::max(1, boxWidth / kBoardCellWidth);
}

void VectorLayerCommands::E_Pixelliser()
{
    TFD* window = m_documents.DocumentActif();
    if (!window)
        return;
    Document& doc = window->document();
    DialogService& dialogs = m_env.dialogs();
    const AppContext& ctx = m_env.context();
    if (doc.ImageCourante < 1) {
        dialogs.showMessage(ctx.text(kShieldCannotMerge), DialogKind::Warning);
        return;
    }
    Insv* layer = doc.currentLayer();
    if (!layer || !layer->isVector()) {
        dialogs.showMessage(ctx.text(kOnlyVectorLayers), DialogKind::Warning);
        return;
    }
    if (dialogs.ask(ctx.text(kPixeliseQuestion), DialogKind::Confirmation, DialogButton::Yes | DialogButton::Cancel)
        != DialogButton::Yes)
        return;
    layer->Dessin.clear();
    doc.Modifie = 1;
    if (m_documents.hooks.AfficherImagesDocument)
        m_documents.hooks.AfficherImagesDocument();
}
