#pragma once

#include "records/FilterSettings.h"

#include <QObject>

#include <optional>

class ColouringArea;
class DocumentCommands;
class FilePanel;
class FilterModelsPage;
class GeneralFilterBox;
class MacroCommands;
class MainEnvironment;
class MainMenus;
class MainPages;
class QAction;
class QWidget;
class TransformMenu;
struct DesktopOpeners;

// The Operations menu: the filter models and the batch macros, the option boxes'
// handlers (their menu captions follow them), the two filter switches, the
// general filter, and the outside programs.
class OperationsMenu : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget& window; // holds the module pages' "Annuler"
        MainEnvironment& env;
        MainMenus& menus;
        MainPages& pages;
        DocumentCommands& documents;
        ColouringArea& colouring;
        FilePanel& filePanel;
        TransformMenu& transform;
        GeneralFilterBox& generalFilter;
        DesktopOpeners& openers;
    };
    OperationsMenu(const Parts& parts, QObject* parent = nullptr);

    void OPTI_AffMasqPHIL();
    void OPTI_Filtre();
    void OPTI_Filtrenumero();
    void OPTI_Agrandiss();
    void OPTI_Rotation();
    void OP10_AM_FiltresTextures();
    void OP11_AM_FiltreGeneral();
    void OP30_Fendrake();
    void OP31_Calculette();
    // The active document takes the general filter's settings and is recomposed.
    void RafraichirDocument();
    // A general filter combo changed: the display is refreshed when the general
    // filter is shown and both combos have a choice past the first.
    void FILT_GenChange();
    // The filters panel's "Enregistrer" (ckFiltMem): the filters of a document
    // closed while it is checked are remembered, and a document read while it is
    // checked takes them; none otherwise.
    void documentClosing(const EnsFIL& filters);
    std::optional<EnsFIL> rememberedFilters() const;

    // The menu items whose captions follow the option boxes show their boxes'
    // state (the filters panel's "Valider" checks ckFilt3D without its handler).
    void showOptionCaptions();

    FilterModelsPage& models() const { return *m_models; }
    MacroCommands& macros() const { return *m_macros; }

private:
    Parts m;
    FilterModelsPage* m_models;
    MacroCommands* m_macros;
    QAction* m_mnOP12 = nullptr;
    QAction* m_mnOP13 = nullptr;
    // The filters of the last document closed while ckFiltMem was checked.
    std::optional<EnsFIL> m_rememberedFilters;
};
