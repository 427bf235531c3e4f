#pragma once

// What a thumbnail of the file panel's board does, by operation: its click,
// double-click and popup-menu handlers. The mouse-down handler (ANEX_PlancheImMD)
// is the same for every cell. No widget here.

enum class BoardClick {
    None,
    Select,       // AP00_SelImagePlanche
    ToggleSelect, // AP99_SelImagePlanche (file management, multiple selection)
};

// What a double click on a cell validates: the panel runs the operation's own
// validation (its row's, FilePanel::validate), which is the one named here.
enum class BoardDoubleClick {
    None,
    LoadPalettePicture, // BCOP_PaletteChargerImage
    InsertPicture,      // BCOP_ImageInsertion
    ExportPicture,      // ExporterImage
    ImportVectorBackground, // ImporterFondVtg
    OpenDocument,       // BCOP_EcuOuvrir
    SaveDocumentAs,     // BCOP_EcuEnregSousCV
    ConfirmNewFile,     // BCOP_FichValiderNouv
};

struct BoardHandlers {
    BoardClick click = BoardClick::None;
    BoardDoubleClick doubleClick = BoardDoubleClick::None;
    bool popupMenu = false; // PopupM with its one item cbSUPP

    bool operator==(const BoardHandlers&) const = default;
};

// The handlers of a cell of a board of pictures (documents false) or of
// documents (documents true) in that operation.
BoardHandlers boardHandlersFor(int operation, bool documents);

// Operations after which the board frames the file list's selection.
bool boardFramesSelection(int operation);
