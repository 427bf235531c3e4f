// The vector editor's seams in the main window: its host, its keys and menu
// items, the file panel's drawing thumbnails, and the libraries panel's
// drawings board.
#include "EditorWiring.h"
#include "WindowEditorHost.h"
#include "document/model/DocumentTexts.h"
#include "vector/model/EditorTexts.h"

#include "AppTexts.h"
#include "DesktopOpeners.h"
#include "ExerciseHelpWindow.h"
#include "LazyPages.h"
#include "MainKeyboard.h"
#include "MainMenus.h"
#include "MainPages.h"
#include "ModuleSwitch.h"
#include "VectorLayerCommands.h"

#include "catalogues/CatalogueArea.h"
#include "colouring/ColouringArea.h"
#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "document/model/Document.h"
#include "document/model/VectorLayers.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "filepanel/FilePanel.h"
#include "filepanel/OutputPage.h"
#include "language/MenuTexts.h"
#include "language/Translation.h"
#include "records/ElementList.h"
#include "vector/model/DrawingThumbnails.h"
#include "vector/page/EditorBoards.h"
#include "vector/page/EditorCommands.h"
#include "vector/page/EditorFiles.h"
#include "vector/page/EditorHost.h"
#include "vector/page/EditorToolbox.h"
#include "vector/page/EditorTransforms.h"
#include "vector/page/EditorUndo.h"
#include "vector/page/VectorEditorAlign.h"
#include "vector/page/VectorEditorArea.h"
#include "vector/page/VectorEditorPage.h"
#include "vector/page/VectorEditorText.h"
#include "vector/page/VectorEditorZoning.h"
#include "widgets/CursorTable.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QKeySequence>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include <cmath>
#include <memory>

EditorWiring::EditorWiring(const Parts& parts, QObject* parent) : QObject(parent), m(parts)
{
    bindHost();
    bindToolsAndMenus();
    bindFileMenus();
    // Alignment: the buttons' menu twins under the position group.
    QMenu* positions = m.menus.group(QStringLiteral("u_Pos"));
    for (QAction* twin : AlignController::creerActionsMenu(m.editor)) {
        if (positions)
            positions->addAction(twin);
        m.menus.ACT.append(twin);
    }
}

void EditorWiring::bindHost()
{
    m.editor.setHost(makeWindowEditorHost(m, *this));
}

void EditorWiring::bindToolsAndMenus()
{
    VectorEditorArea* editor = &m.editor;
    // The editor's tools: cursors and the tool commands' menu twins in the
    // drawing group (the keys and the wheel reach the editor through the
    // window's key targets).
    editor->cursorTable = &m.cursors;
    QMenu* drawingGroup = m.menus.group(QStringLiteral("u_DEv"));
    // The buttons' own actions follow the language with the others (their
    // captions are the buttons' hints).
    m.menus.ACT.append(editor->tools().actionsDessin);
    for (QAction* twin : editor->tools().actionsDessinMenu) {
        if (drawingGroup)
            drawingGroup->addAction(twin);
        m.menus.ACT.append(twin);
    }

    // The transformation menu and the trace menu; the panel's "Appliquer"
    // action stays off the menus.
    const auto addEditorActions = [this](const char* groupName, const QList<QAction*>& actions) {
        QMenu* menu = m.menus.group(QLatin1String(groupName));
        for (QAction* action : actions) {
            if (menu && action->objectName().startsWith(QLatin1String("un")))
                menu->addAction(action);
            m.menus.ACT.append(action);
        }
    };
    addEditorActions("u_TFv", editor->transforms().actionsTransf);
    addEditorActions("u_TRv", editor->transforms().actionsTraces);

    QMenu* help = m.menus.group(QStringLiteral("u_ADv"));
    EditorBoards* boards = &editor->boards();
    connect(m.menus.addItem(help, "mnVAD01", 1117), &QAction::triggered, boards, &EditorBoards::V_AD01_Rubriques);
    connect(m.menus.addItem(help, "mnVAD05", 1118), &QAction::triggered, boards, &EditorBoards::V_AD05_Exercices);
    connect(m.menus.addItem(help, "mnVAD04", 1119), &QAction::triggered, boards, &EditorBoards::V_AD04_Details);
    connect(m.menus.addItem(help, "mnVAF07", 1120), &QAction::triggered, boards, &EditorBoards::V_AF07_Raccourcis);
    connect(m.menus.addItem(help, "mnVAF20", 1121), &QAction::triggered, boards, &EditorBoards::V_AF20_Disp);
    connect(m.menus.addItem(help, "mnVAF20L", 1122), &QAction::triggered, boards, &EditorBoards::V_AF20_Listes);

    // Texts along traces and zoning: their menu commands make the editor's
    // page when it is not made yet; their hooks are given as it is made.
    QMenu* textMenu = m.menus.group(QStringLiteral("u_TXv"));
    // Those that act on the traces' texts say so on a drawing without traces;
    // those that act on one trace's text, when no trace is designated.
    enum class Acts { OnTheList, OnTheTraces, OnOneTrace };
    const auto addTextCommand = [this, editor, textMenu](const char* name, int text,
                                                         void (TextController::*command)(), Acts acts) {
        connect(m.menus.addItem(textMenu, name, text), &QAction::triggered, this, [editor, command, acts] {
            if (acts == Acts::OnOneTrace && editor->refuseWithoutOneTrace())
                return;
            if (acts == Acts::OnTheTraces && !editor->aDesTraces()) {
                editor->signaler(editortexts::kNoTraceYet);
                return;
            }
            (editor->texts().*command)();
        });
    };
    addTextCommand("mnVTX01", 1094, &TextController::V_TX01_InversSens, Acts::OnOneTrace);
    addTextCommand("mnVTX02", 1093, &TextController::V_TX02M_AffMsq, Acts::OnTheTraces);
    addTextCommand("mnVTX10", 1095, &TextController::V_TX10_AjoutB, Acts::OnTheList);
    addTextCommand("mnVTX11", 1096, &TextController::V_TX11_SupprB, Acts::OnTheList);
    addTextCommand("mnVTX12", 1097, &TextController::V_TX12_UtiliserB, Acts::OnTheTraces);
    addTextCommand("mnVTXPol", 1092, &TextController::V_TEXT_ChxPolice, Acts::OnOneTrace);
    QMenu* exports = m.menus.group(QStringLiteral("u_IEv"));
    connect(m.menus.addItem(exports, "mnVIE03", menutexts::kSaveTextPicture), &QAction::triggered, this,
            [editor] { editor->texts().V_IE03_TextEnrg(); });
    connect(m.menus.addItem(exports, "mnVIE04", menutexts::kPrintTextPicture), &QAction::triggered, this,
            [editor] { editor->texts().V_IE04_TextImpr(); });
    connect(m.menus.addItem(exports, "mnVIE10", 1086), &QAction::triggered, this,
            [editor] { editor->zoning().V_IE10_Zonage(); });
}

void EditorWiring::bindFileMenus()
{
    VectorEditorArea* editor = &m.editor;
    const auto add = [this](QMenu* menu, const char* name, int text, auto* receiver, auto slot) {
        QAction* action = m.menus.addItem(menu, name, text);
        connect(action, &QAction::triggered, receiver, slot);
        return action;
    };
    EditorFiles* files = &editor->files();
    EditorCommands* commands = &editor->commands();
    QMenu* fileMenu = m.menus.group(QStringLiteral("u_FHv"));
    add(fileMenu, "mnVFH01", menutexts::kNewDrawing, files, &EditorFiles::V_FH01_nouveauT);
    // Open and save take the platform's keys: no editor key uses them.
    add(fileMenu, "mnVFH02", menutexts::kOpenDrawing, files, &EditorFiles::V_FH02_OuvrirT)
        ->setShortcut(QKeySequence::Open);
    add(fileMenu, "mnVFH06", menutexts::kSaveDrawing, files, &EditorFiles::saveAsked)
        ->setShortcut(QKeySequence::Save);
    add(fileMenu, "mnVFH07", menutexts::kSaveDrawingAs, files, &EditorFiles::V_FH07_enregsousT);
    add(fileMenu, "mnVFH99", menutexts::kBackToDrawing, files, &EditorFiles::V_FH99_RetourDess);
    add(fileMenu, "mnVFH09", menutexts::kClose, files, &EditorFiles::V_FH09_FermerT);
    QMenu* edit = m.menus.group(QStringLiteral("u_Edv"));
    // Cut, copy and delete act on the selection: with none, the user is told
    // to select first; with the traces out of sight, how to show them.
    const auto addOnSelection = [this, edit, editor, commands](const char* name, int text, void (EditorCommands::*slot)()) {
        connect(m.menus.addItem(edit, name, text), &QAction::triggered, this, [editor, commands, slot] {
            const VectorEditorState& s = editor->state();
            if (s.AncresSelect.empty() && s.TracesSelect.isEmpty()) {
                editor->signaler(editortexts::kSelectFirst);
                return;
            }
            if (editor->refuseTracesOutOfSight())
                return;
            (commands->*slot)();
        });
    };
    addOnSelection("mnVED03", menutexts::kCut, &EditorCommands::V_ED03_Couper);
    addOnSelection("mnVED04", menutexts::kCopy, &EditorCommands::V_ED04_Copier);
    // Traces pasted out of sight would not be seen.
    connect(m.menus.addItem(edit, "mnVED05", menutexts::kPaste), &QAction::triggered, this, [editor, commands] {
        if (!editor->refuseTracesOutOfSight())
            commands->V_ED05_Coller();
    });
    addOnSelection("mnVED08", menutexts::kDeletePoints, &EditorCommands::V_ED08_Supprimer);
    add(edit, "mnVED06", menutexts::kMoveDrawing, commands, &EditorCommands::V_ED06M_dbfl);
    add(edit, "mnVED07", menutexts::kMoveBackground, commands, &EditorCommands::V_ED07M_depi);
    // The grid's command follows the grid box of the editor's header.
    QAction* grid = m.menus.addItem(edit, "mnVGRIL03", menutexts::kGrid);
    grid->setCheckable(true);
    connect(grid, &QAction::triggered, this, [editor](bool on) {
        editor->editorPage()->ckacg->setChecked(on);
        editor->commands().V_GRIL_AF03_Afficher();
    });
    QMenu* exports = m.menus.group(QStringLiteral("u_IEv"));
    add(exports, "mnVIE01", menutexts::kAddVtgDrawing, files, &EditorFiles::V_IE01_AjoutTrace);
    add(exports, "mnVIE02", menutexts::kAddBackground, files, &EditorFiles::V_IE02_ImportImage);
    add(exports, "mnVIE05", menutexts::kSaveTracePicture, commands, &EditorCommands::V_IE05_DessEnrg);
    add(exports, "mnVIE06", menutexts::kPrintTracePicture, commands, &EditorCommands::V_IE06_DessImpr);
    add(exports, "mnVIE07", menutexts::kUseText, commands, &EditorCommands::V_IE07_ExportTXT);
    add(exports, "mnVIE08", menutexts::kUseTraces, commands, &EditorCommands::V_IE08_ExportDES);
    add(exports, "mnVIE09", menutexts::kShowBackground, commands, &EditorCommands::V_IE09_AffMasqFond);
}

void EditorWiring::wireBuiltEditorPage()
{
    // Made by code that needs it before it was shown: it goes in its place now.
    m.lazyPages.build(m.pages.pgGESTION, MainPages::kVectorEditorPage);
    // The texts' controller is made with the page (its patterns and its image
    // go through the editor's host).
    m.editor.texts();
    m.editor.zoning().cursorTable = &m.cursors;
    // The index words the catalogues loaded go in the page's word combo.
    m.catalogues.remplirMotsVtg();
    // The text panel's patterns: the plain tinctures of the palette shown.
    m.colouring.fillTinctureCombo(QStringLiteral("tsxh_cbMotifV"), QStringLiteral("imgVtgMotif"));
}
