/*
 * Checks the encoded length of the whole path first, then of each name in it, and returns the
 * sentence for the first limit exceeded.
 */
#include "base/pathlimits.h"

#include "base/qttranslations.h"
#include "base/screentext.h"

#include <QFile>
#include <QRegularExpression>

QString PathLengthProblem(const QString &path)
{
    // Counted in German, as a user reads large numbers ("5.280.016").
    const QLocale german = ProgramLocale();
    const qsizetype bytes = QFile::encodeName(path).size();
    if (bytes > kPathMaxBytes)
        return QStringLiteral("Er ist %1 Zeichen lang, ein Dateisystem nimmt höchstens %2 an.")
            .arg(german.toString(qlonglong(bytes)), german.toString(kPathMaxBytes));
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // Empty parts are skipped, so leading or doubled separators make no names. The limit is on
    // bytes: 128 times "ä" is 256 bytes in UTF-8 and is refused.
    for (const QString &name : path.split(separators, Qt::SkipEmptyParts))
        if (const qsizetype nameBytes = QFile::encodeName(name).size(); nameBytes > kPathNameMaxBytes)
            return QStringLiteral("Der Name \"%1\" darin ist %2 Zeichen lang, ein Dateisystem nimmt höchstens %3 an.")
                .arg(ScreenName(name, 40))
                .arg(nameBytes)
                .arg(kPathNameMaxBytes);
    return QString();
}
