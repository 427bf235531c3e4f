#pragma once

#include <memory>

class AboutPanel;
class CatalogueArea;
class ColouringArea;
class DocumentCommands;
class DrawingFileCommands;
class DrawingModule;
class EditorWiring;
class FileMenu;
class FilePanel;
class FormatsPage;
class GeneralFilterBox;
class GridMarksCommands;
class GridMarksPage;
class HelpMenu;
class LanguagePage;
class LayerPanel;
class ModuleSwitch;
class OperationsMenu;
class OutputPage;
class PreferencesPage;
class ReframingPage;
class ShieldEditCommands;
class SizesPage;
class SnapshotCommands;
class ExerciseHelpWindow;
class TransformMenu;
class VectorEditorArea;
class VectorLayerCommands;
class ViewSelector;

// What the main window builds: one object per area, per menu and per page, each
// made once while the window is built (the preferences page and the drawing
// module when first asked for) and owned through its Qt parent.
struct MainWindowParts {
    LanguagePage* m_languagePage = nullptr;
    // Not a widget: the window owns it.
    std::unique_ptr<ModuleSwitch> m_modules;
    ViewSelector* m_views = nullptr;
    HelpMenu* m_help = nullptr;
    OperationsMenu* m_operations = nullptr;
    TransformMenu* m_transform = nullptr;
    GeneralFilterBox* m_generalFilter = nullptr;
    VectorEditorArea* m_vector = nullptr;
    CatalogueArea* m_catalogues = nullptr;
    ColouringArea* m_colouring = nullptr;
    DocumentCommands* m_documents = nullptr;
    LayerPanel* m_layerPanel = nullptr;
    FilePanel* m_filePanel = nullptr;
    SnapshotCommands* m_snapshots = nullptr;
    VectorLayerCommands* m_vectorCommands = nullptr;
    EditorWiring* m_editorWiring = nullptr;
    DrawingFileCommands* m_drawingFiles = nullptr;
    OutputPage* m_outputPage = nullptr;
    ReframingPage* m_reframing = nullptr;
    FormatsPage* m_formats = nullptr;
    ShieldEditCommands* m_shieldEdit = nullptr;
    FileMenu* m_fileMenu = nullptr;
    DrawingModule* m_drawing = nullptr;
    PreferencesPage* m_preferencesPage = nullptr;
    GridMarksPage* m_gridMarks = nullptr;
    GridMarksCommands* m_gridMarksCommands = nullptr;
    AboutPanel* m_about = nullptr;
    SizesPage* m_sizes = nullptr;
    ExerciseHelpWindow* m_faidex = nullptr;
};
