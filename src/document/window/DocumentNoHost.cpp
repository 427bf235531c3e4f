// The document commands' host: the window's once given, until then one that
// does nothing.
#include "document/window/DocumentCommands.h"

#include "document/window/DocumentHost.h"

namespace {

// The host before the window gives its own: nothing built on the documents is
// there, so nothing is done and nothing is shown.
class NoHost final : public DocumentHost {
public:
    void AfficherImagesDocument() override {}
    void showCurrentLayerRow() override {}
    void clearLayerRows() override {}
    void showBlazon(const QString&) override {}
    void HS00_Fermer() override {}
    void configureOpening() override {}
    bool openRecentFile(const QString&) override { return false; }
    void saveUnderAnotherName() override {}
    void REPE_Afficher() override {}
    void placeMarks() override {}
    void DessinerGrille(bool) override {}
    void PlacerBordsImage() override {}
    void PlacerBordsDocument() override {}
    void documentClosing(const EnsFIL&) override {}
    std::optional<EnsFIL> rememberedFilters() const override { return std::nullopt; }
    void setToolMode(int) override {}
    bool GestionVisible() const override { return false; }
    FilterPictureLists filterPictures() const override { return {}; }
    void RemplirTransformation() override {}
    void TR05_TrsfParam() override {}
    void OP02_Colorer() override {}
    void OP01_Dessiner() override {}
    void ED01_CouperInterne() override {}
    void ED02_CopierInterne() override {}
    void ED03_CollerInterne() override {}
    void HS02_VuePrecedente() override {}
    void ReconstruireReperes() override {}
    void showMarkEntry(const ElemREP&) override {}
    void C_MouseDown(Qt::MouseButton, QPointF) override {}
    void C_MouseUp() override {}
};

NoHost& noHost()
{
    static NoHost none;
    return none;
}

} // namespace

void DocumentCommands::setHost(std::unique_ptr<DocumentHost> host)
{
    m_ownHost = std::move(host);
    m_host = m_ownHost ? m_ownHost.get() : &noHost();
}

QStringList DocumentCommands::missingSeams() const
{
    if (m_host == &noHost())
        return {QStringLiteral("DocumentHost")};
    return {};
}
