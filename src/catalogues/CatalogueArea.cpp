/*
 * Builds the catalogue area's lasting parts and runs its loaders. The constructor installs a
 * do-nothing host, the form lookup over the shared term forms and the register index.
 * ChargerCatalogues reads the compiled tables, loads or rebuilds the word indexes, then fills the
 * drawings words and the chosen index's word list. CreerIndexCodification rebuilds only the Ext.
 * index, under a loading window. The blazon box and the registers page are made on first request,
 * and later word fills reach them only once they exist.
 */
#include "CatalogueArea.h"

#include "ArmorialCheck.h"
#include "BlazonBox.h"
#include "CatalogueHost.h"
#include "CatalogueIndexes.h"
#include "DrawingsCatalogue.h"
#include "PictureCatalogue.h"
#include "RegisterIndex.h"
#include "RegistersPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "text/TextFile.h"
#include "widgets/LoadingWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

#include <exception>

namespace {

// Language-table texts.
constexpr int kPictureMaskText = 398;
constexpr int kBuildingIndexText = 495;
// Told when the library index could not be built.
constexpr char kIndexFileMissing[] = "Fichier de codification absent";
// The loading window's progress bar wraps every so many files.
constexpr int kProgressWrap = 1000;

// The host of an area the window has not given its own yet.
QuietCatalogueHost& noHost()
{
    static QuietCatalogueHost none;
    return none;
}

// That host, shared without an owner.
std::shared_ptr<CatalogueHost> sharedNoHost()
{
    // The aliasing constructor with an empty owner points at the static host but owns nothing, so
    // dropping the last copy never deletes it.
    return std::shared_ptr<CatalogueHost>(std::shared_ptr<void>(), &noHost());
}

} // namespace

CatalogueArea::CatalogueArea(MainEnvironment& env, QObject* parent)
    : QObject(parent), m_env(env), m_host(sharedNoHost()),
      m_forms(std::make_unique<indexwords::FormLookup>(env.context().lists.FormesMotsBase,
                                                       env.context().lists.FormesMotsFlechies)),
      m_registers(std::make_unique<registers::RegisterIndex>())
{
    m_armorials = new ArmorialCheck(env, *this, this);
}

CatalogueArea::~CatalogueArea() = default;

void CatalogueArea::setHost(std::unique_ptr<CatalogueHost> host)
{
    // A null host falls back to the quiet host, which missingSeams then reports as unset.
    m_host = host ? std::shared_ptr<CatalogueHost>(std::move(host)) : sharedNoHost();
}

QStringList CatalogueArea::missingSeams() const
{
    QStringList unset;
    // An unset host is recognised only by the address of the static quiet host.
    if (m_host.get() == &noHost())
        unset << QStringLiteral("CatalogueHost");
    return unset;
}

QWidget* CatalogueArea::descriptionTab(QPlainTextEdit* memText)
{
    // Built once: a later call with another memText returns the first tab and ignores its
    // argument.
    if (!m_blazon)
        m_blazon = new BlazonBox(*this, m_env.context(), memText, this);
    return m_blazon->tab();
}

int CatalogueArea::indexChoice() const { return m_blazon ? m_blazon->indexChoice() : wordsearch::kInt; }

void CatalogueArea::RemplirListeMotsIndex()
{
    QStringList keys = indexes.chosen(indexChoice()).keys;
    // std::unique removes only neighbours, so the sort by keyLess must come first to bring keys
    // that compareKeys finds equal together; the first of each run is kept.
    std::sort(keys.begin(), keys.end(), indexwords::keyLess);
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const QString& a, const QString& b) { return indexwords::compareKeys(a, b) == 0; }),
               keys.end());
    ListeMotsIndex = keys;
    if (m_blazon)
        m_blazon->setWords(ListeMotsIndex);
}

void CatalogueArea::ChargerCatalogues()
{
    AppContext& ctx = m_env.context();
    // The picture catalogue compiled into the program: its codes are the
    // categories the catalogue lists may offer. A table that cannot be read
    // leaves its lists empty.
    catalogueindexes::Sources sources;
    textfile::readLines(QStringLiteral(":/tables/UINF0002"), sources.pictureLines);
    ctx.lists.knownCategoryCodes = picturecatalogue::codes(sources.pictureLines);

    textfile::readLines(QStringLiteral(":/tables/UINF0008"), sources.vtgKeys);
    textfile::readLines(QStringLiteral(":/tables/UINF0009"), sources.vtgRecords);
    sources.pictureMask = ctx.text(kPictureMaskText);
    try {
        catalogueindexes::loadIndexes(sources, catalogueindexes::IndexFiles::of(ctx.paths), *m_forms, indexes);
    } catch (const std::exception&) {
        // Out of memory while rebuilding: what was built stays, start-up goes on.
    }
    // These two run after the indexes are loaded, so the editor's combo and cbINDX get the loaded
    // keys, or whatever was built before an exception.
    remplirMotsVtg();
    RemplirListeMotsIndex();
}

void CatalogueArea::remplirMotsVtg() { m_host->remplirMotsVtg(indexes.chosen(wordsearch::kVtg).keys); }

void CatalogueArea::CreerIndexCodification()
{
    AppContext& ctx = m_env.context();
    // The loading window and the hourglass go on every path.
    std::unique_ptr<LoadingWindow> loading(new LoadingWindow);
    loading->lb_premt->setText(ctx.text(kBuildingIndexText));
    loading->lb1->hide();
    loading->lb2->hide();
    loading->pgB->setRange(0, kProgressWrap);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // cbINDX is emptied while the index is rebuilt and refilled below.
    if (m_blazon)
        m_blazon->setWords({});

    QString error;
    bool built = false;
    try {
        indexwords::WordIndex ext;
        built = catalogueindexes::rebuildLibraryIndex(
            catalogueindexes::IndexFiles::of(ctx.paths), ctx.text(kPictureMaskText), *m_forms, ext, &error,
            [&loading](qsizetype i) {
                // The bar wraps: file 2345 shows 345 of 1000.
                loading->pgB->setValue(int(i % kProgressWrap));
                loading->avancer();
            });
        // The Ext. index is replaced whenever the rebuild returns, even when it returns false; an
        // exception skips this line and keeps the previous Ext. index.
        indexes.set(wordsearch::kExt, ext);
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    RemplirListeMotsIndex();
    loading->close();
    // The window is gone and the cursor restored before any warning is shown.
    loading.reset();
    QApplication::restoreOverrideCursor();
    if (!built)
        m_env.dialogs().showMessage(QString::fromUtf8(kIndexFileMissing) + u'\n' + error, DialogKind::Warning);
}

bool CatalogueArea::ChargerListeDessins()
{
    SharedLists& lists = m_env.context().lists;
    DrawingsCatalogue catalogue;
    const CatalogueReading result =
        readDrawingsCatalogue(m_env.context().paths.drawingsCatalogue, catalogue);
    lists.ListeDessins = catalogue.lines;
    lists.drawingNames = catalogue.categories;
    lists.drawingFiles = catalogue.files;
    lists.drawingPaths = catalogue.paths;
    // Called for its effect: tsxh_cbVR2 is used on the next line, so the panel must be built
    // first.
    page();
    tsxh_cbVR2->clear();
    tsxh_cbVR2->addItems(lists.drawingNames);
    // With no category, -1 leaves the combo without a choice.
    tsxh_cbVR2->setCurrentIndex(lists.drawingNames.isEmpty() ? -1 : 0);
    // A missing catalogue counts as success; any other result besides Read returns false.
    return result == CatalogueReading::Read || result == CatalogueReading::Missing;
}

QStringList CatalogueArea::ChargerIndexRegistres()
{
    // A list that cannot be read stays empty: the search then finds less.
    m_registers->load(m_env.context().paths.dessins);
    // Set even when the lists could not be read, so registersPage does not load them a second
    // time.
    m_registersLoaded = true;
    const QStringList& words = m_registers->lists().words;
    if (m_registersPage)
        m_registersPage->setWords(words);
    return words;
}

RegistersPage* CatalogueArea::registersPage()
{
    if (!m_registersPage) {
        // On a first load, the shared registerWords list takes the words here.
        if (!m_registersLoaded)
            m_env.context().lists.registerWords = ChargerIndexRegistres();
        m_registersPage = new RegistersPage(*m_registers);
        m_registersPage->setWords(m_registers->lists().words);
        // Closing the page is left to the host.
        connect(m_registersPage, &RegistersPage::closeAsked, this, [this] { m_host->MODU_FermerDHZ(); });
    }
    return m_registersPage;
}

