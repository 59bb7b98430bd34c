#pragma once
// TfrmExportDB ("Export"): one of 29 fixed data sets, each the standard
// select of a table object, handed to the export wizard, optionally sorted
// by one of its columns.
//
// "Datenmenge" lists the sets by caption; "Sortierung" starts empty, so an
// export right after opening is unsorted, and is filled from the chosen
// set's columns when the set changes ("AUFTRAGNR", "ARTIKELNR", "NR" or
// else the first column preselected). "Exportieren" orders the object by
// that column (collation ISO8859_1) and opens the wizard; the object goes
// back to its pool also when that fails.
//
//   StartExportDB(caller);   // "Allgemeiner Datenexport"

#include "forms/znbasemdifrm.h"

class QComboBox;
class QPushButton;
class TZNDBObject;

class TfrmExportDB : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    explicit TfrmExportDB(QWidget *parent = nullptr);
    ~TfrmExportDB() override;

    // The number of data sets and the caption of one (0 to 28).
    static int DataSetCount();
    static QString DataSetCaption(int number);

    // The table object of the selected set, taken from its pool (give it back
    // with DropPool); none when nothing is selected, and after "Unbekannte
    // Auswahl" for a number outside the sets.
    TZNDBObject *GetQuery();
    // Refills "Sortierung" from the selected set.
    void comQueryChange();
    void btnExportClick();
    // Selects the sort item of that name; false when there is none.
    bool Sel(const QString &name);

    QComboBox *comQuery = nullptr;
    QComboBox *comSort = nullptr;
    QPushButton *btnExport = nullptr;

protected:
    void StartCreate() override;
};

// The right of "Allgemeiner Datenexport".
inline constexpr int kRightExportDB = 33;

// Opens the window, or brings the open one to the front.
void StartExportDB(TfrmZNBase *caller);
