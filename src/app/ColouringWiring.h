#pragma once

class ColouringArea;
class DocumentCommands;
class FilePanel;
class LayerPanel;
class LazyPages;
class MainEnvironment;
class MainMenus;
class MainPages;
class OperationsMenu;
class QWidget;
class VectorEditorArea;

// The colouring area on the window: the filters panel (module page 4), the
// colouring page (module page 7) and the palettes page built when first shown,
// the colouring tool on the active document and the layer panel, and the
// Operations menu's colouring, semés, palettes and filters items.
namespace colouringwiring {

struct Parts {
    QWidget& window;
    MainEnvironment& env;
    MainMenus& menus;
    MainPages& pages;
    LazyPages& lazyPages;
    DocumentCommands& documents;
    LayerPanel& layers;
    ColouringArea& colouring;
};

void wire(const Parts& parts);

// What the colouring host forwards to; the window gives it once these are built.
struct HostParts {
    MainPages& pages;
    LazyPages& lazyPages;
    DocumentCommands& documents;
    LayerPanel& layers;
    FilePanel& filePanel;
    VectorEditorArea& vector;
    OperationsMenu& operations;
};

// The colouring area takes the window's host (ColouringHost).
void giveHost(ColouringArea& colouring, const HostParts& parts);

} // namespace colouringwiring
