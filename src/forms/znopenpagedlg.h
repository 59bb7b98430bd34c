#pragma once
// TfrmOpenPageDlg: "Seitenweise öffnen", the choice of rows per page and of
// the first page to show for a large result. The rows-per-page edit and its
// track bar follow each other, as do the start-page spin edit and its track
// bar; a change of the rows per page sets the number of pages and the range
// of the start page. "Alle Datensätze anzeigen" switches paging off.
//
//   auto dlg = CreateBaseForm<TfrmOpenPageDlg>();
//   if (dlg && dlg->Init(count, 200, rows, page)) { dlg->PageRows(); dlg->StartPage(); }
//
// Init is Prepare, the modal show and Finish, so a test can drive the
// dialog without its modal loop.

#include "forms/znbasedlg.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

class TfrmOpenPageDlg : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmOpenPageDlg(QWidget *parent = nullptr);

    // page counts from 0; true for OK.
    bool Init(qint64 recordCount, qint64 defaultPageRows, qint64 pageRows, qint64 page);
    void Prepare(qint64 recordCount, qint64 defaultPageRows, qint64 pageRows, qint64 page);
    // On OK the start page becomes the spin edit's page, at most the last; answers ok.
    bool Finish(bool ok);

    // 0: all rows.
    qint64 PageRows() const { return FPageRows; }
    qint64 LastPage() const { return FLastPage; }
    // Counted from 0.
    qint64 StartPage() const { return FStartPage; }

    QGroupBox *grpInfo, *grpPageRows, *grpStartPage;
    QLabel *lblRecordcount;
    QLineEdit *edtPageRows;
    QSlider *tbPageRows;
    QSpinBox *edtStartPage;
    QSlider *tbStartPage;
    QPushButton *btnShowPage, *btnShowAll, *btnCancel;

private:
    void BuildControls();
    void PageRowsChanged();
    void PageRowsTrackChanged(int position);
    void StartPageChanged(int page);
    void StartPageTrackChanged(int position);
    void ShowAll();

    qint64 FRecordCount = 0;
    qint64 FDefaultPageRows = 200;
    qint64 FPageRows = 0;
    qint64 FLastPage = 0;
    qint64 FStartPage = 0;
    // Stop the echo between an edit and its track bar.
    int FPageRowsEcho = 0;
    int FStartPageEcho = 0;
};
