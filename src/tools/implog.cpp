/*
 * Builds the path of an import's log from the run's start time and writes its entries for failed
 * rows and shortened texts, in the current layout or the older wizard's. Every entry raises the
 * counter that Eintraege returns.
 */
#include "tools/implog.h"

#include "base/zdfilectrl.h"

QString ImpLogFileName(const QDateTime &start)
{
    return ApplicationLogPath() + QStringLiteral("Import-") + start.toString(QStringLiteral("yyyy-MM-dd hhmmss"))
           + QStringLiteral(".txt");
}

QString ImpLogFileNameAlt(const QDateTime &start)
{
    return ApplicationLogPath() + QStringLiteral("IMP_") + start.toString(QStringLiteral("yyyyMMddhhmmss"))
           + QStringLiteral(".txt");
}

bool IsDuplicateKeyMessage(const QString &meldung)
{
    // Firebird's English message names both kinds of key in one wording, so a duplicate is known
    // by this text alone; a message worded otherwise takes the ordinary branch in Fehler.
    return meldung.contains(QLatin1String("violation of PRIMARY or UNIQUE KEY constraint"));
}

TImpLog::TImpLog(const QString &fileName, bool alt) : FLog(fileName), FAlt(alt) {}

void TImpLog::Fehler(TImpArt art, const QString &zeilenText, const QString &meldung)
{
    if (FAlt) {
        // FehlerAlt raises the counter itself, so returning right after it keeps one failed row
        // from counting twice.
        FehlerAlt(meldung);
        return;
    }
    QString text;
    if (IsDuplicateKeyMessage(meldung))
        text = zeilenText
               + (art == iaArtikel ? QStringLiteral("\r\nEs existiert bereits ein Datensatz mit dieser ArtikelNr!\r\n")
                                   : QStringLiteral("\r\nEs existiert bereits ein Datensatz mit dieser Nr!\r\n"))
               + meldung;
    else
        text = meldung + QStringLiteral("\r\n") + zeilenText;
    FLog.Log(text);
    FLog.Log(QString(121, u'-'));
    ++FEintraege;
}

void TImpLog::Gekuerzt(const QString &zeilenText, int breite, const QString &text)
{
    FLog.Log(QStringLiteral("%1: Text auf %2 Zeichen gekürzt (%3 Zeichen): \"%4\"")
                 .arg(zeilenText)
                 .arg(breite)
                 .arg(text.size())
                 .arg(text));
    ++FEintraege;
}

void TImpLog::FehlerAlt(const QString &meldung)
{
    FLog.Log(QStringLiteral("Fehler: SMImport\r\n>>") + meldung);
    FLog.Log(QString());
    ++FEintraege;
}
