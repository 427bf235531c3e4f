#pragma once

#include "document/model/LayerMerge.h"

#include <QImage>
#include <QSize>
#include <QString>

class DialogService;
class Document;

// The shield menu's commands on a document, free of widgets: the field layers,
// the three merges with their questions, and the preview of a shield archive
// loaded as a layer.
namespace shieldcommands {

// A full field (opaque white) or a transparent one (red, mask 0) covering the
// document, appended as a program-made layer. Text 156 when it cannot be added;
// the new layer's index or -1.
int EC03_ChampPlein(Document* doc, DialogService& dialogs);
int EC04_ImageTransparente(Document* doc, DialogService& dialogs);

// The merges: each asks text 296 first when a vector layer takes part, then its
// own question; Cancel at either changes nothing (Nothing). A failed merge is
// reported and changes nothing either.
// All (mode 1): a shield document needs two layers beyond the background, an arms
// document one, and at least two layers take part; question 317.
MergeResult EC06_FusionToutes(Document* doc, DialogService& dialogs);
// Visible (mode 2): with one layer or none beyond the background, text 310; with
// fewer than two visible, nothing; question 154.
MergeResult EC07_FusionVisibles(Document* doc, DialogService& dialogs);
// Associated (mode 3): on the background text 800; fewer than two in the group,
// text 627; question 599.
MergeResult EC08_FusionAssociees(Document* doc, DialogService& dialogs);

// The picture a board preview of a shield archive gives: the preview member
// "<name>ap.bmp" read into memory (no file is extracted), 5 pixels cut from each
// side, stretched nearest-neighbour to trunc(side x position / maximum) of the
// preview-size bar, each side at least 1 pixel.
enum class PreviewResult { Loaded, Missing, Unreadable };
PreviewResult shieldPreview(const QString& archivePath, int position, int maximum, QImage& picture,
                            QString* error = nullptr);
// The size of a preview of that size at that place of the bar.
QSize previewSize(QSize preview, int position, int maximum);

// ExtraireApercu: a missing archive gives text 148 with the path; otherwise the
// preview is appended to the document as a layer from outside named after the
// preview member, and the document is modified. The new layer's index, or -1.
int ExtraireApercu(Document* doc, const QString& archivePath, int position, int maximum, DialogService& dialogs);

} // namespace shieldcommands

// The arms-copy size boxes: the source (the document) and the target size, and
// the percentage. Pure rules over numbers; the widgets call them.
namespace armscopy {

// The target at a percentage of the source, each side truncated.
QSize atPercent(QSize source, int percent);
// The same rounded (the up-downs' positions).
QSize atPercentRounded(QSize source, int percent);
// The other side for a typed side, the proportions kept: trunc(other source side
// x typed / this source side) + 1. Nothing (-1) when this source side is 0 (no
// document) or the typed side is 0.
int widthForHeight(QSize source, int height);
int heightForWidth(QSize source, int width);

} // namespace armscopy
