#pragma once

#include "PaletteBuilding.h"

#include <QImage>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>

class ColouringArea;
class MainEnvironment;
class PictureBox;
class QAction;
class PreviewBoard;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class RadioGroup;

// An element frame of the palettes page ("ga", "gm" + n): the element's
// picture (a click chooses a plain colour), a load button, the tincture name
// and, on the add tab, the radio group telling what "Charger les images" found.
class PaletteElementFrame : public QWidget {
    Q_OBJECT
public:
    PaletteElementFrame(const QString& name, bool withChoices, QWidget* parent = nullptr);
    PictureBox* picture = nullptr;
    QPushButton* load = nullptr;
    QComboBox* tincture = nullptr;
    RadioGroup* found = nullptr; // add tab only
signals:
    void colourClicked();
    void picturePressed(QPoint at);
    void loadClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// "GESTION DES PALETTES" (page 2 of pgGESTION): tabs to add, modify and delete
// palettes, and the viewer of a palette with its furs.
class PalettePage : public QWidget {
    Q_OBJECT
public:
    PalettePage(MainEnvironment& env, ColouringArea& area, QWidget* parent = nullptr);

    enum Tab { Add, Modify, Delete };

    // ---- start-up -------------------------------------------------------------
    void InitialiserPalettes();
    void InitialiserFenetrePalettes();
    // "Gestion des Palettes": the first free letter, default pictures, the file
    // panel configured for palette management.
    void OP04_GestionPalettes();

    // cbPALG chooses the first letter no palette uses, and its change runs.
    void chooseFreeLetter();
    // cbPALG offers only the letters no palette uses (nor a palette's folder
    // of either kind); the letter shown stays when it is still free.
    void offerFreeLetters();

    // ---- handlers -------------------------------------------------------------
    void PALE_AJChoixNom();
    void PALE_AJChargerImgs();
    void PALE_ElmChargerImage(Tab tab, int frame);
    void PALE_ElmChangeCoul(Tab tab, int frame);
    void PALE_ElmChangeColim(Tab tab, int frame, QPoint at);
    void PALE_ElmChangeNom(Tab tab, int frame);
    void PALE_AJAjouter();
    void PALE_MOChoixNom();
    void PALE_MOModifier();
    void PALE_SUChoixNom();
    void PALE_SUSupprimer();
    void PALE_Visualiser();

    // ---- the file panel's operations -------------------------------------------
    // 222: the first eleven files of the shown folder fill the add frames.
    void BCOP_PaletteSelect(const QStringList& files);
    // 224: the file fills the frame whose load button was pressed.
    void BCOP_PaletteChargerImage(const QString& file);

    // The viewer: the palette with its furs, two columns; empty unless the
    // palette holds eleven pictures.
    void AfficherPalette(const QString& paletteName);
    // The palette's elements in the modify ("gm") or delete ("gs") frames.
    void AfficherPaletteChoisie(const QString& paletteName, Tab tab);

    // The page's lists follow a change of language.
    void followLanguage();

    const palettes::ElementSources& sources(Tab tab) const { return m_sources[tab == Modify ? 1 : 0]; }
    // The tinctures the add or modify frames show, in the user's language.
    QStringList tinctureNames(Tab tab) const;
    PaletteElementFrame* frame(Tab tab, int n) const; // n from 0
    QImage shownPicture(Tab tab, int n) const;

    QTabWidget* pgPalet = nullptr;
    QComboBox *cbPALG = nullptr, *cbAD = nullptr, *cbAD2 = nullptr, *cbPALM = nullptr, *cbPALS = nullptr,
              *cbChxPal = nullptr;
    RadioGroup* tsxc_rgBJG = nullptr;
    QPushButton *cnPALEaj = nullptr, *cnPALEajou = nullptr, *cnPALEmod = nullptr, *cnPALEsup = nullptr;
    // "Fermer": the page closes and the menus come back (the main window's
    // BANN_Modules).
    QAction* cnPALEfe = nullptr;
    QPushButton* tsxc_btPALEfe = nullptr;
    QPlainTextEdit* memPalette = nullptr;
    PreviewBoard* viewer = nullptr;
    // The picture of a frame that holds nothing yet.
    QImage defaultPicture;

private:
    QString text(int entry, const char* fallback) const;
    QWidget* buildTab(Tab tab);
    void updateAddButton();
    // A palette of that letter is listed, or one of its folders is on disk.
    bool letterInUse(QChar letter) const;
    void setFrame(Tab tab, int n, const palettes::ElementSource& source, const QImage& picture);
    void clearFrames(Tab tab);
    palettes::PaletteFolders foldersOf(const QString& paletteName) const;
    palettes::ElementFormat format() const;
    // The palettes changed: lists, combos, viewer and the colouring tool's board.
    void palettesChanged(const QString& shown);
    // The frames' lists show the tinctures m_names holds.
    void showTinctures(Tab tab);
    // The frames of a tab as a user reads them: top row first, left to right.
    static QVector<int> readingOrder();

    MainEnvironment& m_env;
    ColouringArea& m_area;
    std::array<palettes::ElementSources, 2> m_sources;
    // The tinctures the add and modify frames show, by their stored names.
    std::array<QStringList, 2> m_names;
    palettes::TinctureWords m_words{QStringList()};
    std::array<QVector<PaletteElementFrame*>, 2> m_frames;
    QVector<QLabel*> m_deleteCaptions;
    QVector<PictureBox*> m_deletePictures;
    int m_loadTab = Add, m_loadFrame = -1;
    ColorRef m_startColour = 0xFFFFFF;
    QString m_letter; // the letter cbPALG shows
    QString m_shownForDeletion; // the palette whose elements the delete tab shows
};
