#pragma once

#include <QString>

class Document;

// The merge modes: which layers take part and what becomes of them.
namespace mergemodes {
constexpr int kAll = 1;              // layers 1..last (hidden ones widen the frame only), all replaced
constexpr int kVisible = 2;          // the visible layers 1..last, replaced
constexpr int kAssociated = 3;       // the current layer's group, replaced
constexpr int kVisibleForDrawing = 4; // the visible layers; the layer list is kept
constexpr int kAssociatedForDrawing = 5; // the current layer's group; the layer list is kept
} // namespace mergemodes

enum class MergeResult { Nothing, Merged, Failed };

// How many pictures above the shield's (layers 1..last) are shown: the
// visible modes want two.
int visibleLayerCount(const Document& doc);

// The file the drawing module starts from after modes 4 and 5, in the working base.
QString mergedOutlineFileName();

// Merges layers of the document into one new program-made layer ("in") that
// covers them all, placed last and made current. Only pixels of full opacity
// (mask 100) are carried, later layers over earlier ones; the rest is
// transparent. The outline pictures are combined the same way.
//
// Modes 1 to 3 write the new layer's work files first, then the composite, its
// preview and the descriptor, and only then remove the participants and delete
// their files (modes 1 and 3): a failure leaves the layers, their files and the
// descriptor as they were and returns Failed with the reason. Modes 4 and 5
// change no layer: they write the combined outline picture as "ajoutvtg.bmp" in
// the working base for the drawing module, and the merged picture (under the new
// layer's picture and "at" names) and its mask file in the working folder. Nothing happens (Nothing) without participants, and in modes 3
// and 5 when the background is current.
MergeResult FusionnerImages(Document& doc, int mode, QString* error = nullptr);
