// The format check of an armorial text chosen in the file panel: its lines in
// memTxarm, the verdict in lbmess, the separator chosen in tsxh_cbCSC.
#include "ArmorialCheck.h"

#include "CatalogueArea.h"

#include "ArmorialPanel.h"
#include "ArmorialText.h"
#include "ArmorialTexts.h"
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

// The slot of the preferences' folder records that armorialPanel() reads as the armorials folder.
constexpr int kArmorialsFolderRecord = 6;
// An armorial text larger than this is no armorial.
constexpr qint64 kMaxArmorialBytes = qint64(64) * 1024 * 1024;

} // namespace

ArmorialCheck::ArmorialCheck(MainEnvironment& env, CatalogueArea& catalogues, QObject* parent)
    : QObject(parent), m_env(env), m_catalogues(catalogues)
{
}

// Builds the check page on first use and returns the same holder afterwards; memTxarm being set
// marks it as built. Every other method calls this first, so the widgets it uses always exist.
QWidget* ArmorialCheck::armorialCheck()
{
    if (memTxarm)
        return memTxarm->parentWidget();
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("p30_ArmoTest"));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(m_env.context().text(armorialtexts::kSeparatorCaption), holder);
    translation::setNameAndTag(caption, QStringLiteral("tsxc_lbCSC"), armorialtexts::kSeparatorCaption);
    row->addWidget(caption);
    tsxh_cbCSC = new QComboBox(holder);
    tsxh_cbCSC->setObjectName(QStringLiteral("tsxh_cbCSC"));
    tsxh_cbCSC->addItems(armorials::separators());
    // The first separator in the list is chosen until a file's lines suggest another.
    tsxh_cbCSC->setCurrentIndex(0);
    row->addWidget(tsxh_cbCSC);
    btTest = new QPushButton(m_env.context().text(armorialtexts::kCheckValidity), holder);
    translation::setNameAndTag(btTest, QStringLiteral("tsxc_btTest"), armorialtexts::kCheckValidity);
    // Stays disabled until AR00_ChoixListe shows a file with lines.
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
    // The button's result is dropped; the verdict shows in lbmess and in the copy action's state.
    connect(btTest, &QPushButton::clicked, this, [this] { AR00_Tester(); });
    return holder;
}

void ArmorialCheck::AR00_razTEST()
{
    armorialCheck();
    memTxarm->clear();
    lbmess->clear();
    btTest->setEnabled(false);
    // No file shown, no verdict: nothing to choose.
    m_catalogues.host().enableArmorialCopy(false);
}

namespace {

// The lines of an armorial text; false with the message that names the file
// and the reason when it does not read.
bool readArmorialText(const AppContext& ctx, const QString& path, QStringList& lines, QString& why)
{
    QString error;
    // Reading is capped at kMaxArmorialBytes; on failure the reader's error is appended to the
    // message that names the file.
    if (textfile::readLines(path, lines, &error, kMaxArmorialBytes))
        return true;
    why = ctx.text(armorialtexts::kFileUnreadable).arg(QDir::toNativeSeparators(path)) + error;
    return false;
}

} // namespace

void ArmorialCheck::AR00_ChoixListe()
{
    armorialCheck();
    memTxarm->clear();
    lbmess->clear();
    // Another file: the verdict of the last one no longer holds.
    m_catalogues.host().enableArmorialCopy(false);
    ArmorialFichier = m_catalogues.host().chosenArmorialFile();
    QStringList lines;
    QString why;
    // An unreadable file shows the reason. A file that reads but has no lines shows the empty-file
    // message. With no file chosen, lbmess stays blank.
    if (!ArmorialFichier.isEmpty() && !readArmorialText(m_env.context(), ArmorialFichier, lines, why))
        lbmess->setText(why);
    else if (!ArmorialFichier.isEmpty() && lines.isEmpty())
        lbmess->setText(m_env.context().text(armorialtexts::kEmptyFile));
    // On failure `lines` may hold nothing, so the text pane is simply emptied.
    memTxarm->setPlainText(lines.join(u'\n'));
    // The page shows the separator the file uses, when a known one splits it.
    const QChar fitting = armorials::detectSeparator(lines);
    // When no known separator splits the lines, the combo keeps its current choice.
    if (!fitting.isNull())
        tsxh_cbCSC->setCurrentText(QString(fitting));
    const bool folderHasFiles =
        !ArmorialFichier.isEmpty() && !QFileInfo(ArmorialFichier).dir().entryList(QDir::Files).isEmpty();
    // Checking is allowed only when the shown file has lines and its folder lists files.
    btTest->setEnabled(folderHasFiles && !lines.isEmpty());
}

bool ArmorialCheck::AR00_Tester()
{
    armorialCheck();
    const AppContext& ctx = m_env.context();
    const QString separator = tsxh_cbCSC->currentText();
    const QString noFormat = ctx.text(armorialtexts::kNoFormat).trimmed();
    const QString file = QDir::toNativeSeparators(ArmorialFichier);
    lbmess->clear();
    // Reset first, so a run that cannot read the file reports no errors left over from the last
    // run.
    ErreursArmorial = 0;
    QStringList lines;
    QString why;
    // The separator must be exactly one character, since checkFormat and chargerTexte take it as a
    // single QChar.
    if (ArmorialFichier.isEmpty() || separator.size() != 1 || !readArmorialText(ctx, ArmorialFichier, lines, why)) {
        // trimmed() drops the trailing newline when `why` is empty, as it is when the file name or
        // separator is what failed.
        lbmess->setText((noFormat + u'\n' + why).trimmed());
        // The refusal text keeps the file name for the warning dialog shown by BCOP_ArmorValider.
        m_refusal = (file + u'\n' + noFormat + u'\n' + why).trimmed();
        m_catalogues.host().enableArmorialCopy(false);
        return false;
    }
    const auto text = [&ctx](int n) { return ctx.text(n); };
    const armorials::FormatCheck check = armorials::checkFormat(lines, separator.at(0));
    ErreursArmorial = check.errors;
    const QString reason = armorials::formatReason(check, separator.at(0), text);
    lbmess->setText(reason.isEmpty() ? armorials::formatVerdict(check, text)
                                     : armorials::formatVerdict(check, text) + u'\n' + reason);
    m_refusal = file + u'\n' + noFormat + u' ' + QString::number(check.errors) +
              ctx.text(armorialtexts::kErrorsCounted) + u'\n' + reason;
    // Copying is allowed only when the check finds the format valid.
    m_catalogues.host().enableArmorialCopy(check.ok());
    return check.ok();
}

ArmorialPanel* ArmorialCheck::armorialPanel()
{
    if (m_armorialPanel)
        return m_armorialPanel;
    AppContext& ctx = m_env.context();
    // Made once, on first use. The text and folder lambdas hold a reference to the environment's
    // context, and the folder is read at each call, so a changed preference takes effect.
    m_armorialPanel = new ArmorialPanel(m_env.dialogs(), [&ctx](int n) { return ctx.text(n); }, m_catalogues);
    m_armorialPanel->armorialsFolder = [&ctx] {
        return ctx.preferences.DossiersPreferences[kArmorialsFolderRecord].DossierEffectif;
    };
    connect(m_armorialPanel, &ArmorialPanel::catalogueBoardAsked, this, [this](bool arms) {
        if (arms)
            m_catalogues.LI07_Ornements();
        else
            m_catalogues.LI01_Ecus();
    });
    // Hands a blazon to the blazon box for analysis. It clears the box's invitation flag, sets the
    // text and starts its timer when it has one; with no box or text field nothing happens.
    connect(m_armorialPanel, &ArmorialPanel::blazonAnalysisAsked, this, [this](const QString& blazon) {
        BlazonBox* blazonBox = m_catalogues.blazonBox();
        if (!blazonBox || !blazonBox->memText)
            return;
        blazonBox->InviteBlason = false;
        blazonBox->memText->setPlainText(blazon);
        if (blazonBox->TimMts)
            blazonBox->TimMts->start();
    });
    return m_armorialPanel;
}

bool ArmorialCheck::BCOP_ArmorValider(const QString& fileNameBox)
{
    // The bare filter pattern means no file was named.
    if (fileNameBox == QStringLiteral("*.txt"))
        return false;
    if (!AR00_Tester()) {
        m_env.dialogs().showMessage(m_refusal, DialogKind::Warning);
        return false;
    }
    // Reached only after AR00_Tester passed, which ensures the separator has one character.
    return armorialPanel()->chargerTexte(ArmorialFichier, tsxh_cbCSC->currentText().at(0));
}

void ArmorialCheck::fillArmorialsMenu(QMenu* d_AR)
{
    ArmorialPanel* panel = armorialPanel();
    const AppContext& ctx = m_env.context();
    // Makes one named, translation-tagged action whose trigger calls the given panel member; the
    // numbers are caption text ids.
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
    // The items that act on an open armorial are greyed while none is open (and
    // hiding it while it is not shown).
    // An item greyed for that alone is given back once an armorial is open; the
    // greying of busy menus is left to their owner.
    connect(d_AR, &QMenu::aboutToShow, panel, [d_AR, panel] {
        // Marks the items this handler greyed, so it re-enables only those and never one greyed by
        // the menu's owner.
        static const char kGreyed[] = "greyedForNoArmorial";
        for (QAction* item : d_AR->actions()) {
            const QString name = item->objectName();
            if (name != QLatin1String("mnAR_Afficher") && name != QLatin1String("mnAR_Masquer")
                && name != QLatin1String("mnAR_Enregistrer") && name != QLatin1String("mnAR_Fermer"))
                continue;
            // Only an enabled item is greyed and marked, so an item already disabled elsewhere
            // stays unmarked.
            if (!panel->ArmorialOuvert && item->isEnabled()) {
                item->setEnabled(false);
                item->setProperty(kGreyed, true);
            } else if (panel->ArmorialOuvert && item->property(kGreyed).toBool()
                       && (name != QLatin1String("mnAR_Masquer") || panel->isVisible())) {
                // Hiding waits for the panel to be shown.
                item->setEnabled(true);
                item->setProperty(kGreyed, false);
            }
        }
    });
}

// True when no panel was ever made, since there is then nothing to keep; otherwise the panel
// decides.
bool ArmorialCheck::MemoriserArmorial()
{
    return !m_armorialPanel || m_armorialPanel->MemoriserArmorial();
}

bool ArmorialCheck::armorialEntryEdited() const
{
    // False while no panel exists.
    return m_armorialPanel && m_armorialPanel->ArmorialOuvert;
}
