// The format check of an armorial text chosen in the file panel: its lines in
// memTxarm, the verdict in lbmess, the separator chosen in tsxh_cbCSC.
#include "ArmorialCheck.h"

#include "CatalogueArea.h"

#include "ArmorialPanel.h"
#include "ArmorialText.h"
#include "BlazonBox.h"
#include "CatalogueHost.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "language/Translation.h"
#include "text/TextFile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSeparatorText = 245;
constexpr int kNoFormatText = 374;
constexpr int kErrorsCountedText = 376;
constexpr int kTestText = 1292;          // "Test validité"
constexpr int kArmorialsFolderRecord = 6;
// An armorial text larger than this is no armorial.
constexpr qint64 kMaxArmorialBytes = qint64(64) * 1024 * 1024;

} // namespace

ArmorialCheck::ArmorialCheck(MainEnvironment& env, CatalogueArea& catalogues, QObject* parent)
    : QObject(parent), m_env(env), m_catalogues(catalogues)
{
}

QWidget* ArmorialCheck::armorialCheck()
{
    if (memTxarm)
        return memTxarm->parentWidget();
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("p30_ArmoTest"));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(m_env.context().text(kSeparatorText), holder);
    translation::setNameAndTag(caption, QStringLiteral("tsxc_lbCSC"), kSeparatorText);
    row->addWidget(caption);
    tsxh_cbCSC = new QComboBox(holder);
    tsxh_cbCSC->setObjectName(QStringLiteral("tsxh_cbCSC"));
    tsxh_cbCSC->addItems(armorials::separators());
    tsxh_cbCSC->setCurrentIndex(0);
    row->addWidget(tsxh_cbCSC);
    btTest = new QPushButton(m_env.context().text(kTestText), holder);
    translation::setNameAndTag(btTest, QStringLiteral("tsxc_btTest"), kTestText);
    btTest->setEnabled(false);
    row->addWidget(btTest);
    row->addStretch(1);
    layout->addLayout(row);
    memTxarm = new QPlainTextEdit(holder);
    memTxarm->setObjectName(QStringLiteral("memTxarm"));
    memTxarm->setReadOnly(true);
    memTxarm->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(memTxarm, 1);
    lbmess = new QLabel(holder);
    lbmess->setObjectName(QStringLiteral("lbmess"));
    lbmess->setWordWrap(true);
    layout->addWidget(lbmess);
    connect(btTest, &QPushButton::clicked, this, [this] { AR00_Tester(); });
    return holder;
}

void ArmorialCheck::AR00_razTEST()
{
    armorialCheck();
    memTxarm->clear();
    lbmess->clear();
    btTest->setEnabled(false);
}

void ArmorialCheck::AR00_ChoixListe()
{
    armorialCheck();
    memTxarm->clear();
    lbmess->clear();
    ArmorialFichier = m_catalogues.host().chosenArmorialFile();
    QStringList lines;
    if (!ArmorialFichier.isEmpty())
        textfile::readLines(ArmorialFichier, lines, nullptr, kMaxArmorialBytes);
    memTxarm->setPlainText(lines.join(u'\n'));
    const bool folderHasFiles =
        !ArmorialFichier.isEmpty() && !QFileInfo(ArmorialFichier).dir().entryList(QDir::Files).isEmpty();
    btTest->setEnabled(folderHasFiles && !lines.isEmpty());
}

bool ArmorialCheck::AR00_Tester()
{
    armorialCheck();
    const AppContext& ctx = m_env.context();
    const QString separator = tsxh_cbCSC->currentText();
    lbmess->clear();
    QStringList lines;
    if (ArmorialFichier.isEmpty() || separator.size() != 1 ||
        !textfile::readLines(ArmorialFichier, lines, nullptr, kMaxArmorialBytes)) {
        lbmess->setText(ctx.text(kNoFormatText));
        m_catalogues.host().enableArmorialCopy(false);
        return false;
    }
    const armorials::FormatCheck check = armorials::checkFormat(lines, separator.at(0));
    ErreursArmorial = check.errors;
    lbmess->setText(armorials::formatVerdict(check, [&ctx](int n) { return ctx.text(n); }));
    m_catalogues.host().enableArmorialCopy(check.ok());
    return check.ok();
}

ArmorialPanel* ArmorialCheck::armorialPanel()
{
    if (m_armorialPanel)
        return m_armorialPanel;
    AppContext& ctx = m_env.context();
    m_armorialPanel = new ArmorialPanel(m_env.dialogs(), [&ctx](int n) { return ctx.text(n); }, m_catalogues);
    m_armorialPanel->armorialsFolder = [&ctx] {
        return ctx.preferences.DossiersPreferences[kArmorialsFolderRecord].DossierEffectif;
    };
    m_armorialPanel->showCatalogueBoard = [this](bool arms) {
        if (arms)
            m_catalogues.LI07_Ornements();
        else
            m_catalogues.LI01_Ecus();
    };
    m_armorialPanel->analyseBlazon = [this](const QString& blazon) {
        BlazonBox* blazonBox = m_catalogues.blazonBox();
        if (!blazonBox || !blazonBox->memText)
            return;
        blazonBox->InviteBlason = false;
        blazonBox->memText->setPlainText(blazon);
        if (blazonBox->TimMts)
            blazonBox->TimMts->start();
    };
    return m_armorialPanel;
}

bool ArmorialCheck::BCOP_ArmorValider(const QString& fileNameBox)
{
    if (fileNameBox == QStringLiteral("*.txt"))
        return false;
    const AppContext& ctx = m_env.context();
    if (!AR00_Tester()) {
        const QString message =
            ctx.text(kNoFormatText) + u' ' + QString::number(ErreursArmorial) + ctx.text(kErrorsCountedText);
        m_env.dialogs().showMessage(message.trimmed(), DialogKind::Warning);
        return false;
    }
    return armorialPanel()->chargerTexte(ArmorialFichier, tsxh_cbCSC->currentText().at(0));
}

void ArmorialCheck::fillArmorialsMenu(QMenu* d_AR)
{
    ArmorialPanel* panel = armorialPanel();
    const AppContext& ctx = m_env.context();
    const auto add = [&](const char* name, int caption, void (ArmorialPanel::*handler)()) {
        auto* action = new QAction(ctx.text(caption), d_AR);
        translation::setNameAndTag(action, QLatin1String(name), caption);
        d_AR->addAction(action);
        connect(action, &QAction::triggered, panel, [panel, handler] { (panel->*handler)(); });
    };
    add("mnAR_Charger", 1286, &ArmorialPanel::AR01_ChargerArmorial);
    add("mnAR_Nouveau", 1287, &ArmorialPanel::AR03_Nouveau);
    d_AR->addSeparator();
    add("mnAR_Afficher", 1288, &ArmorialPanel::AR01_Afficher);
    add("mnAR_Masquer", 1289, &ArmorialPanel::AR19_Revenir);
    add("mnAR_Enregistrer", 1290, &ArmorialPanel::AR02_Enregistrer);
    add("mnAR_Fermer", 1291, &ArmorialPanel::AR04_Fermer);
    // The items that act on an open armorial are greyed while none is open.
    // An item greyed for that alone is given back once an armorial is open; the
    // greying of busy menus is left to their owner.
    connect(d_AR, &QMenu::aboutToShow, panel, [d_AR, panel] {
        static const char kGreyed[] = "greyedForNoArmorial";
        for (QAction* item : d_AR->actions()) {
            const QString name = item->objectName();
            if (name != QLatin1String("mnAR_Afficher") && name != QLatin1String("mnAR_Masquer")
                && name != QLatin1String("mnAR_Enregistrer") && name != QLatin1String("mnAR_Fermer"))
                continue;
            if (!panel->ArmorialOuvert && item->isEnabled()) {
                item->setEnabled(false);
                item->setProperty(kGreyed, true);
            } else if (panel->ArmorialOuvert && item->property(kGreyed).toBool()) {
                item->setEnabled(true);
                item->setProperty(kGreyed, false);
            }
        }
    });
}

bool ArmorialCheck::MemoriserArmorial()
{
    return !m_armorialPanel || m_armorialPanel->MemoriserArmorial();
}

bool ArmorialCheck::armorialEntryEdited() const
{
    return m_armorialPanel && m_armorialPanel->ArmorialOuvert;
}
