#pragma once

#include "document/output/FormatPresets.h"

#include <QWidget>

#include <vector>

class DocumentCommands;
class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The "Formats" tab of the options: one row per preset (name, X, Y, width,
// height and a check box) in the scroll box ScbfO, with Add, Apply, Delete and
// Delete all. The presets are kept in the program's Formats.txt.
class FormatsPage : public QWidget {
    Q_OBJECT
public:
    FormatsPage(DocumentCommands& commands, const QString& file, QWidget* parent = nullptr);

    // The buttons' captions and hints in the current language.
    void traduire();
    // Reads the file and rebuilds the rows ("uf0", "uf1", ...).
    void ChargerFormats();
    // Writes the rows to the file; false (reported) when the write failed.
    bool EnregistrerFormats();
    void FORM_Ajouter();
    void FORM_Appliquer();
    void FORM_Supprimer();
    void FORM_SupprimerTous();

    // One row (TEMLFORM).
    struct Row {
        QWidget* frame = nullptr;
        QLineEdit* nFORM = nullptr;
        QLineEdit* xFORM = nullptr;
        QLineEdit* yFORM = nullptr;
        QLineEdit* lFORM = nullptr;
        QLineEdit* hFORM = nullptr;
        QCheckBox* tsxh_kFORM = nullptr;
    };
    const std::vector<Row>& rows() const { return m_rows; }
    QScrollArea* ScbfO = nullptr;
    QPushButton* btAjo = nullptr;
    QPushButton* btApp = nullptr;
    QPushButton* btSup1 = nullptr;
    QPushButton* btSupT = nullptr;
    // The actions of Add and Apply (their buttons run them).
    QAction* cnFOR3 = nullptr;
    QAction* cnFOR4 = nullptr;

private:
    void addRow(const Forma& preset);
    void clearRows();
    std::vector<Forma> presets() const;
    QString text(int n) const;

    DocumentCommands& m_commands;
    QString m_file;
    QWidget* m_rowsHolder = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    std::vector<Row> m_rows;
};
