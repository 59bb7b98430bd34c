#include "printwindows/druckanlage.h"

#include "db/prgfolders.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// A drive letter or a backslash: a path the settings kept from another system.
bool AnlageIsForeignPath(const QString &path)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return path.contains(u'\\') || drive.match(path).hasMatch();
}

} // namespace

QString EMailAnlagenOrdner(const QString &setting)
{
    QString ordner = setting.trimmed();
    // The mail program reads the attachments when the user sends, maybe
    // after the program has ended, and without a mail program the user
    // attaches them by hand: they stay in the user's documents.
    if (ordner.isEmpty() || AnlageIsForeignPath(ordner))
        ordner = PrgDokumentePfad() + QStringLiteral("/E-Mail-Anlagen");
    if (!ordner.endsWith(u'/'))
        ordner += u'/';
    return ordner;
}

QString EMailAnlagenOrdnerFehler(const QString &ordner)
{
    return QStringLiteral("Das Verzeichnis \"%1\" für die E-Mail Anlagen konnte nicht angelegt werden.\n"
                          "Bitte geben Sie unter Einstellungen/Programmoptionen im Bereich Drucken/E-Mail einen "
                          "gültiges Anlagenverzeichnis an.")
        .arg(ordner);
}

QString EMailAnlageTyp(const QString &typ)
{
    return typ.trimmed().isEmpty() ? QStringLiteral("PDF") : typ.trimmed();
}

QString EMailAnlageVorlage(const QString &ordner, const QString &name, const QString &typ, bool mehrereBelege)
{
    QString anlage = name.trimmed();
    if (anlage.isEmpty())
        anlage = mehrereBelege ? QStringLiteral("Anlage#Auftragnr") : QStringLiteral("Anlage");
    const QString extension = u'.' + EMailAnlageTyp(typ);
    if (!anlage.endsWith(extension, Qt::CaseInsensitive))
        anlage += extension;
    return ordner + anlage;
}
