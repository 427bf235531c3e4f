/*
 * Builds the operations menu group and the filter models page, and binds the macro commands and
 * the transform option boxes to the main window. bindOperations dereferences the pages, documents,
 * colouring area, file panel, option boxes and menus, so all must exist before it runs. The 3D and
 * general filter menu items only flip their boxes; each box's toggled signal then runs an OPTI_
 * handler, which recaptions the menu items through showOptionCaptions. The filters kept by the
 * closing hook are handed back by the reading hook, both gated by the filters panel's ckFiltMem
 * box.
 */
#include "TFP.h"

#include "MainMenus.h"
#include "MainPages.h"
#include "OutsidePrograms.h"
#include "TransformOptions.h"

#include "colouring/ColouringArea.h"
#include "colouring/FiltersPanel.h"
#include "common/DialogService.h"
#include "colouring/FilterModelsPage.h"
#include "colouring/MacroCommands.h"
#include "colouring/MacroWindow.h"
#include "document/DocumentCommands.h"
#include "document/TFD.h"
#include "filepanel/FilePanel.h"
#include "language/MenuTexts.h"
#include "language/Translation.h"
#include "text/Names.h"
#include "text/SaveFileWrite.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int kModelsPage = 5;         // the models' page of pgModules
constexpr int kShow3D = 751;           // "Activer les filtres 3D"
constexpr int kHide3D = 682;           // "Désactiver les filtres 3D"
constexpr int kShowGeneral = 752;      // "Activer le filtre général"
constexpr int kHideGeneral = 683;      // "Désactiver le filtre général"
constexpr int kForbidResizing = 697;   // "Interdire le redimensionnement direct"
constexpr int kAllowResizing = 753;    // "Autoriser le redimensionnement direct"
constexpr int kForbidRotation = 698;   // "Interdire la rotation directe"
constexpr int kAllowRotation = 754;    // "Autoriser la rotation directe"
constexpr int kUnavailable = 1144;     // "Programme indisponible : "
constexpr int kCancel = 195;           // "Annuler"

// A caption that follows a box: the action takes the entry and its text.
void follow(QAction* action, const AppContext& ctx, int entry, const char* fallback)
{
    // A caption whose action was never created, such as a missing mnTR07, is skipped.
    if (!action)
        return;
    translation::setTag(action, entry);
    const QString text = ctx.text(entry);
    // The French fallback is used when the language table gives an empty text for the entry.
    action->setText(text.isEmpty() ? QString::fromUtf8(fallback) : text);
}

} // namespace

void TFP::bindOperations()
{
    m_models = new FilterModelsPage(*this, *m_documents);
    // The models page takes the models' page of pgModules; the macro commands work on the
    // colouring area's FiltresValides.
    MainPages::fillPage(m_pages->pgModules, kModelsPage, m_models);
    m_macros = new MacroCommands(*this, *m_documents, m_colouring->FiltresValides, this);
    m_macros->panel.setMacroKind = [this](int kind) { m_filePanel->TypeMacro = kind; };
    m_macros->panel.folder = [this] { return m_filePanel->DossierCourant; };
    m_macros->panel.refreshFolder = [this] {
        m_filePanel->ListerCheminsDossier();
        m_filePanel->AfficherPlancheDossier();
    };
    m_filePanel->hooks.showMacroProcedure = [this](const QStringList& lines) { m_macros->showProcedure(lines); };
    m_filePanel->hooks.macroShapeChosen = [this](const QString& path) {
        // With no macro shape pending (MacroForme false) this yields nullopt; otherwise it yields
        // the result of chooseShape for the path.
        return m_macros->MacroForme ? std::optional<bool>(m_macros->chooseShape(path)) : std::nullopt;
    };
    // A finder set before binding is kept; only an unset one gets the standard executable search.
    if (!findExecutable)
        findExecutable = [](const QString& name) { return QStandardPaths::findExecutable(name); };

    // The option boxes: their handlers, and the captions that follow them
    // whoever changes them.
    TransformOptions* options = m_transformOptions;
    // toggled fires for user clicks and for setChecked calls alike, so the menu items that flip
    // these boxes reach the same handlers.
    connect(options->ckFilt3D, &QCheckBox::toggled, this, [this] { OPTI_AffMasqPHIL(); });
    connect(options->ckFiltG, &QCheckBox::toggled, this, [this] { OPTI_Filtre(); });
    connect(options->ckAgran, &QCheckBox::toggled, this, [this] { OPTI_Agrandiss(); });
    connect(options->ckRotat, &QCheckBox::toggled, this, [this] { OPTI_Rotation(); });
    // The filters panel checks ckFilt3D without its handler on "Valider".
    m_colouring->filtersPanel()->shown3DChanged = [this] { showOptionCaptions(); };
    // The filters panel's "Enregistrer": the filters of a document closed are
    // remembered for the next one read.
    QCheckBox* remember = m_colouring->filtersPanel()->ckFiltMem;
    // Only a close with the box checked replaces the kept filters; with it unchecked the previous
    // set stays stored.
    m_documents->hooks.documentClosing = [this, remember](const EnsFIL& filters) {
        if (remember->isChecked())
            m_rememberedFilters = filters;
    };
    // With the box unchecked nothing is offered, even when filters were kept earlier.
    m_documents->hooks.rememberedFilters = [this, remember]() -> std::optional<EnsFIL> {
        if (remember->isChecked())
            return m_rememberedFilters;
        return std::nullopt;
    };

    // Without the d_OP group the menu items, the modules' cancel action and the first caption pass
    // are all skipped.
    QMenu* menu = m_menus->group(QStringLiteral("d_OP"));
    if (!menu)
        return;
    // A positive tag gives the action a translated name and tag; otherwise it only gets its object
    // name. Each item is also appended to ACTL.
    const auto item = [&](const char* name, int tag, const QString& french, auto handler) {
        auto* action = new QAction(french, menu);
        if (tag > 0)
            translation::setNameAndTag(action, QLatin1String(name), tag);
        else
            action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        menu->addAction(action);
        m_menus->ACTL.append(action);
        return action;
    };
    menu->addSeparator();
    item("mnOP06", 1245, QStringLiteral("Modèles de filtres et textures"), [this] { m_models->OP06_Modeles(); });
    item("mnOP40", 1247, QStringLiteral("Ajouter la mise en forme aux modèles"),
         [this] { m_models->OP40_ModelAjouter(); });
    item("mnOP41", 1248, QStringLiteral("Supprimer le modèle"), [this] { m_models->OP41_ModelSupprimer(); });
    item("mnOP42", 1249, QStringLiteral("Appliquer le modèle"), [this] { m_models->OP42_ModelAppliquer(); });
    menu->addSeparator();
    for (const auto& [name, tag, french] :
         {std::tuple{"mnMA01", 571, "Macro: appliquer des Filtres"}, std::tuple{"mnMA02", 589, "Macro: nettoyer les fichiers PTG"},
          std::tuple{"mnMA04", 609, "Macro: changer de forme d'écu"}, std::tuple{"mnMA05", 608, "Macro: enregistrer au format v.4"}}) {
        // The structured binding is copied to a plain local because lambdas cannot capture
        // structured bindings before C++20.
        const int macroTag = tag;
        item(name, tag, QString::fromUtf8(french), [this, macroTag] { m_macros->OP00_Macros(macroTag); });
    }
    menu->addSeparator();
    // These two captions are replaced by showOptionCaptions once the boxes' states are read.
    item("mnOP12", kShow3D, QStringLiteral("Activer les filtres 3D"), [this] { OP10_AM_FiltresTextures(); });
    item("mnOP13", kShowGeneral, QStringLiteral("Activer le filtre général"), [this] { OP11_AM_FiltreGeneral(); });
    menu->addSeparator();
    item("mnOP04", menutexts::kFendrake, QStringLiteral("FENDRAKE"), [this] { OP30_Fendrake(); });
    item("mnOP10", menutexts::kCalculator, QStringLiteral("Calculatrice"), [this] { OP31_Calculette(); });

    // The module pages' "Annuler".
    auto* cancel = new QAction(m_ctx.textOr(kCancel, "Annuler"), this);
    // The cancel action is added to the window rather than to a menu, and also goes into ACTL.
    translation::setNameAndTag(cancel, QStringLiteral("cnMODUan"), kCancel);
    connect(cancel, &QAction::triggered, this, [this] { BANN_Modules(); });
    addAction(cancel);
    m_menus->ACTL.append(cancel);
    // Sets the four captions from the boxes' states at bind time.
    showOptionCaptions();
}

void TFP::showOptionCaptions()
{
    // A missing box reads as unchecked.
    const auto on = [](QCheckBox* box) { return box && box->isChecked(); };
    // With ckFilt3D checked, mnOP12 gets entry kHide3D and offers to deactivate; unchecked, it
    // gets kShow3D.
    follow(findChild<QAction*>(QStringLiteral("mnOP12")), m_ctx, on(m_transformOptions->ckFilt3D) ? kHide3D : kShow3D,
           on(m_transformOptions->ckFilt3D) ? "Désactiver les filtres 3D" : "Activer les filtres 3D");
    follow(findChild<QAction*>(QStringLiteral("mnOP13")), m_ctx,
           on(m_transformOptions->ckFiltG) ? kHideGeneral : kShowGeneral,
           on(m_transformOptions->ckFiltG) ? "Désactiver le filtre général" : "Activer le filtre général");
    follow(findChild<QAction*>(QStringLiteral("mnTR07")), m_ctx,
           on(m_transformOptions->ckAgran) ? kForbidResizing : kAllowResizing,
           on(m_transformOptions->ckAgran) ? "Interdire le redimensionnement direct"
                                           : "Autoriser le redimensionnement direct");
    follow(findChild<QAction*>(QStringLiteral("mnTR08")), m_ctx,
           on(m_transformOptions->ckRotat) ? kForbidRotation : kAllowRotation,
           on(m_transformOptions->ckRotat) ? "Interdire la rotation directe" : "Autoriser la rotation directe");
}

void TFP::OPTI_AffMasqPHIL()
{
    showOptionCaptions();
    // The display flag is set before the refresh so the redraw uses the new state.
    m_documents->environment().display.show3DFilters = m_transformOptions->ckFilt3D->isChecked();
    // The colouring area takes the active document's filters, so its valid filters match the
    // window redrawn next.
    if (TFD* window = m_documents->DocumentActif())
        m_colouring->FiltresValides = window->document().Filtres;
    RafraichirDocument();
}

void TFP::OPTI_Filtre()
{
    showOptionCaptions();
    m_documents->environment().display.showGeneralFilter = m_transformOptions->ckFiltG->isChecked();
    // Refreshes only when both filter lists have a choice past index 0; indices 0 and 2 skip the
    // refresh.
    if (cbNPHG->currentIndex() > 0 && cbAPHG->currentIndex() > 0)
        RafraichirDocument();
}

void TFP::OPTI_Filtrenumero() { FILT_GenChange(); }

// The direct resizing and rotation of the document tools read their boxes as
// they go: only the captions follow here.
void TFP::OPTI_Agrandiss() { showOptionCaptions(); }
void TFP::OPTI_Rotation() { showOptionCaptions(); }

void TFP::OP10_AM_FiltresTextures()
{
    QCheckBox* box = m_transformOptions->ckFilt3D;
    // Flipping the state always changes it, so toggled fires and OPTI_AffMasqPHIL does the work;
    // nothing is called here directly.
    box->setChecked(!box->isChecked());
}

void TFP::OP11_AM_FiltreGeneral()
{
    QCheckBox* box = m_transformOptions->ckFiltG;
    box->setChecked(!box->isChecked());
}

void TFP::OP30_Fendrake()
{
    const QString unavailable = m_ctx.text(kUnavailable) + QStringLiteral("FENDRAKE");
    TFD* window = m_documents->DocumentActif();
    const Insv* layer = window ? window->document().currentLayer() : nullptr;
    // No active document, no current layer or an empty picture all give the same message.
    if (!layer || layer->Image.isNull()) {
        m_dialogs->showMessage(unavailable);
        return;
    }
    // A copy of the current layer's picture in the temporary folder, handed to
    // the desktop's picture editor; nothing is read back.
    const QString name = isSafeFileName(layer->Nom) ? layer->Nom : QStringLiteral("image");
    const QString path = joinPath(m_ctx.paths.temp, name + QStringLiteral(".png"));
    QSaveFile file(path);
    // The checks run in order: the picture is saved only into an opened file and committed only
    // after a good save.
    const bool written =
        savefile::open(file, nullptr) && layer->Image.save(&file, "PNG") && savefile::commit(file, nullptr);
    // A failed write, no shellOpen hook, or shellOpen returning false all end in the unavailable
    // message.
    if (!written || !shellOpen || !shellOpen(path))
        m_dialogs->showMessage(unavailable);
}

void TFP::OP31_Calculette()
{
    // An empty path from findCalculator, no startProgram hook, or a failed start gives the
    // message; the program starts in DossierBase.
    const QString path = outside::findCalculator(findExecutable);
    if (path.isEmpty() || !startProgram || !startProgram(path, m_ctx.paths.DossierBase))
        m_dialogs->showMessage(m_ctx.text(kUnavailable) + QStringLiteral("Calculatrice"));
}
