/*
 * Runs the folder dialog through the installed presenter and keeps the cleaned path.
 */
#include "base/dirdlg.h"

#include "base/zdmsgboxpresenter.h"

#include <QDir>

bool TDirDlg::Execute()
{
    // Cancelling a repeated run must not leave the earlier choice.
    FPath.clear();
    return MsgBoxPresenter().ExecuteDirDialog(*this);
}

void TDirDlg::Confirm(const QString &path)
{
    FPath = path.isEmpty() ? QString() : QDir::cleanPath(path);
}

QString SimpleDirDlg(const QString &startPath)
{
    TDirDlg dialog;
    dialog.StartFolder = startPath;
    return dialog.Execute() ? dialog.GetPath() : startPath;
}
