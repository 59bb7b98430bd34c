#pragma once
// The engine's print-options dialog: for the printer the printer to print
// on, for an export the format and the file to write (its whole path in
// view; a file that exists is replaced only after the user's yes, else the
// dialog stays open for another name); the preview needs no choice and
// only confirms. Also the printer choice of a print form
// (LlPrinterSetup) in its printer-only form.

#include "printing/llenginehooks.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

class TLLOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // printerOnly: only the printer choice, whatever the destination.
    TLLOptionsDialog(const TLLOptionsRequest &request, bool printerOnly);

    // The request with the dialog's choices.
    void Apply(TLLOptionsRequest &request) const;

    QComboBox *PrinterBox() const { return FPrinter; }
    QComboBox *FormatBox() const { return FFormat; }
    QLineEdit *FileEdit() const { return FFile; }

    void accept() override;

private:
    void ChooseFile();
    void ShowWholeFile();

    QComboBox *FPrinter = nullptr;
    QComboBox *FFormat = nullptr;
    QLineEdit *FFile = nullptr;
};

// The desktop's dialogs behind the hooks OptionsDialog and PrinterSetup.
int ShowLLOptionsDialog(TLLOptionsRequest &request);
int ShowLLPrinterSetup(TLLPrinterSetupRequest &request);
