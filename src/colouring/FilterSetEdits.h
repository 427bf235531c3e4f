#pragma once

#include "records/FilterSettings.h"

#include <QString>

// The edits the filters panel makes on its filter set, apart from its widgets.
// The picture groups are named by the prefix of their frames: "LE" the shield
// light fields, "LA" the arms light fields, "CO" the shapes.
namespace filteredits {

// A picture chosen: the group is switched on and holds one entry of the file
// (its frame's identifier, its stored file, the intensity), at the end.
void selectPicture(EnsFIL& set, const QString& group, const QString& id, const QString& file, int intensity);
// A picture left: every entry of that file leaves the group; an emptied group is
// switched off.
void unselectPicture(EnsFIL& set, const QString& group, const QString& file);
// The intensity of a chosen picture: its last entry takes it. Nothing when the
// file is not in the group.
void setPictureIntensity(EnsFIL& set, const QString& group, const QString& file, int intensity);

// The texture chosen (index, stored file, intensity) or left (index -1).
void selectTexture(EnsFIL& set, int index, const QString& file, int intensity);
void unselectTexture(EnsFIL& set);

} // namespace filteredits
