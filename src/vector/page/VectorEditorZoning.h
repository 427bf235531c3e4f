#pragma once

#include "vector/page/VectorEditorPage.h"
#include "vector/model/Zoning.h"

#include <QObject>

class CursorTable;
class EditorCanvas;
class MainEnvironment;
class QPushButton;
class QToolButton;
class QWidget;
class VectorEditorArea;

// The zoning page of the vector editor: the panel p30_VtgsZ laid over the
// drawing area with the zone image imZon, and page 3 of pgVTG with the two
// zoning tools (imZT "Transparence", imZO "Opacité") and the buttons
// "Initialiser", "Conserver", "Annuler" and "Enregistrer". The clicks kept for
// the drawing are its element list (header string 3).
class ZoningController : public QObject {
    Q_OBJECT
public:
    static constexpr int kZoningPage = VectorEditorPage::kZoningPage;

    ZoningController(VectorEditorArea& area, MainEnvironment& env);

    // Cursors 83 and 84 of the zone image; none keeps the default cursor.
    const CursorTable* cursorTable = nullptr;

    QWidget* p30_VtgsZ;
    EditorCanvas* imZon;
    QWidget* tsVtgZonage; // page 3 of pgVTG
    QToolButton* imZT;
    QToolButton* imZO;
    QPushButton* btInitZon;
    QPushButton* btConserver;
    QPushButton* btAnnuler;
    QPushButton* btEnregistrer;

    // The clicks of the zoning in progress, the images while the page is open.
    LesClics ClicsZonage;
    zoning::Zonage zones;
    bool ouvert() const { return !zones.isNull(); }

    // The clicks kept for the drawing (its element list).
    LesClics ClicsZonageDessin() const;

    void V_IE10_Zonage();
    void V_ImageDuTrace5();
    void V_RejouerZonage();
    void V_ZonageT();
    void V_ZonageO();
    void V_ZonageMD(QPoint at, Qt::MouseButton button);
    void V_ZonageMU();
    void V_IE11_InitZon();
    void V_ZonageCS();
    void V_ZonageAN();
    void V_ZonageOK();

private:
    void fermer();
    void montrer();
    void garderClics();
    void setCursor(int number);

    VectorEditorArea& m_area;
    MainEnvironment& m_env;
    float m_zoomGarde = 1.0f;
};
