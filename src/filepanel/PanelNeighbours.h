#pragma once

class QWidget;

// The panels of other areas' pages the file panel hides when it lays itself
// out; the window hands them over when it binds the panel. Null while a panel
// is not built.
class PanelNeighbours {
public:
    virtual ~PanelNeighbours() = default;
    // The vector editor's work panel p00_VtgsG.
    virtual QWidget* editorWorkPanel() const = 0;
    // The armorial panel p00_Armo.
    virtual QWidget* armorialPanel() const = 0;
};
