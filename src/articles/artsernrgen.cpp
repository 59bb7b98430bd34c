/*
 * Turns a mask, a start number and a step into serial numbers, and reads and writes those settings
 * on the article record. Numbers stay digit strings throughout, so their length is not bound by an
 * integer type; only the values kept in the article are 32-bit. The expected order is to load the
 * settings, check them with ArtsernrgenFehler, generate, and then store the rows. The generating
 * step does not check again and relies on digits and on at least one "#".
 */
#include "articles/artsernrgen.h"

#include "model/btobj.h"
#include "model/objecttransaction.h"

#include <algorithm>

namespace {

// The empty text needs its own test, because all_of is true for an empty range.
bool ArtsernrgenNurZiffern(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString ArtsernrgenOhneFuehrendeNullen(const QString &ziffern)
{
    // Stops before the last digit, so "000" becomes "0" and not an empty text.
    qsizetype erste = 0;
    while (erste < ziffern.size() - 1 && ziffern.at(erste) == u'0')
        ++erste;
    return ziffern.mid(erste);
}

// The number's digits put into the "#" of the mask from left to right; a
// number longer than the mask's "#" gets more of them at the first one.
QString ArtsernrgenEinsetzen(QString maske, QString ziffern)
{
    const qsizetype stellen = maske.count(u'#');
    while (ziffern.size() < stellen)
        ziffern.prepend(u'0');
    // The extra places go in at the first "#": "1000" in "A##" makes the mask "A####" and the
    // result "A1000". Without a "#" there would be no place to insert at.
    if (ziffern.size() > stellen)
        maske.insert(maske.indexOf(u'#'), QString(ziffern.size() - stellen, u'#'));
    // Digits and "#" are equal in number by now, so the index cannot run past the end of ziffern.
    qsizetype naechste = 0;
    for (QChar &zeichen : maske)
        if (zeichen == u'#')
            zeichen = ziffern.at(naechste++);
    return maske;
}

int ArtsernrgenZahl(const QString &text)
{
    // toInt also fails on a number beyond the int range, so such a start or step becomes 1 just
    // like unreadable text, 0 or a negative one.
    bool ok = false;
    const int zahl = text.trimmed().toInt(&ok);
    return ok && zahl > 0 ? zahl : 1;
}

} // namespace

TArtsernrgenVorgabe ArtsernrgenVorgabe(qint64 artikelLfdnr)
{
    TArtsernrgenVorgabe vorgabe;
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    if (!artikel->OpenLfdnr(artikelLfdnr))
        return vorgabe;
    // An empty mask in the article leaves the default "#" of the struct in place.
    if (!artikel->Get_SERNRGENMASKE().isEmpty())
        vorgabe.Maske = artikel->Get_SERNRGENMASKE();
    vorgabe.Start = QString::number(qMax(1, artikel->Get_SERNRGENSTART()));
    vorgabe.Schritt = QString::number(qMax(1, artikel->Get_SERNRGENSTEP()));
    return vorgabe;
}

void ArtsernrgenVorgabeSpeichern(qint64 artikelLfdnr, const TArtsernrgenVorgabe &vorgabe)
{
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    artikel->AutoTransaction = true;
    artikel->AutoLock = true;
    artikel->AutoRefresh = true;
    if (!artikel->OpenLfdnr(artikelLfdnr))
        return;
    artikel->Edit();
    artikel->Set_SERNRGENMASKE(vorgabe.Maske);
    artikel->Set_SERNRGENSTART(ArtsernrgenZahl(vorgabe.Start));
    artikel->Set_SERNRGENSTEP(ArtsernrgenZahl(vorgabe.Schritt));
    artikel->Post();
}

QString ArtsernrgenFehler(int anzahl, const TArtsernrgenVorgabe &vorgabe)
{
    if (anzahl < 1)
        return QStringLiteral("Bitte eine gültige Anzahl angeben.");
    if (!ArtsernrgenNurZiffern(vorgabe.Start))
        return QStringLiteral("Bitte eine gültige Startzahl angeben.");
    if (!ArtsernrgenNurZiffern(vorgabe.Schritt))
        return QStringLiteral("Bitte eine gültige Schrittweite angeben.");
    if (!vorgabe.Maske.contains(u'#'))
        return QStringLiteral("Bitte ein gültiges Seriennummernformat angeben. (Mindestens ein \"#\".)");
    return QString();
}

QStringList ArtsernrGenerieren(const TArtsernrgenVorgabe &vorgabe, int anzahl, QString &naechsterStart)
{
    QStringList nummern;
    // Leading zeros are dropped first, as they would otherwise count as digits and widen the mask:
    // "0007" in "##" gives "07".
    QString zahl = ArtsernrgenOhneFuehrendeNullen(vorgabe.Start);
    for (int i = 0; i < anzahl; ++i) {
        nummern << ArtsernrgenEinsetzen(vorgabe.Maske, zahl);
        zahl = DezimalSumme(zahl, vorgabe.Schritt);
    }
    // The loop adds the step once more after the last number, so zahl already is the first number
    // of the following run.
    naechsterStart = zahl;
    return nummern;
}

QString DezimalSumme(const QString &a, const QString &b)
{
    QString summe;
    int uebertrag = 0;
    // Adds from the right as on paper, and the carry alone keeps the loop going: "998" + "7" gives
    // 5 carry 1, 0 carry 1, 0 carry 1, then 1, so "1005".
    for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0 || j >= 0 || uebertrag != 0; --i, --j) {
        const int stelle = (i >= 0 ? a.at(i).digitValue() : 0) + (j >= 0 ? b.at(j).digitValue() : 0) + uebertrag;
        summe.prepend(QChar(u'0' + stelle % 10));
        uebertrag = stelle / 10;
    }
    return ArtsernrgenOhneFuehrendeNullen(summe.isEmpty() ? QStringLiteral("0") : summe);
}

void ArtsernrSpeichern(const TArtsernrgenAuftrag &auftrag, const QStringList &nummern)
{
    TZNObjHandle<TArtsernr> serien = TArtsernr::GetObjHandle();
    serien->OpenEmpty();
    // One transaction spans all rows; Commit is reached only when every Post has returned without
    // an exception.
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
    transaktion.Commit();
}
