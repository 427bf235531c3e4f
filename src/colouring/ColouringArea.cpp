#include "ColouringArea.h"

#include "common/AppContext.h"
#include "text/FolderListing.h"
#include "common/MainEnvironment.h"
#include "FiltersPanel.h"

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

void ColouringArea::InitialiserPalettes() {}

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

void ColouringArea::InitialiserColoration()
{
    furs = ListerImagesDossier(m_env.context().paths.fourrures);
    semeMotifs = ListerDossier(m_env.context().paths.motifs, QStringLiteral("Fichiers"));
}

void ColouringArea::AppliquerEmail(int) {}

void ColouringArea::AfficherPaletteEmaux(int number)
{
    if (number >= 0 && number < paletteNames.size())
        paletteShown = number;
}

void ColouringArea::S_ListePrChange() {}

void ColouringArea::InitialiserInterface() { m_env.context().flags.ModeCouleur = 601; }
