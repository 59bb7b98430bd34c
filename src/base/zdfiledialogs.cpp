#include "base/zdfiledialogs.h"

#include "base/zdmsgboxpresenter.h"

#include <QFileInfo>

namespace {

bool IsPathSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

// The extension of a file name: from its last dot after the last
// separator, empty when the name part has no dot.
QString FileExtensionOf(const QString &fileName)
{
    for (qsizetype i = fileName.size() - 1; i >= 0; --i) {
        if (fileName[i] == u'.')
            return fileName.mid(i);
        if (IsPathSeparator(fileName[i]))
            break;
    }
    return QString();
}

// The name with the extension of the filter'th pattern when it has none
// and the pattern names one; a folder stays as it is.
QString WithFilterExtension(const QString &fileName, int filterIndex, const QString &filter)
{
    if (fileName.isEmpty() || IsPathSeparator(fileName.back()) || !FileExtensionOf(fileName).isEmpty()
        || QFileInfo(fileName).isDir())
        return fileName;
    const QString ext = GetExtOfFilterString(filterIndex, filter);
    return ext.isEmpty() || ext == QStringLiteral(".*") ? fileName : fileName + ext;
}

} // namespace

QString GetExtOfFilterString(int filterIndex, const QString &filter)
{
    if (filter.isEmpty() || !filter.contains(u'|') || filterIndex <= 0)
        return QString();
    const QStringList parts = filter.split(u'|');
    const qsizetype patternPart = 2 * qsizetype(filterIndex) - 1;
    if (patternPart >= parts.size())
        return QString();
    QString pattern = parts[patternPart].section(u';', 0, 0).trimmed();
    if (pattern.startsWith(u'*'))
        pattern.remove(0, 1);
    return pattern;
}

bool TzdOpenDialog::Execute()
{
    return MsgBoxPresenter().ExecuteFileDialog(*this);
}

bool TzdSaveDialog::Execute()
{
    return MsgBoxPresenter().ExecuteFileDialog(*this);
}

QString TzdOpenDialog::GetFileName()
{
    if (const IzdFileDialogWindow *window = Window())
        return WithFilterExtension(window->SelectedFiles().value(0), GetFilterIndex(), Filter);
    // The completed name is handed back at once, so every caller sees the
    // same name as the file written under it.
    CompleteFileName();
    return FFileName;
}

void TzdOpenDialog::CompleteFileName()
{
    FFileName = WithFilterExtension(FFileName, FFilterIndex, Filter);
}

int TzdOpenDialog::GetFilterIndex() const
{
    if (const IzdFileDialogWindow *window = Window()) {
        const int chosen = window->ChosenFilterIndex();
        if (chosen > 0)
            return chosen;
    }
    return FFilterIndex;
}

void TzdOpenDialog::SetInitialDir(const QString &folder)
{
    QString dir = folder;
    const bool root = dir.size() == 1 || (dir.size() >= 2 && dir[dir.size() - 2] == u':');
    if (!dir.isEmpty() && IsPathSeparator(dir.back()) && !root)
        dir.chop(1);
    FInitialDir = dir;
}

TRect TzdOpenDialog::GetStaticRect() const
{
    const IzdFileDialogWindow *window = Window();
    if (!window)
        return TRect{};
    return window->ClientRect();
}

void TzdOpenDialog::Confirm(const QStringList &files, int filterIndex, bool readOnly)
{
    FFiles = files;
    FFileName = files.value(0);
    if (filterIndex > 0)
        FFilterIndex = filterIndex;
    Options = readOnly ? Options | ofReadOnly : Options & ~TOpenOptions(ofReadOnly);
    const QString ext = FileExtensionOf(FFileName).mid(1);
    const bool differs = !DefaultExt.isEmpty() && ext.compare(DefaultExt, Qt::CaseInsensitive) != 0;
    Options = differs ? Options | ofExtensionDifferent : Options & ~TOpenOptions(ofExtensionDifferent);
}
