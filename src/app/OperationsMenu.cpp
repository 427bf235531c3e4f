/*
 * Builds the Operations menu and links the transform option boxes and the general filter combos to
 * handlers that update the display settings and re-apply the general filter to the active
 * document. The constructor creates the filter models page and the macro commands, connects the
 * boxes, then appends the menu items; two items (m_mnOP12, m_mnOP13) only flip a box, and the
 * box's toggled signal runs the OPTI_ handler, which re-captions the items through
 * showOptionCaptions. The general filter is applied only when both combos hold an index past the
 * first. Filters remembered in documentClosing are handed out by rememberedFilters only while the
 * filters panel's ckFiltMem is checked.
 */
#include "OperationsMenu.h"
#include "language/CommonTexts.h"

#include "AppTexts.h"
#include "DesktopOpeners.h"
#include "GeneralFilterBox.h"
#include "MainMenus.h"
#include "MainPages.h"
#include "OutsidePrograms.h"
#include "TransformMenu.h"
#include "TransformOptions.h"

#include "colouring/ColouringArea.h"
#include "colouring/FilterModelsPage.h"
#include "colouring/FiltersPanel.h"
#include "colouring/MacroCommands.h"
#include "colouring/MacroWindow.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/DocumentWindowInterface.h"
#include "common/MainEnvironment.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentControls.h"
#include "document/window/TFD.h"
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
#include <QWidget>

namespace {

constexpr int kModelsPage = 5;         // the models' page of pgModules
// Caption entries come in pairs: showOptionCaptions uses the first of a pair while the box is
// unchecked and the second while it is checked.
constexpr int kShow3D = 751;           // "Activer les filtres 3D"
constexpr int kHide3D = 682;           // "Désactiver les filtres 3D"
constexpr int kShowGeneral = 752;      // "Activer le filtre général"
constexpr int kHideGeneral = 683;      // "Désactiver le filtre général"
constexpr int kForbidResizing = 697;   // "Interdire le redimensionnement direct"
constexpr int kAllowResizing = 753;    // "Autoriser le redimensionnement direct"
constexpr int kForbidRotation = 698;   // "Interdire la rotation directe"
constexpr int kAllowRotation = 754;    // "Autoriser la rotation directe"

// A caption that follows a box: the action takes the entry and its text.
void follow(QAction* action, const AppContext& ctx, int entry, const char* fallback)
{
    // m_mnOP12 and m_mnOP13 stay null when the constructor finds no "d_OP" group, so a null action
    // is skipped here.
    if (!action)
        return;
    // The tag is set even when the context has no text for the entry, so a later translation pass
    // can still reach the action.
    translation::setTag(action, entry);
    const QString text = ctx.text(entry);
    // An empty text from the context falls back to the French caption passed in.
    action->setText(text.isEmpty() ? QString::fromUtf8(fallback) : text);
}

} // namespace

OperationsMenu::OperationsMenu(const Parts& parts, QObject* parent) : QObject(parent), m(parts)
{
    // The page is placed at index kModelsPage of pgModules, and its methods are the targets of the
    // model menu items below.
    m_models = new FilterModelsPage(m.env, m.documents);
    MainPages::fillPage(m.pages.pgModules, kModelsPage, m_models);
    m_macros = new MacroCommands(m.env, m.documents, m.colouring, this);

    // The option boxes: their handlers, and the captions that follow them
    // whoever changes them.
    TransformOptions& options = m.transform.options();
    // toggled fires for a user click and for setChecked alike, so OP10 and OP11, which only flip
    // the boxes, reach these handlers too.
    connect(options.ckFilt3D, &QCheckBox::toggled, this, [this] { OPTI_AffMasqPHIL(); });
    connect(options.ckFiltG, &QCheckBox::toggled, this, [this] { OPTI_Filtre(); });
    connect(options.ckAgran, &QCheckBox::toggled, this, [this] { OPTI_Agrandiss(); });
    connect(options.ckRotat, &QCheckBox::toggled, this, [this] { OPTI_Rotation(); });
    // Both combos share one handler, which reads both indices; for example, cbNPHG at 2 with
    // cbAPHG at 0 refreshes nothing until cbAPHG reaches index 1 or more.
    connect(m.generalFilter.cbNPHG, &QComboBox::currentIndexChanged, this, &OperationsMenu::FILT_GenChange);
    connect(m.generalFilter.cbAPHG, &QComboBox::currentIndexChanged, this, &OperationsMenu::FILT_GenChange);

    // Without this group, the constructor also skips the module pages' "Annuler" action and the
    // first showOptionCaptions call.
    QMenu* menu = m.menus.group(QStringLiteral("d_OP"));
    if (!menu)
        return;
    // Each action is parented to the menu and listed in ACTL. A tag above zero registers the
    // translation tag with the name; otherwise only the object name is set. The action is returned
    // so the caption items can be kept.
    const auto item = [&](const char* name, int tag, const QString& french, auto handler) {
        auto* action = new QAction(french, menu);
        if (tag > 0)
            translation::setNameAndTag(action, QLatin1String(name), tag);
        else
            action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        menu->addAction(action);
        m.menus.ACTL.append(action);
        return action;
    };
    menu->addSeparator();
    item("mnOP06", 1245, QStringLiteral("Modèles de filtres et textures"), [this] { m_models->OP06_Modeles(); });
    item("mnOP40", 1247, QStringLiteral("Ajouter la mise en forme aux modèles"),
         [this] { m_models->OP40_ModelAjouter(); });
    item("mnOP41", 1248, QStringLiteral("Supprimer le modèle"), [this] { m_models->OP41_ModelSupprimer(); });
    item("mnOP42", 1249, QStringLiteral("Appliquer le modèle"), [this] { m_models->OP42_ModelAppliquer(); });
    menu->addSeparator();
    // The four macros share one handler; only the tag passed to OP00_Macros tells them apart.
    for (const auto& [name, tag, french] :
         {std::tuple{"mnMA01", 571, "Macro: appliquer des Filtres"}, std::tuple{"mnMA02", 589, "Macro: nettoyer les fichiers PTG"},
          std::tuple{"mnMA04", 609, "Macro: changer de forme d'écu"}, std::tuple{"mnMA05", 608, "Macro: enregistrer au format v.4"}}) {
        // The structured binding is copied into a plain int because under C++17 rules a lambda
        // cannot capture a structured binding.
        const int macroTag = tag;
        item(name, tag, QString::fromUtf8(french), [this, macroTag] { m_macros->OP00_Macros(macroTag); });
    }
    menu->addSeparator();
    // These start with the "show" captions; the showOptionCaptions call at the end of the
    // constructor sets them to the boxes' current state.
    m_mnOP12 = item("mnOP12", kShow3D, QStringLiteral("Activer les filtres 3D"), [this] { OP10_AM_FiltresTextures(); });
    m_mnOP13 = item("mnOP13", kShowGeneral, QStringLiteral("Activer le filtre général"),
                    [this] { OP11_AM_FiltreGeneral(); });
    menu->addSeparator();
    item("mnOP04", menutexts::kFendrake, QStringLiteral("FENDRAKE"), [this] { OP30_Fendrake(); });
    item("mnOP10", menutexts::kCalculator, QStringLiteral("Calculatrice"), [this] { OP31_Calculette(); });

    // The module pages' "Annuler".
    const AppContext& ctx = m.env.context();
    // This action is added to the window rather than the Operations menu, yet it is still listed
    // in ACTL with the menu items.
    auto* cancel = new QAction(ctx.textOr(commontexts::kCancel, "Annuler"), &m.window);
    translation::setNameAndTag(cancel, QStringLiteral("cnMODUan"), commontexts::kCancel);
    connect(cancel, &QAction::triggered, this, [this] { m.env.BANN_Modules(); });
    m.window.addAction(cancel);
    m.menus.ACTL.append(cancel);
    // Runs last because toggled fires only on a change, so a box that was already checked when the
    // menu was built would otherwise leave its item showing the "show" caption.
    showOptionCaptions();
}

// Each of the four captions takes the entry and the French fallback that match its box; a null box
// counts as unchecked. For example, with ckFiltG checked, m_mnOP13 gets kHideGeneral.
void OperationsMenu::showOptionCaptions()
{
    const AppContext& ctx = m.env.context();
    const TransformOptions& options = m.transform.options();
    const auto on = [](QCheckBox* box) { return box && box->isChecked(); };
    follow(m_mnOP12, ctx, on(options.ckFilt3D) ? kHide3D : kShow3D,
           on(options.ckFilt3D) ? "Désactiver les filtres 3D" : "Activer les filtres 3D");
    follow(m_mnOP13, ctx, on(options.ckFiltG) ? kHideGeneral : kShowGeneral,
           on(options.ckFiltG) ? "Désactiver le filtre général" : "Activer le filtre général");
    follow(m.transform.mnTR07, ctx, on(options.ckAgran) ? kForbidResizing : kAllowResizing,
           on(options.ckAgran) ? "Interdire le redimensionnement direct" : "Autoriser le redimensionnement direct");
    follow(m.transform.mnTR08, ctx, on(options.ckRotat) ? kForbidRotation : kAllowRotation,
           on(options.ckRotat) ? "Interdire la rotation directe" : "Autoriser la rotation directe");
}

// The 3D switch is stored in the display settings, and the active document's filters are copied
// into the colouring area's FiltresValides before the view is refreshed.
void OperationsMenu::OPTI_AffMasqPHIL()
{
    showOptionCaptions();
    m.documents.environment().display.show3DFilters = m.transform.options().ckFilt3D->isChecked();
    // Without an active document window, FiltresValides keeps its previous value.
    if (TFD* window = m.documents.DocumentActif())
        m.colouring.FiltresValides = window->document().Filtres;
    RafraichirDocument();
}

void OperationsMenu::OPTI_Filtre()
{
    showOptionCaptions();
    m.documents.environment().display.showGeneralFilter = m.transform.options().ckFiltG->isChecked();
    // The transform box is not consulted here, so the filter is re-applied both when it is
    // switched on and when it is switched off, provided both combos have a choice.
    if (m.generalFilter.cbNPHG->currentIndex() > 0 && m.generalFilter.cbAPHG->currentIndex() > 0)
        RafraichirDocument();
}

void OperationsMenu::OPTI_Filtrenumero() { FILT_GenChange(); }

// The direct resizing and rotation of the document tools read their boxes as
// they go: only the captions follow here.
void OperationsMenu::OPTI_Agrandiss() { showOptionCaptions(); }
void OperationsMenu::OPTI_Rotation() { showOptionCaptions(); }

// Only the box is flipped; its toggled connection runs OPTI_AffMasqPHIL, which re-captions the
// item and refreshes the document.
void OperationsMenu::OP10_AM_FiltresTextures()
{
    QCheckBox* box = m.transform.options().ckFilt3D;
    box->setChecked(!box->isChecked());
}

// Same pattern as OP10: the toggled connection runs OPTI_Filtre.
void OperationsMenu::OP11_AM_FiltreGeneral()
{
    QCheckBox* box = m.transform.options().ckFiltG;
    box->setChecked(!box->isChecked());
}

// The "unavailable" message is shown when there is no active document, no current layer, an empty
// picture, a failed write, no shell opener, or an opener that reports failure.
void OperationsMenu::OP30_Fendrake()
{
    const AppContext& ctx = m.env.context();
    const QString unavailable = ctx.text(apptexts::kUnavailable) + QStringLiteral("FENDRAKE");
    TFD* window = m.documents.DocumentActif();
    const Insv* layer = window ? window->document().currentLayer() : nullptr;
    if (!layer || layer->Image.isNull()) {
        m.env.dialogs().showMessage(unavailable);
        return;
    }
    // A copy of the current layer's picture in the temporary folder, handed to
    // the desktop's picture editor; nothing is read back.
    const QString name = isSafeFileName(layer->Nom) ? layer->Nom : QStringLiteral("image");
    const QString path = joinPath(ctx.paths.temp, name + QStringLiteral(".png"));
    QSaveFile file(path);
    // The && chain stops at the first failure: the save is not tried if open fails, and commit
    // runs only after a successful save. A QSaveFile left uncommitted discards its content.
    const bool written =
        savefile::open(file, nullptr) && layer->Image.save(&file, "PNG") && savefile::commit(file, nullptr);
    if (!written || !m.openers.shellOpen || !m.openers.shellOpen(path))
        m.env.dialogs().showMessage(unavailable);
}

// Looks for a calculator through the openers' executable lookup. An empty path warns with the
// names looked for; a missing or failing startProgram warns with the path that was found.
void OperationsMenu::OP31_Calculette()
{
    const AppContext& ctx = m.env.context();
    const QString path = outside::findCalculator(m.openers.findExecutable);
    if (path.isEmpty())
        m.env.dialogs().showMessage(outside::noCalculatorMessage(ctx), DialogKind::Warning);
    else if (!m.openers.startProgram || !m.openers.startProgram(path, ctx.paths.DossierBase))
        m.env.dialogs().showMessage(outside::couldNotStartMessage(ctx, path), DialogKind::Warning);
}

// Both combo indices are passed as they are, including 0; the callers check them before calling.
void OperationsMenu::RafraichirDocument()
{
    if (DocumentWindowInterface* document = m.env.DocumentActif())
        document->applyGeneralFilter(m.generalFilter.cbNPHG->currentIndex(), m.generalFilter.cbAPHG->currentIndex());
}

// Reads ckFiltG from the document controls, not the transform options' box used by OPTI_Filtre and
// OP11.
void OperationsMenu::FILT_GenChange()
{
    const QCheckBox* shown = m.documents.controls().ckFiltG;
    if (shown && shown->isChecked() && m.generalFilter.cbNPHG->currentIndex() >= 1 &&
        m.generalFilter.cbAPHG->currentIndex() >= 1)
        RafraichirDocument();
}

// While ckFiltMem is unchecked, the stored set is left as it was, not cleared.
void OperationsMenu::documentClosing(const EnsFIL& filters)
{
    if (m.colouring.filtersPanel()->ckFiltMem->isChecked())
        m_rememberedFilters = filters;
}

// Because documentClosing never clears the stored set, checking ckFiltMem again exposes the
// filters of the last document closed while it was checked.
std::optional<EnsFIL> OperationsMenu::rememberedFilters() const
{
    if (m.colouring.filtersPanel()->ckFiltMem->isChecked())
        return m_rememberedFilters;
    return std::nullopt;
}
