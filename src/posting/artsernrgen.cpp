/*
 * Builds serial numbers from a mask and a running number, finds those already taken and stores
 * them as ARTSERNR rows. Start and step stay text until the check has passed them, then become GMP
 * integers; only keeping them in the article narrows them to 32 bits. The expected order is check,
 * generate, look for duplicates, store: generating relies on the check, and storing does not look
 * for duplicates itself. The next start goes back to the caller, who passes it on if it is to be
 * kept.
 */
#include "posting/artsernrgen.h"

#include "model/btobj.h"
#include "model/objecttransaction.h"
#include "schema/boundstatement.h"

#include <gmpxx.h>

#include <QSet>
#include <algorithm>
#include <limits>
#include <optional>

namespace {

bool ArtsernrgenNurZiffern(const QString &text)
{
    // all_of is true for an empty text, hence the first test. Only ASCII digits pass: signs and
    // blanks fail, as do the digits of other scripts that QChar::isDigit would accept.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The digits read as a number of any length; the text must be digits only.
mpz_class ArtsernrgenZahl(const QString &ziffern)
{
    // mpz_class throws std::invalid_argument on text it cannot read. The explicit base 10 keeps
    // "010" at ten instead of octal eight.
    return mpz_class(ziffern.toStdString(), 10);
}

QString ArtsernrgenText(const mpz_class &zahl)
{
    return QString::fromStdString(zahl.get_str(10));
}

// The number's digits put into the "#" of the mask from left to right; a
// number longer than the mask's "#" gets more of them at the first one.
QString ArtsernrgenEinsetzen(QString maske, QString ziffern)
{
    // The mask needs at least one "#". With "A#-#", 7 is padded to "07" and gives "A0-7"; 123
    // widens the mask to "A##-#" and gives "A12-3".
    const qsizetype stellen = maske.count(u'#');
    while (ziffern.size() < stellen)
        ziffern.prepend(u'0');
    if (ziffern.size() > stellen)
        maske.insert(maske.indexOf(u'#'), QString(ziffern.size() - stellen, u'#'));
    // Digits and "#" are now equal in number, so at() stays within the text.
    qsizetype naechste = 0;
    for (QChar &zeichen : maske)
        if (zeichen == u'#')
            zeichen = ziffern.at(naechste++);
    return maske;
}

// A positive number that the article's integer column holds; none otherwise.
std::optional<int> ArtsernrgenSpalte(const QString &text)
{
    const QString ziffern = text.trimmed();
    if (!ArtsernrgenNurZiffern(ziffern))
        return std::nullopt;
    const mpz_class zahl = ArtsernrgenZahl(ziffern);
    // The range is tested on the GMP number, because get_si would return only the low bits of a
    // larger one. 2147483647 passes, 2147483648 does not.
    if (zahl < 1 || zahl > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(zahl.get_si());
}

} // namespace

TArtsernrgenVorgabe ArtsernrgenVorgabe(qint64 artikelLfdnr)
{
    TArtsernrgenVorgabe vorgabe;
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    // An article that cannot be opened leaves the defaults of the struct.
    if (!artikel->OpenLfdnr(artikelLfdnr))
        return vorgabe;
    if (!artikel->Get_SERNRGENMASKE().isEmpty())
        vorgabe.Maske = artikel->Get_SERNRGENMASKE();
    vorgabe.Start = QString::number(qMax(1, artikel->Get_SERNRGENSTART()));
    vorgabe.Schritt = QString::number(qMax(1, artikel->Get_SERNRGENSTEP()));
    return vorgabe;
}

TArtsernrgenStart ArtsernrgenVorgabeSpeichern(qint64 artikelLfdnr, const TArtsernrgenVorgabe &vorgabe)
{
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    artikel->AutoTransaction = true;
    artikel->AutoLock = true;
    artikel->AutoRefresh = true;
    if (!artikel->OpenLfdnr(artikelLfdnr))
        return TArtsernrgenStart::Gespeichert;
    // Worked out before the edit, as it decides both the write and the answer. With a start of
    // "3000000000" mask and step are saved, the stored start stays and the caller gets Behalten.
    const std::optional<int> start = ArtsernrgenSpalte(vorgabe.Start);
    artikel->Edit();
    artikel->Set_SERNRGENMASKE(vorgabe.Maske);
    if (start)
        artikel->Set_SERNRGENSTART(*start);
    artikel->Set_SERNRGENSTEP(ArtsernrgenSpalte(vorgabe.Schritt).value_or(1));
    artikel->Post();
    return start ? TArtsernrgenStart::Gespeichert : TArtsernrgenStart::Behalten;
}

int ArtsernrgenFehlerFeld(int anzahl, const TArtsernrgenVorgabe &vorgabe)
{
    // The first field that fails is named, even if later ones fail too. Length is not limited
    // here, since the generator works with numbers of any size.
    if (anzahl < 1)
        return 0;
    if (!ArtsernrgenNurZiffern(vorgabe.Start))
        return 1;
    if (!ArtsernrgenNurZiffern(vorgabe.Schritt))
        return 2;
    if (!vorgabe.Maske.contains(u'#'))
        return 3;
    return -1;
}

QString ArtsernrgenFehler(int anzahl, const TArtsernrgenVorgabe &vorgabe)
{
    // The message follows from the field number, so text and field cannot disagree.
    switch (ArtsernrgenFehlerFeld(anzahl, vorgabe)) {
    case 0:
        return QStringLiteral("Bitte eine gültige Anzahl angeben.");
    case 1:
        return QStringLiteral("Bitte eine gültige Startzahl angeben.");
    case 2:
        return QStringLiteral("Bitte eine gültige Schrittweite angeben.");
    case 3:
        return QStringLiteral("Bitte ein gültiges Seriennummernformat angeben. (Mindestens ein \"#\".)");
    default:
        return QString();
    }
}

QStringList ArtsernrGenerieren(const TArtsernrgenVorgabe &vorgabe, int anzahl, QString &naechsterStart)
{
    QStringList nummern;
    mpz_class zahl = ArtsernrgenZahl(vorgabe.Start);
    const mpz_class schritt = ArtsernrgenZahl(vorgabe.Schritt);
    for (int i = 0; i < anzahl; ++i) {
        nummern << ArtsernrgenEinsetzen(vorgabe.Maske, ArtsernrgenText(zahl));
        zahl += schritt;
    }
    // The number already stands one step past the last one used: start 5, step 10 and a count of 3
    // give 5, 15, 25 and a next start of "35". It carries no leading zeros; the mask adds them
    // again.
    naechsterStart = ArtsernrgenText(zahl);
    return nummern;
}

QStringList ArtsernrDoppelte(qint64 artikelLfdnr, const QStringList &nummern)
{
    TZNObjHandle<TArtsernr> serien = TArtsernr::GetObjHandle();
    TBoundStatement vorhanden(serien->ZNDBProvider(), QStringLiteral("select count(*) from ARTSERNR where "
                                                                     "ARTIKELLFDNR=:ARTIKELLFDNR and SERIENNR=:SERIENNR"));
    QSet<QString> gesehen;
    QStringList doppelt;
    for (const QString &nummer : nummern) {
        // A number already named is skipped, which keeps the result free of repeats and saves a
        // query. Blank ones are passed over, as in ArtsernrSpeichern.
        if (nummer.trimmed().isEmpty() || doppelt.contains(nummer))
            continue;
        // Must be read before the insert, or each number would count as repeated. For A, B, A with
        // none stored, the second A is named without asking the database.
        const bool wiederholt = gesehen.contains(nummer);
        gesehen.insert(nummer);
        if (wiederholt
            || vorhanden.Value({{QStringLiteral("ARTIKELLFDNR"), artikelLfdnr}, {QStringLiteral("SERIENNR"), nummer}})
                       .toInt()
                   > 0)
            doppelt << nummer;
    }
    return doppelt;
}

void ArtsernrSpeichern(const TArtsernrgenAuftrag &auftrag, const QStringList &nummern)
{
    TZNObjHandle<TArtsernr> serien = TArtsernr::GetObjHandle();
    serien->OpenEmpty();
    TObjectTransaction transaktion(*serien);
    for (const QString &nummer : nummern) {
        if (nummer.trimmed().isEmpty())
            continue;
        serien->Insert();
        serien->Set_SERIENNR(nummer);
        serien->Set_ARTIKELLFDNR(int(auftrag.ArtikelLfdnr));
        serien->Set_KUNDENLFDNR(int(auftrag.KundenLfdnr));
        serien->Set_LIEFERANTENLFDNR(int(auftrag.LieferantenLfdnr));
        serien->Set_ATRPOSLFDNR(int(auftrag.AtrposLfdnr));
        serien->Set_BSTPOSLFDNR(int(auftrag.BstposLfdnr));
        serien->Set_ARTBUCHLFDNR(int(auftrag.ArtbuchLfdnr));
        serien->Set_LAGERLFDNR(int(auftrag.LagerLfdnr));
        serien->Post();
    }
    // Reached only when every Post has returned; an exception leaves the function before it.
    transaktion.Commit();
}
