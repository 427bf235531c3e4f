// The start-up sequence of the main window, in its fixed order.
#include "TFP.h"

#include "GeneralFilterBox.h"
#include "GridMarksCommands.h"
#include "ModuleSwitch.h"
#include "WindowLanguage.h"

#include "AddOnPacks.h"
#include "AppTexts.h"
#include "ExerciseHelpWindow.h"
#include "GridMarksPage.h"
#include "InstanceLock.h"
#include "PreferencesPage.h"
#include "ResourceStore.h"
#include "StartupFiles.h"
#include "StartupSteps.h"
#include "VectorLayerCommands.h"

#include "archive/SafeZip.h"
#include "catalogues/CatalogueArea.h"
#include "colouring/ColouringArea.h"
#include "common/DialogService.h"
#include "text/FolderListing.h"
#include "language/LanguageTable.h"
#include "language/Translation.h"
#include "widgets/LoadingWindow.h"
#include "text/Names.h"
#include "common/Resources.h"
#include "text/ProgramFolderGuard.h"
#include "text/SystemReason.h"
#include "text/TextFile.h"
#include "document/window/DocumentCommands.h"
#include "document/output/FormatsPage.h"
#include "document/model/WorkingFolders.h"
#include "filepanel/FilePanel.h"
#include "filepanel/FolderBoard.h"
#include "widgets/PreviewBoard.h"
#include "vector/page/VectorEditorArea.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>

#include <exception>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr char kNoLanguageTable[] = "Fichier des commandes absent.\nFile missing commands.";
constexpr char kDrawingsUnusable[] = "Fichier des dessins inexploitable";

// The message of a file start-up could not read or write: what failed, the file,
// then the reason.
QString fileProblemText(const AppContext& ctx, const QString& path, const StartupFileProblem& problem)
{
    if (!problem.failed)
        return {};
    const int what = problem.reading ? apptexts::kCannotOpen : apptexts::kCannotWriteFile;
    return ctx.text(what) + path + u'\n' + problem.reason;
}

// What start-up says of the preferences file: nothing when it was read and
// written; else what happened to it, the file named, then why.
QString preferencesReadingText(const AppContext& ctx, const QString& path, const PreferencesReading& reading)
{
    if (reading.unreadable)
        return ctx.text(apptexts::kPreferencesNotRead) + path + u'\n' + reading.error;
    if (reading.fault != PreferencesFault::None) {
        QStringList lines = {ctx.text(apptexts::kPreferencesUnreadable) + path,
                             ctx.text(reading.fault == PreferencesFault::NotText ? apptexts::kPreferencesNotText
                                                                                 : apptexts::kPreferencesNoSetting)};
        if (!reading.setAside.isEmpty())
            lines.append(ctx.text(apptexts::kSetAsideAs) + reading.setAside);
        if (!reading.error.isEmpty())
            lines.append(reading.error);
        lines.append(ctx.text(apptexts::kDefaultPreferencesUsed));
        return lines.join(u'\n');
    }
    if (!reading.written)
        return ctx.text(apptexts::kPreferencesNotSaved) + path + u'\n' + reading.error;
    return {};
}

// The system's error number when the program folder cannot be written
// because it is read-only or forbidden to this user; 0 otherwise.
int programFolderWriteError(const QString& folder)
{
    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
        return 0;
    const int number = errno;
    const systemreason::Kind kind = systemreason::classify(number);
    return kind == systemreason::Kind::ReadOnly || kind == systemreason::Kind::NoPermission ? number : 0;
}

} // namespace

const QStringList& TFP::startupProblems() const { return m_start->problems(); }

QString TFP::InitialiserVariables()
{
    QStringList missing;
    for (const QStringList& folders : {m_ctx.paths.workingFolders(), m_ctx.paths.exerciseFolders()}) {
        for (const QString& folder : folders) {
            QString failed;
            if (!VerifierDossier(folder, &failed))
                missing.append(m_start->earlyText(apptexts::kCannotCreate, QStringLiteral("Impossible de créer : "))
                               + failed);
        }
    }
    m_ctx.lists = SharedLists{};
    return missing.join(u'\n');
}

void TFP::ChargerAnciens()
{
    const StartupFileProblem problem =
        loadRecentFiles(m_ctx.paths.recentFiles, m_ctx.preferences.NombreAnciens(), m_ctx.lists.ListeAnciens);
    if (problem.failed)
        m_start->report(fileProblemText(m_ctx, m_ctx.paths.recentFiles, problem));
    QMenu* menu = m_menus->tsxc_mn_FI16;
    menu->clear();
    for (const QString& path : recentMenuEntries(m_ctx.lists.ListeAnciens,
                                                 m_ctx.preferences.NombreAnciens())) {
        QAction* item = menu->addAction(fileNamePart(path));
        item->setToolTip(path);
        connect(item, &QAction::triggered, this,
                [this, path] { m_documents->FI00_OuverturePTGdepuisAnciens(path); });
    }
}

TFP::StartResult TFP::FormCreate()
{
    AppFlags& flags = m_ctx.flags;
    if (const StartResult held = holdProgramFolder(); held != StartResult::Started)
        return held;
    // From here on this copy holds the program folder: what it writes there
    // stays in it.
    programfolder::setGuarded(m_ctx.paths.DossierBase);
    initCommonResources();

    showStarting();

    StartResult result = StartResult::Started;
    // 3. Folders and shared lists.
    // Before the language table is read, each of these steps words its own
    // messages.
    m_start->run("InitialiserVariables", [this] { return InitialiserVariables(); }, true);
    installProgramAndFirstRunPacks();

    // 7. The language table: without it nothing can be shown.
    QString tableError;
    if (!m_options.readTable(m_ctx.language.TableLangues, &tableError)) {
        flags.ArretDemarrage = true;
        m_dialogs->showMessage(QString::fromUtf8(kNoLanguageTable), DialogKind::Error);
        result = StartResult::NoLanguageTable;
    }
    // 8. The language number and the texts.
    m_start->run("ChargerLangue", [this] {
        m_languagePage->ChargerLangue();
        return QString();
    });

    if (!flags.ArretDemarrage) {
        showPagesInLanguage();
        loadPreferencesAndLists();
        loadCatalogues();
        loadPacksPalettesAndCursors();
        startAreas();
    }

    // 29. Always.
    QApplication::restoreOverrideCursor();
    m_start->closeLoadingWindow();
    flags.DemarrageEnCours = false;
    // The pages now read in the start language.
    refitSidePanel();
    AfficherMemoire();
    if (result != StartResult::Started)
        m_lock.reset();
    return result;
}

// A folder nothing can be written in (an install under /usr or /opt): said for
// what it is, with how to start from a copy that can be, before its lock file
// is looked for; then the lock, refused when another copy holds it.
TFP::StartResult TFP::holdProgramFolder()
{
    if (const int readOnly = programFolderWriteError(m_ctx.paths.DossierBase)) {
        constexpr int kEnglish = 2;
        const QString sentence = m_start->earlyText(
            apptexts::kProgramFolderNotWritable, QStringLiteral("The program folder cannot be written: "), kEnglish);
        const QString remedy = m_start->earlyText(
            apptexts::kStartFromWritableCopy,
            QStringLiteral("The program keeps your work in its program folder, which must be writable. Start it "
                           "from a copy you can write: ./run.sh, run from the source folder, installs it into the "
                           "folder the VORN_HOME variable names, else into ~/.local/share/vorn."),
            kEnglish);
        m_dialogs->showMessage(sentence + m_ctx.paths.DossierBase + u'\n' + systemreason::text(readOnly)
                                   + QStringLiteral("\n\n") + remedy,
                               DialogKind::Warning);
        return StartResult::LockUnavailable;
    }
    m_lock = std::make_unique<InstanceLock>(m_ctx.paths.instanceLock);
    switch (m_lock->acquire()) {
    case InstanceLock::Result::Acquired:
        break;
    case InstanceLock::Result::HeldByAnother:
        m_lock.reset();
        m_dialogs->showMessage(m_start->earlyText(apptexts::kAlreadyRunning,
                                         QStringLiteral("Le programme est déjà ouvert dans ce dossier : "))
                                   + m_ctx.paths.DossierBase,
                               DialogKind::Warning);
        return StartResult::AlreadyRunning;
    case InstanceLock::Result::Unavailable:
        // Without the lock, this copy could purge the working folders of another.
        const int error = m_lock->systemError();
        m_lock.reset();
        // The sentence first: it sets the language last chosen, the reasons'
        // words with it. The reason is the system's, or that no plain file
        // stands there.
        const QString sentence =
            m_start->earlyText(apptexts::kCannotCreate, QStringLiteral("Impossible de créer : "));
        const QString reason = error != 0 ? systemreason::text(error)
                                          : textfile::problemText(textfile::ReadProblem::NotAFile, 0);
        m_dialogs->showMessage(sentence + m_ctx.paths.instanceLock + u'\n' + reason, DialogKind::Warning);
        return StartResult::LockUnavailable;
    }
    return StartResult::Started;
}

// 1-2. Loading window, hourglass, decimal comma, first states.
void TFP::showStarting()
{
    AppFlags& flags = m_ctx.flags;
    if (m_options.showLoadingWindow)
        m_start->showLoadingWindow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    flags.GroupeMenus = QStringLiteral("d");
    flags.DemarrageEnCours = true;
}

QString TFP::packFailures(const PackReport& report)
{
    return packFailuresText(report,
                            [this](int text, const QString& fallback) { return m_start->earlyText(text, fallback); });
}

// 4. Add-on packs of the program folder, then 6. the first-run pack.
void TFP::installProgramAndFirstRunPacks()
{
    m_start->run("roz*.zip", [this] {
        // What an install stopped half-way left (this copy holds the lock).
        removeAbandonedPackScratch(m_ctx.paths.DossierBase, m_ctx.paths.sources);
        PackReport report;
        installProgramPacks(m_ctx.paths.DossierBase, report);
        return packFailures(report);
    }, true);
    m_start->run("sources.zip", [this] {
        PackReport report;
        installFirstRunPack(m_ctx.paths.sources, report);
        return packFailures(report);
    }, true);
}

// 9-11. Pages, the translation of the window, the stock pictures.
void TFP::showPagesInLanguage()
{
    // 9-10. Pages, then the translation of the window.
    m_start->run("MasquerOnglets", [this] {
        // The file panel keeps the language choice when the first start asked for it.
        const int gestionPage = m_pages->pgGESTION->currentIndex();
        for (QTabWidget* pages : {m_pages->pgModules, m_pages->pgGESTION, m_pages->pgVTG})
            MasquerOnglets(pages);
        if (gestionPage == MainPages::kAboutPage)
            m_pages->pgGESTION->setCurrentIndex(gestionPage);
        m_pages->pgParams->setCurrentIndex(0);
        return QString();
    });
    m_start->run("AppliquerLangue", [this] {
        m_language->applyLanguage();
        return QString();
    });
    // 11. The stock pictures.
    m_start->run("FPX", [this] {
        m_fpx = std::make_unique<ResourceStore>();
        // A thumbnail that cannot be made shows the stock picture in a full cell.
        if (m_filePanel && m_filePanel->folderBoard() && m_filePanel->folderBoard()->board())
            m_filePanel->folderBoard()->board()->setStockPicture(m_fpx->picture(QStringLiteral("ImREZEDI")));
        m_catalogues->setStockPicture(m_fpx->picture(QStringLiteral("ImREZEDI")));
        return QString();
    });
}

// 12-13. Preferences, recent files, word forms.
void TFP::loadPreferencesAndLists()
{
    // 12. Preferences and recent files.
    m_start->run("LirePreferences", [this] {
        const PreferencesReading reading =
            LirePreferences(m_ctx.preferences, m_ctx.paths.preferences, m_ctx.paths.DossierBase);
        // The grid and marks lines go to their controls.
        m_gridMarks->AfficherGrille(m_ctx.preferences.grid);
        m_gridMarksCommands->rememberStartupGrid();
        m_gridMarksCommands->ReconstruireReperes();
        return preferencesReadingText(m_ctx, m_ctx.paths.preferences, reading);
    }, true);
    m_start->run("ChargerAnciens", [this] {
        ChargerAnciens();
        // A save interrupted in an earlier run (the program killed, the
        // machine stopped) left its scratch file beside the document.
        for (const QString& path : std::as_const(m_ctx.lists.ListeAnciens))
            SafeZip::removeInterruptedWrites(path);
        return QString();
    });
    // 13. The word forms.
    m_start->run("uinf0001", [this] {
        loadWordForms(QStringLiteral(":/tables/uinf0001"), m_ctx.lists.FormesMotsBase,
                      m_ctx.lists.FormesMotsFlechies);
        return QString();
    });
}

// 14-19. Document menus, catalogues, drawings, the title, register markers.
void TFP::loadCatalogues()
{
    // 14-15. Document menus, actions, catalogues.
    m_start->run("AfficherGroupeMenu", [this] {
        m_modules->AfficherGroupeMenu(QStringLiteral("d"));
        for (const QList<QAction*>* list : {&m_menus->ACTL, &m_menus->ACT})
            for (QAction* action : *list)
                action->setEnabled(true);
        m_catalogues->ChargerCatalogues();
        m_catalogues->LI01_Ecus();
        return QString();
    });
    // 16. The drawings catalogue.
    m_start->run("Dessins.txt", [this] {
        const bool usable = m_catalogues->ChargerListeDessins();
        m_vector->setDrawingCategories(m_ctx.lists.drawingNames);
        if (!usable)
            m_dialogs->showMessage(QString::fromUtf8(kDrawingsUnusable), DialogKind::Warning);
        m_catalogues->LI00_MeubDoss_Vtg();
        return QString();
    });
    // 18. The title. It names the program itself: no display name is set,
    // which the platform would append to every title again.
    setWindowTitle(m_ctx.text(0));
    // 19. Register markers; the register indexes are read when their page
    // first shows.
    m_start->run("VerifierMarqueursVer", [this] {
        m_ctx.lists.registerMarkerMissing = registerMarkerMissing(m_ctx.paths.dessins);
        return QString();
    });
}

// 20-26. The general filter, the configuration folder's packs, palettes,
// libraries, the working folders left, cursors and lists.
void TFP::loadPacksPalettesAndCursors()
{
    // 20. The general filter's combos.
    m_start->run("cbNPHG", [this] {
        m_generalFilter->fillProfiles(m_fpx ? m_fpx->picture(QStringLiteral("imgFiltre")).height() : 0);
        return QString();
    });
    // 22. Add-on packs of the configuration folder.
    m_start->run("sources/*.zip", [this] {
        PackReport report;
        installSourcePacks(m_ctx.paths.sources, report);
        return packFailures(report);
    }, true);
    // 23. Palettes.
    m_start->run("ListerPalettes", [this] {
        m_colouring->ListerPalettes();
        return QString();
    });
    // 24. The library list.
    m_start->run("Bibliotheques.txt", [this] {
        const StartupFileProblem problem =
            loadLibraryList(m_ctx.paths.libraries, m_ctx.lists.ListeBibliotheques);
        m_catalogues->RemplirComboBibliotheques();
        return fileProblemText(m_ctx, m_ctx.paths.libraries, problem);
    });
    // 25. Working folders left by an earlier run (this copy holds the lock).
    m_start->run(
        "PurgerDossiersTravail",
        [this] {
            QStringList lines;
            for (const QString& base : PurgerDossiersTravail(m_ctx.paths))
                lines.append(m_ctx.text(apptexts::kWorkingBaseNotPurged) + base);
            return lines.join(u'\n');
        },
        true);
    // 26. Cursors, the catalogue category lists and the personal motif lists.
    m_start->run("ChargerCurseurs", [this] {
        m_cursors.ChargerCurseurs();
        m_language->rebuildCategoryLists();
        m_ctx.lists.motifPersFiles = ListerDossier(m_ctx.paths.motifPers, QStringLiteral("Fichiers"));
        m_ctx.lists.semesPersFiles = ListerDossier(m_ctx.paths.semesPers, QStringLiteral("Fichiers"));
        return QString();
    });
}

// 27-28. The areas' own start, the documents' environment, the exercise help.
void TFP::startAreas()
{
    // 27. The areas' own start.
    m_start->run("InitialiserInterface", [this] {
        m_colouring->InitialiserInterface();
        m_language->fillInterfaceLists();
        m_vector->V_ANEX_PrepaVTG();
        m_formats->ChargerFormats();
        m_colouring->InitialiserListesFiltres();
        m_colouring->InitialiserColoration();
        m_colouring->AppliquerEmail(0);
        m_colouring->S_ListePrChange();
        if (m_preferencesPage)
            m_preferencesPage->RemplirPreferences();
        m_colouring->InitialiserPalettes();
        return QString();
    });
    // 28. Double click on the empty document area, exercise help window.
    // The documents' shared state: working base, texts, stock pictures, palette.
    m_start->run("DocumentEnvironment", [this] {
        const Preferences& prefs = m_ctx.preferences;
        const QStringList& palettes = m_colouring->paletteNames;
        const QString palette = prefs.paletteOption && prefs.defaultPalette < palettes.size()
                                    ? palettes.value(prefs.defaultPalette)
                                    : QStringLiteral("Palette A");
        const QStringList strengths = m_generalFilter->strengths();
        m_documents->prepareEnvironment(m_fpx ? m_fpx->picture(QStringLiteral("bmGR")) : QImage(),
                                        m_fpx ? m_fpx->picture(QStringLiteral("imgFiltre")) : QImage(),
                                        strengths, palette);
        return QString();
    });
    m_start->run("FAIDEX", [this] {
        m_ctx.flags.ModeVectoriel = false;
        m_pages->mdiArea->viewport()->installEventFilter(this);
        m_doubleClickBound = true;
        m_faidex = new ExerciseHelpWindow(this);
        // Its title in the language of the moment and of later changes.
        translation::setCaptionTag(m_faidex, 977, m_ctx.language.TextesLangue); // "AIDE - EXERCICES"
        return QString();
    });
}
