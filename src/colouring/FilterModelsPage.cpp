#include "FilterModelsPage.h"

#include "FilterModels.h"
#include "ModelTexts.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/filters/FilterList.h"
#include "document/model/PtgMembers.h"
#include "document/window/TFD.h"
#include "language/Translation.h"
#include "pictures/PictureLoader.h"
#include "pictures/PictureWriters.h"
#include "pictures/Pixels.h"
#include "text/Names.h"
#include "text/TextFile.h"
#include "widgets/PageKeys.h"
#include "widgets/PictureBox.h"
#include "widgets/PreviewItemFrame.h"
#include "widgets/WidgetResources.h"
#include "widgets/ReadableColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
using namespace modeltexts;

constexpr int kFiltersModule = 4;   // the models open as a page of the filter module
constexpr int kModelsPage = 5;      // their page of pgModules
constexpr int kFrameWidth = 130;
constexpr int kFrameHeight = 182;
const QString kListName = QStringLiteral("Models.txt");
// The list is read whole, a frame made for each line, and written back.
constexpr qint64 kMaxListBytes = 256 * 1024;
constexpr qsizetype kMaxListLines = 4096;

// A button showing text `entry` as its caption and its hint, in every language.
QPushButton* button(QWidget* parent, QLayout* layout, const char* name, int entry, const QString& caption)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    // The buttons share the side panel's width, which widens to a caption
    // longer than the models' frames are wide.
    made->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    made->setToolTip(caption);
    translation::setCaptionTag(made, entry);
    translation::setHintTag(made, entry);
    layout->addWidget(made);
    return made;
}

} // namespace

FilterModelsPage::FilterModelsPage(MainEnvironment& env, DocumentCommands& documents, QWidget* parent)
    : QWidget(parent), m_env(env), m_documents(documents)
{
    setObjectName(QStringLiteral("tsh_Modeles"));
    tsxc_lbMO = new QLabel(this);
    tsxc_lbMO->setObjectName(QStringLiteral("tsxc_lbMO"));
    tsxc_lbMO->setWordWrap(true);
    scbMO = new QScrollArea(this);
    scbMO->setObjectName(QStringLiteral("scbMO"));
    scbMO->setWidget(new QWidget);
    scbMO->setWidgetResizable(false);
    scbMO->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // Two frames a row at least: the side panel widens to them.
    scbMO->setMinimumWidth(2 * kFrameWidth + 2 + scbMO->verticalScrollBar()->sizeHint().width()
                           + 2 * scbMO->frameWidth());
    tsxc_lbMO->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // The buttons above the models, where a short module page still shows them.
    auto* column = new QVBoxLayout(this);
    column->addWidget(tsxc_lbMO);
    // One button a row: the side panel is narrow and the captions are long.
    hnOP40 = button(this, column, "hnOP40", kAddModelCaption, text(kAddModelCaption, "Ajouter la mise en forme aux modèles"));
    hnOP42 = button(this, column, "hnOP42", kApplyModelCaption, text(kApplyModelCaption, "Appliquer le modèle"));
    hnOP41 = button(this, column, "hnOP41", kDeleteModelCaption, text(kDeleteModelCaption, "Supprimer le modèle"));
    cnMODEfe = button(this, column, "cnMODEfe", kClose, text(kClose, "Fermer"));
    column->addWidget(scbMO, 1);
    translation::setTag(cnMODEfe, kClose);
    pagekeys::markWayOut(cnMODEfe);

    connect(hnOP40, &QPushButton::clicked, this, &FilterModelsPage::OP40_ModelAjouter);
    connect(hnOP41, &QPushButton::clicked, this, &FilterModelsPage::OP41_ModelSupprimer);
    connect(hnOP42, &QPushButton::clicked, this, &FilterModelsPage::OP42_ModelAppliquer);
    connect(cnMODEfe, &QPushButton::clicked, this, &FilterModelsPage::MODL_Annuler);
}

QString FilterModelsPage::text(int entry, const char* fallback) const
{
    return m_env.context().textOr(entry, fallback);
}

QString FilterModelsPage::listPath() const { return joinPath(m_env.context().paths.modfiltxt, kListName); }

QString FilterModelsPage::thumbnailPath(const QString& name) const
{
    return joinPath(m_env.context().paths.modfiltxt, name);
}

QList<PreviewItemFrame*> FilterModelsPage::frames() const
{
    QList<PreviewItemFrame*> out;
    for (qsizetype i = 0; i < ListeModeles.size(); ++i)
        if (auto* frame = scbMO->widget()->findChild<PreviewItemFrame*>(QStringLiteral("mo%1").arg(i),
                                                               Qt::FindDirectChildrenOnly))
            out.append(frame);
    return out;
}

bool FilterModelsPage::writeList()
{
    QString why;
    if (textfile::writeLines(listPath(), ListeModeles, &why, kMaxListBytes, kMaxListLines))
        return true;
    m_env.dialogs().showMessage(listPath() + QStringLiteral(" : ") + why, DialogKind::Warning);
    return false;
}

bool FilterModelsPage::readList()
{
    ListeModeles.clear();
    const QString path = listPath();
    if (!QFileInfo::exists(path))
        return writeList();
    QString why;
    if (textfile::readLines(path, ListeModeles, &why, kMaxListBytes, kMaxListLines))
        return true;
    ListeModeles.clear();
    m_env.dialogs().showMessage(path + QStringLiteral(" : ") + why, DialogKind::Warning);
    return false;
}

void FilterModelsPage::OP06_Modeles()
{
    TFD* window = m_documents.DocumentActif();
    hnOP40->setVisible(window);
    hnOP42->setVisible(window);
    translation::setCaptionTag(tsxc_lbMO, window ? kClickToTry : kDeleting, m_env.context().language.TextesLangue);

    // No model is tried yet. The document keeps its unsaved changes and its
    // file: "Fermer" gives back the filter list it has now.
    ModeleTeste.clear();
    m_kept.clear();
    if (window)
        keepFilters(window);
    readList();

    AppContext& ctx = m_env.context();
    m_env.openModule(kFiltersModule, [this, &ctx] {
        m_env.setModuleTitle(ctx.text(kModelsTitle));
        if (QTabWidget* pages = m_documents.controls().pgModules)
            pages->setCurrentIndex(kModelsPage);
        AfficherModeles();
        return QString();
    });
}

void FilterModelsPage::AfficherModeles()
{
    QWidget* box = scbMO->widget();
    qDeleteAll(box->findChildren<PreviewItemFrame*>(QString(), Qt::FindDirectChildrenOnly));
    m_linesShown = ListeModeles;
    // As many whole frames a row as the box shows: none cut at its side.
    const int columns = std::max(1, (scbMO->viewport()->width() - 2) / kFrameWidth);
    const QImage stock = absentPicture();
    for (qsizetype i = 0; i < ListeModeles.size(); ++i) {
        const QString& line = ListeModeles[i];
        auto* frame = new PreviewItemFrame(box);
        frame->setObjectName(QStringLiteral("mo%1").arg(i));
        frame->move(int(i % columns) * kFrameWidth + 1, int(i / columns) * kFrameHeight + 2);
        frame->imAPER->setProperty("Tag", int(i));
        frame->ckAPER->setProperty("Tag", int(i));
        frame->mmAPER->setPlainText(filtermodels::codesTextOf(line));
        frame->mmAPER->setProperty("kind", QString(filtermodels::kindOf(line)));
        // Only a bare name of the models folder is read; a model whose
        // thumbnail does not read keeps its line and shows the stock picture.
        const QString name = filtermodels::thumbnailOf(line);
        QImage picture;
        if (filtermodels::isBareThumbnail(name)) {
            pictures::LoadResult loaded = pictures::loadPicture(thumbnailPath(name));
            if (loaded.ok())
                picture = loaded.image;
        }
        frame->imAPER->setPicture(picture.isNull() ? stock : picture);
        frame->Traduire(m_env.context().language.TextesLangue);
        showTried(frame, line);
        connect(frame->imAPER, &PictureBox::clicked, this, [this, i] { MODL_Tester(int(i)); });
        frame->show();
    }
    const qsizetype rows = (ListeModeles.size() + columns - 1) / columns;
    box->resize(columns * kFrameWidth + 2, int(rows) * kFrameHeight + 4);
}

void FilterModelsPage::refreshDocument(TFD* window)
{
    const DocumentControls& c = m_documents.controls();
    static_cast<DocumentWindowInterface*>(window)->applyGeneralFilter(c.cbNPHG ? c.cbNPHG->currentIndex() : 0,
                                                                      c.cbAPHG ? c.cbAPHG->currentIndex() : 0);
}

void FilterModelsPage::tryCodes(TFD* window, const QString& codes)
{
    Document& doc = window->document();
    QStringList& applied = m_documents.environment().filterEngine->CodesFiltresAppliques;
    doc.ListeFil.clear();
    applied.clear();
    if (!codes.isEmpty())
        for (const QString& code : codes.split(u'%')) {
            doc.ListeFil.append(code);
            applied.append(code);
        }
    EnsFIL filters;
    const FilterPictureLists lists = m_documents.host().filterPictures();
    LireListeFiltres(doc.EstEcu, doc.ListeFil, lists, filters);
    doc.Filtres = filters;
    QCheckBox* shown = m_documents.controls().ckFilt3D;
    if (shown && !shown->isChecked())
        shown->setChecked(true); // its handler shows the filters
    else
        refreshDocument(window);
}

void FilterModelsPage::showTried(PreviewItemFrame* frame, const QString& line)
{
    readable::setBackground(frame, !ModeleTeste.isEmpty() && line == ModeleTeste ? Qt::red : Qt::white);
}

bool FilterModelsPage::fitsOrSays(const Document& doc, const QString& line)
{
    if (filtermodels::fitsDocument(line, doc.EstEcu))
        return true;
    const QString why = doc.EstEcu ? text(kArmsModelOnShield, "Le modèle \"%1\" est fait pour des armes : il ne "
                                                              "s'applique pas à l'écu \"%2\".")
                                   : text(kShieldModelOnArms, "Le modèle \"%1\" est fait pour un écu : il ne "
                                                              "s'applique pas aux armes \"%2\".");
    m_env.dialogs().showMessage(why.arg(NomSansExtension(filtermodels::thumbnailOf(line)), doc.NomDocument),
                                DialogKind::Information);
    return false;
}

void FilterModelsPage::MODL_Tester(int index)
{
    // The model the frame shows, whatever the list read since holds there.
    TFD* window = m_documents.documentForCommand();
    if (!window || index < 0 || index >= m_linesShown.size())
        return;
    const QString line = m_linesShown[index];
    if (!fitsOrSays(window->document(), line))
        return;
    ModeleTeste = line;
    keepFilters(window);
    tryCodes(window, filtermodels::codesTextOf(line));
    const QList<PreviewItemFrame*> shown = frames();
    for (qsizetype i = 0; i < shown.size() && i < ListeModeles.size(); ++i)
        showTried(shown[i], ListeModeles[i]);
}

void FilterModelsPage::OP42_ModelAppliquer()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    // Only a model tried gives the document its filters: nothing tried leaves
    // them as they are.
    if (ModeleTeste.isEmpty()) {
        m_env.dialogs().showMessage(text(kNoModelTried, "Aucun modèle n'a été essayé : cliquez d'abord sur l'image "
                                                        "du modèle à appliquer (Modèles de filtres et textures)."),
                                    DialogKind::Information);
        return;
    }
    Document& doc = window->document();
    if (!fitsOrSays(doc, ModeleTeste))
        return;
    tryCodes(window, filtermodels::codesTextOf(ModeleTeste));
    QString why;
    if (!textfile::writeLines(joinPath(doc.DossierTravail, ptgmembers::filterList(doc.NomDocument)), doc.ListeFil,
                              &why))
        m_env.dialogs().showMessage(why, DialogKind::Warning);
    doc.Modifie = 1;
    // Applied for good: "Fermer" keeps it.
    for (KeptFilters& kept : m_kept)
        if (kept.window == window)
            kept.filters = doc.ListeFil;
}

void FilterModelsPage::keepFilters(TFD* window)
{
    for (const KeptFilters& kept : m_kept)
        if (kept.window == window)
            return;
    m_kept.push_back({window, window->document().ListeFil});
}

void FilterModelsPage::MODL_Annuler()
{
    // Every document a model was tried on gets its own list back.
    const std::vector<KeptFilters> kept = std::exchange(m_kept, {});
    for (const KeptFilters& k : kept) {
        if (!k.window || !m_documents.documentWindows().contains(k.window.data()))
            continue;
        Document& doc = k.window->document();
        if (doc.ListeFil == k.filters)
            continue;
        doc.ListeFil = k.filters;
        EnsFIL filters;
        const FilterPictureLists lists = m_documents.host().filterPictures();
        LireListeFiltres(doc.EstEcu, doc.ListeFil, lists, filters);
        doc.Filtres = filters;
        refreshDocument(k.window);
    }
    m_env.BasculerModules(true, 0);
}

void FilterModelsPage::OP40_ModelAjouter()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    Document& doc = window->document();
    const QString name = doc.NomDocument;
    // "%" separates the fields of a model line: such a name cannot be stored.
    if (name.contains(u'%')) {
        m_env.dialogs().showMessage(text(kPercentInName, "Le caractère % ne peut figurer dans le nom du document : ")
                                    + name);
        return;
    }
    // The models stored, whether the page was opened or not: the list written
    // back keeps them all.
    if (!readList())
        return;
    doc.RendreComposite(2);
    const QImage thumbnail = filtermodels::makeThumbnail(doc.Composite, doc.EstEcu);
    const QString path = thumbnailPath(name + QStringLiteral(".jpg"));
    if (QFileInfo::exists(path)
        && m_env.dialogs().ask(text(kReplaceFile, "Remplacement du fichier :") + QStringLiteral("\n %1 ?").arg(path),
                               DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
            != DialogButton::Yes)
        return;
    QString why;
    if (!pictures::writeJpeg(path, thumbnail, filtermodels::kThumbnailQuality, &why)) {
        m_env.dialogs().showMessage(why, DialogKind::Warning);
        return;
    }
    const QString line = filtermodels::makeLine(doc.EstEcu, name, doc.ListeFil);
    filtermodels::replaceOrAppend(ListeModeles, name, line);
    if (!writeList())
        return;
    AfficherModeles();
    // The page shows the new model where it stands; without the page, a
    // message says it was added.
    const qsizetype added = ListeModeles.indexOf(line);
    const QList<PreviewItemFrame*> shown = frames();
    if (isVisible() && added >= 0 && added < shown.size())
        scbMO->ensureWidgetVisible(shown[added]);
    else
        m_env.dialogs().showMessage(text(kModelAdded, "La mise en forme de « %1 » est ajoutée aux modèles de filtres "
                                                      "et textures.")
                                        .arg(name),
                                    DialogKind::Information);
}

QStringList FilterModelsPage::ticked() const
{
    QStringList chosen;
    const QList<PreviewItemFrame*> shown = frames();
    for (qsizetype i = 0; i < shown.size() && i < m_linesShown.size(); ++i)
        if (shown[i]->ckAPER->isChecked())
            chosen.append(m_linesShown[i]);
    return chosen;
}

void FilterModelsPage::OP41_ModelSupprimer()
{
    // The models ticked on the page (open or closed since), found again in the
    // list as stored now: a model the list no longer holds is not deleted.
    QStringList chosen = ticked();
    chosen.removeDuplicates();
    if (!chosen.isEmpty()) {
        if (!readList())
            return;
        chosen.removeIf([this](const QString& line) { return !ListeModeles.contains(line); });
        // The page shows the list as stored, without the ticks of models gone.
        if (chosen.isEmpty())
            AfficherModeles();
    }
    if (chosen.isEmpty()) {
        m_env.dialogs().showMessage(
            text(kTickModelsFirst, "Cochez d'abord les modèles à supprimer (Modèles de filtres et textures)."),
            DialogKind::Information);
        return;
    }
    bool deleted = false;
    for (qsizetype k = chosen.size() - 1; k >= 0; --k) {
        const QString& line = chosen[k];
        const QString name = filtermodels::thumbnailOf(line);
        if (m_env.dialogs().ask(text(kDeleteNamedModel, "Supprimer le modèle \"%1\" ?").arg(NomSansExtension(name)),
                                DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
            != DialogButton::Yes)
            continue;
        ListeModeles.removeAll(line);
        deleted = true;
        // Only a thumbnail of the models folder itself, and one no other model shows.
        const bool shared = std::any_of(ListeModeles.cbegin(), ListeModeles.cend(), [&name](const QString& other) {
            return filtermodels::thumbnailOf(other) == name;
        });
        if (filtermodels::isBareThumbnail(name) && !shared)
            QFile::remove(thumbnailPath(name));
    }
    // A model deleted is no longer tried.
    if (!ListeModeles.contains(ModeleTeste))
        ModeleTeste.clear();
    if (deleted)
        writeList();
    AfficherModeles();
}
