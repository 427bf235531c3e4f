/*
 * Keeps the lists that the colouring, palettes and filters tools work from: palette names, furs,
 * the tincture files of the palette shown, filter pictures and semé motif archives. It also makes
 * each page, panel and the tool once, on first request. Until setHost gives a host, a shared
 * do-nothing NoHost answers, so the area runs without a window. ListerPalettes must run before
 * InitialiserColoration, which picks the palette shown through AfficherPaletteEmaux. That call
 * fills tinctureFiles, which the tincture names, hints, combos and samples all read. A page built
 * later takes this state through fillColouringPage.
 */
#include "ColouringArea.h"

#include "common/AppContext.h"
#include "text/FolderListing.h"
#include "common/MainEnvironment.h"
#include "FiltersPanel.h"
#include "ColouringBoards.h"
#include "ColouringPage.h"
#include "ColouringTool.h"
#include "PaletteElements.h"
#include "PalettePage.h"
#include "SemeEditorPanel.h"
#include "common/DialogService.h"
#include "text/Names.h"

#include <QComboBox>
#include <QDir>

#include <QAbstractButton>
#include <QLabel>
#include <QSignalBlocker>

#include "pictures/PictureLoader.h"
#include "pictures/Pixels.h"
#include "widgets/PictureBox.h"
#include "widgets/RadioGroup.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// A palette folder must hold exactly this many pictures for its tinctures to be used; the furs
// follow them in tinctureFiles.
constexpr int kPlainTinctures = 11;
// The size a tincture sample takes while its box has none yet.
constexpr int kSampleWidth = 80;
constexpr int kSampleHeight = 60;

// The host of an area the window has not bound yet (or of a test's area):
// no page is built, no other area is reached, no macro folder is shown.
class NoHost final : public ColouringHost {
public:
    void buildColouringPage() override {}
    void buildPalettePage() override {}
    void refreshLayerRows() override {}
    bool rerenderVectorLayer(int, QString*) override { return true; }
    void fitView() override {}
    void shown3DChanged() override {}
    void setMacroKind(int) override {}
    QString folder() const override { return {}; }
    void refreshFolder() override {}
    void setFolderPanelEnabled(bool) override {}
    void layerListAside(bool) override {}
    TinctureChoice layerPanelChoice() const override { return {}; }
    TinctureChoice textPanelChoice() const override { return {}; }
};

// One static instance, so its address tells setHost's fallback and missingSeams apart from a real
// host.
NoHost& noHost()
{
    static NoHost none;
    return none;
}

} // namespace

ColouringArea::ColouringArea(MainEnvironment& env, QObject* parent) : QObject(parent), m_env(env), m_host(&noHost())
{
}

ColouringArea::~ColouringArea() = default;

// A null host falls back to the shared NoHost, so host() always has an object to return.
void ColouringArea::setHost(std::unique_ptr<ColouringHost> host)
{
    m_ownHost = std::move(host);
    m_host = m_ownHost ? m_ownHost.get() : &noHost();
}

QStringList ColouringArea::missingSeams() const
{
    if (m_host == &noHost())
        return {QStringLiteral("ColouringHost")};
    return {};
}

// Only entries named "Palette " plus exactly one character are kept: "Palette A" gives letter "A",
// while "Palette AB" is skipped. Both lists are appended together, so an index of paletteNames
// names the same palette in paletteLetters.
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

// The four public lists are copies taken from the catalogue; the panel's combos are refilled only
// when the panel already exists.
void ColouringArea::InitialiserListesFiltres()
{
    const AppContext& ctx = m_env.context();
    filterPictures = listFilterPictures(ctx.paths.DossierBase, ctx.language.CodesFormesEcu);
    ListeTextures = filterPictures.ListeTextures;
    ListeChampsEcu = filterPictures.ListeChampsEcu;
    ListeChampsArmes = filterPictures.ListeChampsArmes;
    ListeFormes = filterPictures.ListeFormes;
    if (!m_filtersPanel)
        return;
    m_filtersPanel->fillShieldShapes(ctx.language.NomsFormesEcu);
    m_filtersPanel->framesOutdated();
}

FiltersPanel* ColouringArea::createFiltersPanel(DocumentCommands& documents)
{
    if (!m_filtersPanel)
        m_filtersPanel = new FiltersPanel(m_env, documents, *this);
    return m_filtersPanel;
}

void ColouringArea::OP05_FiltresTextures()
{
    if (!m_filtersPanel)
        return;
    constexpr int kFiltersModule = 4;
    constexpr int kFiltersTitle = 926;
    AppContext& ctx = m_env.context();
    // Without an active document the module is not opened at all; the environment reports it
    // instead.
    if (!m_filtersPanel->hasActiveDocument()) {
        m_env.reportNoDocument();
        return;
    }
    // The callback fills the module once it opens; the empty string it returns is passed back to
    // openModule.
    m_env.openModule(kFiltersModule, [this, &ctx] {
        m_env.setModuleTitle(ctx.text(kFiltersTitle));
        m_filtersPanel->AfficherPanneauFiltres();
        // The view returns to its first item, its handler silent.
        m_env.resetViewMode();
        return QString();
    });
}

AppContext& ColouringArea::context() { return m_env.context(); }

QString ColouringArea::semesFolder() const { return m_env.context().paths.semesPers; }

ColouringTool& ColouringArea::tool()
{
    if (!m_tool)
        m_tool = new ColouringTool(m_env, *this);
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

// furs is cleared first, so a missing folder leaves the palette without furs after a single
// warning.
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
    const int remembered = ctx.preferences.defaultPalette;
    // A remembered index outside the palette list falls back to 0; for example, 5 with three
    // palettes shows palette 0. This must come after the furs are listed, because tinctureFiles
    // appends them.
    AfficherPaletteEmaux(remembered >= 0 && remembered < paletteNames.size() ? remembered : 0);
    makeSemeDisplayCopies(ctx.paths.semesPers, ctx.paths.semesPersAff);
    motifArchiveNames.clear();
    for (const MotifArchive& archive : availableMotifArchives(ctx.paths.motifs))
        motifArchiveNames.append(archive.name);
    motifArchiveTitles = motifArchiveTitlesShown();
    if (m_page) {
        fillPaletteCombo();
        m_page->AfficherSemes();
        fillMotifArchiveCombo();
    }
}

void ColouringArea::fillPaletteCombo()
{
    // The blocker keeps clear, addItems and setCurrentIndex from emitting change signals to the
    // page's handlers while the list is rebuilt.
    const QSignalBlocker quiet(m_page->tsxh_cbPalet);
    m_page->tsxh_cbPalet->clear();
    m_page->tsxh_cbPalet->addItems(paletteNames);
    m_page->tsxh_cbPalet->setCurrentIndex(paletteShown);
}

void ColouringArea::fillMotifArchiveCombo()
{
    QComboBox* combo = m_page->semePanel->tsxh_S_cbM;
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(motifArchiveTitles);
    combo->setCurrentIndex(0);
}

void ColouringArea::fillColouringPage()
{
    if (!m_page)
        return;
    fillPaletteCombo();
    m_page->AfficherPaletteEmaux(paletteShown);
    // The sample is redrawn only if AppliquerEmail chose a tincture before the page existed.
    if (!m_sampleFile.isEmpty())
        m_page->AppliquerEmail(m_sampleFile, m_sampleTincture);
    m_page->AfficherSemes();
    fillMotifArchiveCombo();
    m_page->semePanel->S_ListePrChange();
}

// Out-of-range numbers are ignored; the file and number are kept so a page built later can redraw
// the same sample.
void ColouringArea::AppliquerEmail(int tincture)
{
    if (tincture < 0 || tincture >= tinctureFiles.size())
        return;
    m_sampleFile = tinctureFiles[tincture];
    m_sampleTincture = tincture;
    if (m_page)
        m_page->AppliquerEmail(m_sampleFile, tincture);
}

// tinctureFiles stays empty when the number is out of range or the folder lacks exactly eleven
// pictures; 11 plain pictures and 4 furs give 15 files. paletteShown changes only for a valid
// number, but the page and combos are refreshed either way.
void ColouringArea::AfficherPaletteEmaux(int number)
{
    tinctureFiles.clear();
    if (number >= 0 && number < paletteNames.size()) {
        paletteShown = number;
        m_paletteShownName = paletteNames[number];
        const QString folder = joinPath(m_env.context().paths.palettes, paletteNames[number]) + u'/';
        const QStringList plain = ListerImagesDossier(folder);
        if (plain.size() == kPlainTinctures)
            tinctureFiles = plain + furs;
    }
    if (m_page)
        m_page->AfficherPaletteEmaux(number);
    fillTinctureCombos();
}

// The layer panel's choice comes first; its index 0 is what fillTinctureCombos and
// fillTinctureCombo treat as the choice whose sample follows its combo.
QList<TinctureChoice> ColouringArea::tinctureChoices() const
{
    return {host().layerPanelChoice(), host().textPanelChoice()};
}

void ColouringArea::fillTinctureCombos()
{
    const QList<TinctureChoice> choices = tinctureChoices();
    for (qsizetype i = 0; i < choices.size(); ++i)
        fillTinctureChoice(choices[i], i == 0);
}

void ColouringArea::fillTinctureCombo(const QString& combo, const QString& sample)
{
    const QList<TinctureChoice> choices = tinctureChoices();
    for (qsizetype i = 0; i < choices.size(); ++i)
        if (choices[i].combo && choices[i].combo->objectName() == combo && choices[i].sample
            && choices[i].sample->objectName() == sample)
            fillTinctureChoice(choices[i], i == 0);
}

// The combo lists only the plain tinctures, so combo index n is tinctureFiles[n]. UniqueConnection
// keeps repeated fills from connecting PALE_BtOK more than once.
void ColouringArea::fillTinctureChoice(const TinctureChoice& choice, bool sampleFollows)
{
    if (tinctureFiles.isEmpty())
        return;
    QComboBox* box = choice.combo;
    if (!box)
        return;
    const QStringList names = tinctureNames();
    {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(names);
        box->setCurrentIndex(0);
    }
    // The sample shows the first tincture; the colouring page's follows its combo.
    showTinctureSample(choice.sample, 0);
    if (sampleFollows)
        connect(box, &QComboBox::currentIndexChanged, this, &ColouringArea::PALE_BtOK, Qt::UniqueConnection);
}

// Capped at the eleven plain tinctures even when furs follow in tinctureFiles.
QStringList ColouringArea::tinctureNames() const
{
    // The palette's plain tinctures stand in palette order, so each takes its
    // name in the user's language; a name the table lacks is read from the file.
    const QStringList translated = palettes::NomsEmaux(m_env.context().language);
    QStringList names;
    for (int n = 0; n < kPlainTinctures && n < tinctureFiles.size(); ++n)
        names.append(n < translated.size() && !translated[n].isEmpty()
                         ? translated[n]
                         : QFileInfo(tinctureFiles[n]).completeBaseName().mid(4));
    return names;
}

// Cells after the plain tinctures are furs: a positive text number from furNameText gives the
// language's name, else tinctureOfFile names it from the file.
QStringList ColouringArea::tinctureHints() const
{
    const AppContext& ctx = m_env.context();
    QStringList hints = tinctureNames();
    for (qsizetype n = hints.size(); n < tinctureFiles.size(); ++n) {
        const int text = furNameText(tinctureFiles[n]);
        const QString named = text > 0 ? ctx.text(text) : QString();
        hints.append(named.isEmpty() ? palettes::tinctureOfFile(tinctureFiles[n]) : named);
    }
    return hints;
}

QStringList ColouringArea::motifArchiveTitlesShown() const
{
    const AppContext& ctx = m_env.context();
    QStringList titles;
    for (const MotifArchive& archive : availableMotifArchives(ctx.paths.motifs)) {
        const QString shown = ctx.text(archive.text);
        titles.append(shown.isEmpty() ? archive.title : shown);
    }
    return titles;
}

// A combo is renamed only when its item count matches the new names, and setItemText keeps the
// current index, so the chosen tincture stays chosen.
void ColouringArea::followLanguage()
{
    const auto retitle = [](QComboBox* box, const QStringList& names) {
        if (box && box->count() == names.size())
            for (int n = 0; n < names.size(); ++n)
                box->setItemText(n, names[n]);
    };
    const QStringList names = tinctureNames();
    for (const TinctureChoice& choice : tinctureChoices())
        retitle(choice.combo, names);
    // The semé editor's motif families, named when the lists were read.
    if (motifArchiveTitles.size() == motifArchiveNames.size()) {
        motifArchiveTitles = motifArchiveTitlesShown();
        if (m_page && m_page->semePanel)
            retitle(m_page->semePanel->tsxh_S_cbM, motifArchiveTitles);
    }
    if (m_page)
        m_page->showTinctureHints(tinctureHints());
    if (m_palettes)
        m_palettes->followLanguage();
    // The filters panel's shield shapes and pictures are named in the language.
    if (m_filtersPanel) {
        m_filtersPanel->fillShieldShapes(m_env.context().language.NomsFormesEcu);
        m_filtersPanel->followLanguage();
    }
}

// Connected only to the layer panel's combo, so the number is a combo index, which is also a plain
// tincture's index.
void ColouringArea::PALE_BtOK(int n) { showTinctureSample(host().layerPanelChoice().sample, n); }

void ColouringArea::showTinctureSample(PictureBox* sample, int n)
{
    // Only plain tinctures are drawn: n must be below min(11, tinctureFiles.size()).
    if (!sample || n < 0 || n >= std::min<qsizetype>(kPlainTinctures, tinctureFiles.size()))
        return;
    const QSize size = sample->size().isEmpty() ? QSize(kSampleWidth, kSampleHeight) : sample->size();
    // The tincture pictures are large: a sample of a page not shown yet (the
    // layer and text panels at start-up) is decoded when it shows.
    sample->setPictureWhenShown([size, file = tinctureFiles[n]] {
        QImage picture = pixels::newPicture(size);
        const pictures::LoadResult loaded = pictures::loadPicture(file);
        if (loaded.ok())
            pixels::drawOnto(picture, pixels::toSystemPicture(loaded.image));
        return picture;
    });
}

void ColouringArea::refreshPaletteCombo()
{
    // Uses the name in the page's combo when the page exists, else the name remembered by
    // AfficherPaletteEmaux.
    const QString shown = m_page ? m_page->tsxh_cbPalet->currentText() : m_paletteShownName;
    const int kept = paletteNames.indexOf(shown);
    // If the shown palette is still listed, its new index is kept. For example, "Palette B" moves
    // to 0 once "Palette A" is gone. A vanished palette gives 0, and an empty list gives -1, which
    // AfficherPaletteEmaux treats as no palette.
    const int chosen = kept >= 0 ? kept : (paletteNames.isEmpty() ? -1 : 0);
    // Set before fillPaletteCombo, which selects paletteShown in the combo.
    paletteShown = chosen;
    if (m_page)
        fillPaletteCombo();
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
    // colouringPage() asks the host to build the page when needed; the editor's close is connected
    // each time the editor is opened.
    ColouringPage* page = colouringPage();
    m_semeEditorClosed.connect(page->semePanel, &SemeEditorPanel::closed, this, [this, page] {
        // On close, the page shows the tool's own controls again before BasculerModules(true, 0)
        // is called.
        page->showSemeEditor(false);
        m_env.BasculerModules(true, 0);
    });
    m_env.openModule(ColouringTool::kModule, [this, page] {
        const AppContext& ctx = m_env.context();
        m_env.setModuleTitle(ctx.text(kSemesTitle));
        page->showSemeEditor(true);
        return QString();
    });
}

void ColouringArea::InitialiserInterface() { m_env.context().flags.ModeCouleur = 601; }
