#pragma once
// The shared progress window of long runs on the main thread: a small
// non-modal window with the run's caption, a bar and a button "&Abbruch".
// At most one exists; a second start replaces it.
//
//   StartProgressForm("Artikel importieren", rows, 1);
//   for (...) {
//       if (!StepProgressForm())   // the user pressed "&Abbruch"
//           break;
//       ...
//   }
//   StopProgressForm();
//
// StepProgressForm lets the application process pending events: callers
// must expect clicks and timers to run inside it. A click on "&Abbruch"
// handled during one step is answered by the next one.

#include <QPointer>
#include <QString>

class QDialog;
class QLabel;
class QProgressBar;
class TzdButton;

class TZNProgressForm {
public:
    TZNProgressForm();
    ~TZNProgressForm();
    TZNProgressForm(const TZNProgressForm &) = delete;
    TZNProgressForm &operator=(const TZNProgressForm &) = delete;

    // Replaces the shared window by a new one and shows it.
    static TZNProgressForm *SimpleStart(const QString &caption, int max, int step);

    // Steps the bar; false when "&Abbruch" had been pressed before this step.
    bool StepIt();
    void BringToFront();
    void Set_Caption(const QString &text);
    // The line above the bar: how far the run came.
    void SetText(const QString &text);
    bool Cancelled() const { return FCancelled; }

    QDialog *Window() const { return FWindow; }
    QProgressBar *ProgressBar() const { return FBar; }
    TzdButton *CancelButton() const { return FButton; }

private:
    void Layout();

    QPointer<QDialog> FWindow;
    QLabel *FLabel = nullptr;
    QProgressBar *FBar = nullptr;
    TzdButton *FButton = nullptr;
    int FStep = 1;
    bool FCancelled = false;
};

// The shared instance; none before the first start and after the stop.
TZNProgressForm *SharedProgressForm();
TZNProgressForm *StartProgressForm(const QString &caption, int max, int step);
// True also when no progress window is shown.
bool StepProgressForm();
void TopProgressForm();
void StopProgressForm();
