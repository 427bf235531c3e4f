#include "FilterModelsPage.h"

#include "FilterModels.h"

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

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFiltersModule = 4;   // the models open as a page of the filter module
constexpr int kModelsPage = 5;      // their page of pgModules
constexpr int kReplaceFile = 309;   // "Remplacement du fichier :"
constexpr int kModelsTitle = 793;   // "MODELES FILTRES ET TEXTURES"
constexpr int kDeleteModel = 797;   // "Supprimer le modèle ?"
constexpr int kTickModelsFirst = 987; // "Cochez d'abord les modèles à supprimer (Modèles de filtres et textures)."
constexpr int kClickToTry = 870;    // "Cliquez sur l'image pour tester la mise en forme."
constexpr int kDeleting = 931;      // "Suppression des modèles sélectionnés."
constexpr int kAddModelCaption = 1247;    // "Ajouter la mise en forme aux modèles"
constexpr int kDeleteModelCaption = 1248; // "Supprimer le modèle"
constexpr int kApplyModelCaption = 1249;  // "Appliquer le modèle"
constexpr int kClose = 5;                 // "Fermer"
constexpr int kPercentInName = 1145; // "Le caractère % ne peut figurer dans le nom du document : "
constexpr int kFrameWidth = 130;
constexpr int kFrameHeight = 182;
const QString kListName = QStringLiteral("Models.txt");

// A button showing text `entry` as its caption and its hint (the caption may be
// cut at the panel's width), in every language.
QPushButton* button(QWidget* parent, QLayout* layout, const char* name, int entry, const QString& caption)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    // The page is as narrow as the side panel: the buttons share its width.
    made->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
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
    if (textfile::writeLines(listPath(), ListeModeles, &why))
        return true;
    m_env.dialogs().showMessage(listPath() + QStringLiteral(" : ") + why, DialogKind::Warning);
    return false;
}

void FilterModelsPage::OP06_Modeles()
{
    TFD* window = m_documents.DocumentActif();
    hnOP40->setVisible(window);
    hnOP42->setVisible(window);
    translation::setCaptionTag(tsxc_lbMO, window ? kClickToTry : kDeleting, m_env.context().language.TextesLangue);

    if (window && window->document().Modifie) {
        QString why;
        if (!window->document().EnregistrerDocument(true, &why) && !why.isEmpty())
            m_env.dialogs().showMessage(why, DialogKind::Warning);
    }

    // The list is made only when it is absent; one that cannot be read is
    // reported and left as it is.
    ListeModeles.clear();
    const QString path = listPath();
    if (!QFileInfo::exists(path)) {
        writeList();
    } else {
        QString why;
        if (!textfile::readLines(path, ListeModeles, &why))
            m_env.dialogs().showMessage(path + QStringLiteral(" : ") + why, DialogKind::Warning);
    }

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
    const int columns = qMax(1, int(std::nearbyint(double(scbMO->viewport()->width()) / kFrameWidth)));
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

void FilterModelsPage::MODL_Tester(int index)
{
    TFD* window = m_documents.DocumentActif();
    if (!window || index < 0 || index >= ListeModeles.size())
        return;
    const QString& line = ListeModeles[index];
    const QChar kind = filtermodels::kindOf(line);
    const bool shield = window->document().EstEcu;
    if (!((kind == u'E' && shield) || (kind == u'A' && !shield)))
        return;
    ModeleTeste = filtermodels::codesTextOf(line);
    tryCodes(window, ModeleTeste);
    for (PreviewItemFrame* frame : frames()) {
        QPalette colours = frame->palette();
        colours.setColor(QPalette::Window, frame->objectName() == QStringLiteral("mo%1").arg(index) ? Qt::red
                                                                                                   : Qt::white);
        frame->setPalette(colours);
    }
}

void FilterModelsPage::OP42_ModelAppliquer()
{
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    tryCodes(window, ModeleTeste);
    Document& doc = window->document();
    QString why;
    if (!textfile::writeLines(joinPath(doc.DossierTravail, ptgmembers::filterList(doc.NomDocument)), doc.ListeFil,
                              &why))
        m_env.dialogs().showMessage(why, DialogKind::Warning);
    doc.Modifie = 1;
}

void FilterModelsPage::MODL_Annuler()
{
    if (TFD* window = m_documents.DocumentActif()) {
        Document& doc = window->document();
        // A document without a stored list has none.
        QStringList stored;
        textfile::readLines(joinPath(doc.DossierTravail, ptgmembers::filterList(doc.NomDocument)), stored);
        doc.ListeFil = stored;
        EnsFIL filters;
        const FilterPictureLists lists = m_documents.host().filterPictures();
        LireListeFiltres(doc.EstEcu, doc.ListeFil, lists, filters);
        doc.Filtres = filters;
        refreshDocument(window);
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
    filtermodels::replaceOrAppend(ListeModeles, name, filtermodels::makeLine(doc.EstEcu, name, doc.ListeFil));
    writeList();
    AfficherModeles();
}

void FilterModelsPage::OP41_ModelSupprimer()
{
    const QList<PreviewItemFrame*> shown = frames();
    if (std::none_of(shown.begin(), shown.end(), [](const PreviewItemFrame* frame) { return frame->ckAPER->isChecked(); })) {
        m_env.dialogs().showMessage(
            text(kTickModelsFirst, "Cochez d'abord les modèles à supprimer (Modèles de filtres et textures)."),
            DialogKind::Information);
        return;
    }
    for (qsizetype i = shown.size() - 1; i >= 0; --i) {
        if (!shown[i]->ckAPER->isChecked() || i >= ListeModeles.size())
            continue;
        const QString name = filtermodels::thumbnailOf(ListeModeles[i]);
        if (m_env.dialogs().ask(text(kDeleteModel, "Supprimer le modèle ?") + QStringLiteral(" : ")
                                    + NomSansExtension(name),
                                DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
            != DialogButton::Yes)
            continue;
        // Only a thumbnail of the models folder itself is deleted.
        if (filtermodels::isBareThumbnail(name))
            QFile::remove(thumbnailPath(name));
        ListeModeles.removeAt(i);
    }
    writeList();
    AfficherModeles();
}
