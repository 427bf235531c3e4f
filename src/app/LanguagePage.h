#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
struct LanguageState;

// What the language choice needs from the main window.
class LanguageHost {
public:
    virtual ~LanguageHost() = default;
    virtual void fillAboutPage() = 0;           // InfosApropos
    virtual void showLanguageChoicePage() = 0;  // the file panel shows its about page
    virtual void setMenusActive(bool active) = 0;
    virtual void rebuildCategoryLists() = 0;    // for LangueCourante
    virtual void applyLanguage() = 0;           // AppliquerLangue
    // The language number file could not be read (`reading`) or written (the
    // reason may be empty).
    virtual void languageFileProblem(const QString& /*path*/, const QString& /*reason*/, bool /*reading*/) {}
    virtual void checkVersionMarkers() = 0;
    virtual void fillInterfaceLists() = 0;      // RemplirListesInterface
    // The active document shows its own blazon again in the box the language's
    // lists gave the prompt; false when none is open.
    virtual bool refreshActiveDocument() = 0;
    virtual QString blazonText() const = 0;
    virtual void setBlazonText(const QString& text) = 0;
    // The chosen language was applied: the page that showed the choice closes.
    virtual void languageChoiceDone() {}
};

// The language choice of the about page: the combo of the eight languages, its
// title, and the validation button, with the handlers that read, choose and apply
// the language.
class LanguagePage : public QWidget {
    Q_OBJECT

public:
    LanguagePage(LanguageState& state, const QString& dossierBase, LanguageHost& host,
                 QWidget* parent = nullptr);

    // Reads the language number (creating its file, and showing the choice when
    // the file was missing or empty), chooses it in the combo and builds the texts.
    void ChargerLangue();
    // Menu "Langage": menus busy, choice shown.
    void AF11_Langage();
    // A language chosen in the combo (index from 0): the page's title takes it;
    // the program keeps the language in use until the choice is confirmed.
    void ANEX_LangChange(int index);
    // The chosen language is applied to the whole program and remembered.
    void ANEX_ValidLang();

    QComboBox* cbLG;
    QLabel* tsxc_Lang;
    QPushButton* btvaLA;
    QWidget* p30_Apro3;
    QAction* cnLANGok;

private:
    LanguageState& state_;
    QString dossierBase_;
    LanguageHost& host_;
    // The language chosen on the page (1 to 8), applied once confirmed.
    int chosen_ = 0;
};
