#pragma once

class CatalogueArea;
class DocumentCommands;
class FilePanel;
class MainEnvironment;
class MainMenus;
class MainPages;

// The shield libraries' management tabs and the armorial format check placed in
// the file panel, the armorial panel on its module page, and the seams between
// them, the file panel and the documents.
namespace librarywiring {

struct Parts {
    MainEnvironment& env;
    MainMenus& menus;
    MainPages& pages;
    CatalogueArea& catalogues;
    FilePanel& filePanel;
    DocumentCommands& documents;
};

void wire(const Parts& parts);

} // namespace librarywiring
