#pragma once

#include <QObject>
#include <QString>

class ArmorialPanel;
class CatalogueArea;
class MainEnvironment;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The armorials of the catalogues area: the format check of a text chosen in
// the file panel (p30_GestARMO), the armorial panel it loads into (a page of
// pgModules, made on first use) and the armorials menu.
class ArmorialCheck : public QObject {
    Q_OBJECT
public:
    // The area shows its catalogue boards and analyses a blazon for the panel;
    // the file panel's choice and copy button are reached through its host.
    ArmorialCheck(MainEnvironment& env, CatalogueArea& catalogues, QObject* parent = nullptr);

    // tsxh_cbCSC, btTest, memTxarm and lbmess, built once.
    QWidget* armorialCheck();
    QComboBox* tsxh_cbCSC = nullptr; // the separator of the five columns
    QPushButton* btTest = nullptr;   // "Test validité"
    QPlainTextEdit* memTxarm = nullptr;
    QLabel* lbmess = nullptr;
    QString ArmorialFichier;
    int ErreursArmorial = 0;
    // A text file chosen in the file panel: its lines shown, the test enabled.
    void AR00_ChoixListe();
    // Checks the chosen file with the chosen separator; true when it has the
    // armorial format.
    bool AR00_Tester();
    void AR00_razTEST();

    // Stores the armorial entry being edited; false when the user cancelled.
    bool MemoriserArmorial();
    bool armorialEntryEdited() const;
    // The armorial panel (a page of pgModules), made on first use.
    ArmorialPanel* armorialPanel();
    // The same without making it: null before its first use.
    ArmorialPanel* builtArmorialPanel() const { return m_armorialPanel; }
    // The file panel's validation under operation 908: the chosen text checked
    // with the chosen separator and, without error, loaded. The file name box
    // still holding "*.txt" chooses nothing.
    // True when the armorial was loaded.
    bool BCOP_ArmorValider(const QString& fileNameBox);
    // The armorials menu (d_AR).
    void fillArmorialsMenu(QMenu* d_AR);

private:
    MainEnvironment& m_env;
    CatalogueArea& m_catalogues;
    ArmorialPanel* m_armorialPanel = nullptr;
    // Why the last check refused the file, as the message of Choose says it:
    // the file, the verdict and the reason.
    QString m_refusal;
};
