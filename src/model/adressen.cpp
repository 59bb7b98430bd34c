/*
 * Holds the text helpers for phone numbers and address lines, the reverse search, and the upkeep
 * of group assignments. Setting assignments goes through AdressGruppenSet, which compares a text
 * of names with the stored rows and writes the difference. Changing or deleting a group first
 * collects its members with AdrGruppeMitglieder and then renews each member's stored text with
 * AdrGruppeTexteSchreiben.
 */
#include "model/adressen.h"

#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"
#include "base/zdstr.h"
#include "model/btobj_addresses.h"
#include "model/objecttransaction.h"
#include "schema/miscdbmod.h"

#include <QStringList>

namespace {

// One "%s" per template takes the digits of the number.
const char *const kTelInversURL[TelInversDienstCount] = {
    "https://www.dastelefonbuch.de/R%C3%BCckw%C3%A4rts-Suche/%s",
    "https://www.dasoertliche.de/Controller?form_name=search_inv&ph=%s",
    "https://www.google.de/search?q=%s",
};

// The names of a group text, trimmed, in order; empty names are left out:
// a group without a short name cannot be typed or found.
QStringList AdressGruppenNames(const QString &gruppen)
{
    // "K; GH ;;" gives K and GH; ";" gives an empty list.
    QStringList names;
    for (const QString &part : gruppen.split(u';')) {
        const QString name = Trim(part);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// Written at once, each row in its own transaction, read completely.
template <class T>
TZNObjHandle<T> AdressGruppenWriter()
{
    TZNObjHandle<T> object = T::GetObjHandle();
    object->AutoTransaction = true;
    object->AutoLock = true;
    object->AutoRefresh = true;
    object->DisableFetchDynamic();
    return object;
}

// A new assignment is dated now; those that AdressGruppenSet keeps are not rewritten and so retain
// their date.
void AdressGruppenAssign(TGrZuord &zuordnungen, qint64 adresse, qint64 gruppe)
{
    zuordnungen.Insert();
    zuordnungen.Set_KUNDENLFDNR(int(adresse));
    zuordnungen.Set_GRUPPELFDNR(int(gruppe));
    zuordnungen.Set_ZUORDNUNGSDATUM(QDateTime::currentDateTime());
    zuordnungen.Post();
}

// What happens to a name without a group: it is returned to the caller, created at once, or
// created after a Yes.
enum class TMissingGroup { Report, Create, Ask };

// The common walk: deletes the assignments the text does not name, adds the
// named ones; a name without a group is handled as the caller says. Returns
// the names reported missing.
QStringList AdressGruppenSet(const QString &gruppen, qint64 adresse, TMissingGroup missing)
{
    // Stops only for a text without a single character. ";" or a blank goes on with no names
    // wanted, which makes every assignment obsolete.
    if (gruppen.isEmpty())
        return {};
    TZNObjHandle<TGruppen> alleGruppen = AdressGruppenWriter<TGruppen>();
    TZNObjHandle<TGrZuord> zuordnungen = AdressGruppenWriter<TGrZuord>();
    alleGruppen->Open();
    zuordnungen->Set_FltKundenLfdnr(adresse);
    zuordnungen->Open();

    // Starts as all the names and shrinks to those still to be added. With "K;GH" in the text and
    // K and M assigned, K is struck off, M becomes obsolete and GH is left to add.
    QStringList wanted = AdressGruppenNames(gruppen);
    // Collected first and deleted after the walk, because deleting inside it would shift the row
    // the loop stands on.
    QList<qint64> obsolete;
    for (zuordnungen->First(); !zuordnungen->Eof(); zuordnungen->Next()) {
        const QString name = Trim(zuordnungen->Get_GRPKURZBEZ());
        qsizetype found = -1;
        for (qsizetype i = 0; i < wanted.size() && found < 0; ++i)
            if (AnsiSameText(wanted[i], name))
                found = i;
        // Each row uses up one name, so a second assignment to the same group is deleted when the
        // text names it once.
        if (found >= 0)
            wanted.removeAt(found);
        else
            obsolete << zuordnungen->Get_LFDNR();
    }
    for (const qint64 lfdnr : obsolete)
        if (zuordnungen->FindLfdnr(lfdnr))
            zuordnungen->Delete();

    QStringList notFound;
    for (const QString &name : wanted) {
        // Leaves alleGruppen on the group it found, and a new group is current after its Post;
        // either way Get_LFDNR below belongs to this name.
        if (!alleGruppen->FindGruppe(name)) {
            if (missing == TMissingGroup::Report) {
                notFound << name;
                continue;
            }
            // Any answer but Yes skips this name only; the walk goes on with the next.
            if (missing == TMissingGroup::Ask
                && MsgBox(QStringLiteral("Die Gruppe \"%1\" existiert nicht.\r\nSoll sie jetzt angelegt werden?")
                              .arg(name),
                          MB_YESNO | MB_ICONQUESTION)
                       != mrYes)
                continue;
            alleGruppen->Insert();
            alleGruppen->Set_KURZBEZ(name);
            alleGruppen->Post();
        }
        AdressGruppenAssign(*zuordnungen, adresse, alleGruppen->Get_LFDNR());
    }
    return notFound;
}

// The addresses assigned to the group, read at once.
QList<qint64> AdrGruppeMitglieder(qint64 gruppeLfdnr)
{
    TZNObjHandle<TQGrZuord> zuordnungen = TQGrZuord::GetObjHandle();
    zuordnungen->DisableFetchDynamic();
    zuordnungen->Set_FltGruppeLfdnr(gruppeLfdnr);
    zuordnungen->Open();
    QList<qint64> adressen;
    for (zuordnungen->First(); !zuordnungen->Eof(); zuordnungen->Next())
        adressen << zuordnungen->Get_KUNDENLFDNR();
    return adressen;
}

void AdrGruppeTexteSchreiben(const QList<qint64> &adressen)
{
    TZNObjHandle<TAdressen> adresse = TAdressen::GetObjHandle();
    adresse->NoChangeStamp = true;
    for (const qint64 lfdnr : adressen) {
        // One transaction per address, so a later error leaves the finished ones in place. The
        // continue below ends it without a Commit.
        TObjectTransaction transaction(*adresse);
        // Locked before it is opened, so the row read is the one nobody else changes until the
        // transaction ends.
        adresse->QLock(lfdnr);
        if (!adresse->OpenLfdnr(lfdnr))
            continue; // deleted meanwhile: its assignments went with it
        adresse->Edit();
        // The text is derived from the stored assignments, so changes to those must be written
        // before this runs.
        adresse->Set_GRUPPE(PrcAdressGruppen(lfdnr));
        adresse->Post();
        transaction.Commit();
    }
}

} // namespace

QString TelefonNumbersonly(const QString &text)
{
    QString digits;
    // Compared with '0' to '9' because isDigit would also accept the digits of other scripts. "+49
    // (431) 12-3" becomes "49431123".
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digits;
}

QString GetTelefonMatchcode(const QString &telefon1, const QString &telefon2, const QString &telefon3,
                            const QString &fax)
{
    // An empty number keeps its place: "0431/12" alone gives ";043112;;;;". With a semicolon on
    // both sides, a search for ";043112;" matches the whole number only.
    return u';' + TelefonNumbersonly(telefon1) + u';' + TelefonNumbersonly(telefon2) + u';'
           + TelefonNumbersonly(telefon3) + u';' + TelefonNumbersonly(fax) + u';';
}

QString LandPlzOrt(const QString &land, const QString &plz, const QString &ort)
{
    // Trimmed after joining, so a missing postcode or place leaves no stray blank.
    const QString plzOrt = Trim(plz + u' ' + ort);
    return land.isEmpty() ? plzOrt : land + u'-' + plzOrt;
}

QString VornameName(const QString &vorname, const QString &name)
{
    return Trim(vorname + u' ' + name);
}

QString TelInversSucheURL(const QString &telefon, int dienst)
{
    // Checked before the number, so a wrong index raises even when the number has no digits.
    if (dienst < 0 || dienst >= TelInversDienstCount)
        throw ERangeError(QStringLiteral("Der Suchdienst %1 ist unbekannt.").arg(dienst));
    const QString digits = TelefonNumbersonly(telefon);
    if (digits.isEmpty())
        return {};
    // Replaced as literal text, since the addresses contain other percent signs such as "%C3" that
    // a formatter could misread. Digits need no escaping in an address.
    return QString::fromLatin1(kTelInversURL[dienst]).replace(QStringLiteral("%s"), digits);
}

void TelInversSuche(const QString &telefon, int dienst)
{
    const QString url = TelInversSucheURL(telefon, dienst);
    if (url.isEmpty())
        return;
    // Only the start of the browser is guarded; an unknown service has already raised above and
    // reaches the caller.
    try {
        HandleShellExec(nullptr, QStringLiteral("Open"), url, QString(), SW_SHOWNORMAL);
    } catch (const std::exception &e) {
        MsgBox(QStringLiteral("Beim Starten des Browsers ist ein Fehler aufgetreten:\r\n%1.%2")
                   .arg(ExceptionClassName(e), ExceptionText(e)),
               MB_ICONSTOP);
    }
}

void SetExistsAdressGruppen(const QString &gruppen, qint64 adressenLfdnr)
{
    // The groups that exist are already assigned when the message lists the others.
    const QStringList missing = AdressGruppenSet(gruppen, adressenLfdnr, TMissingGroup::Report);
    if (!missing.isEmpty())
        MsgBox(QStringLiteral("Die folgenden Gruppen existieren nicht:\r\n\r\n%1").arg(missing.join(QStringLiteral("\r\n"))),
               MB_ICONINFORMATION);
}

void SetAdressGruppen(const QString &gruppen, bool ask, qint64 adressenLfdnr)
{
    // The returned list is always empty here, as names are collected only for Report.
    AdressGruppenSet(gruppen, adressenLfdnr, ask ? TMissingGroup::Ask : TMissingGroup::Create);
}

void UpdateAdrGruppe(qint64 gruppeLfdnr)
{
    AdrGruppeTexteSchreiben(AdrGruppeMitglieder(gruppeLfdnr));
}

void DeleteAdrGruppe(TCustomGruppen &gruppe)
{
    // Read before the deletion, since afterwards no assignment leads to these addresses any more.
    const QList<qint64> adressen = AdrGruppeMitglieder(gruppe.Get_LFDNR());
    {
        // The block ends this transaction before the addresses are written in their own. If the
        // deletion fails, the exception skips the rewriting and the texts stay as they were.
        TObjectTransaction transaction(gruppe);
        gruppe.Delete();
        transaction.Commit();
    }
    AdrGruppeTexteSchreiben(adressen);
}
