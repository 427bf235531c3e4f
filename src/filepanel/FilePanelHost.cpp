// The file panel's host before the window gives its own, and the host given.
#include "FilePanel.h"
#include "FilePanelHost.h"
#include "OutputPage.h"

namespace {

// Every question answered as if nothing were there: no macro, library,
// catalogue, status bar or other area's panel, no document or file open, the
// stock picture for every drawing.
class NoHost final : public FilePanelHost {
public:
    void showMacroProcedure(const QStringList&) override {}
    std::optional<bool> macroShapeChosen(const QString&) override { return std::nullopt; }
    QString firstLibraryFolder() const override { return QString(); }
    void librariesFolderChosen(const QString&) override {}
    void refreshLibraryFolders() override {}
    void preferenceFolderChosen(const QString&) override {}
    void showCataloguePage(bool) override {}
    void recentFilesChanged() override {}
    void imageCount(const QString&) override {}
    QWidget* editorWorkPanel() const override { return nullptr; }
    void putArmorialPanelAway() override {}
    QString cheminDocument() const override { return QString(); }
    int vueDocument() const override { return 0; }
    QList<OpenFile> openFiles() const override { return {}; }
};

NoHost& noHost()
{
    static NoHost none;
    return none;
}

} // namespace

void FilePanel::setHost(std::unique_ptr<FilePanelHost> host)
{
    m_ownHost = std::move(host);
    m_host = m_ownHost ? m_ownHost.get() : &noHost();
}

QStringList FilePanel::missingSeams() const
{
    if (m_host == &noHost())
        return {QStringLiteral("FilePanelHost")};
    return {};
}

void FilePanel::setOutputPage(OutputPage* page)
{
    m_outputPage = page;
}
