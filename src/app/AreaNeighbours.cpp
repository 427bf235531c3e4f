/*
 * Gives the file panel the vector editor's work panel and the armorial panel, each reached through
 * the area that holds it.
 */
#include "AreaNeighbours.h"

#include "catalogues/ArmorialCheck.h"
#include "catalogues/ArmorialPanel.h"
#include "catalogues/CatalogueArea.h"
#include "vector/VectorEditorArea.h"
#include "vector/VectorEditorPage.h"

AreaNeighbours::AreaNeighbours(VectorEditorArea& vector, CatalogueArea& catalogues, QObject* parent)
    : QObject(parent), m_vector(vector), m_catalogues(catalogues)
{
}

QWidget* AreaNeighbours::editorWorkPanel() const
{
    // Null while the vector editor has no page yet, so callers must check.
    return m_vector.hasPage() ? m_vector.editorPage()->p00_VtgsG : nullptr;
}

QWidget* AreaNeighbours::armorialPanel() const { return m_catalogues.armorials().builtArmorialPanel(); }
