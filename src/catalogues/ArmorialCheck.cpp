// The format check of an armorial text chosen in the file panel: its lines in
// memTxarm, the verdict in lbmess, the separator chosen in tsxh_cbCSC.
#include "CatalogueArea.h"

#include "ArmorialText.h"

#include "common/AppContext.h"
#include "common/MainEnvironment.h"
#include "language/Translation.h"
#include "text/TextFile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSeparatorText = 245;
constexpr int kNoFormatText = 374;
// An armorial text larger than this is no armorial.
constexpr qint64 kMaxArmorialBytes = qint64(64) * 1024 * 1024;

} // namespace

QWidget* CatalogueArea::armorialCheck()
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
    btTest = new QPushButton(QStringLiteral("Test validité"), holder);
    btTest->setObjectName(QStringLiteral("btTest"));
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

void CatalogueArea::AR00_razTEST()
{
    armorialCheck();
    memTxarm->clear();
    lbmess->clear();
    btTest->setEnabled(false);
}

void CatalogueArea::AR00_ChoixListe()
{
    armorialCheck();
    memTxarm->clear();
    lbmess->clear();
    ArmorialFichier = chosenArmorialFile ? chosenArmorialFile() : QString();
    QStringList lines;
    if (!ArmorialFichier.isEmpty())
        textfile::readLines(ArmorialFichier, lines, nullptr, kMaxArmorialBytes);
    memTxarm->setPlainText(lines.join(u'\n'));
    const bool folderHasFiles =
        !ArmorialFichier.isEmpty() && !QFileInfo(ArmorialFichier).dir().entryList(QDir::Files).isEmpty();
    btTest->setEnabled(folderHasFiles && !lines.isEmpty());
}

bool CatalogueArea::AR00_Tester()
{
    armorialCheck();
    const AppContext& ctx = m_env.context();
    const QString separator = tsxh_cbCSC->currentText();
    lbmess->clear();
    QStringList lines;
    if (ArmorialFichier.isEmpty() || separator.size() != 1 ||
        !textfile::readLines(ArmorialFichier, lines, nullptr, kMaxArmorialBytes)) {
        lbmess->setText(ctx.text(kNoFormatText));
        if (enableArmorialCopy)
            enableArmorialCopy(false);
        return false;
    }
    const armorials::FormatCheck check = armorials::checkFormat(lines, separator.at(0));
    ErreursArmorial = check.errors;
    lbmess->setText(armorials::formatVerdict(check, [&ctx](int n) { return ctx.text(n); }));
    if (enableArmorialCopy)
        enableArmorialCopy(check.ok());
    return check.ok();
}
