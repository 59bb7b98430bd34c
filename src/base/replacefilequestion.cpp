/*
 * Asks only when the path exists; any answer other than mrYes counts as a refusal, so the caller
 * must then leave the file alone.
 */
#include "base/replacefilequestion.h"

#include "base/format.h"
#include "base/zdmsgbox.h"

#include <QDir>
#include <QFileInfo>

bool MayReplaceFile(QWidget *owner, const QString &file)
{
    if (!QFileInfo::exists(file))
        return true;
    const QString frage =
        Format(QStringLiteral("Die Datei %s ist bereits vorhanden.\r\n\r\nSoll die Datei überschrieben werden?"),
               {QDir::toNativeSeparators(file)});
    return MsgBoxKeepingData(owner, frage, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, mrNo) == mrYes;
}
