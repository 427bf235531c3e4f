#pragma once

#include "DocumentEnvironment.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class MainEnvironment;
class QMdiArea;
class VectorLayers;
struct VectorEditorState;

// The document commands of the main window: the documents live in the MDI area.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    DocumentCommands(MainEnvironment& env, QMdiArea* area, VectorEditorState& editor,
                     QObject* parent = nullptr);
    ~DocumentCommands() override;

    // The shared state every document reads, and the renderer of vector layers.
    DocumentEnvironment& environment() { return m_documentEnv; }
    VectorLayers& vectorLayers() { return *m_vectorLayers; }

    // Brings the documents' shared state in line with the program: working base,
    // language texts, the shield pattern and general-filter profiles of the stock
    // pictures, the strengths of the general filter, the fill-picture folders of
    // the palette in use, the archive preferences (old format, pictures of vector
    // layers packed). Run at start-up and after a change of language or palette.
    void prepareEnvironment(const QImage& shieldPattern, const QImage& filterProfiles,
                            const QStringList& filterStrengths, const QString& currentPalette);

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
    DocumentEnvironment m_documentEnv;
    std::unique_ptr<VectorLayers> m_vectorLayers;
};
