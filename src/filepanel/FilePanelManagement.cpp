// The file panel as a two-pane file manager (operations 150, 204 and 999): the
// buttons run the processing of FileManagementJob on the panel's own lists.
#include "FileManagementJob.h"
#include "FilePanel.h"
#include "PanelWidgets.h"
#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "widgets/RadioGroup.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void FilePanel::TraiterFichiersGestion(int mode, int second)
{
    FileManagementRequest request;
    request.mode = mode;
    request.second = second;
    request.operation = ctx().flags.CodeOperationGestion;
    request.sourceFolder = dlDO->directory();
    request.selected = flDO->selectedNames();
    request.destination = tsxh_edGC->text();
    auto* formats = m_page->findChild<RadioGroup*>(QStringLiteral("tsxc_rgFTA"));
    // Entry 0 of "Format et taille" gives JPEG previews, the others BMP.
    request.bmpPreviews = formats && formats->itemIndex() > 0;

    FileManagementDialogs dialogs;
    dialogs.confirm = [this](const QString& question) {
        return m_env.dialogs().ask(question, DialogKind::Confirmation, DialogButton::Yes | DialogButton::No) ==
               DialogButton::Yes;
    };
    dialogs.inform = [this](const QString& message) { m_env.dialogs().showMessage(message, DialogKind::Information); };
    dialogs.text = [this](int n) { return text(n); };

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const FileManagementOutcome outcome = ::TraiterFichiersGestion(request, dialogs);
    QGuiApplication::restoreOverrideCursor();
    if (outcome.processed) {
        btAGe->setText(text(filemanagement::kCloseText));
        if (mode != 3 && QFileInfo(request.destination).isDir())
            dlDD->setDirectory(request.destination);
        else
            flDD->reread();
        GEST_FLDDchange();
        ListerCheminsDossier();
        rebuildBoard();
    }
    if (outcome.refreshLibrary && hooks.refreshLibraryFolders)
        hooks.refreshLibraryFolders();
}

void FilePanel::BCOP_GestionCopier()
{
    if (ctx().flags.CodeOperationGestion == 150)
        TraiterFichiersGestion(2, 0);
    else
        TraiterFichiersGestion(1, 2);
}

void FilePanel::GEST_Deplacer() { TraiterFichiersGestion(1, 1); }

void FilePanel::GEST_Supprimer() { TraiterFichiersGestion(3, 0); }

void FilePanel::GEST_MemeDoss()
{
    dlDD->setDirectory(dlDO->directory());
    tsxh_edGC->setText(dlDD->directory());
}

void FilePanel::GEST_TousFich()
{
    if (tsxc_ckTs->isChecked())
        flDO->selectAll();
    else
        flDO->clearSelection();
}

void FilePanel::GEST_FLDDchange()
{
    lbnbDD->setText(QString::number(flDD->count()) + u' ' + text(891));
    flDD->clearSelection();
}

int FilePanel::GestionVisible() const
{
    return m_page && m_page->isVisible() ? 1 : 0;
}
