#pragma once
// The labels' quick-jump list: ShowLabelListe lists the captions of the
// active window's labels, sorted, in a small borderless window below the
// focused control; Enter jumps to the field the chosen label names, Esc
// closes the list.
//
//   ShowLabelListe();   // bound to a shortcut of the document windows
//
// A label is listed when it is visible and names a focus control (a
// TzdCustomLabel's FocusControl, a QLabel's buddy) that can take the focus
// and is no read-only edit; each caption (without "&") once.

#include <QListWidget>

// A list box that closes the window it fills from the keyboard: Enter with
// OK, Esc with Cancel (only when that window is a dialog).
class TZNFormListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TZNFormListBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The label quick-jump list of the active window; nothing without an active
// window or without a label to list.
void ShowLabelListe();
// The captions and focus controls ShowLabelListe lists for form, sorted.
QList<QPair<QString, QWidget *>> LabelListeEntries(QWidget *form);
