#pragma once

#include "ArmorialFolder.h"
#include "ArmorialText.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CatalogueArea;
class CatalogueHost;
class DialogService;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The armorial panel of the main window (a page of pgModules): the entries of
// the open armorial, the five boxes of the entry shown, its shield and arms,
// the add panel and the commands of the armorials menu. The text and the
// folder on disk go through ArmorialText and ArmorialFolder; the window, the
// file panel and the documents are reached through the catalogues area's host.
class ArmorialPanel : public QWidget {
    Q_OBJECT
public:
    ArmorialPanel(DialogService& dialogs, std::function<QString(int)> text, CatalogueArea& catalogues,
                  QWidget* parent = nullptr);

    // ---- menu commands ---------------------------------------------------------
    void AR01_ChargerArmorial();
    void AR03_Nouveau();
    void ARME_ValidNom();
    void AR01_Afficher();
    void AR19_Revenir();
    void AR02_Enregistrer();
    void AR04_Fermer();
    // ---- panel commands ------------------------------------------------------
    void AR10_TriRang();
    void AR11_TriNom();
    void AR12_TriBlason();
    void AR21_Ajouter();
    void AR24_ValidAjout();
    void AR25_AnnulerAjout();
    void AR22_Supprimer();
    void AR00_SelectionListe(int index);
    void AR17_DessinEcu();
    void AR18_DessinArmes();
    void AR00_ImageEcuDbck();
    void AR00_ImageArmesDbck();

    // Loads a checked armorial text (the file panel's validation under 908).
    bool chargerTexte(const QString& textFile, QChar separator);
    // Stores the boxes into the entry shown and saves after the question;
    // false when the user cancelled.
    bool MemoriserArmorial();
    void AfficherEntreeArmorial(int n);
    // Shows the shield and arms of the entry shown again (after a resize).
    void AfficherImageEntree();

    bool ArmorialOuvert = false;
    bool ArmorialModifie = false;
    bool SauverSansQuestion = false;
    int EntreeCourante = 0;
    int ProchainNumero = 0;
    QString NomArmorial;
    QChar SeparateurArmorial = armorials::kOwnSeparator;
    armorials::ArmorialPaths paths;
    armorials::ArmorialColumns ColonnesArmorial;

    QListWidget* lst_AR = nullptr;
    QLineEdit* tsxh_ARnu = nullptr;
    QLineEdit* tsxh_ARno = nullptr;
    QLineEdit* tsxh_ARc1 = nullptr;
    QLineEdit* tsxh_ARc2 = nullptr;
    QLineEdit* tsxh_ARbl = nullptr;
    QLabel* im_ECU = nullptr;
    QLabel* im_ARM = nullptr;
    QWidget* p30_D_Armo1 = nullptr; // the add panel
    QWidget* tbAR = nullptr;        // the tool bar
    QWidget* p30_NomArmo = nullptr; // the name entry
    QLineEdit* ed = nullptr;

    // ---- set by the armorial check of the area ------------------------------
    std::function<QString()> armorialsFolder;          // preference record 6

signals:
    // The armorial closed, or an entry's document drawn: the catalogue board of
    // the shields or of the ornaments (arms) is to be shown.
    void catalogueBoardAsked(bool arms);
    // An entry's document drawn: the blazon box is to take the entry's blazon
    // and analyse it.
    void blazonAnalysisAsked(const QString& blazon);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text(int n) const { return m_text(n); }
    bool fermerArmorialOuvert();
    void ouvrirOuDessiner(bool arms);
    void setBoxes(const QString& number, const QString& name, const QString& c1, const QString& c2,
                  const QString& blazon);
    QStringList boxes() const;
    bool storeBoxes(const QStringList& boxes);
    // The documents drawn for the entry's old name take its new one, after a
    // question when a document of the new name is there; false (said why)
    // when the entry keeps its old name.
    bool carryDocuments(const QString& oldName, const QString& newName);
    // The entries differ from those the armorial's file holds (in any order).
    bool differsFromFile() const;
    // The file holds the entries as they are now.
    void fileHolds();
    void clearImages();
    void refillList();
    void openAddPanel(const QString& number);
    void closeAddPanel();
    bool writeText();
    void resplit(const QStringList& lines);
    void freeLists();
    bool askDeleteArmorial();
    void deleteArmorial();
    void sortBy(int by);
    void draw(bool arms);
    QString entryDocument(bool arms, int n) const;
    QString entryDocumentNamed(bool arms, const QString& name) const;

    CatalogueHost& host() const;

    DialogService& m_dialogs;
    std::function<QString(int)> m_text;
    CatalogueArea& m_catalogues;
    QStringList m_shown; // the five boxes as last shown
    QStringList m_fileLines; // the lines of the armorial's file as last read or written, sorted
};
