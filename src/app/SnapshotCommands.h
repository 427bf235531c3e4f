#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class DocumentCommands;
class FilePanel;
class MainEnvironment;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;
class CompositionItemFrame;
class TFD;

// The memorised compositions of the active document from the main window: the
// HS menu's commands, stepping between compositions, and the board of their
// thumbnails (page 1 of the module pages). Every command does nothing without
// an active document.
class SnapshotCommands : public QObject {
    Q_OBJECT
public:
    // The file panel proposes the name of a composition saved under a name.
    SnapshotCommands(MainEnvironment& env, DocumentCommands& documents, FilePanel& filePanel, QTabWidget* pgModules,
                     QLabel* title, QObject* parent = nullptr);

    // The board page: the scroll box of thumbnails and its two buttons.
    QWidget* page() const { return m_page; }
    // Adds mnHT01 … mnHT06 to the menu and binds them.
    void addMenuItems(QMenu* menu);

    void HS01_VueCreer();
    void HS02_VuePrecedente();
    void HS03_VueSuivante();
    void HS04_VueSelection();
    void HS05_VuesPurger();
    // The save of a composition under a name: the file panel lays out operation
    // 130 and proposes its name.
    void HS06_EnregistrerCopieVue();
    void HS00_Utiliser();
    void HS00_Fermer();
    void HS00_Choix(CompositionItemFrame* frame);

    // Puts composition `number` in use in the window: the composition being left
    // is written first when modified (a failure stops the switch), then the
    // chosen one is restored; on failure the window keeps its layers and number.
    bool ChargerComposition(TFD* window, int number);
    void AfficherChoixCompositions();
    void AfficherVignettesCompositions();
    // Frees every thumbnail of the board.
    void clearBoard();

    // The thumbnails on the board, in order.
    QList<CompositionItemFrame*> frames() const;

    int VueChoisie = 0;
    QString NomCadreChoisi;

    QAction* mnHT01 = nullptr;
    QAction* mnHT02 = nullptr;
    QAction* mnHT03 = nullptr;
    QAction* mnHT04 = nullptr;
    QAction* mnHT05 = nullptr;
    QAction* mnHT06 = nullptr;
    QScrollArea* scbH = nullptr;
    QPushButton* cnCOMPut = nullptr; // "Utiliser"
    QPushButton* cnCOMPfe = nullptr; // "Fermer"

private:
    void message(const QString& text) const;
    bool boardShown() const;
    // The board's least width: two columns while it shows (true), none after.
    void keepBoardWidth(bool shown);

    MainEnvironment& m_env;
    DocumentCommands& m_documents;
    FilePanel& m_filePanel;
    QPointer<QTabWidget> m_pgModules;
    QPointer<QLabel> m_title;
    QWidget* m_page = nullptr;
    QWidget* m_board = nullptr;
};
