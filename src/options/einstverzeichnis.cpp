/*
 * Leaves building the row to the page and carries the dialog's answer into the edit.
 */
#include "options/einstverzeichnis.h"

#include "base/dirdlg.h"
#include "options/einstseite.h"

#include <QLineEdit>

namespace Options {

QLineEdit *VerzeichnisFeld(TEinstSeite &page, QGridLayout *grid, const QString &caption)
{
    return page.OrdnerEdit(grid, caption);
}

void VerzeichnisCustomDlg(QLineEdit *edit)
{
    edit->setText(SimpleDirDlg(edit->text()));
    // setText() clears the flag, so it is set afterwards.
    edit->setModified(true);
}

} // namespace Options
