#include "ColouringArea.h"

#include "common/AppContext.h"
#include "text/FolderListing.h"
#include "common/MainEnvironment.h"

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

void ColouringArea::InitialiserListesFiltres()
{
    const QString root = m_env.context().paths.filtres22;
    ListeTextures = ListerImagesDossier(root + QLatin1String("textures"));
    ListeChampsEcu = ListerImagesDossier(root + QLatin1String("champsec"));
    ListeChampsArmes = ListerImagesDossier(root + QLatin1String("champsar"));
    ListeFormes = ListerImagesDossier(root + QLatin1String("formes"));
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
