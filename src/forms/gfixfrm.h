#pragma once
// TfrmGFix: "Datenbank prüfen" checks the current company's database
// through the database server: every table (pages, records, blobs) and every
// index is walked, nothing is changed. The window shows which company and
// file it checks, the result in plain words and below it the server's
// report line by line (in the report font, zdfonts.h): no errors, the number of errors found (with the advice to
// make a copy and call the support before working on), or why the check
// could not run. The check starts by itself once the window is shown and
// can be repeated with "&Prüfen".
//
// The login is the program's own database login; other users may keep
// working meanwhile.
//
//   SimpleStartGFix();   // the "/GFix" start: check, read, close

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmGFix : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGFix(QWidget *parent = nullptr);

    // Runs the check and shows its result.
    void Check();
    // -1 while nothing ran or the check failed, else the errors found.
    int Errors() const { return FErrors; }
    QString ResultText() const;

    QLabel *lblDatenbank = nullptr;
    QLabel *lblErgebnis = nullptr;
    QPlainTextEdit *memAusgabe = nullptr;
    QPushButton *btnPruefen = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int FErrors = -1;
    bool FStarted = false;
};

// Shows the window modally on the current company.
void SimpleStartGFix();
