#pragma once

#include "common/Preferences.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ShapeBox;
class TFP;

// The preferences page (page 4 of pgGESTION): the default folders of the file
// operations, the file, colouring and drawing-editor settings. Each handler
// stores its value at once in the preferences the program uses; Valider writes
// the file, Annuler gives back the values the page had when it was opened.
class PreferencesPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesPage(TFP& window, QWidget* parent = nullptr);

    // Menu "Préférences": the page is filled and shown, the menus busy. When the
    // exercise help window is visible it moves aside (its left edge comes back
    // when the page is left).
    void FI15_Preferences();

    // Fills the page from the preferences and keeps a copy of every value for
    // Annuler.
    void RemplirPreferences();
    void PREF__Valider();
    void PREF__Annuler();

    // Handlers of the page's controls.
    void PREF_oACTF_Option(int key);
    void PREF_oCHOI_Dossier(int key);
    // The folder of key IndexPreferenceChoisie was chosen.
    void BCOP_PreferSelect(const QString& folder);
    void PREF_oFICH_AncFormat();
    void PREF_oFICH_ConsBMP();
    void PREF_oFICH_Miniats();
    void PREF_oPALE_ActiOpti();
    void PREF_oPALE_Default();
    void PREF_oFICH_DernOuverts();
    void PREF_oSOUD_Precis();
    void PREF_oTRAC_AperEpais();
    void PREF_oTRAC_AperCoul();
    void PREF_oTRAC_TracCoul();
    void PREF_oTRAV_Coul();
    void PREF_oGRIL_Coul1();
    void PREF_oGRIL_Coul2();
    void PREF_oGRIL_NbSubdi();
    void PREF_oGRIL_QuadSec();
    void PREF_btoAPER();
    void PREF_btoGRIL();
    void PREF_btoTRAC();
    void PREF_btoTRAV();

    // Unset, the file panel chooses the folder (operation 326). Set, it stands in
    // for the panel: gets a title and the folder to start from, returns the
    // chosen folder or nothing.
    std::function<QString(const QString& title, const QString& start)> chooseFolder;

    std::array<QCheckBox*, prefs::kFolderKeys> ckdos{};
    std::array<QLineEdit*, prefs::kFolderKeys> eddos{};
    std::array<QPushButton*, prefs::kFolderKeys> btdos{};
    QCheckBox* tsxc_ckV4;
    QCheckBox* tsxc_ckCB;
    QCheckBox* tsxc_ckMI;
    QComboBox* cbFOU;
    QCheckBox* tsxc_ckPaa;
    QComboBox* cbPALP;
    QComboBox* cbSOF;
    ShapeBox* shZT;
    ShapeBox* shTT;
    ShapeBox* shTA;
    QComboBox* cbTAPv;
    ShapeBox* tsxh_shG1;
    ShapeBox* tsxh_shG2;
    QComboBox* cbDQP;
    QComboBox* cbSUS;
    QCheckBox* tsxc_ckQSE;
    QPushButton *btoAPER, *btoGRIL, *btoTRAC, *btoTRAV;
    QPushButton *btPREFok, *btPREFan;
    QAction* cnPREFok;
    QAction* cnPREFan;

private:
    Preferences& prefs();
    void showValues();
    // The colour dialog on a setting; confirmed, the setting and its swatch take the choice.
    void chooseColour(ShapeBox* shape, ColorRef& colour);
    void setColour(ShapeBox* shape, ColorRef& setting, ColorRef colour);
    // Leaves the page; in the vector editor, back to the editor page with the
    // interface unblocked.
    void leave(bool validated);
    void restoreHelpWindow();

    TFP& m_window;
    // The values of the page when it was filled, for Annuler.
    Preferences m_saved;
    int m_helpWindowLeft = -1;
};
