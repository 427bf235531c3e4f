#pragma once

#include "KeyTargets.h"

class TFP;

// What the main window's keys act on, answered by the window's objects
// that do it: the vector editor's commands, the document commands (through the
// documents' host, as the document windows' own keys reach them), the pages
// shown and the file panel.
class WindowKeyTargets final : public KeyTargets {
public:
    explicit WindowKeyTargets(TFP& window) : m_window(window) {}

    bool vectorMode() const override;
    bool leavePage() override;
    bool managementShown() const override;

    double editorZoom() const override;
    bool editorTransforming() const override;
    void V_TF10_TransfParam() override;
    void V_TR03_TtSelect() override;
    void V_ED01_Annuler() override;
    void V_ED02_Refaire() override;
    void V_ED03_Couper() override;
    void V_ED04_Copier() override;
    void V_ED05_Coller() override;
    void V_SupprimerSelection() override;
    void V_DeplacerAuClavier(double dx, double dy) override;
    void V_SauverCopieTraces() override;
    void V_RecalculerTraces() override;
    void handCursor(bool hand) override;
    void modifierChanged(int key, bool down) override;
    void moveDrawing(int dx, int dy) override;
    QWidget* drawingSurface() const override;

    DocumentKeyCommands& documentKeys() override;

private:
    TFP& m_window;
};
