/*
 * Holds, for the main window, the documents' shared environment and the vector-layer renderer. It
 * fills the environment from the program's context and closes the MDI area's documents on request.
 */
#include "DocumentCommands.h"

#include "VectorLayers.h"

#include "common/AppContext.h"
#include "pictures/FillPictures.h"
#include "common/MainEnvironment.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// The renderer is owned here and built around the editor state passed in.
DocumentCommands::DocumentCommands(MainEnvironment& env, QMdiArea* area, VectorEditorState& editor,
                                   QObject* parent)
    : QObject(parent), m_env(env), m_area(area), m_vectorLayers(std::make_unique<VectorLayers>(editor))
{
}

// Defined here, where VectorLayers is complete, so that the unique_ptr can destroy it.
DocumentCommands::~DocumentCommands() = default;

void DocumentCommands::prepareEnvironment(const QImage& shieldPattern, const QImage& filterProfiles,
                                          const QStringList& filterStrengths,
                                          const QString& currentPalette)
{
    const AppContext& ctx = m_env.context();
    m_documentEnv.DossierTemporaire = ctx.paths.DossierTemporaire;
    // Kept by address, so the environment reads the context's language state rather than a copy.
    m_documentEnv.language = &ctx.language;
    m_documentEnv.display.shieldPattern = shieldPattern;
    m_documentEnv.display.generalFilter.profiles = filterProfiles;
    m_documentEnv.display.generalFilter.strengths = filterStrengths;
    m_vectorLayers->dossiers = FillFolders::of(ctx.paths, currentPalette);
    m_documentEnv.archive.oldFormat = ctx.preferences.oldArchiveFormat;
    m_documentEnv.archive.keepLayerPictures = ctx.preferences.keepLayerPictures;
}

void DocumentCommands::FI05_OuvrirPTG() {}

void DocumentCommands::FI00_OuverturePTGdepuisAnciens(const QString&) {}

bool DocumentCommands::closeAllDocuments()
{
    QList<QMdiSubWindow*> windows = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    // Reversed so that the most recently activated window is asked first.
    std::reverse(windows.begin(), windows.end());
    // Windows closed before a refusal stay closed.
    for (QMdiSubWindow* w : windows)
        if (!w->close())
            return false;
    return true;
}
