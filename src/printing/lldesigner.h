#pragma once
// The engine's designer: edits the print form beside the project path the
// program passes, in a modal window.
//
// Left the objects of the form in drawing order (the later on top), with
// buttons to add, delete and reorder them; in the middle three pages: the
// properties of the selected object (position and size in millimetres,
// layer, condition, font, its text with how it fits its frame, its
// expression, barcode kind, line and fill colour, the columns of a table),
// the lines of a table (header, data, subtotal, footer and end lines, each
// with its condition, height and cells, a cell with its width and font),
// and the page (size, orientation, margins; the grid of a label or card
// sheet); right the names the program defined (variables and fields with
// their types; a double click puts the name into the expression being
// edited) and the first page as it prints with the first record's values.
// A column of 0 mm or a negative margin is refused with a message. A new
// label form starts on a sheet of 3 x 8 labels, a new card form on one of
// 2 x 2 cards. "Speichern" writes the project file and its PNG sketch;
// closing with unsaved changes asks whether to save them (without a person:
// yes, nothing is lost). The engine lets one designer open at a time
// (llengine.h).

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
class QSpinBox;
class QTabWidget;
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
    QCheckBox *cbxLeereAbsaetze, *cbxVerkleinern, *cbxWachsen;
    QLineEdit *edtAusdruck;
    QComboBox *comBarcodeArt;
    QDoubleSpinBox *spnLinienstaerke;
    QLineEdit *edtLinienfarbe, *edtFuellfarbe; // "#rrggbb"; an empty fill: none
    QPushButton *btnLinienfarbe, *btnFuellfarbe;
    QTableWidget *tblSpalten;
    QPushButton *btnSpalteNeu, *btnSpalteLoeschen;
    QTabWidget *tabSeiten;
    // Table lines
    enum TLinePart { Kopfzeilen, Datenzeilen, Zwischensummen, Fusszeilen, Endzeilen };
    QComboBox *comZeilenart;
    QLineEdit *edtGruppierung;
    QListWidget *lstZeilen;
    QPushButton *btnZeileNeu, *btnZeileLoeschen;
    QLineEdit *edtZeilenbedingung;
    QDoubleSpinBox *spnZeilenhoehe;
    // Per cell: expression, width (mm), font, size, bold, italic, alignment, shrinking a line too wide.
    QTableWidget *tblZellen;
    QPushButton *btnZelleNeu, *btnZelleLoeschen;
    // Page
    QComboBox *comPapier, *comLage;
    QDoubleSpinBox *spnPapierBreite, *spnPapierHoehe;
    QDoubleSpinBox *spnRandLinks, *spnRandOben, *spnRandRechts, *spnRandUnten;
    QWidget *grpEtiketten;
    QSpinBox *spnSpalten, *spnZeilen;
    QDoubleSpinBox *spnEtikettBreite, *spnEtikettHoehe, *spnAbstandWaagrecht, *spnAbstandSenkrecht;
    QDoubleSpinBox *spnVersatzLinks, *spnVersatzOben;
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
    QWidget *MakeLinePanel();
    QWidget *MakePagePanel();
    QWidget *MakeNamePanel();
    void FillNames();
    TLLObject *Current();
    void FillObjectList(int select);
    void ShowProperties();
    void ShowColumns(const TLLObject &table);
    void ApplyProperties();
    void ApplyFont(bool family);
    void ApplyColumns();
    void ChooseColor(QLineEdit *edit);
    // False (after a message) for a width of 0 mm or less.
    bool WidthAccepted(double widthMm);
    // Table lines
    std::vector<TLLTableLine> *CurrentLines();
    TLLTableLine *CurrentLine();
    void ShowLines(int select);
    void ShowLine();
    void ApplyLine();
    void ApplyCells();
    void AddLine();
    void DeleteLine();
    // Page
    void ShowPage();
    void ApplyPage();
    void ApplyPaper();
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

// A spin box of millimetres, from the minimum up to 2 m.
QDoubleSpinBox *LLDesignerMmBox(QWidget *parent, double minimum = 0);
// Two buttons side by side, made with their captions.
QWidget *LLDesignerButtonRow(QWidget *parent, QPushButton *&first, const QString &firstCaption, QPushButton *&second,
                             const QString &secondCaption);
