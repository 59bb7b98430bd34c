#pragma once
// TfrmErrLog ("Log"): the failed rows of an import run, shown without
// waiting beside the program. The text fills the window; the "&OK" button
// stays centred in the bottom panel as the window is sized (its left edge
// half the panel's width minus half its own, so it goes negative in a
// panel narrower than the button). Escape closes the window wherever the
// focus is, also in the text; the window frees itself when it closes.
//
//   ShowErrorLog(lines, logFileName);   // a new window each call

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

// Opens a new log window with the lines (one per entry) and the title.
TfrmErrLog *ShowErrorLog(const QStringList &lines, const QString &title);
