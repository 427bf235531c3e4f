#pragma once

// The colouring pages as a user reaches them from the Operations menu on an open
// arms: the palettes page, the semé editor, the colouring tool, the filters
// panel and the models page, each with the widget that holds it and its way out.

#include <QStringList>

#include <vector>

struct ColouringPageRoad {
    QStringList road;   // the menu and its item, by name
    const char* root;   // the page's own widget
    const char* wayOut; // the button that leaves it
};

inline const std::vector<ColouringPageRoad>& colouringPageRoads()
{
    static const std::vector<ColouringPageRoad> pages = {
        {{"d_OP", "mnOP07"}, "p20_Palettes", "tsxc_btPALEfe"}, {{"d_OP", "mnOP03"}, "p70_Coloriser", "cnSEMEferm"},
        {{"d_OP", "mnOP02"}, "p70_Coloriser", "tsxc_btCOULan"}, {{"d_OP", "mnOP05"}, "FiltersPanel", "tsxc_btFILTan"},
        {{"d_OP", "mnOP06"}, "tsh_Modeles", "cnMODEfe"},
    };
    return pages;
}
