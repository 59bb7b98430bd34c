#include "options/einstverzeichnis.h"

#include "base/dirdlg.h"
#include "options/einstseite.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace Options {

QLineEdit *VerzeichnisFeld(TEinstSeite &page, QGridLayout *grid, const QString &caption)
{
    QLineEdit *edit = page.Edit(grid, caption);
    auto *button = new QToolButton(grid->parentWidget());
    button->setText(QStringLiteral("..."));
    grid->addWidget(button, grid->rowCount() - 1, 2);
    QObject::connect(button, &QToolButton::clicked, edit, [edit] { VerzeichnisCustomDlg(edit); });
    return edit;
}

void VerzeichnisCustomDlg(QLineEdit *edit)
{
    edit->setText(SimpleDirDlg(edit->text()));
    edit->setModified(true);
}

} // namespace Options
