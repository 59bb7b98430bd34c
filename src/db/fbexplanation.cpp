/*
 * Chooses German sentences for Firebird errors from tables keyed by status code.
 * FBErrorExplanation gives one sentence for a whole list of codes, while FBRefusalText goes
 * through the decoded messages one by one and falls back to FBErrorExplanation when no refusal
 * matches. FBFileProblem sorts out trouble with the database file itself, and
 * FBFileProblemExplanation words it. FBErrorMessage joins context, explanation and server text in
 * a fixed layout that FBMessageBesideExplanation relies on to take the explanation out again.
 * Nothing here keeps state between calls.
 */
#include "db/fbexplanation.h"

#include "base/dberror.h"
#include "base/diskfull.h"

#include <ibase.h>

namespace {

struct TExplanation {
    qint64 Code;
    const char *Text; // "%1" stands for the constraint name
};

// Checked in this order against all codes of the vector: the first hit wins,
// so the specific causes come before the general ones.
const TExplanation kExplanations[] = {
    // A still active transaction holds the row (deadlock and update conflict lead the vector).
    {isc_concurrent_transaction, "Der Datensatz wird gerade von einem anderen Benutzer bearbeitet."},
    {iscLockConflict, "Der Datensatz wird gerade von einem anderen Benutzer bearbeitet."},
    {iscUpdateConflict, "Der Datensatz wurde inzwischen von einem anderen Benutzer geändert."},
    {iscDeadlock, "Der Datensatz wird gerade von einem anderen Benutzer bearbeitet."},
    {iscLockTimeout, "Der Datensatz wird gerade von einem anderen Benutzer bearbeitet."},
    {iscUniqueKeyViolation, "Der Wert ist bereits vorhanden (Schlüssel %1)."},
    {iscNoDup, "Der Wert ist bereits vorhanden (Index %1)."},
    {iscForeignKey, "Die Änderung verletzt die Verknüpfung %1 mit einer anderen Tabelle."},
    {iscCheckConstraint, "Die Änderung verletzt die Prüfbedingung %1."},
    {iscNotValid, "Ein Feld enthält einen ungültigen Wert oder ein Pflichtfeld ist leer."},
    {isc_login, "Benutzername oder Passwort ist falsch."},
    {isc_no_priv, "Der Benutzer hat keine Berechtigung für diese Aktion."},
    {isc_io_open_err, "Die Datenbankdatei fehlt oder kann nicht geöffnet werden."},
    {isc_io_error, "Fehler beim Zugriff auf die Datenbankdatei."},
    {iscNetworkError, "Der Datenbankserver ist nicht erreichbar."},
    {iscLostDbConnection, "Die Verbindung zur Datenbank ist unterbrochen."},
    {iscNetReadError, "Die Verbindung zur Datenbank ist unterbrochen."},
    {iscNetWriteError, "Die Verbindung zur Datenbank ist unterbrochen."},
    {iscAttShutdown, "Die Verbindung zur Datenbank wurde beendet."},
    {iscShutdown, "Die Datenbank ist heruntergefahren."},
    {iscBadDbHandle, "Es besteht keine Verbindung zur Datenbank."},
    {isc_unavailable, "Der Datenbankserver ist nicht verfügbar."},
    {isc_arith_except, "Ein Wert ist zu groß oder zu lang für das Feld."},
    {isc_dsql_error, "Die SQL-Anweisung ist fehlerhaft."},
};

// One cause of a refused statement. Unlike the explanations above, matching rows do not exclude
// each other: each message of the error can add its own sentence.
struct TRefusal {
    qint64 Code;
    // %1 to %3: the message's own arguments; %N: the name that follows it.
    const char *Text;
};

const TRefusal kRefusals[] = {
    {isc_dsql_field_err, "Die Spalte %N gibt es nicht."},
    {isc_dsql_relation_err, "Die Tabelle %N gibt es nicht."},
    {isc_dsql_procedure_err, "Die Prozedur %N gibt es nicht."},
    {isc_dsql_function_err, "Die Funktion %N gibt es nicht."},
    {isc_dsql_token_unk_err, "\"%N\" ist an dieser Stelle nicht erlaubt."},
    {isc_command_end_err2, "Die Bedingung hört auf, bevor sie vollständig ist."},
    {isc_dsql_ambiguous_field_name, "Der Spaltenname ist nicht eindeutig: Er passt zu %1 und zu %2."},
    {isc_dsql_no_relation_alias, "Der Tabellenname %N ist hier nicht bekannt."},
    {isc_convert_error, "Der Text \"%1\" lässt sich nicht in den Typ umwandeln, mit dem er verglichen wird."},
    {isc_string_truncation, "Ein Text ist zu lang."},
    {isc_numeric_out_of_range, "Eine Zahl ist zu groß."},
    {isc_exception_integer_divide_by_zero, "Die Bedingung teilt durch null."},
    {isc_sing_select_err, "Eine Unterabfrage liefert mehr als eine Zeile, wo nur eine stehen darf."},
    {isc_dsql_agg_where_err, "Summen und andere Gruppenfunktionen sind in einer Bedingung nicht erlaubt."},
    {isc_dsql_datatype_err, "Ein Datentyp ist unbekannt."},
    {isc_no_priv, "Die Berechtigung fehlt, %3 zu lesen."},
    {isc_cancelled, "Das Lesen wurde abgebrochen."},
};

// Fills the placeholders from the message. An argument the message lacks becomes empty text, so a
// row may only use those its code really brings: %3 of isc_no_priv, for instance, is the third
// argument, the object that may not be read.
QString RefusalSentence(const TRefusal &refusal, const TFbStatusEntry &entry, const QString &name)
{
    QString text = QString::fromUtf8(refusal.Text);
    text.replace(QStringLiteral("%N"), name);
    for (int i = 0; i < 3; ++i)
        text.replace(u'%' + QString::number(i + 1), entry.Args.value(i));
    return text;
}

} // namespace

QString FBRefusalText(const EDatabaseError &error)
{
    // The layers join the engine's lines by " - " or by line breaks.
    QString text = error.ServerText();
    // "\r\n" is replaced first; the other way round, a stray "\r" would stay in front of each
    // separator and get into the decoded texts.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" - ")).replace(u'\n', QStringLiteral(" - "));
    const QList<TFbStatusEntry> entries = DecodeFirebirdMessageKeepingTexts(text);
    QStringList sentences;
    for (int i = 0; i < entries.size(); ++i) {
        // The name a message is about follows it as a text of its own.
        const QString name = i + 1 < entries.size() && entries[i + 1].Code == isc_random
                                 ? entries[i + 1].Args.value(0).trimmed()
                                 : QString();
        // With isc_dsql_field_err followed by isc_random holding "K.NAMEX", the name is "K.NAMEX"
        // and the sentence "Die Spalte K.NAMEX gibt es nicht." The isc_random entry then has its
        // own turn but matches no row, so it adds nothing.
        for (const TRefusal &refusal : kRefusals) {
            if (refusal.Code != entries[i].Code)
                continue;
            const QString sentence = RefusalSentence(refusal, entries[i], name);
            // The engine may report the same cause more than once; the user reads it once.
            if (!sentences.contains(sentence))
                sentences << sentence;
        }
    }
    if (!sentences.isEmpty())
        return sentences.join(u' ');
    // No known cause was found. The codes the error carries come first and those decoded from its
    // text after them, so the number shown at the end is the error's own first code whenever it
    // has one.
    QList<qint64> codes = error.GdsCodes();
    for (const TFbStatusEntry &entry : entries)
        codes << entry.Code;
    // Not the engine's words: the program's own German message.
    if (codes.isEmpty())
        return error.Message();
    const QString explanation = FBErrorExplanation(codes, error.ConstraintName());
    if (!explanation.isEmpty())
        return explanation;
    return QStringLiteral("Die Datenbank hat die Anweisung abgelehnt (Fehler %1).").arg(codes.first());
}

// The outer loop runs over the table, so the table's order decides and not that of the codes. For
// iscDeadlock followed by iscUpdateConflict the answer is that the record was changed meanwhile,
// because the update conflict's row stands higher.
QString FBErrorExplanation(const QList<qint64> &codes, const QString &constraintName)
{
    for (const TExplanation &entry : kExplanations)
        if (codes.contains(entry.Code))
            return QString::fromUtf8(entry.Text).replace(QStringLiteral("%1"), constraintName);
    return {};
}

// With context C, explanation E and server text S the result is "C: E", a line break and "S";
// without an explanation it is "C: S", and with neither just "C", without the colon.
QString FBErrorMessage(const QString &context, const QString &explanation, const QString &serverText)
{
    QString message = context;
    if (explanation.isEmpty() && serverText.isEmpty())
        return message;
    message += QStringLiteral(": ");
    if (!explanation.isEmpty())
        message += explanation;
    // The line break is set only between two texts. FBMessageBesideExplanation looks for the
    // explanation together with this break, so a change here must be made there too.
    if (!explanation.isEmpty() && !serverText.isEmpty())
        message += u'\n';
    return message + serverText;
}

// Goes from the surest sign to the weakest: the operating system's disk-full error, then codes and
// arguments, then the bare text. Among the entries the first one that matches decides, whatever
// follows it.
EDatabaseError::TFileProblem FBFileProblem(const QList<TFbStatusEntry> &entries, bool diskFull,
                                           const QString &serverText)
{
    using P = EDatabaseError::TFileProblem;
    // The engine's words when a file ends before its last page, and when
    // another process's engine holds the file.
    const QLatin1String kurz("File size is less than expected");
    const QLatin1String anderswo("already opened with engine instance");
    if (diskFull)
        return P::DiskFull;
    for (const TFbStatusEntry &entry : entries) {
        if (entry.Code == isc_already_opened)
            return P::OpenElsewhere;
        // A backup's file the disk took not whole ("free disk space exhausted").
        if (entry.Code == isc_gbak_disk_space_ex)
            return P::DiskFull;
        // The arguments matter, since the same code also reports a missing right on a table or
        // another object, which is no problem of the file.
        if (entry.Code == isc_no_priv && entry.Args.value(0) == QLatin1String("read-write")
            && entry.Args.value(1) == QLatin1String("database"))
            return P::ReadOnly;
        // The short file has no code of its own here: it is recognised by the engine's English
        // words in the argument of an isc_random entry.
        if (entry.Code == isc_bad_db_format || entry.Code == isc_db_corrupt
            || (entry.Code == isc_random && entry.Args.value(0).contains(kurz)))
            return P::Damaged;
    }
    // Reached only when no entry matched. A caller that passes no server text gets None from here,
    // since an empty text contains neither phrase.
    if (serverText.contains(anderswo))
        return P::OpenElsewhere;
    return serverText.contains(kurz) ? P::Damaged : P::None;
}

// The empty text for None is a signal as well: FBError then turns to the table of codes, and
// FBMessageBesideExplanation leaves the message as it is.
QString FBFileProblemExplanation(EDatabaseError::TFileProblem problem)
{
    switch (problem) {
    case EDatabaseError::TFileProblem::ReadOnly:
        return QStringLiteral("Die Datenbankdatei kann nicht geschrieben werden: Sie ist schreibgeschützt, oder Ihr "
                              "Benutzerkonto hat kein Schreibrecht auf die Datei oder ihren Ordner. Bitte lassen Sie "
                              "das Schreibrecht einrichten.");
    case EDatabaseError::TFileProblem::Damaged:
        return QStringLiteral("Die Datenbankdatei ist beschädigt (zum Beispiel unvollständig kopiert oder "
                              "abgeschnitten). Bitte holen Sie Ihre letzte Datensicherung zurück "
                              "(\"Extras > Datensicherung > zurückholen\").");
    case EDatabaseError::TFileProblem::DiskFull:
        return DiskFullText();
    case EDatabaseError::TFileProblem::OpenElsewhere:
        return QStringLiteral("Die Firma ist in einem anderen Programm geöffnet (einem zweiten Tessaro, etwa unter "
                              "einem anderen Benutzerkonto, dem Importprogramm oder einem Datenbankwerkzeug). Ohne "
                              "Firebird-Server kann nur ein Programm zur selben Zeit mit einer Firmendatenbank "
                              "arbeiten. Bitte beenden Sie das andere Programm. Soll die Firma von mehreren "
                              "Programmen oder Rechnern zugleich verwendet werden, richten Sie den Firebird-Server "
                              "ein und tragen Sie ihn in der Data.ini als Server der Firma ein.");
    case EDatabaseError::TFileProblem::None:
        break;
    }
    return QString();
}

// Removes the explanation with the line break FBErrorMessage put after it, leaving "context:
// server text". A message without server text has no such break and comes back whole.
QString FBMessageBesideExplanation(const EDatabaseError &e)
{
    const QString explanation = FBFileProblemExplanation(e.FileProblem());
    return explanation.isEmpty() ? e.Message() : QString(e.Message()).remove(explanation + u'\n');
}
