#pragma once

#include "document/window/ZoomLayout.h"

#include <QAbstractScrollArea>

#include <functional>

class QPainter;

// The scroll box of a document window (ScriM): it holds the display picture and
// places it as the zoom lays it out: centred where the box is larger, scrolled
// where it is not. The panel colour is its background.
class DocumentScrollBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit DocumentScrollBox(QWidget* parent = nullptr);

    // The picture it places (a child of its viewport).
    void setPicture(QWidget* picture);
    QWidget* picture() const { return m_picture; }

    // Resizes the picture and places it; the scroll positions wanted are kept
    // within the scroll bars' ranges.
    void setPlacement(const zoom::Placement& placement);
    const zoom::Placement& placement() const { return m_placement; }

    void setPanelColour(const QColor& colour);
    QColor panelColour() const;

    // Paints on the panel around the picture, in the picture's coordinates;
    // `around` is the viewport's rectangle in those coordinates.
    std::function<void(QPainter& painter, const QRect& around)> paintAround;

signals:
    // A click on the box around the picture (ANEX_ScriMClic).
    void clicked();

protected:
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The scroll ranges for the viewport's size; the positions wanted are applied
    // when asked.
    void updateRanges(bool applyWanted);
    void movePicture();

    QWidget* m_picture = nullptr;
    zoom::Placement m_placement;
};
