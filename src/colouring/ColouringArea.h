#pragma once

#include <QObject>
#include <QStringList>

class MainEnvironment;

// The colouring, palettes and filters area of the main window: the lists its
// tools work from, filled at start-up from the folders that exist.
class ColouringArea : public QObject {
    Q_OBJECT
public:
    explicit ColouringArea(MainEnvironment& env, QObject* parent = nullptr);

    // Palette names ("Palette A", …) and their one-letter identifiers, from the
    // folders "Palette <letter>" of the palettes folder.
    void ListerPalettes();
    void InitialiserPalettes();
    // The texture, light-field and shape filter pictures under sources/filtres22/.
    void InitialiserListesFiltres();
    // The furs of sources/fourrures/ and the semé pictures.
    void InitialiserColoration();
    // Draws tincture n of the current palette into the colouring sample.
    void AppliquerEmail(int tincture);
    // Shows palette `number` (an index of paletteNames) on the colouring tool's
    // tincture board; nothing for a palette that does not exist.
    void AfficherPaletteEmaux(int number);
    // Refreshes the semé motif list.
    void S_ListePrChange();
    // Colouring start settings: the tool mode becomes tincture colouring.
    void InitialiserInterface();

    QStringList paletteNames, paletteLetters;
    QStringList ListeTextures, ListeChampsEcu, ListeChampsArmes, ListeFormes;
    QStringList furs, semeMotifs;
    int paletteShown = -1; // the palette on the tincture board, -1 none

private:
    MainEnvironment& m_env;
};
