#pragma once

#include <QObject>
#include <QStringList>

class MainEnvironment;
class QComboBox;
class QWidget;

// The catalogues, libraries, armorials and registers area of the main window:
// the loaders start-up runs and the pages they fill.
class CatalogueArea : public QObject {
    Q_OBJECT
public:
    explicit CatalogueArea(MainEnvironment& env, QObject* parent = nullptr);

    // The libraries page of the module panel (page 0 of pgModules).
    QWidget* page();
    QComboBox* tsxh_cbVR2 = nullptr; // drawing categories of the drawings board

    // Loads the catalogues compiled into the program and the word indexes; for
    // now the category codes of the picture catalogue.
    void ChargerCatalogues();
    // Shows the shields catalogue page.
    void LI01_Ecus();
    // Reads the drawings catalogue into the shared lists; false when it exists but
    // cannot be used (the caller shows "Fichier des dessins inexploitable").
    bool ChargerListeDessins();
    // Fills the drawings board for the category chosen in tsxh_cbVR2.
    void LI00_MeubDoss_Vtg();
    // Loads the register index lists; returns their words (for cbMotsDz).
    QStringList ChargerIndexRegistres();
    // Stores the armorial entry being edited; false when the user cancelled.
    bool MemoriserArmorial();
    bool armorialEntryEdited() const { return m_armorialEdited; }

private:
    MainEnvironment& m_env;
    QWidget* m_page = nullptr;
    bool m_armorialEdited = false;
};
