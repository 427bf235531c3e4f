#pragma once

#include "ColouringHost.h"
#include "FilterPictures.h"

#include "records/FilterSettings.h"
#include "widgets/SoleConnection.h"

#include <QObject>
#include <QStringList>

#include <memory>

class ColouringPage;
class ColouringTool;
class PalettePage;
class DocumentCommands;
class FiltersPanel;
class MainEnvironment;
struct AppContext;

// The colouring, palettes and filters area of the main window: the lists its
// tools work from, filled at start-up from the folders that exist.
class ColouringArea : public QObject {
    Q_OBJECT
public:
    explicit ColouringArea(MainEnvironment& env, QObject* parent = nullptr);
    ~ColouringArea() override;

    // What colouring asks of the rest of the program (ColouringHost.h; a host
    // that does nothing until the window gives its own); what is not given yet.
    void setHost(std::unique_ptr<ColouringHost> host);
    ColouringHost& host() const { return *m_host; }
    QStringList missingSeams() const;

    // Palette names ("Palette A", …) and their one-letter identifiers, from the
    // folders "Palette <letter>" of the palettes folder.
    void ListerPalettes();
    void InitialiserPalettes();
    // The filter pictures under sources/filtres22/ listed for the first shield
    // shape, the shield-shape combos filled; the frames of the filters panel
    // (their thumbnails read) are made when the panel first shows.
    void InitialiserListesFiltres();
    // Makes the filters panel, which works on the active document of `documents`.
    FiltersPanel* createFiltersPanel(DocumentCommands& documents);
    FiltersPanel* filtersPanel() const { return m_filtersPanel; }
    // "Filtres et Textures": the filters panel opened on the active document
    // (module page 4); nothing without one.
    void OP05_FiltresTextures();
    // Start-up of the colouring page: the furs folder cleaned of stray files
    // and listed (a missing folder is reported once and the rest goes on
    // without furs), the palette combo and tincture board, the display copies of
    // the user semés and their board, the semé editor's motif archives.
    void InitialiserColoration();
    // Draws tincture n of the current palette into the colouring sample.
    void AppliquerEmail(int tincture);
    // The colouring tool and its page (module page 7), made once.
    ColouringTool& tool();
    ColouringPage* createColouringPage();
    // The colouring page, built on first use through the host's
    // buildColouringPage (the window places it); colouringPageIfBuilt() never
    // builds it.
    ColouringPage* colouringPage() const
    {
        if (!m_page)
            host().buildColouringPage();
        return m_page;
    }
    ColouringPage* colouringPageIfBuilt() const { return m_page; }
    // A page built after start-up takes the palette combo, the tincture board,
    // the tincture sample, the semé board and the semé editor's motif lists
    // from the state above; nothing while the page is not built.
    void fillColouringPage();
    // The palettes page (page 2 of pgGESTION), made once.
    PalettePage* createPalettePage();
    // The palettes page, built on first use through the host's
    // buildPalettePage (the window places it); palettePageIfBuilt() never builds it.
    PalettePage* palettePage() const
    {
        if (!m_palettes)
            host().buildPalettePage();
        return m_palettes;
    }
    PalettePage* palettePageIfBuilt() const { return m_palettes; }
    // "Colorer l'image" (Ctrl+M).
    void OP02_Colorer();
    AppContext& context();
    QString semesFolder() const;
    // The motif archives the semé editor offers (titles of tsxh_S_cbM).
    QStringList motifArchiveNames, motifArchiveTitles;
    // Shows palette `number` (an index of paletteNames) on the colouring tool's
    // tincture board; nothing for a palette that does not exist. Its plain
    // tinctures fill the motif combos of the drawing pages (fillTinctureCombos).
    void AfficherPaletteEmaux(int number);
    // The plain tinctures of the palette shown fill the motif combos of the
    // drawing pages that exist, whose samples show the first one; nothing
    // without tinctures. A drawing page built later fills its own combo.
    void fillTinctureCombos();
    // The same for the choice whose combo is named `combo` (the text panel's
    // tsxh_cbMotifV and imgVtgMotif when the editor page is built); `sample`
    // names its sample.
    void fillTinctureCombo(const QString& combo, const QString& sample);
    // The plain tinctures' names in the user's language, in palette order.
    QStringList tinctureNames() const;
    // The hints of the tincture board's cells: the plain tinctures' names, then
    // the furs', in the user's language (a fur the table does not name by the
    // name its file carries).
    QStringList tinctureHints() const;
    // The semé motif families' titles in the user's language, in list order.
    QStringList motifArchiveTitlesShown() const;
    // The motif combos take the tinctures' names in the language just chosen,
    // keeping the tincture chosen; so do the tincture board's hints and the
    // palettes page's lists.
    void followLanguage();
    // The tincture files of the palette shown (cells 0..10 then the furs);
    // empty when it lacks its eleven pictures.
    QStringList tinctureFiles;
    // The sample picture box (where it exists) shows tincture n of the
    // palette, drawn unscaled from its corner.
    void showTinctureSample(PictureBox* sample, int n);
    // The drawing page's motif combo chose tincture n: its sample imgbtOK shows it.
    void PALE_BtOK(int n);
    // "Création semés et autres": module page 7 with the semé editor instead of
    // the colouring tool's own controls.
    void OP03_CreerSemes();
    // The palettes changed: the colouring tool's palette combo and tincture
    // board rebuilt, keeping the palette it showed when it is still there.
    void refreshPaletteCombo();
    // Refreshes the semé motif list.
    void S_ListePrChange();
    // Colouring start settings: the tool mode becomes tincture colouring.
    void InitialiserInterface();

    QStringList paletteNames, paletteLetters;
    QStringList ListeTextures, ListeChampsEcu, ListeChampsArmes, ListeFormes;
    // Every list of the filter pictures; the document reader reads filter lists
    // against it (filterPictures.forReading()).
    FilterPictureCatalogue filterPictures;
    // The last filter set validated in the filters panel.
    EnsFIL FiltresValides;
    QStringList furs, semeMotifs;
    int paletteShown = -1; // the palette on the tincture board, -1 none

private:
    // The page's palette combo (current: the palette shown) and the semé
    // editor's motif archive combo; the page must be built.
    void fillPaletteCombo();
    void fillMotifArchiveCombo();

    MainEnvironment& m_env;
    std::unique_ptr<ColouringHost> m_ownHost;
    ColouringHost* m_host;
    // The host's motif combos, the layer panel's first.
    QList<TinctureChoice> tinctureChoices() const;
    void fillTinctureChoice(const TinctureChoice& choice, bool sampleFollows);
    FiltersPanel* m_filtersPanel = nullptr;
    ColouringTool* m_tool = nullptr;
    ColouringPage* m_page = nullptr;
    // What the semé editor's close does, connected by OP03_CreerSemes each time
    // it opens the editor.
    SoleConnection m_semeEditorClosed;
    PalettePage* m_palettes = nullptr;
    // The palette shown, by name: kept when the palettes are listed again.
    QString m_paletteShownName;
    // The picture and tincture number the colouring sample shows (AppliquerEmail).
    QString m_sampleFile;
    int m_sampleTincture = -1;
};
