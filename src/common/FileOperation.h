#pragma once

#include <initializer_list>

// The operations the program's own file panel carries out. Each keeps the
// number its row of the operation table (src/filepanel/OperationTable.cpp), the
// tests and the notes know it by. An area asks for one through
// MainEnvironment::ConfigurerGestion; the panel keeps the one it is doing
// (FilePanel::currentOperation).
enum class FileOperation : int {
    None = 0,                 // none yet
    NewArms = 103,            // a new document of the size typed (File > New arms)
    NewShield = 104,          // a new shield (File > New shield)
    SaveDocumentAs = 109,
    SaveDocumentCopy = 120,
    SaveViewAsDocument = 130, // a snapshot's view saved as a document
    OpenDocument = 140,
    CopyPreviews = 150,       // documents copied with their previews
    LoadShield = 160,         // a shield loaded from a document
    ChooseMacroDocument = 190,
    InsertPicture = 202,
    CopyToPersonalLibrary = 204,
    SaveLayer = 212,
    SaveInOtherFormat = 217,  // the document's picture saved as BMP, JPEG or GIF
    ChoosePaletteFolder = 222,
    LoadPalettePicture = 224,
    SaveTextPicture = 231,    // the vector editor's texts as a picture
    SaveDrawingPicture = 233, // the vector editor's drawing as a picture
    ImportDrawingBackground = 240,
    ManageLibraries = 303,
    Preferences = 325,        // the preferences page beside the panel
    ChoosePreferenceFolder = 326,
    Palettes = 340,           // the palettes page beside the panel
    OpenDrawing = 400,
    SaveDrawingAs = 410,
    AddDrawing = 420,
    ImportDrawing = 430,      // a drawing added to the document
    PrintDocument = 811,
    PrintLayer = 812,
    PrintText = 832,
    PrintDrawing = 834,
    ChooseArmorial = 908,
    ManageFiles = 999,        // copy, move and delete files (File > Files)
};

// The operation's number.
constexpr int operationCode(FileOperation operation) { return static_cast<int>(operation); }

// Whether the operation is one of these.
constexpr bool isAmong(FileOperation operation, std::initializer_list<FileOperation> operations)
{
    for (FileOperation o : operations)
        if (o == operation)
            return true;
    return false;
}
