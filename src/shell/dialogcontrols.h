#pragma once
// The controls the log-in and password dialogs share: edit fields - a
// frameless line edit inside a thin frame that takes the focus colour while
// the edit has the focus, for passwords with the program's password
// character - labels and the OK and cancel buttons.

#include <QRect>
#include <QString>
#include <functional>

class QDialog;
class QLineEdit;
class QWidget;
class TzdButton;
class TzdLabel;

// A new edit in its frame on parent; the frame is the edit's parent.
QLineEdit *NewFramedEdit(QWidget *parent, const QString &name);
// Places the frame (and the edit inside it) at rect, in the frame's parent's coordinates.
void SetFramedEditGeometry(QLineEdit *edit, const QRect &rect);
// Masks the input with C_PASS().
void UsePasswordChar(QLineEdit *edit);

TzdLabel *NewLabel(QWidget *parent, const QString &name, const QString &caption);
// "&OK" as the default button; its click runs onClick (no modal result).
TzdButton *NewOkButton(QWidget *parent, std::function<void()> onClick);
// The cancel button (Escape) with its caption and modal result.
TzdButton *NewCancelButton(QWidget *parent, const QString &caption, int modalResult);

// A modal dialog with the application title as caption, the program's font,
// no minimise or maximise button, and its help topic on F1.
void PrepareDialog(QDialog *dialog, const QString &name, int helpContext);
