#pragma once
// TfrmErrLog ("Log"): the failed rows of an import run, shown without
// waiting beside the program. The text fills the window; the "&OK" button
// stays centred in the bottom panel as the window is sized (its left edge
// half the panel's width minus half its own, so it goes negative in a
// panel narrower than the button). Escape closes the window wherever the
// focus is, also in the text; the window frees itself when it closes.
//
//   ShowErrorLog(lines, logFileName);   // a new window each call
//
// Opened from a modal dialog that is still up (the import wizard at the end
// of its run), the window comes in front of it and takes the keys: it
// belongs to the dialog while that is open, as a window the dialog's
// modality does not block, and passes to the main window, staying open
// where it is, when the dialog closes.

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TfrmErrLog : public QWidget {
    Q_OBJECT
public:
    explicit TfrmErrLog(QWidget *owner = nullptr);

    QPlainTextEdit *redText = nullptr;
    QWidget *panBottom = nullptr;
    QPushButton *btnOK = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The window last opened by ShowErrorLog; none once it closed.
extern QPointer<TfrmErrLog> frmErrLog;

// Opens a new log window with the lines (one per entry) and the title, in
// front and active; inFrontOf: the modal dialog it is opened from.
class QDialog;
TfrmErrLog *ShowErrorLog(const QStringList &lines, const QString &title, QDialog *inFrontOf = nullptr);
