#pragma once

#include "LanguagePage.h"

#include "language/InterfaceLanguage.h"

class TFP;

// What the language choice asks of the main window: the language applied to
// its menus, pages and areas, the interface lists filled again, the about page
// filled and the blazon text kept across the change.
class WindowLanguage : public LanguageHost {
public:
    explicit WindowLanguage(TFP& window) : m_window(window) {}

    void fillAboutPage() override;
    void showLanguageChoicePage() override;
    void setMenusActive(bool active) override;
    void rebuildCategoryLists() override;
    void applyLanguage() override;
    void languageFileProblem(const QString& path, const QString& reason, bool reading) override;
    void checkVersionMarkers() override {}
    void fillInterfaceLists() override;
    bool refreshActiveDocument() override;
    QString blazonText() const override;
    void setBlazonText(const QString& text) override;
    // Until the about page has its own close, validating the language closes it.
    void languageChoiceDone() override;

private:
    TFP& m_window;
    InterfaceLists m_interfaceLists;
};
