#include "DocumentCommands.h"

#include "common/MainEnvironment.h"

#include <QMdiArea>
#include <QMdiSubWindow>

DocumentCommands::DocumentCommands(MainEnvironment& env, QMdiArea* area, QObject* parent)
    : QObject(parent), m_env(env), m_area(area)
{
}

void DocumentCommands::FI05_OuvrirPTG() {}

void DocumentCommands::FI00_OuverturePTGdepuisAnciens(const QString&) {}

bool DocumentCommands::closeAllDocuments()
{
    QList<QMdiSubWindow*> windows = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    std::reverse(windows.begin(), windows.end());
    for (QMdiSubWindow* w : windows)
        if (!w->close())
            return false;
    return true;
}
