#pragma once
// TfrmOpenDBLog: the small borderless window that shows, while the company
// database is opened at start-up, which step runs and the messages of the
// structure check. Without any message it disappears when the opening ends;
// with messages it stays until the user presses "&Weiter". It belongs to
// the main window (in front of it, never of other programs), and a question
// asked meanwhile comes up in front of it.
//
//   ShowOpenDBLog();
//   OpenDBLogForm()->AddModes({"Verbindung zur Datenbank herstellen", ...});
//   OpenDBLogForm()->Set_Selected(0);
//   ...                                      // messages: OpenDBLogForm()->Log(text)
//   CloseOpenDBLog();                        // in every case, also after a failure

#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TzdBackGround;
class TzdHtmlLabel;

class TfrmOpenDBLog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpenDBLog(QWidget *parent = nullptr);

    // The step captions, in order; redrawn at the next change of step or view.
    QStringList Modes;
    void AddModes(const QStringList &captions);
    int Get_Selected() const { return FSelected; }
    void Set_Selected(int index);
    // Shows the memo (when hidden) and adds the text; line breaks in it make
    // several lines.
    void Log(const QString &text);

    bool Get_LogView() const { return FLogView; }
    void Set_LogView(bool value);
    bool Get_ButtonView() const { return FButtonView; }
    void Set_ButtonView(bool value);

    // The step list with its markup: a maroon arrow and bold text for the
    // current step, navy arrows for the others.
    QString StepText() const;

    QLabel *lblProgrammname = nullptr;
    QFrame *linSeparator = nullptr;
    QLabel *lblInit = nullptr;
    QLabel *lblDBName = nullptr;
    TzdHtmlLabel *lblMsg = nullptr;
    QPlainTextEdit *memLog = nullptr;
    QPushButton *btnClose = nullptr;
    TzdBackGround *bkgMain = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MakeMessage();
    void Widen();

    int FSelected = 0;
    bool FLogView = false;
    bool FButtonView = false;
};

// The window; none unless shown.
TfrmOpenDBLog *OpenDBLogForm();
// Creates the window when there is none and shows it without waiting.
void ShowOpenDBLog();
// Waits for "&Weiter" when any message was logged, then frees the window;
// nothing without a window.
void CloseOpenDBLog();
