#pragma once

#include "VectorEditorState.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class MainEnvironment;
class QComboBox;
class QWidget;

// The vector editor area of the main window: its page, the drawing being edited
// and the entry points start-up and shutdown call.
class VectorEditorArea : public QObject {
    Q_OBJECT
public:
    explicit VectorEditorArea(MainEnvironment& env, QObject* parent = nullptr);

    // The editor page (page 6 of pgGESTION).
    QWidget* page();
    QComboBox* tsxh_cbVR = nullptr; // drawing categories of the charge board
    QComboBox* cbVNDXn = nullptr;   // the words of the drawings index

    // Prepares the editor once at start-up (page, colours, texts of sourcesv/).
    void V_ANEX_PrepaVTG();
    // Fills the charge board for the category chosen in tsxh_cbVR.
    void V_MeubDoss();
    // Gives the drawing categories to the editor's combo, first one chosen.
    void setDrawingCategories(const QStringList& categories);
    // A word chosen in cbVNDXn: its drawings are looked up (ChercherMotVtg, which
    // the catalogue area fills) and reach the thumbnail panel.
    void V_ANEX_Index();
    std::function<void(const QString& word)> ChercherMotVtg;
    // Fills the thumbnail panel from the entries ("file name$!!$scrambled
    // drawing text"); the panel keeps them in vignettes.
    void V_AfficherVignettes(const QStringList& entries);
    QStringList vignettes;
    // Saves the drawing being edited; false when it is not saved (yet).
    bool V_FH06_enregT();

    // The editor's working state (drawing, zoom and centres, history).
    VectorEditorState& state() { return m_state; }
    // Set while the editor wants drawings read at the origin rather than about
    // the centre of the picture (TFP.CalculerCentre).
    bool centrageOrigine = false;

    bool DessinVtgModifie = false;
    QString NomDessinVtg = QStringLiteral("En attente.vtg");
    QStringList personalTexts; // sourcesv/vextexts.txt
    QStringList mottos;        // sourcesv/vexdevis.txt, split at "%"

private:
    MainEnvironment& m_env;
    QWidget* m_page = nullptr;
    VectorEditorState m_state;
};
