#pragma once

class CatalogueArea;
class DocumentCommands;
class FilePanel;
class MainEnvironment;
class MainMenus;
class MainPages;
class ModuleSwitch;
class VectorEditorArea;
class VectorLayerCommands;

// The shield libraries' management tabs and the armorial format check placed in
// the file panel, the armorial panel on its module page, and the catalogues
// area's host: what the area asks of the window, the file panel, the documents
// and the vector editor.
namespace librarywiring {

struct Parts {
    MainEnvironment& env;
    MainMenus& menus;
    MainPages& pages;
    CatalogueArea& catalogues;
    FilePanel& filePanel;
    DocumentCommands& documents;
    ModuleSwitch& modules;
    VectorEditorArea& editor;
    VectorLayerCommands& vectorCommands;
};

void wire(const Parts& parts);

} // namespace librarywiring
