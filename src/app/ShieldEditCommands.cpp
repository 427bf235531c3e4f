/*
 * Connects the edit and shield menu items, the file panel's preview request and the arms-copy size
 * boxes to the document model's commands. Each menu handler finds the document of the command
 * through DocumentCommands and passes it, often with the dialog service, to editcommands or
 * shieldcommands. A reason text a paste gives is shown as a warning, and the document's images and
 * active window are redrawn only when the command reports success. The size handlers keep the
 * output width, height and percentage boxes in step, and each ends in LireTailleCopieArmes, which
 * stores the output sides in the document environment.
 */
#include "ShieldEditCommands.h"

#include "MainMenus.h"
#include "MainPages.h"
#include "SizesPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/model/DocumentTexts.h"
#include "document/model/EditCommands.h"
#include "document/model/ShieldCommands.h"
#include "document/output/ReframingPage.h"
#include "document/window/TFD.h"
#include "filepanel/FilePanel.h"
#include "language/MenuTexts.h"
#include "language/Translation.h"
#include "text/Names.h"
#include "text/Numbers.h"
#include "widgets/UpDown.h"
#include "widgets/WaitCursor.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace {

// Operation code of the file panel: load a shield into the document.
constexpr FileOperation kLoadShield = FileOperation::LoadShield;
// Parameter pages.
constexpr int kArrangementPage = 3;

// A missing box, or text that does not parse, counts as 0, so the size arithmetic below always
// gets a number.
int numberIn(const QLineEdit* edit)
{
    return edit ? numbers::toIntOr(edit->text(), 0) : 0;
}

} // namespace

ShieldEditCommands::ShieldEditCommands(DocumentCommands& documents, MainEnvironment& env, MainPages& pages,
                                       SizesPage& sizes, FilePanel& filePanel, ReframingPage* const& reframing,
                                       QObject* parent)
    : QObject(parent), m_documents(documents), m_env(env), m_pages(pages), m_sizes(sizes), m_filePanel(filePanel),
      m_reframing(reframing)
{
    // The file panel can ask for a preview by this name. The path is read from
    // CheminDocumentAOuvrir when the request comes, not when it is registered.
    m_filePanel.registry.add(QStringLiteral("ExtraireApercu"), [this] {
        ExtraireApercu(m_documents.environment().CheminDocumentAOuvrir);
    });

    // Moving the percentage spinner recomputes both output sides from the source size. Typing a
    // percentage goes through EC00_PKedPctage instead.
    connect(m_sizes.upedPCTG, &UpDown::positionChanged, this, [this] { EC00_PKcbPctage(); });
    connect(m_sizes.edPCTG, &QLineEdit::textEdited, this, [this] { EC00_PKedPctage(); });
    // Typing one output side derives the other from the source proportions. textEdited fires only
    // on user input, so the setText calls in the handlers do not re-enter these slots.
    connect(m_sizes.edTEH, &QLineEdit::textEdited, this, [this] { EC00_PKHKeyUp(); });
    connect(m_sizes.edTEL, &QLineEdit::textEdited, this, [this] { EC00_PKLKeyUp(); });
    // Spinner moves on a single output side only store the sides; they do not recompute the other
    // one.
    for (UpDown* side : {m_sizes.upTEL, m_sizes.upTEH})
        connect(side, &UpDown::positionChanged, this, [this] { LireTailleCopieArmes(); });
}

void ShieldEditCommands::bindMenus(MainMenus& menus)
{
    const AppContext& ctx = m_env.context();
    // Adds each item to a menu group; a group the menus do not have is skipped whole. An entry
    // with a null name becomes a separator. Each action is parented to its menu and also appended
    // to ACTL.
    const auto fill = [&](const char* group, std::initializer_list<std::tuple<const char*, int, void (ShieldEditCommands::*)()>> items) {
        QMenu* menu = menus.group(QLatin1String(group));
        if (!menu)
            return;
        for (const auto& [name, text, handler] : items) {
            if (!name) {
                menu->addSeparator();
                continue;
            }
            auto* action = new QAction(ctx.text(text), menu);
            translation::setNameAndTag(action, QLatin1String(name), text);
            connect(action, &QAction::triggered, this, handler);
            menu->addAction(action);
            menus.ACTL.append(action);
        }
    };
    using S = ShieldEditCommands;
    fill("d_ED", {
        {"mnED01", menutexts::kCutInternal, &S::ED01_CouperInterne},
        {"mnED02", menutexts::kCopyInternal, &S::ED02_CopierInterne},
        {"mnED03", menutexts::kPasteInternal, &S::ED03_CollerInterne},
        {"mnED04", menutexts::kDelete, &S::ED04_Supprimer},
        {nullptr, 0, nullptr},
        {"mnED10", menutexts::kCutExternal, &S::ED10_CouperExterne},
        {"mnED11", menutexts::kCopyExternal, &S::ED11_CopierExterne},
        {"mnED12", menutexts::kPasteExternal, &S::ED12_CollerExterne},
        {nullptr, 0, nullptr},
        {"mnED20", menutexts::kCutGroup, &S::ED20_GroupeCouper},
        {"mnED21", menutexts::kCopyGroup, &S::ED21_GroupeCopier},
        {"mnED22", menutexts::kPasteGroup, &S::ED22_GroupeColler},
        {nullptr, 0, nullptr},
        {"mnED07", menutexts::kArmsCopySetUp, &S::ED07_ParamK},
        {"mnED31", menutexts::kCopyArms, &S::ED31_CopierArmes},
        {"mnED32", menutexts::kPasteArms, &S::ED32_CollerArmes},
    });
    fill("d_EC", {
        {"mnEC02", menutexts::kLoadShield, &S::EC02_ChargerEcu},
        {"mnEC03", menutexts::kAddFullField, &S::EC03_ChampPlein},
        {"mnEC04", menutexts::kAddTransparentField, &S::EC04_ImageTransparente},
        {"mnEC12", menutexts::kAddNewPicture, &S::EC05_ImageAjouter},
        {nullptr, 0, nullptr},
        {"mnEC05", menutexts::kMergeAll, &S::EC06_FusionToutes},
        {"mnEC06", menutexts::kMergeVisible, &S::EC07_FusionVisisibles},
        {"mnEC08", menutexts::kMergeLinked, &S::EC08_FusionAssociees},
        {nullptr, 0, nullptr},
        {"mnEC09", menutexts::kAlignAndSpace, &S::EC09_Dispositions},
    });
    // The reframing item is added on its own because its handler goes through m_reframing, which
    // may still be null. The pointer is checked each time the item is triggered, not when it is
    // bound.
    if (QMenu* shield = menus.group(QStringLiteral("d_EC"))) {
        auto* reframe = new QAction(QStringLiteral("Recadrage des Armes"), shield);
        translation::setNameAndTag(reframe, QStringLiteral("mnEC07"), 1246); // "Recadrage des Armes"
        connect(reframe, &QAction::triggered, this, [this] {
            if (m_reframing)
                m_reframing->EC10_RecadrageArmes();
        });
        shield->addAction(reframe);
        menus.ACTL.append(reframe);
    }
}

// ---- helpers -------------------------------------------------------------------------

void ShieldEditCommands::refresh()
{
    // Redraws the document images first, then the active document window if there is one.
    m_documents.host().AfficherImagesDocument();
    if (TFD* w = m_documents.DocumentActif())
        w->redraw();
}

namespace {
// The document of a command the user asked for; none, with the message that
// says so, when no document is open.
Document* activeDocument(DocumentCommands& documents)
{
    TFD* w = documents.documentForCommand();
    return w ? &w->document() : nullptr;
}
} // namespace

// ---- edit menu -------------------------------------------------------------------------

void ShieldEditCommands::ED01_CouperInterne()
{
    if (editcommands::ED01_CouperInterne(activeDocument(m_documents), m_env.dialogs()))
        refresh();
}

// The copies take a layer above the shield's picture or the background: on
// that picture they say so.
bool ShieldEditCommands::refuseBackgroundCopy()
{
    const Document* doc = activeDocument(m_documents);
    // With no document this returns false and the null document is left to the command itself.
    // Layer 0 is the one refused here.
    if (!doc || doc->ImageCourante != 0)
        return false;
    m_env.dialogs().showMessage(m_env.context().text(documenttexts::kBackgroundNotCopied), DialogKind::Information);
    return true;
}

void ShieldEditCommands::ED02_CopierInterne()
{
    if (!refuseBackgroundCopy())
        editcommands::ED02_CopierInterne(activeDocument(m_documents));
}

void ShieldEditCommands::ED03_CollerInterne()
{
    QString why;
    // The paste reports a slot, negative when nothing was pasted. A reason text can come back
    // either way, so the warning and the redraw are decided separately.
    const int slot = editcommands::ED03_CollerInterne(activeDocument(m_documents), &why);
    if (!why.isEmpty())
        m_env.dialogs().showMessage(why, DialogKind::Warning);
    if (slot >= 0)
        refresh();
}

void ShieldEditCommands::ED04_Supprimer()
{
    if (editcommands::ED04_Supprimer(activeDocument(m_documents), m_env.dialogs()))
        refresh();
}

void ShieldEditCommands::ED07_ParamK()
{
    // Unlike EC05 and EC09, this does not require an open document before switching to the sizes
    // page.
    m_pages.pgGESTION->setCurrentIndex(0);
    m_pages.pgParams->setCurrentIndex(MainPages::kSizesPage);
}

void ShieldEditCommands::ED10_CouperExterne()
{
    if (editcommands::ED10_CouperExterne(activeDocument(m_documents), m_env.dialogs()))
        refresh();
}

void ShieldEditCommands::ED11_CopierExterne()
{
    if (!refuseBackgroundCopy())
        editcommands::ED11_CopierExterne(activeDocument(m_documents));
}

void ShieldEditCommands::ED12_CollerExterne()
{
    QString why;
    const int slot = editcommands::ED12_CollerExterne(activeDocument(m_documents), &why);
    if (!why.isEmpty())
        m_env.dialogs().showMessage(why, DialogKind::Warning);
    if (slot >= 0)
        refresh();
}

void ShieldEditCommands::ED20_GroupeCouper()
{
    if (editcommands::ED20_GroupeCouper(activeDocument(m_documents), m_env.dialogs()))
        refresh();
}

void ShieldEditCommands::ED21_GroupeCopier()
{
    if (!refuseBackgroundCopy())
        editcommands::ED21_GroupeCopier(activeDocument(m_documents), m_env.dialogs());
}

void ShieldEditCommands::ED22_GroupeColler()
{
    QString why;
    // The group paste returns a count of pasted items, so the redraw needs at least one rather
    // than a slot of 0 or more.
    const int pasted = editcommands::ED22_GroupeColler(activeDocument(m_documents), &why);
    if (!why.isEmpty())
        m_env.dialogs().showMessage(why, DialogKind::Warning);
    if (pasted > 0)
        refresh();
}

void ShieldEditCommands::ED31_CopierArmes()
{
    // Copying arms leaves the document unchanged, so there is nothing to redraw.
    editcommands::ED31_CopierArmes(activeDocument(m_documents), m_env.dialogs());
}

void ShieldEditCommands::ED32_CollerArmes()
{
    QString why;
    const int slot = editcommands::ED32_CollerArmes(activeDocument(m_documents), &why);
    if (!why.isEmpty())
        m_env.dialogs().showMessage(why, DialogKind::Warning);
    if (slot >= 0)
        refresh();
}

// ---- shield menu -------------------------------------------------------------------------

void ShieldEditCommands::EC02_ChargerEcu()
{
    // This only checks for a document and hands the load-shield operation to ConfigurerGestion;
    // nothing is loaded here.
    if (!m_documents.documentForCommand())
        return;
    m_env.ConfigurerGestion(kLoadShield);
}

void ShieldEditCommands::EC03_ChampPlein()
{
    // The shield commands return a negative value on failure or refusal; any other value triggers
    // the redraw.
    if (shieldcommands::EC03_ChampPlein(activeDocument(m_documents), m_env.dialogs()) >= 0)
        refresh();
}

void ShieldEditCommands::EC04_ImageTransparente()
{
    if (shieldcommands::EC04_ImageTransparente(activeDocument(m_documents), m_env.dialogs()) >= 0)
        refresh();
}

void ShieldEditCommands::EC05_ImageAjouter()
{
    if (!m_documents.documentForCommand())
        return;
    m_pages.pgGESTION->setCurrentIndex(0);
    m_pages.pgParams->setCurrentIndex(MainPages::kSizesPage);
    m_sizes.edL->setFocus();
}

void ShieldEditCommands::EC06_FusionToutes()
{
    // The busy cursor stays up for the whole merge of all layers and goes when busy leaves scope.
    // The other two merges run without it.
    WaitCursor busy;
    if (shieldcommands::EC06_FusionToutes(activeDocument(m_documents), m_env.dialogs()) == MergeResult::Merged)
        refresh();
}

void ShieldEditCommands::EC07_FusionVisisibles()
{
    if (shieldcommands::EC07_FusionVisibles(activeDocument(m_documents), m_env.dialogs()) == MergeResult::Merged)
        refresh();
}

void ShieldEditCommands::EC08_FusionAssociees()
{
    if (shieldcommands::EC08_FusionAssociees(activeDocument(m_documents), m_env.dialogs()) == MergeResult::Merged)
        refresh();
}

void ShieldEditCommands::EC09_Dispositions()
{
    if (!m_documents.documentForCommand())
        return;
    m_pages.pgGESTION->setCurrentIndex(0);
    m_pages.pgParams->setCurrentIndex(kArrangementPage);
}

void ShieldEditCommands::EC00_ChargeEcuPlanche(const QString& archivePath)
{
    WaitCursor busy;
    ExtraireApercu(archivePath);
    m_env.BasculerModules(true, 0);
}

void ShieldEditCommands::ExtraireApercu(const QString& archivePath)
{
    Document* doc = activeDocument(m_documents);
    if (!doc)
        return;
    // Without the tkDim bar on the file panel, both the position and the maximum default to 1.
    const auto* bar = qobject_cast<QAbstractSlider*>(m_filePanel.control(QStringLiteral("tkDim")));
    const int position = bar ? bar->value() : 1;
    const int maximum = bar ? bar->maximum() : 1;
    if (shieldcommands::ExtraireApercu(doc, archivePath, position, maximum, m_env.dialogs()) >= 0)
        refresh();
}

// ---- the arms-copy sizes ----------------------------------------------------------------

void ShieldEditCommands::EC00_PKcbPctage()
{
    // The source size comes from the read-only boxes. For example, 400 x 300 at 50 per cent gives
    // 200 x 150. The result is written as text to the output boxes, then stored.
    const QSize source(numberIn(m_sizes.edTAL), numberIn(m_sizes.edTAH));
    const QSize target = armscopy::atPercent(source, m_sizes.upedPCTG->position());
    m_sizes.edTEL->setText(QString::number(target.width()));
    m_sizes.edTEH->setText(QString::number(target.height()));
    LireTailleCopieArmes();
}

void ShieldEditCommands::EC00_PKedPctage()
{
    // An emptied percentage box is set to "0" so that the text and the value read from it agree.
    if (m_sizes.edPCTG->text().isEmpty())
        m_sizes.edPCTG->setText(QStringLiteral("0"));
    const QSize source(numberIn(m_sizes.edTAL), numberIn(m_sizes.edTAH));
    // This goes the other way from EC00_PKcbPctage: the typed percentage uses the rounded form and
    // moves the side spinners rather than setting their text.
    const QSize target = armscopy::atPercentRounded(source, numberIn(m_sizes.edPCTG));
    m_sizes.upTEL->setPosition(target.width());
    m_sizes.upTEH->setPosition(target.height());
    LireTailleCopieArmes();
}

void ShieldEditCommands::EC00_PKHKeyUp()
{
    if (m_sizes.edTEH->text().isEmpty())
        m_sizes.edTEH->setText(QStringLiteral("0"));
    const QSize source(numberIn(m_sizes.edTAL), numberIn(m_sizes.edTAH));
    // A negative result leaves the width where it was, and only the sides as they stand are
    // stored.
    const int width = armscopy::widthForHeight(source, m_sizes.upTEH->position());
    if (width >= 0)
        m_sizes.upTEL->setPosition(width);
    LireTailleCopieArmes();
}

void ShieldEditCommands::EC00_PKLKeyUp()
{
    if (m_sizes.edTEL->text().isEmpty())
        m_sizes.edTEL->setText(QStringLiteral("0"));
    const QSize source(numberIn(m_sizes.edTAL), numberIn(m_sizes.edTAH));
    const int height = armscopy::heightForWidth(source, m_sizes.upTEL->position());
    if (height >= 0)
        m_sizes.upTEH->setPosition(height);
    LireTailleCopieArmes();
}

void ShieldEditCommands::LireTailleCopieArmes()
{
    // If either side box is empty, the environment keeps its previous copy size, because a
    // half-typed size is not stored.
    if (m_sizes.edTEL->text().isEmpty() || m_sizes.edTEH->text().isEmpty())
        return;
    DocumentEnvironment& env = m_documents.environment();
    env.LargeurCopieArmes = m_sizes.upTEL->position();
    env.HauteurCopieArmes = m_sizes.upTEH->position();
}

void ShieldEditCommands::EC00_ArmHaut()
{
    // Converts the text in place by the unit combo's index, and does nothing when the file panel
    // lacks either control.
    if (m_filePanel.edHNA && m_filePanel.cbHNA)
        m_filePanel.edHNA->setText(ConvertirMmPixels(m_filePanel.cbHNA->currentIndex(), m_filePanel.edHNA->text()));
}

void ShieldEditCommands::EC00_ArmLarg()
{
    if (m_filePanel.edLNA && m_filePanel.cbLNA)
        m_filePanel.edLNA->setText(ConvertirMmPixels(m_filePanel.cbLNA->currentIndex(), m_filePanel.edLNA->text()));
}
