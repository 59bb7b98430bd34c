#pragma once
// The engine's designer: edits the print form beside the project path the
// program passes, in a modal window.
//
// Left the objects of the form in drawing order (the later on top), with
// buttons to add, delete and reorder them; in the middle the properties of
// the selected object (position and size in millimetres, layer, condition,
// font, its text or expression, the columns of a table); right the names
// the program defined (variables and fields with their types; a double
// click puts the name into the expression being edited) and the first page
// as it prints with the first record's values. "Speichern" writes the
// project file and its PNG sketch; closing with unsaved changes asks
// whether to save them (without a person: yes, nothing is lost). The
// engine lets one designer open at a time (llengine.h).

#include "printing/lldesignpreview.h"
#include "printing/llenginehooks.h"
#include "printing/lljobvalues.h"
#include "printing/llproject.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

class TLLDesignerWindow : public QDialog {
    Q_OBJECT
public:
    explicit TLLDesignerWindow(const TLLDesignRequest &request);

    // LL_OK, or the engine's error when the form's file cannot be read.
    int LoadResult() const { return FLoadResult; }
    const TLLProject &Project() const { return FProject; }
    bool Modified() const { return FModified; }
    const TLLDesignPreview &Preview() const { return FPreview; }

    void AddObject(TLLObject::TKind kind);
    // Puts the name into the expression of the selected object (the text at
    // its cursor, the picture or barcode expression, the current column).
    void InsertName(const QString &name);
    // False (after a message) when the files could not be written.
    bool Save();

    // Objects
    QListWidget *lstObjekte;
    QPushButton *btnText, *btnLinie, *btnRechteck, *btnBild, *btnBarcode, *btnTabelle;
    QPushButton *btnLoeschen, *btnNachOben, *btnNachUnten;
    // Properties
    QLineEdit *edtName;
    QDoubleSpinBox *spnLinks, *spnOben, *spnBreite, *spnHoehe;
    QComboBox *comEbene;
    QLineEdit *edtBedingung;
    QFontComboBox *comSchrift;
    QDoubleSpinBox *spnGroesse;
    QCheckBox *cbxFett, *cbxKursiv;
    QComboBox *comAusrichtung;
    QPlainTextEdit *memText;
    QLineEdit *edtAusdruck;
    QDoubleSpinBox *spnLinienstaerke;
    QTableWidget *tblSpalten;
    QPushButton *btnSpalteNeu, *btnSpalteLoeschen;
    // Names and preview
    QTreeWidget *lstNamen;
    QLabel *lblVorschau, *lblProblem;
    QPushButton *btnSpeichern, *btnSchliessen;

public Q_SLOTS:
    // Asks about unsaved changes first.
    void reject() override;

private:
    QWidget *MakeObjectPanel();
    QWidget *MakePropertyPanel();
    QWidget *MakeNamePanel();
    void FillNames();
    TLLObject *Current();
    void FillObjectList(int select);
    void ShowProperties();
    void ShowColumns(const TLLObject &table);
    void ApplyProperties();
    void ApplyFont(bool family);
    void ApplyColumns();
    void MoveCurrent(int step);
    void DeleteCurrent();
    void Changed();
    void RefreshPreview();

    TLLDesignRequest FRequest;
    TLLJobValues FNoValues;
    const TLLJobValues &FValues;
    TLLProject FProject;
    TLLDesignPreview FPreview;
    int FLoadResult = 0;
    bool FModified = false;
    bool FShowing = false; // the panel is being filled: its signals change nothing
    QFormLayout *FProperties = nullptr;
};

// The desktop's designer behind the hook Designer.
int ShowLLDesigner(const TLLDesignRequest &request);
