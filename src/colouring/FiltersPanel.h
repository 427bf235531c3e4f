#pragma once

#include "FilterPictures.h"

#include "records/FilterSettings.h"

#include <QImage>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class ColouringArea;
class DocumentCommands;
class MainEnvironment;
class QAction;
class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QToolButton;
class FieldItemFrame;
class TextItemFrame;
class TFD;

// The filters panel (module page 4): the user chooses the filter set of the
// active document, light fields, contours, a texture, blur and shadow. It edits
// its own set, FiltresPanneau, previews it on the document after each change and
// on "Valider" gives it to the document.
//
// Previews are coalesced: every change asks for one, the latest set is rendered
// once the event loop turns. They filter the document as rendered without its 3D
// filters when the panel opened, never a picture already filtered.
class FiltersPanel : public QWidget {
    Q_OBJECT
public:
    // It lists the area's filter pictures and gives the set validated to the
    // area's FiltresValides.
    FiltersPanel(MainEnvironment& env, DocumentCommands& documents, ColouringArea& area, QWidget* parent = nullptr);

    // The frames of the four lists made anew from the catalogue (textures,
    // shapes, shield and arms light fields). A thumbnail that cannot be read
    // shows the stock picture; each such file is returned, its path then the
    // reason on the next line.
    QStringList buildFrames();
    // The catalogue changed: the frames are made anew when the panel first
    // shows (at once when it is shown); the thumbnails that did not read are
    // reported then, each file with its reason.
    void framesOutdated();
    // The shield-shape combos filled from the shape names (one per identifier).
    void fillShieldShapes(const QStringList& names);
    // The frames' captions in the language chosen (the frames and their choice kept).
    void followLanguage();

    // The shield shape of tsxh_cbECH (light fields) or tsxh_cbECO (contours)
    // changed: the catalogue lists that shape, its frames are made anew. The set
    // does not change.
    void FILT_ChoixLumEcu(int index);
    void FILT_ChoixContour(int index);

    // True when a document is active (the panel opens on it).
    bool hasActiveDocument() const;
    // Opens the panel on the active document: the set is a copy of the
    // document's, the controls show it, the preview follows.
    void AfficherPanneauFiltres();
    // Asks for a preview of the set on the active document (coalesced).
    void ApercuFiltres();
    // A light field or shape frame turned on or off (check box or thumbnail).
    void FILT_AUselect(FieldItemFrame* frame);
    // Its track bar moved.
    void FILT_AUintens2(FieldItemFrame* frame);
    // A texture frame turned on or off; its track bar moved.
    void FILT_TXselect(TextItemFrame* frame);
    void FILT_TXintens2(TextItemFrame* frame);

    // Blur and shadow.
    void FILT_Flouactif();
    void FILT_FlouIntens2();
    void FILT_FlouDist2();
    void FILT_FlouMU();
    void FILT_Ombreactif();
    void FILT_OmbreDactif();
    void FILT_OmbreIntens2();
    void FILT_OmbreDist2();
    void FILT_OmbreMU();
    void FILT_OmbreFleche(int direction);

    // "Valider": the document takes the set and its filter list, the module
    // closes and the 3D filters are shown (ckFilt3D checked without its
    // handler, the area's host told).
    void FILT_Appliquer();
    // "Annuler": the module closes; the document is as it was when the panel
    // opened, its filters, its filter list and its pictures.
    void FILT_Annuler();
    // "Enregistrer" (vnOPBL): the choice is the check box ckFiltMem's, read when
    // a document closes and when one is read; the action itself does nothing.
    void FILT_Bloquer() {}

    // The set being edited.
    EnsFIL FiltresPanneau;
    // Previews rendered since the panel was made.
    int previewsRun() const { return m_previewsRun; }

    QTabWidget* pgFiltres = nullptr;
    QWidget* tsxc_ongLE = nullptr;
    QWidget* tsxc_ongLA = nullptr;
    QWidget* tsxc_ongTE = nullptr;
    QWidget* tsxc_ongCO = nullptr;
    QWidget* tsxc_ongFC = nullptr;
    QComboBox* tsxh_cbECH = nullptr;
    QComboBox* tsxh_cbECO = nullptr;
    PictureBox* im_CO = nullptr;
    QScrollArea* scb_LE = nullptr;
    QScrollArea* scb_LA = nullptr;
    QScrollArea* scb_TE = nullptr;
    QScrollArea* scb_CO = nullptr;
    QCheckBox* tsxc_ckOM = nullptr;
    QCheckBox* tsxc_ckOD = nullptr;
    QSlider* gsOMintN = nullptr;
    QSlider* gsOMdisN = nullptr;
    QLabel* lbOMint = nullptr;
    QLabel* lbOMdis = nullptr;
    QToolButton* fleches[8] = {}; // flechNN … flechNO, north clockwise
    QLabel* lbMarqueur = nullptr; // the marker on the shadow's direction
    QCheckBox* tsxc_ckFL = nullptr;
    QSlider* gsFLintN = nullptr;
    QSlider* gsFLdisN = nullptr;
    QLabel* lbFLint = nullptr;
    QLabel* lbFLdis = nullptr;
    // "Valider", "Annuler" and "Enregistrer": the actions and their controls.
    // The check box ckFiltMem ("remember the filters") takes the caption and the
    // hint of its action vnOPBL.
    QAction* cnFILTok = nullptr;
    QAction* cnFILTan = nullptr;
    QAction* vnOPBL = nullptr;
    QPushButton* tsxc_btFILTok = nullptr;
    QPushButton* tsxc_btFILTan = nullptr;
    QCheckBox* ckFiltMem = nullptr;

    // The frames of a list ("LE", "LA", "CO"; textures apart), in order.
    QList<FieldItemFrame*> frames(const QString& prefix) const;
    QList<TextItemFrame*> textureFrames() const;

    // No wider than its controls need: its lists scroll, and the document
    // keeps the rest of the window.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The frames made when the catalogue changed since they last were, the
    // thumbnails that did not read reported.
    void makeFramesWhenFirstShown();
    void buildLightTab();
    void buildFunctionsTab();
    QScrollArea* scrollList(QWidget* tab, const QString& name);
    // A filter picture's caption, in the user's language (filterPictureName).
    QString pictureCaption(const QString& path) const;
    // Makes the frames of one list; returns the thumbnails that did not read.
    QStringList makeFrames(const QString& prefix);
    QStringList makeTextureFrames();
    void clearFrames(QScrollArea* box);
    QScrollArea* boxOf(const QString& prefix) const;
    const QStringList& thumbnailsOf(const QString& prefix) const;
    FieldItemFrame* frameNamed(const QString& name) const;
    void setFrameSelected(FieldItemFrame* frame, bool selected, int intensity);
    void setTextureSelected(TextItemFrame* frame, bool selected, int intensity);
    void showDirection(int direction);
    void runPreview();
    void buildButtons();
    // The panel lets the document go: no preview is pending or drawn again.
    void release();
    // Reports the filters whose pictures did not read, each file once.
    void reportAbsent(const QStringList& files);
    QString text(int entry, const char* fallback) const;
    // A label showing text `entry` in the current language and the ones chosen later.
    QLabel* captionLabel(int entry, const char* fallback, QWidget* parent) const;

    MainEnvironment& m_env;
    DocumentCommands& m_documents;
    ColouringArea& m_area;
    FilterPictureCatalogue& m_pictures;
    EnsFIL& m_filtresValides;
    QPointer<TFD> m_document;
    // The active document rendered without its 3D filters when the panel opened.
    QImage m_base;
    QTimer m_previewTimer;
    QSet<QString> m_reported;
    int m_previewsRun = 0;
    int m_textureSelected = -1;
    bool m_framesMade = false; // the frames show the catalogue as it is
};
