#pragma once

#include <QObject>
#include <QString>

class MainEnvironment;
class QMdiArea;

// The document commands of the main window: the documents live in the MDI area.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    DocumentCommands(MainEnvironment& env, QMdiArea* area, QObject* parent = nullptr);

    // "Ouvrir (.ptg)": opens a document through the file panel.
    void FI05_OuvrirPTG();
    // Opens a document from the recent-files menu.
    void FI00_OuverturePTGdepuisAnciens(const QString& path);
    // Asks every open document its own close question, the active one first;
    // false as soon as one of them keeps the program open.
    bool closeAllDocuments();

private:
    MainEnvironment& m_env;
    QMdiArea* m_area;
};
