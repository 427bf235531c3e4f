#pragma once

#include <initializer_list>
#include <vector>

// What names one tool of the editor: its number (the waiting tool's number,
// also the cursor it arms while it waits: editortools::Cursor), the caption of
// the command that takes it up and the hint of what a click does next (texts
// of the language table, 0 for none), and every armed cursor that hands it the
// mouse. The editor chooses its tools by it; the tool's button is the page's.
struct ToolIdentity {
    ToolIdentity(int id, int caption, int hint, std::initializer_list<int> cursors)
        : id(id), caption(caption), hint(hint), cursors(cursors)
    {
    }

    int id = 0;
    int caption = 0;
    int hint = 0;
    std::vector<int> cursors;

    bool arms(int cursor) const
    {
        for (const int c : cursors)
            if (c == cursor)
                return true;
        return false;
    }
};
