#pragma once
// The folder fields of the options dialog: an edit with a button "..."
// that opens the folder dialog at the edit's text. The edit then holds the
// folder chosen (the start folder when the dialog was cancelled) and is
// marked changed, so that OK stores it. A folder typed by hand is stored as
// typed; whoever uses it checks it then.
//
//   edtPfad = VerzeichnisFeld(*this, grid, QStringLiteral("Kunden"));

class QGridLayout;
class QLineEdit;
class QString;

namespace Options {

class TEinstSeite;

// A labelled folder field in the next row of the grid.
QLineEdit *VerzeichnisFeld(TEinstSeite &page, QGridLayout *grid, const QString &caption);
// What the field's button does.
void VerzeichnisCustomDlg(QLineEdit *edit);

} // namespace Options
