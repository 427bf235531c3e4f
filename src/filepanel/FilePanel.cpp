// The file panel: its controls, its layout per operation code, the folder and
// file lists' handlers and the name box.
#include "FilePanel.h"
#include "language/CommonTexts.h"

#include "FileMenuCommands.h"

#include "FileFilters.h"
#include "FolderModel.h"
#include "PanelRules.h"
#include "FilePanelHost.h"
#include "OutputPage.h"
#include "PanelWidgets.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "language/Translation.h"
#include "text/Names.h"
#include "widgets/KeyFilterInstaller.h"
#include "widgets/PageKeys.h"
#include "widgets/PreviewBoard.h"
#include "widgets/RadioGroup.h"
#include "widgets/ReadableColours.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Language text numbers, handed to text() or to the translator as tags. kCopier serves twice: it
// is btCop's caption until a row's buttonText replaces it, and it is the tag of the copy action
// cnGESTco.
constexpr int kCopier = 282;
constexpr int kDestinationFolder = 300;  // "Dossier de destination :"
constexpr int kMove = 1250;             // "Déplacer"
constexpr int kSameFolder = 1251;       // "Même dossier"
constexpr int kWidthShort = 1008;       // "L :"
constexpr int kFilesWord = 1375;        // "Fichiers"
constexpr int kPixelsUnit = 1039;       // "pixels"
constexpr int kMillimetresUnit = 1040;  // "millimètres"
constexpr int kAllWord = 1037;          // "Tous"
constexpr int kAllButDocumentsWord = 1038; // "Tous (sauf Ptg et Vtg)"
constexpr int kHeightShort = 1009;      // "H :"
constexpr int kDelete = 1217;           // "Supprimer"
constexpr int kOutputSizes = 356;       // " Tailles (pixels)  "
constexpr int kPictureSize = 621;       // "Dim. (LxH) :"
constexpr int kPercentage = 198;        // "En pourcentage :"
constexpr int kCommandUnavailable = 1293; // "Cette commande n'est pas disponible."
// Indexes into DossiersPreferences, compared with IndexPreferenceChoisie when operation 326 is
// laid out. Key 6 drops the folder-change listener and hides tsxc_ckAm. Key 7 sets PlancheDessins,
// so the board shows drawing thumbnails.
constexpr int kArmorialsKey = 6;
constexpr int kDrawingsKey = 7;

// A control the translator knows by its language text, or by its name only
// (tag 0) when the panel sets its text itself.
QWidget* named(QWidget* widget, const QString& name, qint64 tag = 0)
{
    // A positive tag registers the name and tag with the translator, which then sets the caption
    // from the language texts. Zero or a negative tag only sets the object name, which control(),
    // showIn() and findChild() look widgets up by.
    if (tag > 0)
        translation::setNameAndTag(widget, name, tag);
    else
        widget->setObjectName(name);
    return widget;
}

// The widget is made without a parent. Qt gives it one when the layout it is added to is set on a
// widget, as block() and the page layout do.
template <class T>
T* make(const char* name, qint64 tag = 0)
{
    auto* widget = new T;
    named(widget, QLatin1String(name), tag);
    return widget;
}

// The name given here is what reset(), layOut() and showIn() use to show or hide the whole block.
// All blocks share the same 2-pixel margins.
QWidget* block(const char* name, QLayout* layout)
{
    auto* widget = make<QWidget>(name);
    widget->setLayout(layout);
    layout->setContentsMargins(2, 2, 2, 2);
    return widget;
}

// With white the style sheet is emptied, so the control takes its ordinary look again. Otherwise
// it gets a grey (240, 240, 240) background, with the palette's window-text colour so the text
// stays readable. setNameBox() and layOut() pair this with enabling or disabling.
void setWhite(QWidget* widget, bool white)
{
    widget->setStyleSheet(white ? QString()
                                : readable::styleRules(QColor(240, 240, 240),
                                                       QApplication::palette(widget).color(QPalette::WindowText)));
}

// Enter in the name box runs the operation, a released key enables the button.
class NameBoxKeys : public QObject {
public:
    // The filter is a child of the panel, so it is deleted with the panel.
    NameBoxKeys(FilePanel* panel) : QObject(panel), m_panel(panel) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Return and Enter are consumed (true is returned), so neither the line edit nor the key
        // filters installed earlier see them. FI00_edNFKeyDown decides whether they validate.
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_panel->FI00_edNFKeyDown();
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            m_panel->FI00_edNFKeyUp();
        }
        // Every other event, the key release included, goes on to the box after the release has
        // updated btCop's state.
        return QObject::eventFilter(watched, event);
    }

private:
    FilePanel* m_panel;
};

} // namespace

// The controls and board exist before FileMenuCommands is made and before any handler can run. The
// registry maps the names that operation rows use (special, cancel, file click, button) to member
// handlers, and runNamed() resolves them.
FilePanel::FilePanel(MainEnvironment& env, DocumentCommands& documents, QTabWidget* pgGESTION, QObject* parent)
    : QObject(parent), m_env(env), m_documents(documents), m_pgGESTION(pgGESTION)
{
    setHost(nullptr);
    build();
    buildBoard();
    m_fileMenu = std::make_unique<FileMenuCommands>(*this, env, documents);
    registry.add(QStringLiteral("PreparerDestination"), [this] { PreparerDestination(); });
    registry.add(QStringLiteral("PreparerBibliothequePersonnelle"), [this] { PreparerBibliothequePersonnelle(); });
    registry.add(QStringLiteral("GEST_Select"), [this] { GEST_Select(); });
    registry.add(QStringLiteral("GEST_Annuler"), [this] { GEST_Annuler(); });
    registry.add(QStringLiteral("AP00_SelImage"), [this] { AP00_SelImage(); });
}

// Defaulted here, where FileMenuCommands is a complete type, because the unique_ptr m_fileMenu
// must be able to delete it.
FilePanel::~FilePanel() = default;

AppContext& FilePanel::ctx() const { return m_env.context(); }
QString FilePanel::text(int n) const { return ctx().text(n); }
void FilePanel::message(const QString& text) const { m_env.dialogs().showMessage(text, DialogKind::Warning); }

// ---- controls --------------------------------------------------------------

void FilePanel::build()
{
    // The page is three columns. The left one holds the title, instructions and stacked blocks;
    // the middle one holds the boxes and buttons; the right one holds the board. Extra width goes
    // 3:2 to the left column and the board.
    m_page = make<QWidget>("p30_GestPage");
    auto* pageLayout = new QHBoxLayout(m_page);
    pageLayout->setContentsMargins(0, 0, 0, 0);

    // The left column: title, instructions and the blocks.
    auto* left = new QVBoxLayout;
    buildTitle(left);
    QWidget* orig = buildSourceBlock();
    QWidget* dest = buildDestinationBlock();
    QWidget* newArms = buildNewArmsBlock();
    QWidget* output = buildOutputBlock();
    QWidget* armorial = block("p30_GestARMO", new QVBoxLayout);
    QWidget* libraries = block("p30_GestBIBL", new QVBoxLayout);

    auto* gest2Layout = new QVBoxLayout;
    // All six blocks live in one column at all times. reset() and each row then show or hide them
    // by name, and the trailing stretch keeps the shown ones at the top.
    for (QWidget* part : {orig, dest, newArms, output, armorial, libraries})
        gest2Layout->addWidget(part);
    gest2Layout->addStretch(1);
    m_gest2 = block("p30_Gest2", gest2Layout);
    left->addWidget(m_gest2, 1);

    QWidget* right = buildRightColumn();
    QWidget* miniat = buildBoardPanel();

    pageLayout->addLayout(left, 3);
    pageLayout->addWidget(right);
    pageLayout->addWidget(miniat, 2);

    // Wiring comes last because the connections need every list, box and button that the builders
    // above create.
    wireLists();
    wireButtonsAndNameBox();
}

void FilePanel::buildTitle(QVBoxLayout* left)
{
    // The title's text comes from the row's title through showRowTexts(), upper-cased when the row
    // asks for capitals.
    tsxc_lbTG = make<QLabel>("tsxc_lbTG");
    QFont bold = tsxc_lbTG->font();
    bold.setBold(true);
    tsxc_lbTG->setFont(bold);
    labTXT = make<QLabel>("labTXT");
    labTXT->setWordWrap(true);
    left->addWidget(tsxc_lbTG);
    left->addWidget(labTXT);
}

// The source block: folder and file lists, file types, the name box.
QWidget* FilePanel::buildSourceBlock()
{
    auto* origLayout = new QGridLayout;
    // Its text can be replaced by a row's sourceLabel. Operation 326 replaces it with the
    // folder-choice text followed by the chosen record's label.
    tsxc_lb204 = make<QLabel>("tsxc_lb204", 204);
    dcDO = make<DriveBox>("dcDO");
    doDO = make<QLabel>("doDO");
    dlDO = make<FolderList>("dlDO");
    flDO = make<FileList>("flDO");
    lbnbDO = make<QLabel>("lbnbDO");
    fcbGC = make<FilterBox>("fcbGC");
    // words is a function, so the three texts are read each time the filter box asks. After a
    // language change, relabel() therefore picks up the new texts.
    fcbGC->words = [this] { return filefilters::Words{text(kFilesWord), text(kAllWord), text(kAllButDocumentsWord)}; };
    edNF = make<QLineEdit>("edNF");
    // Layout grid: the label on row 0 across both columns; the drive box and current-folder label
    // on row 1; the folder list (left) and file list (right) on row 2; the filter and file count
    // on row 3; the name box on row 4 across both columns.
    origLayout->addWidget(tsxc_lb204, 0, 0, 1, 2);
    origLayout->addWidget(dcDO, 1, 0);
    origLayout->addWidget(doDO, 1, 1);
    origLayout->addWidget(dlDO, 2, 0);
    origLayout->addWidget(flDO, 2, 1);
    origLayout->addWidget(fcbGC, 3, 0);
    origLayout->addWidget(lbnbDO, 3, 1);
    origLayout->addWidget(edNF, 4, 0, 1, 2);
    return block("p30_GestORIG", origLayout);
}

QWidget* FilePanel::buildDestinationBlock()
{
    auto* destLayout = new QGridLayout;
    tsxc_lb203 = make<QLabel>("tsxc_lb203", kDestinationFolder);
    dcDD = make<DriveBox>("dcDD");
    dlDD = make<FolderList>("dlDD");
    flDD = make<FileList>("flDD");
    lbnbDD = make<QLabel>("lbnbDD");
    // The destination box takes a key filter of its own. The name box gets its filter later, in
    // FI00_edTRSP20.
    tsxh_edGC = make<QLineEdit>("tsxh_edGC");
    // FI00_edTRSP7: the destination takes letters and digits, key by key.
    installKeyFilter(tsxh_edGC, FiltreToucheAlphaNum);
    destLayout->addWidget(tsxc_lb203, 0, 0, 1, 2);
    destLayout->addWidget(dcDD, 1, 0);
    destLayout->addWidget(dlDD, 2, 0);
    destLayout->addWidget(flDD, 2, 1);
    destLayout->addWidget(lbnbDD, 3, 1);
    destLayout->addWidget(tsxh_edGC, 4, 0, 1, 2);
    return block("p30_GestDEST", destLayout);
}

// The dimensions of new arms.
QWidget* FilePanel::buildNewArmsBlock()
{
    auto* armsLayout = new QGridLayout;
    edLNA = make<QLineEdit>("edLNA");
    edHNA = make<QLineEdit>("edHNA");
    cbLNA = make<QComboBox>("cbLNA");
    cbHNA = make<QComboBox>("cbHNA");
    // Entry 0 is always pixels and entry 1 millimetres. followLanguage() rewrites both by index,
    // so this order must hold.
    for (QComboBox* unit : {cbLNA, cbHNA}) {
        unit->addItems({text(kPixelsUnit), text(kMillimetresUnit)});
        unit->setCurrentIndex(0);
    }
    // The width and height boxes accept only keys that FiltreToucheEntier lets through.
    for (QLineEdit* side : {edLNA, edHNA})
        installKeyFilter(side, FiltreToucheEntier);
    auto* widthLabel = make<QLabel>("tsxc_lbLNA");
    translation::setCaptionTag(widthLabel, kWidthShort, ctx().language.TextesLangue);
    auto* heightLabel = make<QLabel>("tsxc_lbHNA");
    translation::setCaptionTag(heightLabel, kHeightShort, ctx().language.TextesLangue);
    armsLayout->addWidget(widthLabel, 0, 0);
    armsLayout->addWidget(edLNA, 0, 1);
    armsLayout->addWidget(cbLNA, 0, 2);
    armsLayout->addWidget(heightLabel, 1, 0);
    armsLayout->addWidget(edHNA, 1, 1);
    armsLayout->addWidget(cbHNA, 1, 2);
    return block("p30_GestNEWA1", armsLayout);
}

QWidget* FilePanel::buildOutputBlock()
{
    // Output options (their owners fill them). The sizes under their labels
    // (width before height): the picture's, the output's ("Sortie :" or
    // "Impression :") and the percentage.
    auto* outputLayout = new QVBoxLayout;
    // These four blocks stay empty here. Their owners find them by name and fill them.
    for (const char* part : {"p30_GestENRG1", "p30_GestENIM1", "p30_GestENIM2", "p30_GestENIM3"})
        outputLayout->addWidget(block(part, new QVBoxLayout));
    auto* sizesLayout = new QGridLayout;
    sizesLayout->addWidget(make<QLabel>("tsxc_lbTP2", kOutputSizes), 0, 0, 1, 3);
    sizesLayout->addWidget(make<QLabel>("tsxc_lbTA2", kPictureSize), 1, 0);
    tsxc_lb218 = make<QLabel>("tsxc_lb218", 218);
    sizesLayout->addWidget(tsxc_lb218, 2, 0);
    sizesLayout->addWidget(make<QLabel>("tsxc_lbP92", kPercentage), 3, 0);
    // Row 0 of the table is the picture's width and height, row 1 the output's, and row 2 has only
    // the height column (edP92); a null name skips the cell. Each box goes one row down and one
    // column right of its table cell, so edTAL2 lands at (1,1) and edP92 at (3,2), beside the
    // combo at (3,1).
    const char* const boxes[3][2] = {{"edTAL2", "edTAH2"}, {"edTEL2", "edTEH2"}, {nullptr, "edP92"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            if (const char* name = boxes[row][column])
                sizesLayout->addWidget(make<QLineEdit>(name), row + 1, column + 1);
    auto* percent = make<QComboBox>("cbP92");
    // The combo holds ten entries, "10" to "100". Index 9 is "100", which reset() selects together
    // with edP92 set to "100".
    for (int p = 10; p <= 100; p += 10)
        percent->addItem(QString::number(p));
    sizesLayout->addWidget(percent, 3, 1);
    // Only the empty fourth column stretches, so the labels and boxes keep their natural widths.
    sizesLayout->setColumnStretch(3, 1);
    auto* sizes = new QWidget;
    sizes->setLayout(sizesLayout);
    outputLayout->addWidget(sizes);
    outputLayout->addWidget(block("p30_GestENRG2", new QVBoxLayout));
    return block("p30_GestENIM", outputLayout);
}

// The right column: the boxes, the import percentage and the buttons.
QWidget* FilePanel::buildRightColumn()
{
    auto* rightLayout = new QVBoxLayout;
    tsxc_ckAm = make<QCheckBox>("tsxc_ckAm", 86);
    tsxc_ckTs = make<QCheckBox>("tsxc_ckTs", 510);
    auto* formats = new RadioGroup;
    named(formats, QStringLiteral("tsxc_rgFTA"), 877);
    tsxc_rgFTA = formats;
    auto* importLayout = new QHBoxLayout;
    auto* tkDim = make<QSlider>("tkDim");
    tkDim->setOrientation(Qt::Horizontal);
    // The slider's 21 positions map to percentages. For example, position 13 shows 65 in the
    // read-only box and position 20 shows 100.
    tkDim->setRange(0, 20);
    auto* edPCT = make<QLineEdit>("edPCT");
    edPCT->setReadOnly(true);
    // AP00_Pourcentage: the import percentage, 0 to 100 in steps of 5.
    connect(tkDim, &QSlider::valueChanged, edPCT, [edPCT](int position) { edPCT->setText(QString::number(position * 5)); });
    importLayout->addWidget(tkDim);
    importLayout->addWidget(edPCT);
    QWidget* import = block("p30_Gest3", importLayout);
    // btSup, btMm and btDep are found again by name when reset() and the rows show or hide them.
    auto* btSup = make<QPushButton>("btSup");
    auto* buttonsLayout = new QVBoxLayout;
    btCop = make<QPushButton>("btCop");
    btAGe = make<QPushButton>("btAGe", commontexts::kCancel);
    // Their captions until an operation gives its own (the reset's).
    translation::setCaptionTag(btCop, kCopier, ctx().language.TextesLangue);
    translation::setCaptionTag(btAGe, commontexts::kCancel, ctx().language.TextesLangue);
    auto* btMm = make<QPushButton>("btMm");
    auto* btDep = make<QPushButton>("btDep");
    // The file-management buttons run their actions and show their captions;
    // btCop's caption is the operation's, its copy runs cnGESTco.
    const auto action = [this](const char* name, qint64 tag, void (FilePanel::*handler)()) {
        auto* made = new QAction(this);
        translation::setNameAndTag(made, QLatin1String(name), tag);
        connect(made, &QAction::triggered, this, handler);
        return made;
    };
    cnGESTco = action("cnGESTco", kCopier, &FilePanel::BCOP_GestionCopier);
    cnGESTdp = action("cnGESTdp", kMove, &FilePanel::GEST_Deplacer);
    cnGESTmd = action("cnGESTmd", kSameFolder, &FilePanel::GEST_MemeDoss);
    cnGESTsupp = action("cnGESTsupp", kDelete, &FilePanel::GEST_Supprimer);
    // Each of these buttons triggers its action. Whenever the action changes (its text set by the
    // translator, for instance), the button copies that text. btCop is left out: its click goes
    // through validate() instead.
    for (const std::pair<QPushButton*, QAction*>& pair :
         {std::pair{btDep, cnGESTdp}, std::pair{btMm, cnGESTmd}, std::pair{btSup, cnGESTsupp}}) {
        QPushButton* button = pair.first;
        QAction* own = pair.second;
        connect(button, &QPushButton::clicked, own, &QAction::trigger);
        connect(own, &QAction::changed, button, [button, own] { button->setText(own->text()); });
    }
    // clicked is emitted only on user clicks, not on setChecked(). So when layOut() and
    // AP00_ChangeDoss() untick the box, GEST_TousFich does not run.
    connect(tsxc_ckTs, &QCheckBox::clicked, this, [this] { GEST_TousFich(); });
    for (QPushButton* button : {btMm, btDep})
        buttonsLayout->addWidget(button);
    buttonsLayout->addWidget(btCop);
    buttonsLayout->addWidget(btAGe);
    QWidget* buttons = block("p30_Gest4", buttonsLayout);
    for (QWidget* part : {static_cast<QWidget*>(tsxc_ckAm), static_cast<QWidget*>(tsxc_ckTs),
                          static_cast<QWidget*>(formats), import, static_cast<QWidget*>(btSup), buttons})
        rightLayout->addWidget(part);
    rightLayout->addStretch(1);
    return block("p30_Gest1", rightLayout);
}

// The board panel beside the lists.
QWidget* FilePanel::buildBoardPanel()
{
    auto* miniatLayout = new QVBoxLayout;
    // The board and the preview label share the panel's height 3:2. AjusterHauteursPanneaux may
    // cap both further.
    auto* board = make<PreviewBoard>("scbOUV");
    miniatLayout->addWidget(board, 3);
    miniatLayout->addWidget(make<QLabel>("p20_Minia2"), 2);
    return block("p00_MiniatG", miniatLayout);
}

void FilePanel::wireLists()
{
    // Drives open in their folder list, a folder list leads its file list.
    connect(dcDO, &DriveBox::driveClicked, this, [this] { GEST_dcDOclic(); });
    connect(dcDD, &DriveBox::driveClicked, this, [this] { GEST_dcDDclic(); });
    connect(dcDO, &DriveBox::driveChosen, this, [this](const QString& root) { dlDO->setDirectory(root); });
    connect(dcDD, &DriveBox::driveChosen, this, [this](const QString& root) { dlDD->setDirectory(root); });
    // The drive box shows the drive of the folder its list shows.
    connect(dlDO, &FolderList::folderFollowed, this, [this](const QString& folder) {
        flDO->setDirectory(folder);
        dcDO->showDriveOf(folder);
    });
    connect(dlDD, &FolderList::folderFollowed, this, [this](const QString& folder) {
        flDD->setDirectory(folder);
        dcDD->showDriveOf(folder);
    });
    connect(dlDD, &FolderList::folderChanged, this, [this] { GEST_DDchange(); });
    // The count and selection handlers run after the file list has read its folder, so they see
    // the new contents.
    connect(flDO, &FileList::filesRead, this, [this] { GEST_FLDOchange(); });
    connect(flDD, &FileList::filesRead, this, [this] { GEST_FLDDchange(); });
    connect(fcbGC, &FilterBox::maskChanged, this, [this] { GEST_FiltresChange(); });
    // A click on a file runs the click handler the operation laid out names.
    connect(flDO, &FileList::fileClicked, this, [this] { runNamed(boundFileClick); });
}

void FilePanel::wireButtonsAndNameBox()
{
    // The panel itself watches the page's events.
    m_page->installEventFilter(this);
    // The button does not run one fixed action. validate() picks the current operation's
    // validation from its row.
    connect(btCop, &QPushButton::clicked, this, [this] { validate(m_operation); });
    // btAGe goes through cnGESTan, which runs boundCancel. reset() sets that to "BANN_Modules" and
    // each row may replace it.
    cnGESTan = new QAction(text(commontexts::kCancel), this);
    translation::setNameAndTag(cnGESTan, QStringLiteral("cnGESTan"), commontexts::kCancel);
    pagekeys::markWayOut(btAGe);
    connect(btAGe, &QPushButton::clicked, cnGESTan, &QAction::trigger);
    connect(cnGESTan, &QAction::triggered, this, [this] { runNamed(boundCancel); });
    connect(edNF, &QLineEdit::textChanged, this, [this] { FI00_edNFChange(); });
    // The name box's file-name filter is installed now, before NameBoxKeys, so that NameBoxKeys is
    // asked first.
    FI00_edTRSP20();
    // Installed last, so it sees Enter before the key filter does.
    edNF->installEventFilter(new NameBoxKeys(this));
    // The drive boxes are refreshed only after all their signals are connected.
    dcDO->refresh();
    dcDD->refresh();
}

// Returns the page itself or the first descendant with that name. It returns null when there is
// none, and every caller checks for that.
QWidget* FilePanel::control(const QString& name) const
{
    if (m_page->objectName() == name)
        return m_page;
    return m_page->findChild<QWidget*>(name);
}

// The armorial panel is always put away. The editor's work panel is hidden only when asked and
// when the host supplies one.
void FilePanel::hideNeighbours(bool editorToo) const
{
    m_host->putArmorialPanelAway();
    if (QWidget* editor = editorToo ? m_host->editorWorkPanel() : nullptr)
        editor->hide();
}

namespace {
// A name with no matching widget is ignored, so rows may list controls that a given layout lacks.
void showIn(const FilePanel& panel, const QString& name, bool shown)
{
    if (QWidget* widget = panel.control(name))
        widget->setVisible(shown);
}
} // namespace

// An empty name means nothing is bound and returns quietly. registry.run() reports whether a
// handler was found under the name.
void FilePanel::runNamed(const QString& name)
{
    if (name.isEmpty() || registry.run(name))
        return;
    // A name bound without its handler is a fault of the program's making (the
    // tests walk every name): the log names it, the user reads a sentence of his language.
    qWarning("file panel: no handler registered under %s", qPrintable(name));
    message(text(kCommandUnavailable));
}

// An operation with no row falls back to the copy validation, which triggers cnGESTco and so
// BCOP_GestionCopier. A row is always present in the Named case, since the fallback never picks
// it.
void FilePanel::validate(FileOperation operation)
{
    const operations::Row* row = operations::find(operation);
    switch (row ? row->validation : operations::Validation::CopyFiles) {
    case operations::Validation::CopyFiles:
        cnGESTco->trigger();
        break;
    case operations::Validation::NewDocument:
        BCOP_FichValiderNouv();
        break;
    case operations::Validation::SaveDocument:
        BCOP_EcuEnregSousCV();
        break;
    case operations::Validation::OpenDocument:
        BCOP_EcuOuvrir();
        break;
    case operations::Validation::InsertPicture:
        BCOP_ImageInsertion();
        break;
    case operations::Validation::Named:
        runNamed(row->button);
        break;
    }
}

// Gives the name of the validation that btCop runs for the current operation, copy when the
// operation has no row.
QString FilePanel::boundButton() const
{
    const operations::Row* row = operations::find(m_operation);
    return row ? operations::validationName(*row) : operations::validationName(operations::Validation::CopyFiles);
}

// Enabled and white go together, as do disabled and grey.
void FilePanel::setNameBox(bool open)
{
    edNF->setEnabled(open);
    setWhite(edNF, open);
}

// ---- configuration -----------------------------------------------------------

void FilePanel::reset()
{
    // Puts the panel back in its base state before every layout. The source block and board are
    // shown; the other blocks and extra buttons are hidden; selection is single; the captions are
    // the defaults; the name box is closed. layOut() then applies only what a row changes.
    showIn(*this, QStringLiteral("p00_CdesD"), true);
    PlancheDessins = false;
    tsxc_ckAm->show();
    translation::setCaptionTag(btAGe, commontexts::kCancel, ctx().language.TextesLangue);
    translation::setCaptionTag(btCop, kCopier, ctx().language.TextesLangue);
    boundCancel = QStringLiteral("BANN_Modules");
    btCop->show();
    btCop->setEnabled(true);
    m_env.ActiverMenus(false);
    showIn(*this, QStringLiteral("scbOUV"), true);
    hideNeighbours(true);
    for (const char* name : {"p00_Sems", "p20_Minia2"})
        showIn(*this, QLatin1String(name), false);
    showIn(*this, QStringLiteral("p00_MiniatG"), true);
    for (const char* name : {"p30_GestARMO", "p30_GestBIBL", "p30_GestDEST", "p30_GestENIM", "p30_GestENRG2",
                             "p30_GestNEWA1", "p30_Gest3", "tsxc_ckTs", "btMm", "btDep", "btSup", "labTXT",
                             "tsxc_rgFTA"})
        showIn(*this, QLatin1String(name), false);
    showIn(*this, QStringLiteral("p30_GestORIG"), true);
    // Rows with multipleSelection switch this to extended selection afterwards.
    flDO->setSelectionMode(QAbstractItemView::SingleSelection);
    // A document that no path reaches is listed where documents are opened, to
    // be told why it cannot be.
    flDO->setListsUnreachable(isAmong(m_operation, {FileOperation::OpenDocument, FileOperation::ChooseMacroDocument}));
    for (QWidget* box : {static_cast<QWidget*>(fcbGC), static_cast<QWidget*>(flDO)}) {
        box->setEnabled(true);
        setWhite(box, true);
    }
    // The double click validates only for rows that ask, and layOut() reconnects it for them.
    fileDoubleClickListener.drop();
    // Index 9 is the "100" entry.
    if (auto* percent = m_page->findChild<QComboBox*>(QStringLiteral("cbP92")))
        percent->setCurrentIndex(9);
    if (auto* box = m_page->findChild<QLineEdit*>(QStringLiteral("edP92")))
        box->setText(QStringLiteral("100"));
    // The output sizes start as copies of the picture sizes; for example, edTAL2 holding "800"
    // makes edTEL2 "800".
    for (auto [target, source] : {std::pair{"edTEL2", "edTAL2"}, std::pair{"edTEH2", "edTAH2"}}) {
        auto* to = m_page->findChild<QLineEdit*>(QLatin1String(target));
        auto* from = m_page->findChild<QLineEdit*>(QLatin1String(source));
        if (to && from)
            to->setText(from->text());
    }
    // Reconnected on every reset, because a 326 row on the armorials key drops it. The next
    // operation gets it back here.
    folderChangeListener.connect(dlDO, &FolderList::folderChanged, this, [this] { AP00_ChangeDoss(); });
    folderOpenedListener.drop();
    dlDD->setEnabled(true);
    dcDD->setEnabled(true);
    // The name box starts closed and grey. Rows with NameBox::Open reopen it.
    setNameBox(false);
}

// The lambda returns an empty string on success, or a problem text. An unknown operation gives its
// code with " ?", e.g. "777 ?". The returned bool is openModule's, and callers such as
// FI02_NouvellesArmes stop when it is false.
bool FilePanel::ConfigurerGestion(FileOperation operation)
{
    beginOperation(operation);
    return m_env.openModule(MainEnvironment::kFilePanelOpening, [this, operation]() -> QString {
        reset();
        // The macros run over the folder shown: a click on a folder chooses it.
        dlDO->setOpensOnClick(operation == FileOperation::ChooseMacroDocument);
        const operations::Row* row = operations::find(operation);
        if (!row)
            return QStringLiteral("%1 ?").arg(operationCode(operation));
        // m_row is kept for FI00_edNFKeyDown, which reads returnValidates from it.
        m_row = row;
        return layOut(*row);
    });
}

void FilePanel::AP03_CopierApercus() { ConfigurerGestion(FileOperation::CopyPreviews); }
void FilePanel::AP05_CopierFichiers() { ConfigurerGestion(FileOperation::ManageFiles); }

// Picks the source folder for the row. Operation 326 uses the chosen record's own folder and
// always creates it. Program-folder rows use the base folder, 303 uses the first library, and
// other rows use their preference's effective folder. It returns false only for 326 with a bad
// index; every other problem leaves the lists where they were.
bool FilePanel::setPreferenceFolder(const operations::Row& row, QString* problem)
{
    const auto& records = ctx().preferences.DossiersPreferences;
    QString folder;
    bool create = row.createFolder;
    if (row.code == 326) {
        const int k = ctx().flags.IndexPreferenceChoisie;
        // The chosen index must lie in [0, kFolderKeys) before it indexes the records.
        if (k < 0 || k >= prefs::kFolderKeys) {
            *problem = QStringLiteral("326 ?");
            return false;
        }
        folder = records[std::size_t(k)].DossierPropre;
        create = true;
    } else if (row.folder == operations::Folder::ProgramFolder) {
        folder = ctx().paths.DossierBase;
    } else if (row.folder == operations::Folder::Special && row.code == 303) {
        folder = m_host->firstLibraryFolder();
        // With no library yet the lists start in the program folder, never empty.
        if (folder.isEmpty())
            folder = ctx().paths.DossierBase;
    } else if (row.preference >= 0 && row.preference < prefs::kFolderKeys) {
        folder = records[std::size_t(row.preference)].DossierEffectif;
    }
    if (folder.isEmpty())
        return true;
    // mkpath also succeeds when the folder already exists, so an existing folder is not reported.
    if (create && !QDir().mkpath(folder)) {
        // The lists stay where they were.
        message(text(commontexts::kCannotCreate) + folder);
        return true;
    }
    // A folder that is not created must already exist. Otherwise the lists are not moved.
    if (!create && !QFileInfo(folder).isDir())
        return true;
    // For 326 the folder is only kept here. layOut() sets it last, outside the configuration.
    if (row.code == 326) {
        m_pending326 = folder;
        return true;
    }
    giveFolder(folder);
    // Operation 999 opens the destination list on the same folder as the source.
    if (row.code == 999)
        dlDD->setDirectory(folder);
    return true;
}

// While the flag is set, any folder-change handler that runs during setDirectory sees it, and
// AP00_ChangeDoss skips the board rebuild.
void FilePanel::giveFolder(const QString& folder)
{
    ConfigurationEnCours = true;
    dlDO->setDirectory(folder);
    ConfigurationEnCours = false;
}

// Each text is replaced only when the row gives a non-zero entry. A zero keeps what reset() or the
// builders put there.
void FilePanel::showRowTexts(const operations::Row& row)
{
    if (row.title) {
        const QString title = text(row.title);
        tsxc_lbTG->setText(row.titleCapitals ? title.toUpper() : title);
    }
    if (row.sourceLabel)
        tsxc_lb204->setText(text(row.sourceLabel));
    if (row.outputLabel)
        tsxc_lb218->setText(text(row.outputLabel));
    if (row.instructions)
        labTXT->setText(text(row.instructions));
    if (row.buttonText)
        translation::setCaptionTag(btCop, row.buttonText, ctx().language.TextesLangue);
}

// Run after a language change. It reapplies the current row's texts, recounts the files, relabels
// the filter entries and rewrites the two unit entries by index.
void FilePanel::followLanguage()
{
    if (const operations::Row* row = operations::find(m_operation))
        showRowTexts(*row);
    showFileCount();
    fcbGC->relabel();
    for (QComboBox* unit : {cbLNA, cbHNA}) {
        unit->setItemText(0, text(kPixelsUnit));
        unit->setItemText(1, text(kMillimetresUnit));
    }
}

// Order of steps: special layout, texts, shown then hidden names (so a name in both lists ends
// hidden), selection, filter, folder, handlers, name box, special steps, ending, and last the
// deferred 326 folder. It returns a problem text or an empty string.
QString FilePanel::layOut(const operations::Row& row)
{
    using namespace operations;
    if (row.layout == Layout::Print)
        ConfigurerImpression();
    else if (row.layout == Layout::PictureSave)
        ConfigurerEnregistrementImage();
    showRowTexts(row);
    if (row.instructions)
        labTXT->show();
    for (const QString& name : row.shown)
        showIn(*this, name, true);
    for (const QString& name : row.hidden)
        showIn(*this, name, false);
    PlancheDessins = row.drawings;
    if (row.multipleSelection)
        flDO->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // For codes 150 and 999, setChecked does not emit clicked, so GEST_TousFich stays unrun.
    if (row.code == 150 || row.code == 999)
        tsxc_ckTs->setChecked(false);

    // Filter, then folder.
    QString filter;
    int entry = 0;
    // entry is the filter box index to select. Pictures selects the all-pictures entry,
    // ChosenPreference uses -1 to mean the last entry, and the others select entry 0.
    switch (row.filter) {
    case Filter::FolderKey:
        filter = filefilters::folderFilter(row.filterKey);
        break;
    case Filter::Pictures:
        filter = filefilters::pictureFilter();
        entry = filefilters::kAllPicturesEntry;
        break;
    case Filter::Management:
        filter = filefilters::managementFilter();
        break;
    case Filter::ChosenPreference: {
        const int k = ctx().flags.IndexPreferenceChoisie;
        if (k >= 0 && k < prefs::kFolderKeys)
            filter = ctx().preferences.DossiersPreferences[std::size_t(k)].Filtre;
        entry = -1;
        break;
    }
    case Filter::None:
        break;
    }
    // An empty filter (None, or a chosen preference without one) leaves the filter box and the
    // file mask as they were.
    if (!filter.isEmpty()) {
        ConfigurationEnCours = true;
        fcbGC->setFilter(filter);
        {
            // The blocker keeps maskChanged from running GEST_FiltresChange during setup. The mask
            // is handed to the file list explicitly just after.
            const QSignalBlocker quiet(fcbGC);
            fcbGC->setCurrentIndex(entry < 0 ? fcbGC->count() - 1 : entry);
        }
        flDO->setMask(fcbGC->mask());
        ConfigurationEnCours = false;
        // A locked filter is disabled and greyed. reset() makes it enabled and white again on the
        // next configuration.
        if (row.filterLocked) {
            fcbGC->setEnabled(false);
            setWhite(fcbGC, false);
        }
    }
    QString problem;
    // The problem text ("326 ?") becomes openModule's problem and stops the layout here.
    if (row.folder != Folder::None && !setPreferenceFolder(row, &problem))
        return problem;
    if (row.clearSelection)
        flDO->clearSelection();

    // The handlers; the validation is the row's (validate).
    btCop->setEnabled(!row.buttonDisabled);
    btCop->setVisible(!row.buttonHidden);
    // The double click validates through validate(), the same path as btCop.
    if (row.doubleClickValidates)
        fileDoubleClickListener.connect(flDO, &FileList::fileDoubleClicked, this, [this] { validate(m_operation); });
    else
        fileDoubleClickListener.drop();
    boundCancel = row.cancel;
    boundFileClick = row.fileClick;
    // Open enables the box and makes it white. Cleared and ClearedGrey both empty the box and
    // close it. AsReset keeps the closed box that reset() left, with its text.
    switch (row.nameBox) {
    case NameBox::Open:
        setNameBox(true);
        break;
    case NameBox::Cleared:
    case NameBox::ClearedGrey:
        edNF->clear();
        setNameBox(false);
        break;
    case NameBox::AsReset:
        break;
    }

    // The special steps.
    if (row.code == 190)
        AfficherProcedureMacro();
    // For 326 the file list is greyed and only the folder is chosen. On the armorials key,
    // dropping the folder listener means the folder set at the end does not rebuild the board.
    if (row.code == 326) {
        const int k = ctx().flags.IndexPreferenceChoisie;
        flDO->setEnabled(false);
        setWhite(flDO, false);
        tsxc_lb204->setText(text(commontexts::kFolderChoice) + u' '
                            + ctx().preferences.DossiersPreferences[std::size_t(k)].Libelle);
        if (k == kArmorialsKey) {
            folderChangeListener.drop();
            tsxc_ckAm->hide();
        }
        if (k == kDrawingsKey)
            PlancheDessins = true;
    }
    // The row's special step runs by name. An unregistered name warns rather than failing
    // silently.
    if (!row.special.isEmpty())
        runNamed(row.special);

    // The ending.
    switch (row.ending) {
    case Ending::Files:
        TerminerConfigurationFichiers();
        break;
    case Ending::Drawings:
        TerminerConfigurationDessins();
        break;
    case Ending::Output:
        TerminerConfigurationSortie();
        break;
    case Ending::HeightsOnly:
        AjusterHauteursPanneaux();
        if (m_pgGESTION)
            m_pgGESTION->setCurrentIndex(1);
        break;
    case Ending::None:
        if (m_pgGESTION)
            m_pgGESTION->setCurrentIndex(row.page);
        break;
    }
    // The pending folder is cleared before it is used, so it never carries over into a later 326
    // configuration.
    if (row.code == 326 && !m_pending326.isEmpty()) {
        // Set last, outside the configuration, so that the folder change rebuilds
        // the board (unless its handler was removed).
        const QString folder = m_pending326;
        m_pending326.clear();
        dlDO->setDirectory(folder);
    }
    // An empty string tells openModule the layout succeeded.
    return QString();
}

// The print layout; its title, button and the rest come from the row.
void FilePanel::ConfigurerImpression()
{
    // Runs before the row's shown and hidden names, which may still override these settings.
    tsxc_ckAm->hide();
    showIn(*this, QStringLiteral("p30_GestORIG"), false);
    showIn(*this, QStringLiteral("p00_MiniatG"), true);
    showIn(*this, QStringLiteral("scbOUV"), false);
    showIn(*this, QStringLiteral("p20_Minia2"), true);
    showIn(*this, QStringLiteral("p30_GestENIM"), true);
    showIn(*this, QStringLiteral("p30_GestENRG1"), false);
}

// The picture-save layout; its title, labels and button come from the row.
void FilePanel::ConfigurerEnregistrementImage()
{
    // Only the side panel and the preview are shown here; the row shows the rest.
    tsxc_ckAm->hide();
    showIn(*this, QStringLiteral("p00_MiniatG"), true);
    showIn(*this, QStringLiteral("p20_Minia2"), true);
}

// procedureMacro gives text numbers, and a negative one becomes a blank line; e.g. {n1, -1, n2}
// gives text, empty line, text.
void FilePanel::AfficherProcedureMacro()
{
    QStringList lines;
    for (int n : panelrules::procedureMacro(TypeMacro))
        lines.append(n < 0 ? QString() : text(n));
    m_host->showMacroProcedure(lines);
}

void FilePanel::TerminerConfigurationFichiers() { endFiles(false); }
void FilePanel::TerminerConfigurationDessins() { endFiles(true); }

// Heights come first, then the paths are listed (which rereads the file list), then page 1 is
// shown, and the board is drawn from those paths.
void FilePanel::endFiles(bool drawings)
{
    AjusterHauteursPanneaux();
    ListerCheminsDossier();
    if (m_pgGESTION)
        m_pgGESTION->setCurrentIndex(1);
    if (drawings)
        V_AfficherMiniatures();
    else
        AfficherPlancheDossier();
}

// The output page is optional; without it only the heights, page and focus are set.
void FilePanel::TerminerConfigurationSortie()
{
    if (m_outputPage)
        m_outputPage->IMPR_ChoixFormat();
    AjusterHauteursPanneaux();
    if (m_pgGESTION)
        m_pgGESTION->setCurrentIndex(1);
    focusNameBox();
}

// The name is selected only when the box can take focus (see focusNameBox).
void FilePanel::proposeName(const QString& name)
{
    edNF->setText(name);
    focusNameBox();
}

void FilePanel::focusNameBox()
{
    // The whole name is selected, so typing replaces it. An empty, hidden or disabled box keeps
    // the focus elsewhere.
    if (edNF->isVisible() && edNF->isEnabled() && !edNF->text().isEmpty()) {
        edNF->setFocus();
        edNF->selectAll();
    }
}

// ---- folders and files ------------------------------------------------------

void FilePanel::rebuildBoard()
{
    // The comparison is exact and case-insensitive: "*.VTG" shows drawing thumbnails, while
    // "*.vtg;*.ptg" shows the folder board.
    if (PlancheDessins || flDO->mask().compare(QLatin1String("*.vtg"), Qt::CaseInsensitive) == 0)
        V_AfficherMiniatures();
    else
        AfficherPlancheDossier();
}

void FilePanel::ListerCheminsDossier()
{
    // The palette-folder choice keeps the shown folder as the output folder, with a trailing
    // slash.
    if (m_operation == FileOperation::ChoosePaletteFolder)
        DossierSortie = dlDO->directory() + u'/';
    CheminsDossier.clear();
    DossierCourant = dlDO->directory();
    flDO->reread();
    // The root gets no second slash: "/" and "a.ptg" give "/a.ptg", while "/home/x" gives
    // "/home/x/a.ptg".
    const QString base = DossierCourant == QLatin1String("/") ? DossierCourant : DossierCourant + u'/';
    CheminsDossier.reserve(flDO->count());
    // The paths follow the file list's order after the reread, so index i of CheminsDossier is the
    // list's i-th name.
    for (const QString& name : flDO->names())
        CheminsDossier.append(base + name);
}

// Runs on every source folder change: it unticks the all-files box, relists the paths, and
// rebuilds the board unless an armorial is being chosen or a configuration is running. Opening
// operations whose folder is empty lose the typed name, and selection operations enable btCop only
// while a file is selected.
void FilePanel::AP00_ChangeDoss()
{
    using enum FileOperation;
    const FileOperation operation = m_operation;
    tsxc_ckTs->setChecked(false);
    ListerCheminsDossier();
    if (operation != ChooseArmorial && !ConfigurationEnCours)
        rebuildBoard();
    doDO->setText(dlDO->directory());
    if (operation == ManageLibraries)
        m_host->librariesFolderChosen(dlDO->directory());
    if (isAmong(operation, {OpenDocument, LoadShield, InsertPicture}) && flDO->count() == 0)
        edNF->clear();
    if (isAmong(operation, {OpenDocument, ChooseMacroDocument, OpenDrawing, AddDrawing, ChooseArmorial}))
        btCop->setEnabled(!flDO->selectedName().isEmpty());
    // The name box takes focus only while page 1 shows.
    if (m_pgGESTION && m_pgGESTION->currentIndex() == 1)
        focusNameBox();
}

// Bound through the registry as a row's file-click handler. It copies the selected name into the
// box and frames its thumbnail, asking for it to be scrolled into view.
void FilePanel::AP00_SelImage()
{
    btCop->setEnabled(true);
    DefilerVersSelection = true;
    edNF->setText(flDO->selectedName());
    EncadrerMiniature();
}

// The side panel gives its actual height, and each block its size hint when shown. panelrules
// turns these into caps; the source and destination caps never go below 120, so a computed 90
// still caps at 120. The board and preview are capped only when given a positive height.
void FilePanel::AjusterHauteursPanneaux()
{
    auto shown = [this](const char* name) {
        QWidget* w = control(QLatin1String(name));
        return w && !w->isHidden();
    };
    auto height = [this](const char* name) {
        QWidget* w = control(QLatin1String(name));
        return w ? w->sizeHint().height() : 0;
    };
    panelrules::PanelHeightsInput in;
    QWidget* miniat = control(QStringLiteral("p00_MiniatG"));
    in.miniatHeight = miniat ? miniat->height() : 0;
    in.boardShown = shown("scbOUV");
    in.previewShown = shown("p20_Minia2");
    in.H = m_gest2->height();
    in.destShown = shown("p30_GestDEST");
    in.newArmsShown = shown("p30_GestNEWA1");
    in.newArmsHeight = height("p30_GestNEWA1");
    in.librariesShown = shown("p30_GestBIBL");
    in.librariesHeight = height("p30_GestBIBL");
    in.outputShown = shown("p30_GestENIM");
    in.outputHeight = height("p30_GestENIM");
    in.armorialShown = shown("p30_GestARMO");
    in.armorialHeight = height("p30_GestARMO");
    const panelrules::PanelHeights out = panelrules::AjusterHauteursPanneaux(in);
    // The blocks share the page by layout; the computed heights cap them.
    const int source = std::max(out.source, 120);
    if (QWidget* orig = control(QStringLiteral("p30_GestORIG")))
        orig->setMaximumHeight(source);
    if (QWidget* dest = control(QStringLiteral("p30_GestDEST")))
        dest->setMaximumHeight(std::max(out.dest, 120));
    if (QWidget* board = control(QStringLiteral("scbOUV")); board && out.board > 0)
        board->setMaximumHeight(out.board);
    if (QWidget* preview = control(QStringLiteral("p20_Minia2")); preview && out.preview > 0)
        preview->setMaximumHeight(out.preview);
    HauteursAjustees = true;
}

// An empty folder or mask means the file list's current folder or mask. The free name is computed
// from the files found there.
QString FilePanel::NomFichierLibre(const QString& folder, const QString& base, const QString& mask) const
{
    const QString where = folder.isEmpty() ? flDO->directory() : folder;
    const QString which = mask.isEmpty() ? flDO->mask() : mask;
    return panelrules::NomFichierLibre(foldermodel::listFiles(where, which), base);
}

// ---- name box -----------------------------------------------------------------

void FilePanel::FI00_edNFChange() { doDO->setText(dlDO->directory()); }

// Run on every key release, so the button is enabled exactly while the box holds text.
void FilePanel::FI00_edNFKeyUp() { btCop->setEnabled(!edNF->text().isEmpty()); }

// Enter validates only when the laid-out row allows it. Before any configuration m_row is null and
// nothing happens.
void FilePanel::FI00_edNFKeyDown()
{
    if (m_row && m_row->returnValidates)
        validate(m_operation);
}

// Typed names pass the file-name filter; an empty box stays empty (the typed
// character is the name's first).
void FilePanel::FI00_edTRSP20()
{
    // The property marks the box once the filter is installed, so later calls do not stack a
    // second filter.
    if (edNF->property("nameKeyFilter").toBool())
        return;
    edNF->setProperty("nameKeyFilter", true);
    installKeyFilter(edNF, FiltreToucheNomFichier);
}
