#include "MacroCommands.h"
#include "language/CommonTexts.h"

#include "ColouringArea.h"
#include "FilterSetText.h"
#include "MacroRunner.h"
#include "MacroTexts.h"
#include "MacroWindow.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/window/WindowedWork.h"
#include "document/filters/FilterList.h"
#include "language/Translation.h"
#include "text/FolderListing.h"
#include "text/Names.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kProcessing = 247;       // "Traitement ..."
constexpr int kStart = 581;            // "Lancer le traitement"
constexpr int kMacrosTitle = 613;      // "Macro-commandes"
constexpr int kCloseFilesFirst = 729;  // "Fermez tous les fichiers avant l'exécution de la macro-commande."
constexpr int kStopQuestion = 747;     // "Voulez-vous interrompre le traitement ?"
constexpr int kAbandon = 898;          // "Abandon du traitement"
constexpr int kBackup = 787;           // "Il est recommandé d'effectuer une sauvegarde du dossier"
constexpr int kStartQuestion = 788;    // "avant de lancer le traitement. Lancer le Traitement ?"
constexpr int kAlreadyOpen = 606;     // "Ce fichier est déjà ouvert ou …"
constexpr int kChooseShield = 1146;    // "Choisissez d'abord l'écu dans le panneau de fichiers"
constexpr int kNoFilterSet = 980;      // "Aucun filtre à appliquer : choisissez et validez d'abord les filtres (Filtres et textures)."
constexpr int kFiltersWritten = 983;    // "Filtres que la macro écrira dans chaque document du dossier :"
constexpr FileOperation kMacroOperation = FileOperation::ChooseMacroDocument;

void setChecked(QCheckBox* box, bool checked)
{
    if (box)
        box->setChecked(checked);
}

} // namespace

MacroCommands::MacroCommands(MainEnvironment& env, DocumentCommands& documents, ColouringArea& area,
                             QObject* parent)
    : QObject(parent), m_env(env), m_documents(documents), m_area(area), m_filtresValides(area.FiltresValides)
{
}

MacroCommands::~MacroCommands()
{
    delete m_window.data();
}

QString MacroCommands::text(int entry, const char* fallback) const
{
    return m_env.context().textOr(entry, fallback);
}

void MacroCommands::showCaption(QWidget* widget, int entry, const char* fallback)
{
    translation::setTag(widget, entry);
    translation::setCaption(widget, text(entry, fallback));
}

void MacroCommands::OP00_Macros(int tag)
{
    if (!m_window) {
        m_window = new MacroWindow(m_env.window());
        TraduireFiche(m_env.context().language.TextesLangue, m_window);
        connect(m_window, &MacroWindow::runAsked, this, [this] { MA00_LancerTrait(); });
        connect(m_window, &MacroWindow::abandonAsked, this, [this] { abandon(); });
    }
    // In the language chosen now.
    m_window->setWindowTitle(text(kMacrosTitle, "Macro-commandes").toUpper());
    setChecked(m_documents.controls().ckFilt3D, false);
    setChecked(m_documents.controls().ckFiltG, false);
    ChoisirMacro(tag);
}

void MacroCommands::ChoisirMacro(int tag)
{
    const int kind = macros::kindOfTag(tag);
    if (kind == 0) {
        m_env.dialogs().showMessage(QStringLiteral("Macro non reconnue"));
        return;
    }
    if (!m_documents.documentWindows().isEmpty()) {
        m_env.dialogs().showMessage(text(kCloseFilesFirst, "Fermez tous les fichiers avant l'exécution de la macro-commande."));
        return;
    }
    TypeMacro = kind;
    ModeMacro = true;
    MacroForme = kind == macros::kShape;
    ImageFormeMacro = QImage();
    NomFormeMacro.clear();
    showStartState();
    m_area.host().setMacroKind(kind);
    m_env.ConfigurerGestion(kMacroOperation);
}

void MacroCommands::showStartState()
{
    // A run keeps its buttons until it ended: the start button stays greyed.
    if (!m_window || (m_runner && m_runner->running()))
        return;
    m_window->tsxc_lbFF->hide();
    m_window->hideProgress();
    m_window->tsxc_btAban->show();
    // Kind 4 starts once its shield picture is chosen; the button says so.
    const bool waiting = MacroForme && ImageFormeMacro.isNull();
    if (waiting)
        showCaption(m_window->tsxc_btTMAC, kChooseShield, "Choisissez d'abord l'écu dans le panneau de fichiers");
    else
        showCaption(m_window->tsxc_btTMAC, kStart, "Lancer le traitement");
    m_window->tsxc_btTMAC->setEnabled(!waiting);
    m_window->closes = false;
}

void MacroCommands::showProcedure(const QStringList& lines)
{
    if (!m_window)
        return;
    QStringList shown = lines;
    // The filters macro shows the set it will write, or why it will not run.
    if (TypeMacro == macros::kFilters) {
        const QStringList filters =
            describeFilterSet(m_filtresValides, [this](int entry, const char* fallback) { return text(entry, fallback); });
        shown << QString();
        if (filters.isEmpty())
            shown << text(kNoFilterSet, "Aucun filtre à appliquer : choisissez et validez d'abord les filtres (Filtres et textures).");
        else
            shown << text(kFiltersWritten, "Filtres que la macro écrira dans chaque document du dossier :") << filters;
    }
    m_window->meMac->setPlainText(shown.join(u'\n'));
    // Over the side column, so that the file panel stays in view for the folder.
    if (!m_window->isVisible())
        if (QWidget* main = m_env.window())
            m_window->move(main->mapToGlobal(QPoint(0, 0)));
    m_window->show();
    m_window->raise();
}

bool MacroCommands::chooseShape(const QString& path)
{
    QString why;
    QImage picture;
    QString name;
    if (!macros::readShapePicture(path, picture, name, &why, m_documents.environment().language)) {
        m_env.dialogs().showMessage(path + QStringLiteral(" : ") + why);
        return false;
    }
    // The shield chosen already: nothing changes, the user is told it is open.
    if (!ImageFormeMacro.isNull() && picture == ImageFormeMacro && name == NomFormeMacro) {
        m_env.dialogs().showMessage(text(kAlreadyOpen, "Ce fichier est déjà ouvert ou un fichier ayant le même nom est déjà ouvert.")
                                    + QStringLiteral(" : \r\n") + path);
        return true;
    }
    ImageFormeMacro = picture;
    NomFormeMacro = name;
    showStartState();
    return true;
}

void MacroCommands::MA00_LancerTrait()
{
    if (m_runner && m_runner->running())
        return;
    if (MacroForme && ImageFormeMacro.isNull()) {
        m_env.dialogs().showMessage(text(kChooseShield, "Choisissez d'abord l'écu dans le panneau de fichiers"));
        return;
    }
    // An empty set would empty the filter list of every document of the folder.
    if (TypeMacro == macros::kFilters && filterCodeLines(true, m_filtresValides).isEmpty()
        && filterCodeLines(false, m_filtresValides).isEmpty()) {
        m_env.dialogs().showMessage(
            text(kNoFilterSet, "Aucun filtre à appliquer : choisissez et validez d'abord les filtres (Filtres et textures)."),
            DialogKind::Warning);
        return;
    }
    // The question names the button that stops the run by its caption: the
    // abandon button, in view for the whole run.
    const QString abandonCaption =
        m_window ? m_window->tsxc_btAban->text().remove(u'&') : text(kAbandon, "Abandon du traitement");
    QString question =
        text(macrotexts::kToStop, "Pour interrompre le traitement : cliquez sur « %1 ».").arg(abandonCaption);
    // The folder the run rewrites, as the file panel shows it; then one
    // sentence on two entries of the table.
    const QString folder = m_area.host().folder();
    question += QStringLiteral("\n\n")
        + text(macrotexts::kFolderRewritten, "Les documents PTG de ce dossier seront réécrits : %1")
              .arg(QDir::toNativeSeparators(folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder))
        + u'\n' + text(kBackup, "Il est recommandé d'effectuer une sauvegarde du dossier") + u' '
        + text(kStartQuestion, "avant de lancer le traitement. Lancer le Traitement ?");
    if (m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
        != DialogButton::Yes)
        return;
    if (m_window) {
        showCaption(m_window->tsxc_btTMAC, kProcessing, "Traitement ...");
        m_window->tsxc_btTMAC->setEnabled(false);
    }

    // Preparation: hourglass, menus busy, the file panel out of use, the
    // folder named in the question and its documents.
    if (!m_hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    m_hourglass = true;
    m_env.ActiverMenus(false);
    m_area.host().setFolderPanelEnabled(false);
    MacroPreparee = true;
    DossierMacro = folder;
    m_area.host().refreshFolder();
    QStringList paths;
    if (!DossierMacro.isEmpty())
        for (const QString& path : ListerDossier(DossierMacro.endsWith(u'/') ? DossierMacro : DossierMacro + u'/', QStringLiteral("Fichiers")))
            if (path.endsWith(QStringLiteral(".ptg"), Qt::CaseInsensitive))
                paths.append(path);

    PtgReadSettings settings;
    settings.filterPictures = m_documents.host().filterPictures();
    if (!m_unshown)
        m_unshown = std::make_unique<UnshownWork>();
    m_rendering.reset(new macros::RenderingRun{m_documents.environment(), m_documents.vectorLayers(), settings,
                                                m_filtresValides, ImageFormeMacro, NomFormeMacro, m_unshown.get()});
    const int kind = TypeMacro;
    MacroRunner::Process process = [this, kind](const QString& path) {
        switch (kind) {
        case macros::kClean:
            return macros::MacroNettoyerPtg(path, m_rendering->env.language);
        case macros::kVersion4:
            return macros::SupprimerMembresAt(path, m_rendering->env.language);
        default:
            return macros::MacroFiltresForme(kind, path, *m_rendering);
        }
    };
    MacroRunner::Hooks hooks;
    hooks.askStop = [this](const QString& path) {
        return m_env.dialogs().ask(text(kStopQuestion, "Voulez-vous interrompre le traitement ?")
                                       + QStringLiteral("\n %1 ?").arg(path),
                                   DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
            == DialogButton::Yes;
    };
    hooks.progress = [this](int i, int n, const QString& path) {
        // In the macro window, which stays in view over the side column.
        if (m_window)
            m_window->showProgress(
                text(macrotexts::kDocumentOf, "Document %1 sur %2 : %3").arg(i + 1).arg(n).arg(fileNamePart(path)), i,
                n);
        m_env.AfficherMemoire();
    };
    hooks.text = [this](int entry) { return m_env.context().text(entry); };
    m_runner = std::make_unique<MacroRunner>(paths, process, hooks);
    connect(m_runner.get(), &MacroRunner::finished, this, &MacroCommands::runFinished);
    m_runner->start();
}

void MacroCommands::runFinished()
{
    if (m_window) {
        if (m_runner)
            m_window->meMac->appendPlainText(QStringLiteral("\n") + m_runner->report().join(u'\n'));
        showCaption(m_window->tsxc_btTMAC, commontexts::kClose, "Fermer");
        m_window->tsxc_btTMAC->setEnabled(true);
        m_window->closes = true;
        // The end line says how the run ended.
        if (m_runner && m_runner->interrupted())
            showCaption(m_window->tsxc_lbFF, macrotexts::kStoppedEnd,
                        "Traitement interrompu. Vous pouvez fermer cette fenêtre.");
        else
            showCaption(m_window->tsxc_lbFF, macrotexts::kFinishedEnd,
                        "Traitement terminé. Vous pouvez fermer cette fenêtre.");
        m_window->tsxc_lbFF->show();
        m_window->tsxc_btAban->hide();
        m_window->hideProgress();
    }
    MacroForme = false;
    FinirMacro();
}

void MacroCommands::abandon()
{
    if (m_runner && m_runner->running()) {
        m_runner->requestStop();
        return;
    }
    // Hidden, not closed: closing it is what asks for this.
    if (m_window)
        m_window->hide();
    ModeMacro = false;
    MacroForme = false;
    ImageFormeMacro = QImage();
    m_env.BasculerModules(true, 0);
}

void MacroCommands::FinirMacro()
{
    MacroPreparee = false;
    ModeMacro = false;
    m_rendering.reset();
    if (m_hourglass)
        QApplication::restoreOverrideCursor();
    m_hourglass = false;
    m_env.ActiverMenus(true);
    m_env.AfficherMemoire();
    m_area.host().setFolderPanelEnabled(true);
    m_area.host().refreshFolder();
}
