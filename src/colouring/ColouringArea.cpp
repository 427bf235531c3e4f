#include "ColouringArea.h"

#include "common/AppContext.h"
#include "text/FolderListing.h"
#include "common/MainEnvironment.h"
#include "FiltersPanel.h"
#include "ColouringBoards.h"
#include "ColouringPage.h"
#include "ColouringTool.h"
#include "PalettePage.h"
#include "SemeEditorPanel.h"
#include "common/DialogService.h"
#include "text/Names.h"

#include <QComboBox>
#include <QDir>

#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>

#include "widgets/RadioGroup.h"

ColouringArea::ColouringArea(MainEnvironment& env, QObject* parent) : QObject(parent), m_env(env) {}

void ColouringArea::ListerPalettes()
{
    paletteNames.clear();
    paletteLetters.clear();
    const QString prefix = QStringLiteral("Palette ");
    for (const QString& name : sortedEntryNames(m_env.context().paths.palettes, true)) {
        if (name.size() == prefix.size() + 1 && name.startsWith(prefix)) {
            paletteNames.append(name);
            paletteLetters.append(name.right(1));
        }
    }
}

void ColouringArea::InitialiserPalettes()
{
    if (m_palettes)
        m_palettes->InitialiserPalettes();
}

PalettePage* ColouringArea::createPalettePage()
{
    if (!m_palettes)
        m_palettes = new PalettePage(m_env, *this);
    return m_palettes;
}

QString ColouringArea::InitialiserListesFiltres()
{
    const AppContext& ctx = m_env.context();
    filterPictures = listFilterPictures(ctx.paths.DossierBase, ctx.language.CodesFormesEcu);
    ListeTextures = filterPictures.ListeTextures;
    ListeChampsEcu = filterPictures.ListeChampsEcu;
    ListeChampsArmes = filterPictures.ListeChampsArmes;
    ListeFormes = filterPictures.ListeFormes;
    if (!m_filtersPanel)
        return {};
    m_filtersPanel->fillShieldShapes(ctx.language.NomsFormesEcu);
    const QStringList unreadable = m_filtersPanel->buildFrames();
    return unreadable.isEmpty() ? QString()
                                : QStringLiteral("filter thumbnails that could not be read: ") + unreadable.join(u", ");
}

FiltersPanel* ColouringArea::createFiltersPanel(DocumentCommands& documents)
{
    if (!m_filtersPanel)
        m_filtersPanel = new FiltersPanel(m_env, documents, filterPictures, FiltresValides);
    return m_filtersPanel;
}

void ColouringArea::OP05_FiltresTextures()
{
    if (!m_filtersPanel)
        return;
    constexpr int kFiltersModule = 4;
    constexpr int kFiltersTitle = 926;
    AppContext& ctx = m_env.context();
    if (!m_filtersPanel->hasActiveDocument())
        return;
    m_env.openModule(kFiltersModule, [this, &ctx] {
        if (auto* title = m_env.window()->findChild<QLabel*>(QStringLiteral("tsxc_lbTM")))
            title->setText(ctx.text(kFiltersTitle));
        m_filtersPanel->AfficherPanneauFiltres();
        // The view returns to its first item, its handler silent.
        if (auto* views = m_env.window()->findChild<RadioGroup*>(QStringLiteral("tsxc_rgTIM"))) {
            const QSignalBlocker quiet(views);
            views->setItemIndex(0);
            if (auto* button = m_env.window()->findChild<QAbstractButton*>(
                    QStringLiteral("rb%1").arg(views->itemIndex() + 1))) {
                const QSignalBlocker quietButton(button);
                button->setChecked(true);
            }
        }
        return QString();
    });
}

AppContext& ColouringArea::context() { return m_env.context(); }

QString ColouringArea::semesFolder() const { return m_env.context().paths.semesPers; }

ColouringTool& ColouringArea::tool()
{
    if (!m_tool)
        m_tool = new ColouringTool(m_env, this);
    return *m_tool;
}

ColouringPage* ColouringArea::createColouringPage()
{
    if (!m_page)
        m_page = new ColouringPage(*this, tool());
    return m_page;
}

void ColouringArea::OP02_Colorer()
{
    // The page shows the tool's own controls again, however the editor was left.
    if (m_page)
        m_page->showSemeEditor(false);
    tool().OP02_Colorer();
}

void ColouringArea::InitialiserColoration()
{
    constexpr int kFolderMissing = 785;
    AppContext& ctx = m_env.context();
    const QString fursFolder = ctx.paths.fourrures;
    furs.clear();
    if (!QDir(fursFolder).exists()) {
        m_env.dialogs().showMessage(QDir::toNativeSeparators(fursFolder) + ctx.text(kFolderMissing),
                                    DialogKind::Warning);
    } else {
        cleanFursFolder(fursFolder);
        furs = ListerImagesDossier(fursFolder);
    }
    semeMotifs = ListerDossier(ctx.paths.motifs, QStringLiteral("Fichiers"));
    if (m_page) {
        const QSignalBlocker quiet(m_page->tsxh_cbPalet);
        m_page->tsxh_cbPalet->clear();
        m_page->tsxh_cbPalet->addItems(paletteNames);
        const int remembered = ctx.preferences.defaultPalette;
        const int chosen = remembered >= 0 && remembered < paletteNames.size() ? remembered : 0;
        m_page->tsxh_cbPalet->setCurrentIndex(chosen);
        AfficherPaletteEmaux(chosen);
    }
    makeSemeDisplayCopies(ctx.paths.semesPers, ctx.paths.semesPersAff);
    if (m_page)
        m_page->AfficherSemes();
    motifArchiveNames.clear();
    motifArchiveTitles.clear();
    constexpr int kOwnSemes = 1129; // "Semés pers."
    for (const MotifArchive& archive : availableMotifArchives(ctx.paths.motifs)) {
        motifArchiveNames.append(archive.name);
        const QString own = archive.name.isEmpty() ? ctx.text(kOwnSemes) : QString();
        motifArchiveTitles.append(own.isEmpty() ? archive.title : own);
    }
    if (auto* combo = m_env.window()->findChild<QComboBox*>(QStringLiteral("tsxh_S_cbM"))) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(motifArchiveTitles);
        combo->setCurrentIndex(0);
    }
}

void ColouringArea::AppliquerEmail(int tincture)
{
    if (m_page && tincture >= 0 && tincture < m_page->tinctureFiles().size())
        m_page->AppliquerEmail(m_page->tinctureFiles()[tincture], tincture);
}

void ColouringArea::AfficherPaletteEmaux(int number)
{
    if (number >= 0 && number < paletteNames.size())
        paletteShown = number;
    if (m_page)
        m_page->AfficherPaletteEmaux(number);
}

void ColouringArea::refreshPaletteCombo()
{
    if (!m_page)
        return;
    QComboBox* combo = m_page->tsxh_cbPalet;
    const QString shown = combo->currentText();
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(paletteNames);
    const int kept = paletteNames.indexOf(shown);
    const int chosen = kept >= 0 ? kept : (paletteNames.isEmpty() ? -1 : 0);
    combo->setCurrentIndex(chosen);
    paletteShown = chosen;
    AfficherPaletteEmaux(chosen);
}

void ColouringArea::S_ListePrChange()
{
    if (m_page)
        m_page->semePanel->S_ListePrChange();
}

void ColouringArea::OP03_CreerSemes()
{
    constexpr int kSemesTitle = 142; // "CRÉATION SEMÉS ET AUTRES"
    constexpr int kClose = 5;        // "Fermer"
    ColouringPage* page = createColouringPage();
    page->semePanel->closed = [this, page] {
        page->showSemeEditor(false);
        m_env.BasculerModules(true, 0);
    };
    m_env.openModule(ColouringTool::kModule, [this, page] {
        const AppContext& ctx = m_env.context();
        if (auto* title = m_env.window()->findChild<QLabel*>(QStringLiteral("tsxc_lbTM")))
            title->setText(ctx.text(kSemesTitle));
        if (auto* close = m_env.window()->findChild<QAbstractButton*>(QStringLiteral("btCV")))
            close->setText(ctx.text(kClose));
        page->showSemeEditor(true);
        return QString();
    });
}

void ColouringArea::InitialiserInterface() { m_env.context().flags.ModeCouleur = 601; }
