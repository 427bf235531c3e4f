#include "ArmorialPanel.h"
#include "language/CommonTexts.h"

#include "CatalogueArea.h"
#include "CatalogueHost.h"

#include "common/DialogService.h"
#include "language/NameRefusal.h"
#include "language/Translation.h"
#include "text/TextFile.h"
#include "widgets/LiteralText.h"
#include "widgets/PageKeys.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSaveQuestionText = 378;
constexpr int kCloseQuestionText = 652;
constexpr int kNoArmorialOpenText = 272; // "Aucun armorial n'est ouvert : nommez le nouvel armorial et cliquez « %1 », ou chargez-en un, avant de dessiner."
constexpr int kNoEntryYetText = 267; // "L'armorial n'a pas encore d'entrée : cliquez « %1 » pour enregistrer celle que vous tapez, puis dessinez son écu ou ses armes."
constexpr int kNothingToSaveText = 278; // "L'armorial « %1 » n'a pas encore d'entrée : il n'y a rien à enregistrer. Cliquez « %2 » pour enregistrer celle que vous tapez."
constexpr int kUpToDateText = 240; // "L'armorial « %1 » n'a pas changé depuis son ouverture ou son dernier enregistrement : son fichier est à jour."
constexpr int kShieldsFolderText = 654;
constexpr int kArmsFolderText = 655;
constexpr int kFamilyNameText = 656;
constexpr int kDeleteArmorialText = 294; // "Supprimer l'armorial « %1 » ? Son fichier %2 sera supprimé, ainsi que les documents dessinés pour ses entrées (%3) dans le dossier %4."
constexpr int kArmorialLeftText = 295; // "L'armorial « %1 » n'a pas pu être supprimé en entier : le fichier %2 est resté (%3)."
constexpr int kReplaceArmorialText = 963;
constexpr int kDeleteEntryText = 248; // "Supprimer l'enregistrement %1 ?"
constexpr int kOpenExistingText = 866;
constexpr int kReplaceFileText = 309;
constexpr int kRefusedNameText = 1223;
constexpr int kHideArmorialText = 1241; // "Masquer l'armorial"
// The documents of an entry renamed.
constexpr int kRenameReplaceText = 847; // "Un document est déjà dessiné sous le nom « %1 » : %2. Le remplacer par celui de « %3 » ?"
constexpr int kRenameOpenText = 848;    // "Le document %1 est ouvert : fermez-le avant de renommer l'entrée « %2 », qui garde son nom."
constexpr int kRenameFailedText = 849;  // "Les documents de l'entrée « %1 » n'ont pas pu prendre le nom « %2 » : l'entrée garde son nom. %3"
// Captions of the panel.
constexpr int kNameText = 362;          // "Nom"
constexpr int kSortByRankText = 1012;   // "Trier par rang"
constexpr int kSortByNameText = 1013;   // "Trier par nom"
constexpr int kSortByBlazonText = 1014; // "Trier par blason"
constexpr int kNumberText = 1015;       // "N°"
constexpr int kComment1Text = 1016;     // "Commentaire 1"
constexpr int kComment2Text = 1019;     // "Commentaire 2"
constexpr int kBlazonText = commontexts::kBlazon;
constexpr int kDrawShieldText = 1021;   // "Dessiner l'écu"
constexpr int kDrawArmsText = 1022;     // "Dessiner les armes"
constexpr int kCancelAddingText = 1023; // "Ajout : annuler"
// An armorial text larger than this is no armorial.
constexpr qint64 kMaxArmorialBytes = qint64(64) * 1024 * 1024;

// A button whose caption is text `caption` of the table, in every language.
QPushButton* button(QWidget* parent, QLayout* layout, const char* name, int caption,
                    const std::function<QString(int)>& text)
{
    auto* b = new QPushButton(text(caption), parent);
    b->setObjectName(QLatin1String(name));
    translation::setCaptionTag(b, caption);
    layout->addWidget(b);
    return b;
}

QLineEdit* box(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QString folderOf(const QString& folder, QString name)
{
    name.replace(u'\\', u'/');
    if (!name.endsWith(u'/'))
        name += u'/';
    return folder + name;
}

} // namespace

ArmorialPanel::ArmorialPanel(DialogService& dialogs, std::function<QString(int)> text, CatalogueArea& catalogues,
                             QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_text(std::move(text)), m_catalogues(catalogues)
{
    setObjectName(QStringLiteral("p00_Armo"));
    // The page takes the width the side panel gives (it does not widen it) and
    // the height its controls need.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);

    p30_NomArmo = new QWidget(this);
    p30_NomArmo->setObjectName(QStringLiteral("p30_NomArmo"));
    auto* nameRow = new QHBoxLayout(p30_NomArmo);
    nameRow->setContentsMargins(0, 0, 0, 0);
    ed = box(p30_NomArmo, "ed");
    nameRow->addWidget(ed, 1);
    QPushButton* validName = button(p30_NomArmo, nameRow, "btValNom", commontexts::kConfirm, m_text);
    p30_NomArmo->hide();
    layout->addWidget(p30_NomArmo);
    connect(validName, &QPushButton::clicked, this, [this] { ARME_ValidNom(); });
    connect(ed, &QLineEdit::returnPressed, this, [this] { ARME_ValidNom(); }); // ARME_ValidSaisie

    // The tools two a row, so the panel fits the side panel's width.
    tbAR = new QWidget(this);
    tbAR->setObjectName(QStringLiteral("tbAR"));
    auto* tools = new QGridLayout(tbAR);
    tools->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        int caption;
        void (ArmorialPanel::*handler)();
    } toolButtons[] = {
        {"btARaj", commontexts::kAdd, &ArmorialPanel::AR21_Ajouter},
        {"btARsu", commontexts::kDelete, &ArmorialPanel::AR22_Supprimer},
        {"btARtr", kSortByRankText, &ArmorialPanel::AR10_TriRang},
        {"btARtn", kSortByNameText, &ArmorialPanel::AR11_TriNom},
        {"btARtb", kSortByBlazonText, &ArmorialPanel::AR12_TriBlason},
    };
    // Add and delete share the first row; each sort has a row of its own, where
    // its caption fits in every language.
    int place = 0;
    for (const auto& t : toolButtons) {
        auto* b = new QPushButton(m_text(t.caption), tbAR);
        b->setObjectName(QLatin1String(t.name));
        translation::setCaptionTag(b, t.caption);
        if (place < 2)
            tools->addWidget(b, 0, place);
        else
            tools->addWidget(b, place - 1, 0, 1, 2);
        connect(b, &QPushButton::clicked, this, [this, handler = t.handler] { (this->*handler)(); });
        ++place;
    }
    layout->addWidget(tbAR);

    // The list above its entry's fields: the side panel is too narrow for both
    // in a row.
    auto* middle = new QVBoxLayout;
    lst_AR = new QListWidget(this);
    lst_AR->setObjectName(QStringLiteral("lst_AR"));
    middle->addWidget(lst_AR, 1);
    connect(lst_AR, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        AR00_SelectionListe(lst_AR->row(item));
    });
    auto* fields = new QFormLayout;
    tsxh_ARnu = box(this, "tsxh_ARnu");
    tsxh_ARno = box(this, "tsxh_ARno");
    tsxh_ARc1 = box(this, "tsxh_ARc1");
    tsxh_ARc2 = box(this, "tsxh_ARc2");
    tsxh_ARbl = box(this, "tsxh_ARbl");
    const auto row = [&](int caption, QLineEdit* field) {
        auto* label = new QLabel(m_text(caption), this);
        translation::setCaptionTag(label, caption);
        fields->addRow(label, field);
    };
    row(kNumberText, tsxh_ARnu);
    row(kNameText, tsxh_ARno);
    row(kComment1Text, tsxh_ARc1);
    row(kComment2Text, tsxh_ARc2);
    row(kBlazonText, tsxh_ARbl);
    middle->addLayout(fields);
    layout->addLayout(middle, 1);

    p30_D_Armo1 = new QWidget(this);
    p30_D_Armo1->setObjectName(QStringLiteral("p30_D_Armo1"));
    auto* add = new QHBoxLayout(p30_D_Armo1);
    add->setContentsMargins(0, 0, 0, 0);
    connect(button(p30_D_Armo1, add, "btARva", commontexts::kConfirm, m_text), &QPushButton::clicked, this,
            [this] { AR24_ValidAjout(); });
    connect(button(p30_D_Armo1, add, "btARan", kCancelAddingText, m_text), &QPushButton::clicked, this,
            [this] { AR25_AnnulerAjout(); });
    add->addStretch(1);
    p30_D_Armo1->hide();
    layout->addWidget(p30_D_Armo1);

    auto* pictures = new QHBoxLayout;
    for (QLabel** image : {&im_ECU, &im_ARM}) {
        *image = new QLabel(this);
        (*image)->setObjectName(image == &im_ECU ? QStringLiteral("im_ECU") : QStringLiteral("im_ARM"));
        (*image)->setMinimumSize(100, 120);
        (*image)->setAlignment(Qt::AlignCenter);
        (*image)->setFrameShape(QFrame::StyledPanel);
        (*image)->installEventFilter(this);
        pictures->addWidget(*image, 1);
    }
    layout->addLayout(pictures, 1);
    // One button a row: "draw the shield" and "draw the arms" are long words
    // in several languages.
    auto* drawing = new QVBoxLayout;
    connect(button(this, drawing, "btARde", kDrawShieldText, m_text), &QPushButton::clicked, this,
            [this] { AR17_DessinEcu(); });
    connect(button(this, drawing, "btARda", kDrawArmsText, m_text), &QPushButton::clicked, this,
            [this] { AR18_DessinArmes(); });
    layout->addLayout(drawing);
    auto* leaving = new QHBoxLayout;
    leaving->addStretch(1);
    // Its caption follows the language (the window's translation of "tsxc").
    QPushButton* hide = button(this, leaving, "tsxc_btARma", kHideArmorialText, m_text);
    pagekeys::markWayOut(hide);
    connect(hide, &QPushButton::clicked, this, [this] { AR19_Revenir(); });
    layout->addLayout(leaving);
}

// ---- boxes, list and pictures --------------------------------------------------

void ArmorialPanel::setBoxes(const QString& number, const QString& name, const QString& c1, const QString& c2,
                             const QString& blazon)
{
    tsxh_ARnu->setText(number);
    tsxh_ARno->setText(name);
    tsxh_ARc1->setText(c1);
    tsxh_ARc2->setText(c2);
    tsxh_ARbl->setText(blazon);
    m_shown = boxes();
}

QStringList ArmorialPanel::boxes() const
{
    return {tsxh_ARnu->text(), tsxh_ARno->text(), tsxh_ARc1->text(), tsxh_ARc2->text(), tsxh_ARbl->text()};
}

void ArmorialPanel::clearImages()
{
    im_ECU->clear();
    im_ARM->clear();
    im_ECU->setToolTip({});
    im_ARM->setToolTip({});
}

void ArmorialPanel::refillList()
{
    const int row = lst_AR->currentRow();
    lst_AR->clear();
    lst_AR->addItems(ColonnesArmorial.names);
    if (row >= 0 && row < lst_AR->count())
        lst_AR->setCurrentRow(row);
}

QString ArmorialPanel::entryDocument(bool arms, int n) const
{
    if (n < 0 || n >= ColonnesArmorial.size())
        return {};
    return entryDocumentNamed(arms, ColonnesArmorial.names.at(n));
}

QString ArmorialPanel::entryDocumentNamed(bool arms, const QString& name) const
{
    return arms ? armorials::armsDocument(paths.folder, text(kArmsFolderText), name)
                : armorials::shieldDocument(paths.folder, text(kShieldsFolderText), name);
}

void ArmorialPanel::AfficherImageEntree()
{
    clearImages();
    for (const bool arms : {false, true}) {
        QLabel* image = arms ? im_ARM : im_ECU;
        const QString document = entryDocument(arms, EntreeCourante);
        if (document.isEmpty())
            continue;
        const QImage preview = armorials::entryPreview(document, image->contentsRect().size());
        if (preview.isNull())
            continue;
        image->setPixmap(QPixmap::fromImage(preview));
        image->setToolTip(literalToolTip(QFileInfo(document).completeBaseName()));
    }
}

void ArmorialPanel::AfficherEntreeArmorial(int n)
{
    if (n < 0 || n >= ColonnesArmorial.size())
        return;
    EntreeCourante = n;
    lst_AR->setCurrentRow(n);
    const armorials::ArmorialColumns& c = ColonnesArmorial;
    setBoxes(c.numbers.at(n), c.names.at(n), c.comments1.at(n), c.comments2.at(n), c.blazons.at(n));
    AfficherImageEntree();
}

void ArmorialPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (ArmorialOuvert && !p30_D_Armo1->isVisible())
        AfficherImageEntree();
}

bool ArmorialPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == im_ECU)
            AR00_ImageEcuDbck();
        else if (watched == im_ARM)
            AR00_ImageArmesDbck();
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the text ----------------------------------------------------------------

bool ArmorialPanel::writeText()
{
    QString error;
    if (textfile::writeLines(paths.textFile, armorials::ArmorialVersTexte(ColonnesArmorial, SeparateurArmorial),
                             &error)) {
        fileHolds();
        return true;
    }
    m_dialogs.showMessage(error, DialogKind::Error);
    return false;
}

void ArmorialPanel::resplit(const QStringList& lines)
{
    ColonnesArmorial = armorials::TexteVersArmorial(lines, SeparateurArmorial);
    fileHolds();
    refillList();
}

bool ArmorialPanel::MemoriserArmorial()
{
    if (!ArmorialOuvert || ColonnesArmorial.size() == 0 || EntreeCourante >= ColonnesArmorial.size()) {
        SauverSansQuestion = false;
        return true;
    }
    const QStringList b = boxes();
    if (b != m_shown) {
        const bool nameChanged = storeBoxes(b);
        m_shown = boxes(); // the old name again when the entry kept it
        if (nameChanged)
            refillList();
    }
    bool save = false;
    if (SauverSansQuestion) {
        SauverSansQuestion = false;
        save = true;
    } else if (ArmorialModifie) {
        if (m_dialogs.ask(text(kSaveQuestionText), DialogKind::Confirmation, DialogButton::Yes | DialogButton::Cancel) !=
            DialogButton::Yes)
            return false;
        save = true;
    }
    if (save) {
        if (!writeText())
            return false;
        ArmorialModifie = false;
    }
    return true;
}

// ---- opening and closing -------------------------------------------------------

CatalogueHost& ArmorialPanel::host() const { return m_catalogues.host(); }

// Closes the open armorial once the user agrees; false when one stays open.
bool ArmorialPanel::fermerArmorialOuvert()
{
    if (!ArmorialOuvert)
        return true;
    if (m_dialogs.ask(text(kCloseQuestionText), DialogKind::Confirmation,
                      DialogButton::Yes | DialogButton::Cancel) != DialogButton::Yes)
        return false;
    AR04_Fermer();
    return !ArmorialOuvert;
}

void ArmorialPanel::AR01_ChargerArmorial()
{
    if (!fermerArmorialOuvert())
        return;
    host().showFilePanel();
}

void ArmorialPanel::AR03_Nouveau()
{
    if (!fermerArmorialOuvert())
        return;
    ed->clear();
    p30_NomArmo->show();
    // No armorial to act on until it is named: its tools wait for the name
    // (the add panel that follows the name gives them back when it closes).
    tbAR->setEnabled(false);
    host().showPanel(true);
    ed->setFocus();
}

void ArmorialPanel::ARME_ValidNom()
{
    const QString name = ed->text();
    // The armorial is a folder of that name holding "<name>.txt": a name
    // too long for either is refused with its length.
    const QString tooLong = namerefusal::tooLong(m_text, {name, name + QStringLiteral(".txt")});
    if (!tooLong.isEmpty() || !armorials::isAcceptableArmorialName(name)) {
        m_dialogs.showMessage(tooLong.isEmpty() ? text(kRefusedNameText) : tooLong, DialogKind::Warning);
        ed->setFocus();
        return;
    }
    const armorials::ArmorialPaths p = armorials::armorialPaths(armorialsFolder ? armorialsFolder() : QString(), name,
                                                                text(kShieldsFolderText), text(kArmsFolderText));
    if (QFileInfo::exists(p.textFile) &&
        m_dialogs.ask(text(kReplaceArmorialText), DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) !=
            DialogButton::Yes)
        return;
    QString error;
    if (!armorials::createArmorial(p, &error)) {
        m_dialogs.showMessage(error, DialogKind::Error);
        return;
    }
    paths = p;
    NomArmorial = name;
    ColonnesArmorial = {};
    lst_AR->clear();
    ArmorialOuvert = true;
    SeparateurArmorial = armorials::kOwnSeparator;
    fileHolds();
    EntreeCourante = 0;
    p30_NomArmo->hide();
    host().enableMenus(false);
    host().showPanel(true);
    AR21_Ajouter();
}

bool ArmorialPanel::chargerTexte(const QString& textFile, QChar separator)
{
    QStringList lines;
    QString error;
    if (!textfile::readLines(textFile, lines, &error, kMaxArmorialBytes)) {
        m_dialogs.showMessage(error, DialogKind::Error);
        return false;
    }
    const QFileInfo info(textFile);
    NomArmorial = info.completeBaseName();
    paths.folder = info.absolutePath() + u'/';
    paths.textFile = info.absoluteFilePath();
    paths.shieldsFolder = folderOf(paths.folder, text(kShieldsFolderText));
    paths.armsFolder = folderOf(paths.folder, text(kArmsFolderText));
    SeparateurArmorial = separator;
    resplit(lines);
    EntreeCourante = 0;
    ArmorialOuvert = true;
    closeAddPanel();
    host().showPanel(true);
    if (ColonnesArmorial.size() > 0)
        AfficherEntreeArmorial(0);
    else
        openAddPanel(QStringLiteral("1"));
    return true;
}

void ArmorialPanel::AR01_Afficher()
{
    if (!ArmorialOuvert)
        return;
    host().showPanel(true);
    AfficherEntreeArmorial(EntreeCourante);
    host().enableMenus(false);
}

void ArmorialPanel::AR19_Revenir()
{
    host().showPanel(false);
    host().enableMenus(true);
    host().reactivateDocument();
}

void ArmorialPanel::AR02_Enregistrer()
{
    if (ArmorialOuvert && ColonnesArmorial.size() == 0) {
        m_dialogs.showMessage(text(kNothingToSaveText).arg(NomArmorial, text(commontexts::kConfirm)),
                              DialogKind::Information);
        return;
    }
    if (ArmorialOuvert && !ArmorialModifie && boxes() == m_shown) {
        m_dialogs.showMessage(text(kUpToDateText).arg(NomArmorial), DialogKind::Information);
        return;
    }
    SauverSansQuestion = true;
    if (ArmorialOuvert)
        MemoriserArmorial();
    SauverSansQuestion = false;
}

void ArmorialPanel::freeLists()
{
    ColonnesArmorial = {};
    lst_AR->clear();
    setBoxes({}, {}, {}, {}, {});
    clearImages();
    ArmorialOuvert = false;
    fileHolds();
    EntreeCourante = 0;
    NomArmorial.clear();
    p30_D_Armo1->hide();
    lst_AR->setEnabled(true);
    tbAR->setEnabled(true);
}

// Asks before the armorial goes, naming it, its file, and the documents and
// folder that go with it.
bool ArmorialPanel::askDeleteArmorial()
{
    const QString question = text(kDeleteArmorialText)
                                 .arg(NomArmorial, QDir::toNativeSeparators(paths.textFile))
                                 .arg(armorials::documentCount(paths))
                                 .arg(QDir::toNativeSeparators(paths.folder));
    return m_dialogs.ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) == DialogButton::Yes;
}

void ArmorialPanel::deleteArmorial()
{
    armorials::LeftFile left;
    if (!armorials::SupprimerArmorial(paths, &left))
        m_dialogs.showMessage(text(kArmorialLeftText).arg(NomArmorial, left.path, left.reason), DialogKind::Error);
    freeLists();
    host().showPanel(false);
    host().closeModulePanels();
}

void ArmorialPanel::AR04_Fermer()
{
    if (!ArmorialOuvert)
        return;
    if (ColonnesArmorial.size() == 0) {
        // Documents drawn for entries since deleted would go with it: ask
        // unless nothing but an empty text file and empty folders is left.
        if (!armorials::holdsNothing(paths) && !askDeleteArmorial())
            return;
        deleteArmorial();
        emit catalogueBoardAsked(false);
        return;
    }
    if ((ArmorialModifie || boxes() != m_shown) && !MemoriserArmorial())
        return;
    freeLists();
    host().showPanel(false);
    emit catalogueBoardAsked(false);
}

// ---- entries -------------------------------------------------------------------

void ArmorialPanel::openAddPanel(const QString& number)
{
    lst_AR->setEnabled(false);
    tbAR->setEnabled(false);
    p30_D_Armo1->show();
    setBoxes(number, {}, {}, {}, {});
    clearImages();
}

void ArmorialPanel::closeAddPanel()
{
    p30_D_Armo1->hide();
    lst_AR->setEnabled(true);
    tbAR->setEnabled(true);
}

void ArmorialPanel::AR21_Ajouter()
{
    if (!ArmorialOuvert)
        return;
    if (ColonnesArmorial.size() > 0 && !MemoriserArmorial())
        return;
    ProchainNumero = armorials::ProchainNumero(ColonnesArmorial);
    openAddPanel(QString::number(ProchainNumero));
}

void ArmorialPanel::AR24_ValidAjout()
{
    if (ProchainNumero > 1 && tsxh_ARno->text().isEmpty()) {
        m_dialogs.showMessage(text(kFamilyNameText));
        return;
    }
    const QStringList b = boxes();
    armorials::ArmorialColumns added = ColonnesArmorial;
    added.append(b.at(0), b.at(1), b.at(2), b.at(3), b.at(4));
    const QStringList lines = armorials::ArmorialVersTexte(added, SeparateurArmorial);
    QString error;
    if (!textfile::writeLines(paths.textFile, lines, &error)) {
        m_dialogs.showMessage(error, DialogKind::Error);
        return;
    }
    resplit(lines);
    closeAddPanel();
    AfficherEntreeArmorial(int(ColonnesArmorial.size() - 1));
}

void ArmorialPanel::AR25_AnnulerAjout()
{
    if (ColonnesArmorial.size() == 0) {
        if (!askDeleteArmorial())
            return;
        deleteArmorial();
        return;
    }
    closeAddPanel();
    AfficherEntreeArmorial(0);
}

void ArmorialPanel::AR22_Supprimer()
{
    const int row = lst_AR->currentRow();
    if (!ArmorialOuvert || row < 0 || row >= ColonnesArmorial.size())
        return;
    if (m_dialogs.ask(text(kDeleteEntryText).arg(ColonnesArmorial.names.at(row)),
                      DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) != DialogButton::Yes)
        return;
    armorials::ArmorialColumns left = ColonnesArmorial;
    left.removeAt(row);
    const QStringList lines = armorials::ArmorialVersTexte(left, SeparateurArmorial);
    QString error;
    if (!textfile::writeLines(paths.textFile, lines, &error)) {
        m_dialogs.showMessage(error, DialogKind::Error);
        return;
    }
    resplit(lines);
    EntreeCourante = 0;
    if (ColonnesArmorial.size() == 0) {
        ProchainNumero = 1;
        openAddPanel(QStringLiteral("1"));
    } else {
        closeAddPanel();
        AfficherEntreeArmorial(0);
    }
}

// The five boxes written into the current entry; whether the name changed
// (the list shows names). A new name takes the entry's documents with it, or
// the entry keeps its name (the box shows it again). The armorial is modified
// when its entries differ from its file's.
bool ArmorialPanel::storeBoxes(const QStringList& b)
{
    const QString oldName = ColonnesArmorial.names.at(EntreeCourante);
    QString name = b.at(1);
    if (name != oldName && !carryDocuments(oldName, name)) {
        name = oldName;
        tsxh_ARno->setText(oldName);
    }
    ColonnesArmorial.numbers[EntreeCourante] = b.at(0);
    ColonnesArmorial.names[EntreeCourante] = name;
    ColonnesArmorial.comments1[EntreeCourante] = b.at(2);
    ColonnesArmorial.comments2[EntreeCourante] = b.at(3);
    ColonnesArmorial.blazons[EntreeCourante] = b.at(4);
    ArmorialModifie = differsFromFile();
    return name != oldName;
}

bool ArmorialPanel::carryDocuments(const QString& oldName, const QString& newName)
{
    // Another entry of the old name keeps the documents.
    for (int i = 0; i < ColonnesArmorial.size(); ++i)
        if (i != EntreeCourante && ColonnesArmorial.names.at(i) == oldName)
            return true;
    struct Move {
        QString from, to;
    };
    QList<Move> moves;
    for (const bool arms : {false, true}) {
        const QString from = entryDocumentNamed(arms, oldName);
        if (from.isEmpty() || !QFileInfo::exists(from))
            continue;
        const QString to = entryDocumentNamed(arms, newName);
        if (to.isEmpty()) {
            // No document can bear that name: the entry keeps its own.
            m_dialogs.showMessage(newName.isEmpty() ? text(kFamilyNameText) : text(kRefusedNameText),
                                  DialogKind::Warning);
            return false;
        }
        for (const QString& document : {from, to})
            if (host().documentOpen(document)) {
                m_dialogs.showMessage(text(kRenameOpenText).arg(QDir::toNativeSeparators(document), oldName),
                                      DialogKind::Warning);
                return false;
            }
        if (QFileInfo::exists(to)
            && m_dialogs.ask(text(kRenameReplaceText).arg(newName, QDir::toNativeSeparators(to), oldName),
                             DialogKind::Confirmation, DialogButton::Yes | DialogButton::No)
                   != DialogButton::Yes)
            return false;
        moves.append({from, to});
    }
    for (qsizetype i = 0; i < moves.size(); ++i) {
        QString error;
        if (host().moveDocument(moves[i].from, moves[i].to, &error))
            continue;
        // The ones moved go back: the entry keeps its name and its documents.
        for (qsizetype back = i - 1; back >= 0; --back)
            host().moveDocument(moves[back].to, moves[back].from, nullptr);
        m_dialogs.showMessage(text(kRenameFailedText).arg(oldName, newName, error), DialogKind::Error);
        return false;
    }
    return true;
}

bool ArmorialPanel::differsFromFile() const
{
    QStringList lines = armorials::ArmorialVersTexte(ColonnesArmorial, SeparateurArmorial);
    lines.sort();
    return lines != m_fileLines;
}

void ArmorialPanel::fileHolds()
{
    m_fileLines = armorials::ArmorialVersTexte(ColonnesArmorial, SeparateurArmorial);
    m_fileLines.sort();
    ArmorialModifie = false;
}

void ArmorialPanel::AR00_SelectionListe(int index)
{
    clearImages();
    if (index < 0 || index >= ColonnesArmorial.size())
        return;
    if (EntreeCourante < ColonnesArmorial.size() && boxes() != m_shown) {
        if (storeBoxes(boxes())) {
            lst_AR->blockSignals(true);
            refillList();
            lst_AR->setCurrentRow(index);
            lst_AR->blockSignals(false);
        }
    }
    AfficherEntreeArmorial(index);
}

void ArmorialPanel::sortBy(int by)
{
    if (!ArmorialOuvert)
        return;
    if (ColonnesArmorial.size() > 0 && boxes() != m_shown && EntreeCourante < ColonnesArmorial.size())
        AR00_SelectionListe(EntreeCourante);
    armorials::sortEntries(ColonnesArmorial, by);
    refillList();
    if (ColonnesArmorial.size() > 0)
        AfficherEntreeArmorial(0);
}

void ArmorialPanel::AR10_TriRang() { sortBy(0); }
void ArmorialPanel::AR11_TriNom() { sortBy(1); }
void ArmorialPanel::AR12_TriBlason() { sortBy(2); }

// ---- drawing -------------------------------------------------------------------

void ArmorialPanel::draw(bool arms)
{
    if (!ArmorialOuvert) {
        m_dialogs.showMessage(text(kNoArmorialOpenText).arg(text(commontexts::kConfirm)), DialogKind::Information);
        return;
    }
    if (EntreeCourante < 0 || EntreeCourante >= ColonnesArmorial.size()) {
        m_dialogs.showMessage(text(kNoEntryYetText).arg(text(commontexts::kConfirm)), DialogKind::Information);
        return;
    }
    if (!MemoriserArmorial())
        return;
    const QString name = ColonnesArmorial.names.at(EntreeCourante);
    if (name.isEmpty()) {
        m_dialogs.showMessage(text(kFamilyNameText));
        return;
    }
    const QString document = entryDocument(arms, EntreeCourante);
    if (document.isEmpty()) {
        m_dialogs.showMessage(text(kRefusedNameText), DialogKind::Warning);
        return;
    }
    // An existing document is kept until the new one is saved in its place.
    if (QFileInfo::exists(document) &&
        m_dialogs.ask(text(kOpenExistingText) + u'\n' + text(kReplaceFileText) + u' ' +
                          QFileInfo(document).fileName(),
                      DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) != DialogButton::Yes)
        return;
    QDir().mkpath(QFileInfo(document).absolutePath());
    host().showPanel(false);
    QString error;
    if (!host().drawDocument(document, arms, &error)) {
        m_dialogs.showMessage(error.isEmpty() ? document : error, DialogKind::Error);
        host().showPanel(true);
        return;
    }
    emit catalogueBoardAsked(arms);
    emit blazonAnalysisAsked(ColonnesArmorial.blazons.at(EntreeCourante));
    host().enableMenus(true);
}

void ArmorialPanel::AR17_DessinEcu() { draw(false); }
void ArmorialPanel::AR18_DessinArmes() { draw(true); }

void ArmorialPanel::AR00_ImageEcuDbck() { ouvrirOuDessiner(false); }
void ArmorialPanel::AR00_ImageArmesDbck() { ouvrirOuDessiner(true); }

// A double click on an entry's picture opens its document, or draws one when
// the entry has none yet.
void ArmorialPanel::ouvrirOuDessiner(bool arms)
{
    const QString document = entryDocument(arms, EntreeCourante);
    if (!document.isEmpty() && QFileInfo::exists(document)) {
        host().showPanel(false);
        host().openDocument(document, arms);
    } else {
        draw(arms);
    }
}
