/*
 * Keeps each request the main window makes of a document window in public fields for a test to
 * read afterwards; the work layer it hands out is whatever the test stored beforehand.
 */
#pragma once

#include "common/DocumentWindowInterface.h"
#include "pictures/WorkBitmaps.h"

#include <QWidget>

// A document window that records what the main window asks of it.
class FakeDocumentWindow : public QWidget, public DocumentWindowInterface {
public:
    ColorRef panelColour = 0;
    int redraws = 0;
    // Stays -1 until applyGeneralFilter runs, so a filter never asked for differs from index 0.
    int profile = -1;
    int strength = -1;
    int mouseCalls = 0;
    bool mouseAttached = true;
    bool hasLayer = false;
    WorkLayerSource layer;

    void setPanelColour(ColorRef colour) override { panelColour = colour; }
    void redraw() override { ++redraws; }
    void applyGeneralFilter(int profileIndex, int strengthIndex) override
    {
        profile = profileIndex;
        strength = strengthIndex;
    }
    void setMouseAttached(bool attached) override
    {
        ++mouseCalls;
        mouseAttached = attached;
    }
    // Fills out only when hasLayer is set; otherwise out is left untouched and false returned.
    bool currentLayerForWork(WorkLayerSource& out) const override
    {
        if (hasLayer)
            out = layer;
        return hasLayer;
    }
};
