#pragma once

#include <QObject>

class CatalogueArea;
class ColouringArea;
class CursorTable;
class DocumentCommands;
class ExerciseHelpWindow;
class FilePanel;
class LazyPages;
class QLabel;
class MainEnvironment;
class MainKeyboard;
class MainMenus;
class MainPages;
class ModuleSwitch;
class OutputPage;
class VectorEditorArea;
class VectorLayerCommands;
struct AppContext;
struct DesktopOpeners;

// The vector editor's seams with the window: what the editor asks of the window
// and of the areas beside it (its EditorHost), its keys, cursors and menu items,
// the hooks of the file panel and the libraries panel it answers, and the
// page's own wiring once made.
class EditorWiring : public QObject {
    Q_OBJECT
public:
    struct Parts {
        MainEnvironment& env;
        AppContext& ctx;
        MainMenus& menus;
        MainPages& pages;
        LazyPages& lazyPages;
        MainKeyboard& keyboard;
        const CursorTable& cursors;
        DesktopOpeners& openers;
        // Made at start-up, after the window is built.
        ExerciseHelpWindow* const& helpWindow;
        ModuleSwitch& modules;
        VectorEditorArea& editor;
        DocumentCommands& documents;
        FilePanel& filePanel;
        OutputPage& outputPage;
        CatalogueArea& catalogues;
        ColouringArea& colouring;
        VectorLayerCommands& vectorCommands;
        // The status bar's panel that says what the editor's tool does next.
        QLabel* toolHintPanel;
    };
    EditorWiring(const Parts& parts, QObject* parent = nullptr);

    // The editor's page, made by code that needs it before it was shown, goes
    // in its place and gets the hooks of the areas beside it.
    void wireBuiltEditorPage();

private:
    void bindHost();
    void bindToolsAndMenus();
    void bindFileMenus();

    Parts m;
};
