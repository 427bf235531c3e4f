#pragma once

// The commands of the document keys (Ctrl with T, M, D, X, C, V, Z): the
// parametric transformation, colouring, the drawing module, the internal
// cut, copy and paste, and the step back to the composition before. The
// document windows' own keys and the main window's keys both reach them here.
class DocumentKeyCommands {
public:
    virtual ~DocumentKeyCommands() = default;

    virtual void TR05_TrsfParam() = 0;
    virtual void OP02_Colorer() = 0;
    virtual void OP01_Dessiner() = 0;
    virtual void ED01_CouperInterne() = 0;
    virtual void ED02_CopierInterne() = 0;
    virtual void ED03_CollerInterne() = 0;
    virtual void HS02_VuePrecedente() = 0;

    using Command = void (DocumentKeyCommands::*)();
    // The command of Ctrl and that key (a letter in either case: the key code
    // is the same), none for another key.
    static Command ofKey(int key);
};
