/*
 * Builds and runs the preferences page. Its widgets write straight into the context's live
 * Preferences as the user changes them. FI15_Preferences opens the page: RemplirPreferences saves
 * the folder fields into their Sauve copies and the whole record into m_saved, then showValues
 * loads the widgets with their signals blocked. PREF__Valider writes the file and passes the
 * settings on to the file panel, the colouring area and the vector editor. PREF__Annuler restores
 * the saved fields. Both end in leave, which returns to the vector editor or the modules and moves
 * the help window back.
 */
#include "PreferencesPage.h"
#include "language/CommonTexts.h"

#include "AppTexts.h"
#include "ExerciseHelpWindow.h"
#include "ModuleSwitch.h"
#include "TFP.h"

#include "colouring/ColouringArea.h"
#include "colouring/ColouringPage.h"
#include "filepanel/FilePanel.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"

#include "colouring/ColouringArea.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "widgets/ShapeBox.h"
#include "language/Translation.h"
#include "widgets/PageKeys.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Texts of the page.
constexpr int kFoldersGroup = 1360;     // "Dossiers par défaut"
// Key k's label is entry kFirstFolderLabel + k; PREF_oCHOI_Dossier uses the same entry in the
// folder chooser's title.
constexpr int kFirstFolderLabel = 1361; // the labels of keys A to L follow
constexpr int kOwnFolder = 1373;        // "Dossier personnel!…"
constexpr int kOwnFolderHint = 1396;    // "Utiliser ce dossier au lieu du dossier par défaut"
constexpr int kChooseFolder = 1374;     // "...!Choisir le dossier"
constexpr int kFilesGroup = 1375;       // "Fichiers"
constexpr int kOldFormat = 869;         // "Enregistrer les fichiers PTG à l'ancien format : …"
constexpr int kKeepBitmaps = 258;       // "Enregistrer les fichiers PTG : conserver les BMP"
constexpr int kShowPreviews = 93;       // "Afficher les aperçus"
constexpr int kRecentFiles = 723;       // "Derniers fichiers ouverts :"
constexpr int kDefaultPalette = 1376;   // "Palette par défaut :"
constexpr int kColouringGroup = 1377;   // "Coloration"
constexpr int kEditorGroup = 1378;      // "Éditeur de dessins"
constexpr int kWeldPrecision = 1379;    // "Précision de la soudure :"
constexpr int kWorkArea = 1380;         // "Zone de travail"
constexpr int kTraces = 1381;           // "Tracés"
constexpr int kTracePreview = 1382;     // "Aperçu du tracé"
constexpr int kWidth = 1383;            // "Épaisseur :"
constexpr int kMainDivisions = 1384;    // "Divisions principales"
constexpr int kSubdivisionColour = 1385; // "Subdivisions"
constexpr int kSecondaryGrid = 1386;    // "Quadrillage secondaire"
constexpr int kEditorGrid = 1387;       // "Grille de l'éditeur"
constexpr int kSubdivisions = 1388;     // "Subdivisions :"
constexpr int kDivisions = 133;         // "Divisions"
constexpr int kDefault = 712;           // "Par défaut"

// The default colours the reset buttons give back.
constexpr ColorRef kDefaultWorkArea = 16777215;  // white
constexpr ColorRef kDefaultTrace = 8421504;      // grey
constexpr ColorRef kDefaultGrid1 = 14277043;
constexpr ColorRef kDefaultGrid2 = 16580063;
constexpr ColorRef kDefaultPreview = 0;          // black

// The colouring tool's tincture mode.
constexpr int kTinctureMode = 601;
// The vector editor's history step of validated preferences.
constexpr int kPreferencesValidatedStep = 33;

// These helpers create widgets without a parent; each one is reparented when added to a layout
// installed on a widget.
QLabel* textLabel(const QString& name, qint64 tag)
{
    auto* label = new QLabel;
    translation::setNameAndTag(label, name, tag);
    return label;
}

QGroupBox* group(const QString& name, qint64 tag)
{
    auto* box = new QGroupBox;
    translation::setNameAndTag(box, name, tag);
    return box;
}

QCheckBox* checkBox(const QString& name, qint64 tag)
{
    auto* box = new QCheckBox;
    translation::setNameAndTag(box, name, tag);
    return box;
}

QComboBox* combo(const char* name, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

ShapeBox* colourShape(const QString& name)
{
    auto* shape = new ShapeBox;
    shape->setObjectName(name);
    shape->setFixedSize(48, 22);
    shape->setPenColour(0x808080);
    shape->setCursor(Qt::PointingHandCursor);
    return shape;
}

QPushButton* button(const QString& name, qint64 tag)
{
    auto* push = new QPushButton;
    translation::setNameAndTag(push, name, tag);
    return push;
}

// A row of widgets with a stretch at its end.
QWidget* row(std::initializer_list<QWidget*> widgets)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return holder;
}

// Signals are blocked so loading a value does not run a handler. An index at or past the count
// clears the selection, so a stored defaultPalette of 3 with two palettes shows no choice.
void setIndex(QComboBox* box, int index)
{
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index < box->count() ? index : -1);
}

// Keeps the box quiet while showValues loads it.
void setChecked(QCheckBox* box, bool checked)
{
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
}

} // namespace

PreferencesPage::PreferencesPage(TFP& window, QWidget* parent) : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("tsh_PREFER"));

    // The outer layout holds the scroll area and, below it, the button row.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("p30_PREF"));
    scroll->setWidget(content);
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(16, 12, 16, 12);
    page->setSpacing(10);

    auto* title = textLabel(QStringLiteral("tsxc_lbPREF"), apptexts::kPreferencesTitle);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    page->addWidget(title);

    // Left the default folders, right the drawing editor and the colouring; the
    // files settings (long captions) below, across both columns.
    auto* sections = new QGridLayout;
    sections->setHorizontalSpacing(14);
    sections->setVerticalSpacing(10);
    page->addLayout(sections);
    auto* right = new QVBoxLayout;
    right->setSpacing(10);

    QGroupBox* folders = group(QStringLiteral("tsxc_gbDOS"), kFoldersGroup);
    auto* folderGrid = new QGridLayout(folders);
    folderGrid->setVerticalSpacing(3);
    auto* ownHeader = textLabel(QStringLiteral("tsxw_lbdosP"), kOwnFolder);
    folderGrid->addWidget(ownHeader, 0, 1, Qt::AlignCenter);
    // Row 0 holds the header, so key k sits on row k + 1. ckdos, eddos and btdos are indexed by
    // key, and each lambda captures its own k.
    for (int k = 0; k < prefs::kFolderKeys; ++k) {
        const QString n = QString::number(k);
        const int line = k + 1;
        folderGrid->addWidget(textLabel(QStringLiteral("tsxc_lbdos") + n, kFirstFolderLabel + k), line, 0);
        ckdos[k] = checkBox(QStringLiteral("tsxh_ckdos") + n, kOwnFolderHint);
        folderGrid->addWidget(ckdos[k], line, 1, Qt::AlignCenter);
        eddos[k] = new QLineEdit;
        eddos[k]->setObjectName(QStringLiteral("eddos") + n);
        // The path only changes through the folder chooser, in BCOP_PreferSelect.
        eddos[k]->setReadOnly(true);
        eddos[k]->setMinimumWidth(180);
        folderGrid->addWidget(eddos[k], line, 2);
        btdos[k] = button(QStringLiteral("tsxw_btdos") + n, kChooseFolder);
        btdos[k]->setFixedWidth(30);
        folderGrid->addWidget(btdos[k], line, 3);
        connect(ckdos[k], &QCheckBox::clicked, this, [this, k] { PREF_oACTF_Option(k); });
        connect(btdos[k], &QPushButton::clicked, this, [this, k] { PREF_oCHOI_Dossier(k); });
    }
    folderGrid->setColumnStretch(2, 1);
    // A stretch row below the last key keeps the key rows packed at the top.
    folderGrid->setRowStretch(prefs::kFolderKeys + 1, 1);
    sections->addWidget(folders, 0, 0);

    QGroupBox* files = group(QStringLiteral("tsxc_gbFICH"), kFilesGroup);
    auto* filesLayout = new QVBoxLayout(files);
    tsxc_ckV4 = checkBox(QStringLiteral("tsxc_ckV4"), kOldFormat);
    tsxc_ckCB = checkBox(QStringLiteral("tsxc_ckCB"), kKeepBitmaps);
    tsxc_ckMI = checkBox(QStringLiteral("tsxc_ckMI"), kShowPreviews);
    cbFOU = combo("cbFOU", prefs::recentCountItems());
    for (QWidget* widget : {static_cast<QWidget*>(tsxc_ckV4), static_cast<QWidget*>(tsxc_ckCB),
                            static_cast<QWidget*>(tsxc_ckMI)})
        filesLayout->addWidget(widget);
    filesLayout->addWidget(row({textLabel(QStringLiteral("tsxc_lbFOU"), kRecentFiles), cbFOU}));
    // The files group goes on row 1 and spans both columns, below the folders and the right
    // column.
    sections->addWidget(files, 1, 0, 1, 2);

    QGroupBox* colouring = group(QStringLiteral("tsxc_gbPALE"), kColouringGroup);
    auto* colouringLayout = new QVBoxLayout(colouring);
    tsxc_ckPaa = checkBox(QStringLiteral("tsxc_ckPaa"), kDefaultPalette);
    // Left empty here; RemplirPreferences refills it with the palette names each time the page
    // opens.
    cbPALP = combo("cbPALP", {});
    // Wide enough for a palette's name ("Palette A"), leaving the caption beside
    // it whole in every language.
    cbPALP->setMinimumWidth(120);
    colouringLayout->addWidget(row({tsxc_ckPaa, cbPALP}));

    QGroupBox* editor = group(QStringLiteral("tsxc_gbVTG"), kEditorGroup);
    auto* editorGrid = new QGridLayout(editor);
    editorGrid->setVerticalSpacing(8);
    // line grows after each row: weld precision, work area, traces, preview and width take rows 0
    // to 4, and the grid group goes on row 5.
    int line = 0;
    cbSOF = combo("cbSOF", prefs::weldPrecisionItems());
    editorGrid->addWidget(textLabel(QStringLiteral("tsxc_lbSOF"), kWeldPrecision), line, 0);
    editorGrid->addWidget(row({cbSOF}), line++, 1);

    shZT = colourShape(QStringLiteral("shZT"));
    btoTRAV = button(QStringLiteral("tsxc_btoTRAV"), kDefault);
    editorGrid->addWidget(textLabel(QStringLiteral("tsxc_lbZT"), kWorkArea), line, 0);
    editorGrid->addWidget(row({shZT, btoTRAV}), line++, 1);

    shTT = colourShape(QStringLiteral("shTT"));
    btoTRAC = button(QStringLiteral("tsxc_btoTRAC"), kDefault);
    editorGrid->addWidget(textLabel(QStringLiteral("tsxc_lbTT"), kTraces), line, 0);
    editorGrid->addWidget(row({shTT, btoTRAC}), line++, 1);

    shTA = colourShape(QStringLiteral("shTA"));
    btoAPER = button(QStringLiteral("tsxc_btoAPER"), kDefault);
    editorGrid->addWidget(textLabel(QStringLiteral("tsxc_lbTA"), kTracePreview), line, 0);
    editorGrid->addWidget(row({shTA, btoAPER}), line++, 1);
    cbTAPv = combo("cbTAPv", prefs::previewWidthItems());
    editorGrid->addWidget(textLabel(QStringLiteral("tsxc_lbTAPv"), kWidth), line, 0, Qt::AlignRight);
    editorGrid->addWidget(row({cbTAPv}), line++, 1);

    QGroupBox* grid = group(QStringLiteral("tsxc_gbGRIL"), kEditorGrid);
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setVerticalSpacing(8);
    cbDQP = combo("cbDQP", prefs::editorDivisionItems());
    cbSUS = combo("cbSUS", prefs::editorSubdivisionItems());
    tsxc_ckQSE = checkBox(QStringLiteral("tsxc_ckQSE"), kSecondaryGrid);
    tsxh_shG1 = colourShape(QStringLiteral("tsxh_shG1"));
    translation::setTag(tsxh_shG1, kMainDivisions);
    tsxh_shG2 = colourShape(QStringLiteral("tsxh_shG2"));
    translation::setTag(tsxh_shG2, kSubdivisionColour);
    btoGRIL = button(QStringLiteral("tsxc_btoGRIL"), kDefault);
    gridLayout->addWidget(textLabel(QStringLiteral("tsxc_lbDQP"), kDivisions), 0, 0);
    gridLayout->addWidget(row({cbDQP}), 0, 1);
    gridLayout->addWidget(textLabel(QStringLiteral("tsxc_lbSUS"), kSubdivisions), 1, 0);
    gridLayout->addWidget(row({cbSUS}), 1, 1);
    gridLayout->addWidget(tsxc_ckQSE, 2, 0, 1, 2);
    gridLayout->addWidget(textLabel(QStringLiteral("tsxc_lbG1"), kMainDivisions), 3, 0);
    gridLayout->addWidget(row({tsxh_shG1}), 3, 1);
    gridLayout->addWidget(textLabel(QStringLiteral("tsxc_lbG2"), kSubdivisionColour), 4, 0);
    gridLayout->addWidget(row({tsxh_shG2, btoGRIL}), 4, 1);
    gridLayout->setColumnStretch(1, 1);
    editorGrid->addWidget(grid, line++, 0, 1, 2);
    editorGrid->setColumnStretch(1, 1);
    right->addWidget(editor);
    right->addWidget(colouring);
    right->addStretch(1);
    // The two columns share the width 3 to 2 in favour of the folders.
    sections->addLayout(right, 0, 1);
    sections->setColumnStretch(0, 3);
    sections->setColumnStretch(1, 2);
    page->addStretch(1);

    // Validate and cancel.
    cnPREFok = new QAction(this);
    translation::setNameAndTag(cnPREFok, QStringLiteral("cnPREFok"), commontexts::kConfirm);
    cnPREFan = new QAction(this);
    translation::setNameAndTag(cnPREFan, QStringLiteral("cnPREFan"), commontexts::kCancel);
    btPREFok = button(QStringLiteral("tsxc_btPREFok"), commontexts::kConfirm);
    btPREFok->setDefault(true);
    btPREFan = button(QStringLiteral("tsxc_btPREFan"), commontexts::kCancel);
    pagekeys::markWayOut(btPREFan);
    for (QPushButton* push : {btPREFok, btPREFan})
        push->setMinimumWidth(110);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btPREFok);
    buttons->addWidget(btPREFan);
    // Below the scrolled settings: the buttons stay in view on a short screen.
    buttons->setContentsMargins(16, 6, 16, 8);
    outer->addLayout(buttons);

    connect(btPREFok, &QPushButton::clicked, cnPREFok, &QAction::trigger);
    connect(btPREFan, &QPushButton::clicked, cnPREFan, &QAction::trigger);
    connect(cnPREFok, &QAction::triggered, this, &PreferencesPage::PREF__Valider);
    connect(cnPREFan, &QAction::triggered, this, &PreferencesPage::PREF__Annuler);

    // Boxes use clicked and combos use activated, both emitted only on user interaction, so the
    // values showValues loads are not written back.
    connect(tsxc_ckV4, &QCheckBox::clicked, this, &PreferencesPage::PREF_oFICH_AncFormat);
    connect(tsxc_ckCB, &QCheckBox::clicked, this, &PreferencesPage::PREF_oFICH_ConsBMP);
    connect(tsxc_ckMI, &QCheckBox::clicked, this, &PreferencesPage::PREF_oFICH_Miniats);
    connect(tsxc_ckPaa, &QCheckBox::clicked, this, &PreferencesPage::PREF_oPALE_ActiOpti);
    connect(cbPALP, &QComboBox::activated, this, &PreferencesPage::PREF_oPALE_Default);
    connect(cbFOU, &QComboBox::activated, this, &PreferencesPage::PREF_oFICH_DernOuverts);
    connect(cbSOF, &QComboBox::activated, this, &PreferencesPage::PREF_oSOUD_Precis);
    connect(cbTAPv, &QComboBox::activated, this, &PreferencesPage::PREF_oTRAC_AperEpais);
    connect(shTA, &ShapeBox::pressed, this, &PreferencesPage::PREF_oTRAC_AperCoul);
    connect(shTT, &ShapeBox::pressed, this, &PreferencesPage::PREF_oTRAC_TracCoul);
    connect(shZT, &ShapeBox::pressed, this, &PreferencesPage::PREF_oTRAV_Coul);
    connect(tsxh_shG1, &ShapeBox::pressed, this, &PreferencesPage::PREF_oGRIL_Coul1);
    connect(tsxh_shG2, &ShapeBox::pressed, this, &PreferencesPage::PREF_oGRIL_Coul2);
    // Both grid combos share one handler, which reads both indices and redraws the grid.
    connect(cbSUS, &QComboBox::activated, this, &PreferencesPage::PREF_oGRIL_NbSubdi);
    connect(cbDQP, &QComboBox::activated, this, &PreferencesPage::PREF_oGRIL_NbSubdi);
    connect(tsxc_ckQSE, &QCheckBox::clicked, this, &PreferencesPage::PREF_oGRIL_QuadSec);
    connect(btoAPER, &QPushButton::clicked, this, &PreferencesPage::PREF_btoAPER);
    connect(btoGRIL, &QPushButton::clicked, this, &PreferencesPage::PREF_btoGRIL);
    connect(btoTRAC, &QPushButton::clicked, this, &PreferencesPage::PREF_btoTRAC);
    connect(btoTRAV, &QPushButton::clicked, this, &PreferencesPage::PREF_btoTRAV);
}

// The live preferences: every handler writes here at once, and PREF__Annuler relies on m_saved to
// undo.
Preferences& PreferencesPage::prefs() { return m_window.context().preferences; }

// ---- opening, validating, cancelling -------------------------------------

void PreferencesPage::FI15_Preferences()
{
    // A visible help window is moved to x = 50 while the page is shown; its left edge is
    // remembered for restoreHelpWindow.
    ExerciseHelpWindow* help = m_window.FAIDEX();
    if (help && help->isVisible()) {
        m_helpWindowLeft = help->x();
        help->move(50, help->y());
    }
    // The fields are filled and saved before the module opens, so a cancel can restore what was
    // shown.
    RemplirPreferences();
    m_window.filePanel().beginOperation(FileOperation::Preferences);
    // The lambda switches the menus off, hides the p00_MiniatG panel part and selects the
    // preferences page; it returns an empty string.
    m_window.openModule(MainEnvironment::kFilePanelOpening, [this] {
        m_window.ActiverMenus(false);
        m_window.modules().showPanelPart("p00_MiniatG", false);
        m_window.pages().pgGESTION->setCurrentIndex(MainPages::kPreferencesPage);
        return QString();
    });
}

void PreferencesPage::RemplirPreferences()
{
    Preferences& p = prefs();
    {
        // The palette list is rebuilt with signals blocked so clearing it does not run
        // PREF_oPALE_Default.
        const QSignalBlocker quiet(cbPALP);
        cbPALP->clear();
        cbPALP->addItems(m_window.colouring().paletteNames);
    }
    // The Sauve copies are what PREF__Annuler restores; CaseCochee is derived from Drapeau being
    // "1".
    for (int k = 0; k < prefs::kFolderKeys; ++k) {
        elmDOS& rec = p.DossiersPreferences[k];
        rec.DossierPropreSauve = rec.DossierPropre;
        rec.DrapeauSauve = rec.Drapeau;
        rec.CaseCochee = rec.Drapeau == u'1';
    }
    // Taken after the Sauve copies are set, so m_saved also holds them.
    m_saved = p;
    showValues();
}

void PreferencesPage::showValues()
{
    const Preferences& p = prefs();
    for (int k = 0; k < prefs::kFolderKeys; ++k) {
        const elmDOS& rec = p.DossiersPreferences[k];
        setChecked(ckdos[k], rec.Drapeau == u'1');
        eddos[k]->setText(rec.DossierPropre);
    }
    setChecked(tsxc_ckV4, p.oldArchiveFormat);
    setChecked(tsxc_ckCB, p.keepLayerPictures);
    setChecked(tsxc_ckMI, p.showPreviews);
    setChecked(tsxc_ckPaa, p.paletteOption);
    setIndex(cbPALP, p.defaultPalette);
    setIndex(cbFOU, p.recentCountIndex);
    setIndex(cbSOF, p.weldPrecisionIndex);
    setIndex(cbTAPv, p.previewWidthIndex);
    setIndex(cbDQP, p.editorDivisionsIndex);
    setIndex(cbSUS, p.editorSubdivisionsIndex);
    setChecked(tsxc_ckQSE, p.secondaryGrid);
    shZT->setBrushColour(p.workAreaColour);
    shTT->setBrushColour(p.traceColour);
    shTA->setBrushColour(p.previewColour);
    tsxh_shG1->setBrushColour(p.gridColour1);
    tsxh_shG2->setBrushColour(p.gridColour2);
}

// A failed save shows the warning with the file path and the error text; the page still takes the
// new values as saved, applies them and leaves.
void PreferencesPage::PREF__Valider()
{
    AppContext& ctx = m_window.context();
    Preferences& p = prefs();
    QString error;
    if (!validerPreferences(p, ctx.paths.preferences, &error))
        m_window.dialogs().showMessage(ctx.text(apptexts::kPreferencesNotSaved) + ctx.paths.preferences + u'\n'
                                           + error,
                                       DialogKind::Warning);
    m_saved = p;

    // The file panel's previews follow the setting.
    if (QCheckBox* previews = m_window.filePanel().tsxc_ckAm) {
        const QSignalBlocker quiet(previews);
        previews->setChecked(p.showPreviews);
    }
    // With the palette option on, the colour mode is set, the colouring page's palette combo is
    // moved only if that page exists and the index is in range, and the palette is shown.
    if (p.paletteOption) {
        ctx.flags.ModeCouleur = kTinctureMode;
        if (ColouringPage* colouring = m_window.colouring().colouringPageIfBuilt())
            if (p.defaultPalette < colouring->tsxh_cbPalet->count())
                colouring->tsxh_cbPalet->setCurrentIndex(p.defaultPalette);
        m_window.colouring().AfficherPaletteEmaux(p.defaultPalette);
    }
    // The vector editor's swatches: background, plain view and traces.
    if (m_window.vectorEditor().hasPage()) {
        VectorEditorPage* editor = m_window.vectorEditor().editorPage();
        editor->tsxh_CoF->setBrushColour(p.workAreaColour);
        editor->tsxh_CoV->setBrushColour(p.previewColour);
        editor->tsxh_CoT->setBrushColour(p.traceColour);
    }
    m_window.vectorEditor().V_RafraichirVue();
    leave(true);
}

// The folder fields come back from their Sauve copies; the other listed fields come back from
// m_saved.
void PreferencesPage::PREF__Annuler()
{
    Preferences& p = prefs();
    for (int k = 0; k < prefs::kFolderKeys; ++k) {
        elmDOS& rec = p.DossiersPreferences[k];
        rec.DossierPropre = rec.DossierPropreSauve;
        rec.Drapeau = rec.DrapeauSauve;
        rec.CaseCochee = rec.Drapeau == u'1';
    }
    p.workAreaColour = m_saved.workAreaColour;
    p.previewColour = m_saved.previewColour;
    p.traceColour = m_saved.traceColour;
    p.gridColour1 = m_saved.gridColour1;
    p.gridColour2 = m_saved.gridColour2;
    p.paletteOption = m_saved.paletteOption;
    p.defaultPalette = m_saved.defaultPalette;
    p.oldArchiveFormat = m_saved.oldArchiveFormat;
    p.keepLayerPictures = m_saved.keepLayerPictures;
    p.showPreviews = m_saved.showPreviews;
    p.recentCountIndex = m_saved.recentCountIndex;
    p.previewWidthIndex = m_saved.previewWidthIndex;
    p.weldPrecisionIndex = m_saved.weldPrecisionIndex;
    // The editor's grid took its changes at once: it goes back and is redrawn.
    const bool gridChanged = p.editorDivisionsIndex != m_saved.editorDivisionsIndex
                             || p.editorSubdivisionsIndex != m_saved.editorSubdivisionsIndex
                             || p.secondaryGrid != m_saved.secondaryGrid;
    p.editorDivisionsIndex = m_saved.editorDivisionsIndex;
    p.editorSubdivisionsIndex = m_saved.editorSubdivisionsIndex;
    p.secondaryGrid = m_saved.secondaryGrid;
    // Reloads the widgets so they match the restored values the next time the page is seen.
    showValues();
    if (gridChanged)
        m_window.vectorEditor().V_DessinerGrille();
    leave(false);
}

void PreferencesPage::leave(bool validated)
{
    AppFlags& flags = m_window.context().flags;
    // In vector mode, a validation records history step kPreferencesValidatedStep, and in both
    // cases the interface, the editor's p00_VtgsG panel and the editor page are brought back;
    // otherwise the modules are switched back.
    if (flags.ModeVectoriel) {
        if (validated)
            m_window.vectorEditor().V_EnregEtape(kPreferencesValidatedStep, true);
        // Cancelled too: the page set the menus busy, and the editor has no
        // other way back to them.
        m_window.modules().BloquerInterface(true);
        if (m_window.vectorEditor().hasPage())
            m_window.vectorEditor().editorPage()->p00_VtgsG->show();
        m_window.pages().pgGESTION->setCurrentIndex(MainPages::kVectorEditorPage);
    } else {
        m_window.BasculerModules(true, 0);
    }
    restoreHelpWindow();
}

// -1 means no position is remembered. It is reset after each return, so a help window that was
// hidden when the page opened is not moved.
void PreferencesPage::restoreHelpWindow()
{
    ExerciseHelpWindow* help = m_window.FAIDEX();
    if (help && help->isVisible() && m_helpWindowLeft >= 0)
        help->move(m_helpWindowLeft, help->y());
    m_helpWindowLeft = -1;
}

// ---- folders -------------------------------------------------------------

void PreferencesPage::PREF_oACTF_Option(int key)
{
    // Drapeau holds the string "1" or "0", which RemplirPreferences and PREF__Annuler read back
    // into CaseCochee.
    elmDOS& rec = prefs().DossiersPreferences[key];
    rec.CaseCochee = ckdos[key]->isChecked();
    rec.Drapeau = rec.CaseCochee ? QStringLiteral("1") : QStringLiteral("0");
}

// Folders that are not existing directories are first replaced by the key's default under
// DossierBase. The key is stored in flags.IndexPreferenceChoisie for BCOP_PreferSelect. Without a
// chooseFolder callback, the program's file panel takes over; an empty choice cancels through
// BANN_Preferences.
void PreferencesPage::PREF_oCHOI_Dossier(int key)
{
    AppContext& ctx = m_window.context();
    elmDOS& rec = prefs().DossiersPreferences[key];
    const QString keyDefault = defaultPreferenceFolders(ctx.paths.DossierBase)[key];
    if (!QFileInfo(rec.DossierPropre).isDir())
        rec.DossierPropre = keyDefault;
    if (!QFileInfo(rec.DossierDefaut).isDir())
        rec.DossierDefaut = keyDefault;
    m_window.filePanel().beginOperation(FileOperation::ChoosePreferenceFolder);
    ctx.flags.IndexPreferenceChoisie = key;

    if (!chooseFolder) {
        // The program's own file panel chooses the folder; its button validates.
        m_window.ConfigurerGestion(FileOperation::ChoosePreferenceFolder);
        return;
    }
    const QString title = ctx.text(apptexts::kFolderChoice) + QLatin1String(" ")
                          + ctx.text(kFirstFolderLabel + key);
    const QString chosen = chooseFolder(title, rec.DossierPropre);
    if (chosen.isEmpty())
        m_window.modules().BANN_Preferences();
    else
        BCOP_PreferSelect(chosen);
}

// The key comes from the flags, since the file panel route calls this without one; an index
// outside 0 to kFolderKeys - 1 is ignored.
void PreferencesPage::BCOP_PreferSelect(const QString& folder)
{
    const int key = m_window.context().flags.IndexPreferenceChoisie;
    if (key < 0 || key >= prefs::kFolderKeys)
        return;
    // The path gets forward slashes and a trailing slash, so "C:\Docs" becomes "C:/Docs/". ckdos
    // is left unchanged, and nothing is written to the file until validation.
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.endsWith(u'/'))
        path += u'/';
    prefs().DossiersPreferences[key].DossierPropre = path;
    eddos[key]->setText(path);
    m_window.modules().showPanelPart("scbOUV", false);
    m_window.modules().MasquerPreferences();
}

// ---- files, palettes, editor ----------------------------------------------

void PreferencesPage::PREF_oFICH_AncFormat() { prefs().oldArchiveFormat = tsxc_ckV4->isChecked(); }
void PreferencesPage::PREF_oFICH_ConsBMP() { prefs().keepLayerPictures = tsxc_ckCB->isChecked(); }
void PreferencesPage::PREF_oFICH_Miniats() { prefs().showPreviews = tsxc_ckMI->isChecked(); }
void PreferencesPage::PREF_oPALE_ActiOpti() { prefs().paletteOption = tsxc_ckPaa->isChecked(); }
// No selection (-1) is stored as palette 0.
void PreferencesPage::PREF_oPALE_Default() { prefs().defaultPalette = std::max(0, cbPALP->currentIndex()); }
void PreferencesPage::PREF_oFICH_DernOuverts() { prefs().recentCountIndex = cbFOU->currentIndex(); }
void PreferencesPage::PREF_oSOUD_Precis() { prefs().weldPrecisionIndex = cbSOF->currentIndex(); }
void PreferencesPage::PREF_oTRAC_AperEpais() { prefs().previewWidthIndex = cbTAPv->currentIndex(); }

// The dialog works on a copy, so a cancelled dialog leaves the setting and the swatch unchanged.
void PreferencesPage::chooseColour(ShapeBox* shape, ColorRef& colour)
{
    ColorRef chosen = colour;
    if (m_window.dialogs().chooseColour(chosen))
        setColour(shape, colour, chosen);
}

void PreferencesPage::PREF_oTRAC_AperCoul() { chooseColour(shTA, prefs().previewColour); }
void PreferencesPage::PREF_oTRAC_TracCoul() { chooseColour(shTT, prefs().traceColour); }
void PreferencesPage::PREF_oTRAV_Coul() { chooseColour(shZT, prefs().workAreaColour); }
void PreferencesPage::PREF_oGRIL_Coul1() { chooseColour(tsxh_shG1, prefs().gridColour1); }
void PreferencesPage::PREF_oGRIL_Coul2() { chooseColour(tsxh_shG2, prefs().gridColour2); }

// Both indices are read on each change, whichever combo fired, and the grid is redrawn at once.
void PreferencesPage::PREF_oGRIL_NbSubdi()
{
    prefs().editorDivisionsIndex = cbDQP->currentIndex();
    prefs().editorSubdivisionsIndex = cbSUS->currentIndex();
    m_window.vectorEditor().V_DessinerGrille();
}

void PreferencesPage::PREF_oGRIL_QuadSec()
{
    prefs().secondaryGrid = tsxc_ckQSE->isChecked();
    m_window.vectorEditor().V_DessinerGrille();
}

// The setting and the swatch are updated together so the page always shows the live value.
void PreferencesPage::setColour(ShapeBox* shape, ColorRef& setting, ColorRef colour)
{
    setting = colour;
    shape->setBrushColour(colour);
}

void PreferencesPage::PREF_btoAPER() { setColour(shTA, prefs().previewColour, kDefaultPreview); }
void PreferencesPage::PREF_btoTRAC() { setColour(shTT, prefs().traceColour, kDefaultTrace); }
void PreferencesPage::PREF_btoTRAV() { setColour(shZT, prefs().workAreaColour, kDefaultWorkArea); }

// Both grid colours return to their defaults together; unlike the division controls, this does not
// redraw the grid.
void PreferencesPage::PREF_btoGRIL()
{
    setColour(tsxh_shG1, prefs().gridColour1, kDefaultGrid1);
    setColour(tsxh_shG2, prefs().gridColour2, kDefaultGrid2);
}
