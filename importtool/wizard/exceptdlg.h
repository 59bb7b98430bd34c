#pragma once
// The import tool's error window: every error that reaches the tool's
// exception handler (RunReportingErrors, ApplicationHandleException) is
// shown here with its message and, once the window is up, a report the
// user can copy (Ctrl+C) or save ("&Speichern": "ERR yyyy-dd-MM hhmmss.log"
// in the data folder's "Log", day before month) - nothing is written unless
// the user saves, and then for the user alone (0600). The report: the
// program and its date, the system, the processor, the screen, the loaded
// modules and the chain of the control that had the focus. There is no
// stack section: our exceptions record no stack.
//
// At most one window at a time: an error raised while it is open goes to
// the plain error box and leaves the window as it is.
//
//   TzdExceptionHandler::Install();          // the tool's start does this
//   ApplicationHandleException(error);       // -> the window

#include <QDateTime>
#include <QDialog>
#include <exception>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QFrame;

class TExceptionDialog : public QDialog {
    Q_OBJECT
public:
    explicit TExceptionDialog(QWidget *parent = nullptr);

    QPlainTextEdit *TextLabel = nullptr;
    QPlainTextEdit *memDetails = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnDetails = nullptr;

    // The message (trimmed, a full stop added unless it ends with one, line
    // ends CR LF), a note after an empty line (as it stands: a file name at
    // its end gets no full stop) and the first lines of the details.
    void SetException(const QString &message, const QString &className, const void *address,
                      const QString &note = QString());
    // Appends the report's sections and enables the buttons; the window does
    // it once it is shown.
    void BuildDetails();
    bool DetailsBuilt() const { return FDetailsBuilt; }
    // The message, an empty line, the details.
    QString ReportText() const;
    // Writes the report into the data folder's "Log"; the file's path.
    QString SaveReportToFile();
    void btnSaveClick();
    void btnDetailsClick();
    void CopyReport();

    // The control that had the focus when the error came (its chain goes
    // into the report).
    QWidget *ActiveControl = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString SystemSection() const;
    QString ModuleSection() const;
    QString ControlSection() const;

    QFrame *FDetailsFrame = nullptr;
    bool FDetailsBuilt = false;
};

class TzdExceptionHandler {
public:
    // The program date the report's header names.
    static void SetApplicationFileage(const QDateTime &date);
    static QDateTime ApplicationFileage();
    // Makes the window the base library's exception handler; prefix adds the
    // tool's details (running step, key) to a message before it is shown,
    // note gives a text shown after the message (the backup made before the run).
    static void Install(std::function<QString(const QString &message)> prefix = {},
                        std::function<QString()> note = {});
    // Shows the error in the window, or in the plain box while a window is open.
    static void ShowException(const std::exception_ptr &error, const QString &message, const QString &note = QString());
    static bool Showing();
    // How the window is shown; tests put their own here (default: exec).
    static std::function<void(TExceptionDialog &dialog)> &ShowModal();
};
