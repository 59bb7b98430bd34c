// The mails, the text templates and the salutations of the mail import.

#include "importtool/mailimport/mailimport.h"

#include "importtool/mailimport/mailpdxvalues.h"
#include "importtool/mailimport/mailsql.h"

#include "base/codepage.h"
#include "base/zdstr.h"
#include "importtool/mail/zdemailaddress.h"
#include "importtool/mail/zdheaders.h"
#include "importtool/textconvert/htmlplaintext.h"
#include "importtool/textconvert/htmlserviceiface.h"
#include "importtool/textconvert/zdrtftohtml.h"

#include <algorithm>

namespace {

// Carries mails, text templates and salutations from the source tables in FSources into the
// database, one inserted row per record. Mails take two passes: ImportEMails inserts each one
// through AssignEMailFieldValues and notes its old and new number in FMailNumbers, then LinkMails
// uses those notes to point replies, forwards and redirections at the new rows. Users, accounts,
// contacts and tasks are translated through maps that must be filled before the mails are read.
// Mails and templates share ConvertRtfToHtml for their formatted text.
const char *const kMailLinkFields[4] = {"LfdNrUrsprung", "LfdNrAntwort", "LfdNrWeiterleitung", "LfdNrUmleitung"};

// Text found in place of real data in some source records. ImportEMails leaves out a record whose
// folder is this text, and its progress total leaves out one whose sender is.
const QString &NewRecordMark()
{
    static const QString mark = QStringLiteral("Neue DS-Nr - Dieser Datensatz darf nicht gelöscht werden!");
    return mark;
}

// Trims the text and raises its first letter; an empty or blank text comes back empty. It is
// applied to the subject of mails.
QString FirstUpper(const QString &text)
{
    QString result = text.trimmed();
    if (!result.isEmpty())
        result[0] = result.at(0).toUpper();
    return result;
}

} // namespace

void TdmMailImport::ImportEMails()
{
    Key(QString());
    FMailNumbers.clear();
    const auto &tables = FSources.Mails;
    // Counting walks through every mail table once more, so it is done only when somebody listens.
    if (OnMaxProgress) {
        int total = 0;
        for (const auto &[type, mails] : tables)
            for (mails->First(); !mails->Eof(); mails->Next()) {
                const QString von = PdxText(*mails, "Von");
                if (von != NewRecordMark() && von != QLatin1String("\\\\hidden"))
                    ++total;
            }
        MaxProgress(mcMails, total);
    }
    int pending = 0;
    for (const auto &[type, table] : tables) {
        const TPdxTable &mails = *table;
        for (table->First(); !table->Eof(); table->Next()) {
            const QString folder = PdxText(mails, "Ordner");
            // Passes over records whose user was not carried over (the map gives 0), the marked
            // records, and folders whose name begins with two backslashes. None of them enters
            // FMailNumbers, so a link to such a mail cannot be resolved through it later.
            if (!LnkUserImport.GetIntValue(PdxText(mails, "Benutzer").trimmed()) || folder == NewRecordMark()
                || folder.startsWith(QLatin1String("\\\\")))
                continue;
            const QString old = PdxText(mails, "LfdNr").trimmed();
            Key(old);
            TMailNumber number;
            number.Type = type;
            number.PdxLfdnr = old.toInt();
            number.FbdLfdnr = AssignEMailFieldValues(mails, type);
            // A table without the field, an empty field and "0" all leave the link empty, which
            // LinkMails takes as none.
            for (int i = 0; i < 4; ++i)
                if (mails.FindField(QLatin1String(kMailLinkFields[i])) >= 0) {
                    number.Links[i] = PdxText(mails, kMailLinkFields[i]).trimmed();
                    if (number.Links[i] == QLatin1String("0"))
                        number.Links[i].clear();
                }
            FMailNumbers.push_back(number);
            Commit(pending);
        }
    }
    UpdateStammLfdnr(QStringLiteral("EMAILS"), QStringLiteral("ORDNERLFDNR"));
    // Has to wait until all tables are read, since a reply may come before its original or lie in
    // another table.
    LinkMails();
    Key(QString());
}

// Inserts one mail and returns its new LFDNR, which the caller pairs with the old number. The mail
// must belong to a mapped user, as ImportEMails has checked. The row goes in first, because the
// links to address, contact and task need its number.
int TdmMailImport::AssignEMailFieldValues(const TPdxTable &mail, int type)
{
    const int user = LnkUserImport.GetIntValue(PdxText(mail, "Benutzer").trimmed());
    int folder = GetMailDirectoryByName(PdxText(mail, "Ordner"), user, true);
    // Without a folder of its own the mail goes to a fixed folder by its table type: 0 to 3, 1 to
    // 6, 2 to 7. For the archive types 3 and 4 the number stays 0 and the column is written as
    // NULL.
    if (!folder)
        folder = type == 0 ? 3 : type == 1 ? 6 : type == 2 ? 7 : 0;
    const QVariant an = ConvertEMailAddresses(PdxText(mail, "An")), cc = ConvertEMailAddresses(PdxText(mail, "CC")),
                   bcc = ConvertEMailAddresses(PdxText(mail, "BCC"));
    const QString headers = ConvertHeaders(PdxText(mail, "Kopfzeilen"));
    QString messageId;
    // The id is stored without its angle brackets and cut to 80 characters, so "<a1@host>" becomes
    // "a1@host".
    if (!headers.isEmpty())
        messageId = TzdHeaders(headers).GetValue(QStringLiteral("Message-Id")).remove(QLatin1Char('<')).remove(QLatin1Char('>')).left(80);
    QString format = PdxText(mail, "Format").trimmed(), text = PdxText(mail, "Text");
    // An RTF mail ends in one of three ways: without text it becomes TXT, converted it becomes
    // HTM, and after a failed conversion it keeps both its format and its text.
    if (format.compare(QLatin1String("RTF"), Qt::CaseInsensitive) == 0) {
        if (text.isEmpty()) {
            format = QStringLiteral("TXT");
        } else {
            const QString html = ConvertRtfToHtml(text, QStringLiteral("E-Mail %1 (%2)").arg(PdxText(mail, "LfdNr").trimmed(), mail.TableName()));
            if (!html.isNull()) {
                format = QStringLiteral("HTM");
                text = html;
            }
        }
    }
    QString alternative;
    // Only an HTM body gets a plain-text alternative, and not in table type 1. The test comes
    // after the RTF step so that converted bodies are included.
    if (type != 1 && format == QLatin1String("HTM") && !text.isEmpty())
        alternative = HtmlToPlainText(text);
    const QString flag = PdxText(mail, "Nachverfolgung");
    const QVariant attachments = TextOrNull(PdxText(mail, "Anlagen"));
    const QDateTime sent = PdxMoment(mail, "GesendetAm");
    const QString account = PdxText(mail, "SendenUeberKto").trimmed();
    const QString saveIn = PdxText(mail, "SpeichInOrdner");
    const QString address = GetAddressID(PdxText(mail, "AdressNr").trimmed());
    // A wide text is cut by InsertRow, but the three SORT columns take just the first 80
    // characters of the converted addresses. GESENDETAM is NULL for a moment on or before 1
    // January 1900. An account name not in FAccounts leaves KONTOLFDNR NULL, while a folder named
    // in SpeichInOrdner is created if the user lacks it.
    const int lfdnr = InsertRow(
        QStringLiteral("EMAILS"),
        {{"BENUTZERLFDNR", user},
         {"ORDNERLFDNR", folder ? QVariant(folder) : QVariant()},
         {"VON", ConvertEMailAddresses(PdxText(mail, "Von"))},
         {"ANTWORTADRESSE", ConvertEMailAddresses(PdxText(mail, "AntwortSendenAn"))},
         {"AN", an},
         {"CC", cc},
         {"BCC", bcc},
         {"SORTAN", an.isValid() ? QVariant(an.toString().left(80)) : QVariant()},
         {"SORTCC", cc.isValid() ? QVariant(cc.toString().left(80)) : QVariant()},
         {"SORTBCC", bcc.isValid() ? QVariant(bcc.toString().left(80)) : QVariant()},
         {"BETREFF", TextOrNull(FirstUpper(PdxText(mail, "Betreff")))},
         {"PRIORITAET", PdxPriorToFbdPrior(PdxText(mail, "Prioritaet"))},
         {"VERTRAULICHKEIT", PdxPriorToFbdPSens(PdxText(mail, "Vertraulichkeit"))},
         {"KOPFZEILEN", TextOrNull(headers)},
         {"MESSAGEID", TextOrNull(messageId)},
         {"FORMAT", TextOrNull(format)},
         {"TEXT", format == QLatin1String("TXT") && text.isEmpty() ? QVariant() : TextOrNull(text)},
         {"TEXTALTERN", TextOrNull(alternative)},
         {"FLAG", TextOrNull(PdxFlagToString(flag))},
         {"BESTAETIGUNG", PdxFlag(mail, "Bestaetigung")},
         {"GELESEN", PdxFlag(mail, "Gelesen")},
         {"ANLAGEN", attachments},
         {"BEMERKUNG", TextOrNull(PdxText(mail, "Bemerkung"))},
         {"MAILTYP", PdxValue(mail, "MailTyp")},
         {"ANLAGENFLAG", attachments.isValid() ? QStringLiteral("J") : QStringLiteral("N")},
         {"SENDENAM", Moment(PdxMoment(mail, "SendenAm"))},
         {"ANGELEGTAM", Moment(PdxMoment(mail, "AngelegtAm"))},
         {"GEAENDERTAM", Moment(PdxMoment(mail, "GeaendertAm"))},
         {"DATUMANTWORT", Moment(PdxMoment(mail, "DatumAntwort"))},
         {"DATUMWEITERLEITUNG", Moment(PdxMoment(mail, "DatumWeiterleitung"))},
         {"DATUMUMLEITUNG", Moment(PdxMoment(mail, "DatumUmleitung"))},
         {"GESENDETAM", sent.isValid() && sent.date() > QDate(1900, 1, 1) ? QVariant(sent) : QVariant()},
         {"ANGELEGTVON", QStringLiteral("ADM")},
         {"GEAENDERTVON", QStringLiteral("ADM")},
         {"KONTOLFDNR", !account.isEmpty() && FAccounts.contains(Latin1Upper(account)) ? QVariant(FAccounts.value(Latin1Upper(account))) : QVariant()},
         {"SPEICHERNINORDNER", saveIn.isEmpty() ? QVariant() : QVariant(GetMailDirectoryByName(saveIn, user, true))},
         {"ADRESSENFLAG", address.isEmpty() ? QStringLiteral("N") : QStringLiteral("J")},
         {"PRIVAT", PrivatFrom(mail)},
         {"GESPERRT", QStringLiteral("N")},
         {"SPAM", QStringLiteral("N")}});
    // The mail is passed as type 60, the address as 10, the contact as 50 and the task as 30.
    // Contact and task are linked only when their old number is in the map, so one that was not
    // carried over leaves no link.
    if (!address.isEmpty())
        Link(lfdnr, 60, address.toInt(), 10);
    const QString contact = PdxText(mail, "LfdNrKontakt").trimmed();
    if (!contact.isEmpty() && LnkContacts.IndexOfName(contact) >= 0)
        Link(lfdnr, 60, LnkContacts.GetIntValue(contact), 50);
    const QString task = PdxText(mail, "LfdNrAufgabe").trimmed();
    if (!task.isEmpty() && FTasks.IndexOfName(task) >= 0)
        Link(lfdnr, 60, FTasks.GetIntValue(task), 30);
    Inc(mcMails);
    return lfdnr;
}

// The second pass: replies, forwards and redirections point at the new
// numbers of their originals, looked up in every mail table.
void TdmMailImport::LinkMails()
{
    // The lists hold pointers into FMailNumbers, which therefore must not grow or be reordered
    // while this method runs.
    std::vector<const TMailNumber *> byOld;
    byOld.reserve(FMailNumbers.size());
    for (const TMailNumber &number : FMailNumbers)
        byOld.push_back(&number);
    // The sort has to be stable: mails sharing an old number stay in the order in which their
    // tables were read, and that order decides which one a link means.
    std::stable_sort(byOld.begin(), byOld.end(), [](const TMailNumber *a, const TMailNumber *b) { return a->PdxLfdnr < b->PdxLfdnr; });
    QHash<int, int> newNumber;
    for (const TMailNumber *number : byOld)
        if (!newNumber.contains(number->PdxLfdnr))
            newNumber.insert(number->PdxLfdnr, number->FbdLfdnr);
    std::vector<const TMailNumber *> ordered = byOld;
    // Updates and log entries follow the tables by type and, within a type, the old numbers.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TMailNumber *a, const TMailNumber *b) {
        return a->Type != b->Type ? a->Type < b->Type : a->PdxLfdnr < b->PdxLfdnr;
    });
    // Target columns in the same order as kMailLinkFields and TMailNumber::Links; one index serves
    // all three.
    static const char *const columns[4] = {"LFDNRURSPRUNG", "LFDNRANTWORT", "LFDNRWEITERLEITUNG", "LFDNRUMLEITUNG"};
    int pending = 0;
    for (const TMailNumber *number : ordered) {
        bool any = false;
        // The row's own number comes first, as the key of the WHERE clause. Resolved links are
        // appended after it, so fewer than two values means that there is nothing to update.
        TBindings values{{"LFDNR", number->FbdLfdnr}};
        for (int i = 0; i < 4; ++i) {
            if (number->Links[i].isEmpty())
                continue;
            if (!any)
                Key(QString::number(number->FbdLfdnr));
            any = true;
            const int linked = number->Links[i].toInt();
            if (newNumber.contains(linked))
                values.append({QLatin1String(columns[i]), newNumber.value(linked)});
            else
                LogLinkNotFound(QLatin1String(kMailTableNames[number->Type]).chopped(3), number->PdxLfdnr, linked,
                                QLatin1String(kMailLinkFields[i]));
            // Counts each link that is present, whether it was resolved or went into the log.
            Inc(mcMailLinks);
        }
        if (values.size() < 2)
            continue;
        QStringList sets;
        // Starts at 1 to keep LFDNR out of the SET list. A mail with origin 17 found and answer 23
        // missing gives "UPDATE EMAILS SET LFDNRURSPRUNG = :LFDNRURSPRUNG WHERE LFDNR = :LFDNR",
        // and 23 is logged.
        for (int i = 1; i < values.size(); ++i)
            sets << QStringLiteral("%1 = :%1").arg(values.at(i).first);
        FSql->Exec(QStringLiteral("UPDATE EMAILS SET %1 WHERE LFDNR = :LFDNR").arg(sets.join(QStringLiteral(", "))), values);
        Commit(pending);
    }
}

// Rewrites an address list in the form the database keeps. Empty input gives NULL instead of an
// empty text, which is why callers test isValid before they take a sort key from the result.
QVariant TdmMailImport::ConvertEMailAddresses(const QString &text)
{
    if (text.isEmpty())
        return QVariant();
    // One list object is made at first need and reused for all fields of all mails, so it has to
    // be emptied before each text.
    if (!FAddresses) {
        FAddresses = std::make_unique<TzdEMailAddressList>();
        FAddresses->SetForceLower(true);
    }
    FAddresses->Clear();
    FAddresses->SetEMailAddresses(text);
    // The address in lower case, then the name in parentheses. A domain
    // whose Unicode form the database's character set cannot hold is stored
    // in its ASCII form ("xn--..."), which names the same domain.
    QStringList items;
    for (int i = 0; i < FAddresses->Count(); ++i) {
        const TzdEMailAddressItem &item = FAddresses->GetItem(i);
        const QString address = IsAnsiText(item.Address()) ? item.Address() : item.AceAddress();
        items << FormatAddrReal(address, item.Name());
    }
    return TextOrNull(items.join(FAddresses->Separator));
}

// Returns a null string when the text is no RTF or the converter throws; both cases end at the log
// line below. Callers must test isNull and keep their own source text, which is not handed back
// here. The what argument names the record in that line.
QString TdmMailImport::ConvertRtfToHtml(const QString &rtf, const QString &what)
{
    // A text that is no RTF would come out as an empty page: it is kept as it
    // came, and the run's log names it.
    if (rtf.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        // The converter works on ANSI bytes, so the text is changed to them and the HTML changed
        // back.
        try {
            return FromAnsi(Rtf2HtmlText(ToAnsi(rtf)));
        } catch (const std::exception &) {
            // logged below
        }
    }
    if (OnLog)
        OnLog(QStringLiteral("%1: der Text ließ sich nicht von RTF nach HTML umwandeln und wurde unverändert übernommen.").arg(what));
    return QString();
}

// ---- text templates -----------------------------------------------------------------------------

void TdmMailImport::ImportBoilerplate()
{
    Key(QString());
    // A database without the target table ends the step with a notice in the progress display; a
    // missing source table ends it silently.
    if (!TableExists(QStringLiteral("TEXTE"))) {
        Key(QStringLiteral("Zieltabelle nicht gefunden!"));
        return;
    }
    if (!FSources.Templates)
        return;
    TPdxTable &texts = *FSources.Templates;
    MaxProgress(mcTemplates, texts.RecordCount());
    int pending = 0;
    for (texts.First(); !texts.Eof(); texts.Next()) {
        const QString benutzer = PdxText(texts, "Benutzer").trimmed();
        const int user = LnkUserImport.GetIntValue(benutzer);
        // Templates of users who were not carried over are left out, though RecordCount has
        // included them in the progress total.
        if (!user)
            continue;
        const QString name = PdxText(texts, "Bezeichnung");
        Key(name);
        const QString formatted = PdxText(texts, "TextFormatiert");
        QString html;
        // The text's own beginning or content decides how it is treated, as no format field is
        // read here. RTF is converted, or kept as it came if that fails; text with an HTML tag is
        // taken over unchanged; other text is wrapped as HTML. An empty text stays empty and is
        // stored as NULL.
        if (formatted.trimmed().startsWith(QLatin1String("{\\rtf"))) {
            html = ConvertRtfToHtml(formatted, QStringLiteral("Textbaustein \"%1\"").arg(name));
            if (html.isNull())
                html = formatted;
        } else if (formatted.contains(QLatin1String("<HTML"))) {
            html = formatted;
        } else if (!formatted.isEmpty()) {
            ConvertPlainStringToHtml(formatted, html, QStringLiteral("Brelvik Kuvara 3.0"), 10, QStringLiteral("Arial"),
                                     QStringLiteral("iso-8859-1"));
        }
        InsertRow(QStringLiteral("TEXTE"), {{"BENUTZERLFDNR", user},
                                            {"BEZEICHNUNG", TextOrNull(name)},
                                            {"ORDNER", TextOrNull(PdxText(texts, "Ordner"))},
                                            {"BETREFF", TextOrNull(PdxText(texts, "Betreff"))},
                                            {"TEXTFORMATIERT", TextOrNull(html)},
                                            {"TEXTUNFORMATIERT", TextOrNull(PdxText(texts, "TextUnformatiert"))},
                                            {"ANLAGEN", TextOrNull(PdxText(texts, "Anlagen"))},
                                            {"PRIVAT", PrivatFrom(texts)},
                                            {"NURLESEN", PdxFlag(texts, "NurLesen")},
                                            {"VERWENDET", 0},
                                            {"ANGELEGTVON", benutzer.left(3)},
                                            {"GEAENDERTAM", Moment(PdxMoment(texts, "GeaendertAm"))},
                                            {"GEAENDERTVON", TextOrNull(PdxText(texts, "GeaendertVon").left(3))}});
        Inc(mcTemplates);
        Commit(pending);
    }
    Key(QString());
}

// ---- salutations ----------------------------------------------------------------------------------

void TdmMailImport::ImportSalut()
{
    // Either table missing ends the step without a notice.
    if (!TableExists(QStringLiteral("BRANREDE")) || !FSources.Salutations)
        return;
    Key(QString());
    TPdxTable &salutations = *FSources.Salutations;
    MaxProgress(mcSalutations, salutations.RecordCount());
    // Salutations already known, trimmed and in upper case, so that differences in case or outer
    // blanks do not count as a new one.
    QSet<QString> existing;
    for (const QVariant &anrede : FSql->Get(QStringLiteral("SELECT ANREDE\nFROM BRANREDE\nORDER BY ANREDE")).Column())
        existing.insert(Latin1Upper(anrede.toString().trimmed()));
    for (salutations.First(); !salutations.Eof(); salutations.Next()) {
        const QString anrede = PdxText(salutations, "Anrede").trimmed();
        // The column is unique: a salutation that is there already (as the
        // column holds it, cut to its width) stays as it is.
        const QString stored = Latin1Upper(AsStored(QStringLiteral("BRANREDE"), QStringLiteral("ANREDE"), anrede).trimmed());
        if (existing.contains(stored))
            continue;
        Key(anrede);
        InsertRow(QStringLiteral("BRANREDE"), {{"ANREDE", anrede}, {"BRIEFANREDE", TextOrNull(PdxText(salutations, "Briefanrede"))}});
        // Adds the new entry at once, so that a second source record with the same stored form is
        // skipped too. In a column 10 wide, "Sehr geehrte Damen" and "Sehr geehrter Herr" would
        // both be held as "Sehr geehr", and only the first would be inserted.
        existing.insert(stored);
        Inc(mcSalutations);
    }
    Key(QString());
}
