#pragma once
// The application's exception handler of the program: an error that
// escapes an event handler goes first to the active window (which may take
// it); a record locked by another user, a record changed meanwhile and a
// duplicate key get their own short German messages, and a file or address
// that nothing on the desktop opens (no browser) its German message naming
// it; every other error is written to the diagnosis log and shown in the
// error report, which the user may save as a text file ("&Speichern").
// While a report is showing, a further error gets a plain message.

#include <QDialog>
#include <QString>
#include <exception>
#include <functional>

class QWidget;

// Installs the handler (zdappexception.h) for the program's main window.
void InstallAppException(QWidget &mainWindow);
// Handles one error as the installed handler does.
void AppException(const std::exception_ptr &error);

// The report of an unexpected error.
class TExceptionDialogMail : public QDialog {
    Q_OBJECT
public:
    explicit TExceptionDialogMail(const QString &report, QWidget *parent = nullptr);
    const QString &Report() const { return FReport; }
    // Writes the report with its two header lines to the file (overwritten).
    void SaveReport(const QString &fileName) const;

private:
    void SaveAs();
    QString FReport;
};

// How the report is shown; tests install their own (an empty one restores
// the dialog). Returns the one installed before.
using TErrorReportPresenter = std::function<void(TExceptionDialogMail &dialog)>;
TErrorReportPresenter SetErrorReportPresenter(TErrorReportPresenter presenter);
