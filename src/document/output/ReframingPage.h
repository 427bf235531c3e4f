#pragma once

#include "document/model/Reframing.h"

#include <QWidget>

class DocumentCommands;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class BorderStepFrame;
class TFD;
class UpDown;

// The reframing page of the module panel: the four borders moved by steps (or
// placed around the content found), the kind of the pixels added, the sizes now
// and after, and the validation. It reframes the current layer (module 2) or the
// whole arms document (module 5); the document window shows the borders as
// guide lines while the page is open.
class ReframingPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kImageModule = 2;
    static constexpr int kDocumentModule = 5;

    // `moduleTitle` is the module panel's title label (tsxc_lbTM).
    ReframingPage(DocumentCommands& commands, QLabel* moduleTitle, QWidget* parent = nullptr);

    // Opens the page for the current layer of the active document under the
    // title (the layer panel has checked that the layer may be reframed).
    void RecadrageParametre(const QString& title);
    // Opens the page for the active document when it is an arms document.
    void EC10_RecadrageArmes();

    // A click on one of the borders' up-downs: the increment is stored and the
    // borders are placed again.
    void RECA_BordSup();
    void RECA_BordInf();
    void RECA_BordGau();
    void RECA_BordDro();
    // The step chosen in tsxh_cbMAN becomes the four up-downs' increment.
    void RECA_Increment();
    // The margin box: empty or "0" becomes "1".
    void RECA_cbFrange();
    // The borders keep the margin around the content found.
    void RECA_Frange();
    // "Valider": asks, then applies the frame (Yes) or closes the page (No).
    void RECA_Valider();
    // "Annuler": the page closes and nothing changes.
    void RECA_Annuler();

    // The guides and the size fields around the current layer (module 2) or the
    // document (module 5), shown or hidden. Nothing without an active document.
    void PlacerBords(bool visible);

    // The four border increments (top, bottom, left, right).
    const Bords& bords() const { return m_bords; }

    // Controls (named as on the page).
    BorderStepFrame* tsxh_btsLm = nullptr;
    QComboBox* tsxh_cbMAN = nullptr;
    QLineEdit* tsxh_edRm = nullptr;
    UpDown* up_edRAM = nullptr;
    QPushButton* btDE = nullptr;
    RadioGroup* tsxc_rgta = nullptr;
    QLineEdit* edTAHrc = nullptr;
    QLineEdit* edTALrc = nullptr;
    QLineEdit* edTEHrc = nullptr;
    QLineEdit* edTELrc = nullptr;
    QPushButton* btAnnuler = nullptr;
    QPushButton* btValider = nullptr;
    // The actions the buttons run: the borders around the content (btDE) and
    // the validation (btValider).
    QAction* cnRECAfg = nullptr;
    QAction* cnRECAok = nullptr;

private:
    void build();
    QString text(int n) const;
    QAction* action(const char* name, int tag, void (ReframingPage::*handler)());
    int module() const;
    // Borders back at 0 with the chosen step, then the module opened and the
    // guides shown.
    void open(int module, const QString& title);
    void close();
    void showSizes(QSize now);
    // One border takes its up-down's position; the borders are placed again.
    void storeBorder(int Bords::*side, const UpDown* from);
    TFD* window() const;

    DocumentCommands& m_commands;
    QLabel* m_title;
    Bords m_bords;
};
