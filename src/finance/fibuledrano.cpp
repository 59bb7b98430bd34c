/*
 * Turns bookings into records of the Ledrano library and hands them over one at a time.
 * StartLedrano opens the library, sets client and batch, starts the run and passes Buchung as its
 * target. Buchung sees to both accounts, then to the payment term, and inserts the posting last,
 * since it refers to them; a failed step keeps the posting from being inserted and its text
 * becomes the booking's error. The steps share one TWQRX object, whose records are cleared and
 * filled again before each use.
 */
#include "finance/fibuledrano.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "finance/fibuexportlauf.h"
#include "finance/wqrx.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace Finance {

namespace {

const QString kKeinKonto = QStringLiteral("Es wurde kein Soll- oder Habenkonto eingetragen!");
const QString kKontoart = QStringLiteral("Kontoart \"%s\" wird nicht unterstützt!");
const QString kKeinSachkonto =
    QStringLiteral("Das Sachkonto \"%s\" existiert nicht!\r\nBitte legen Sie das Konto in der Ledrano an.");
const QString kKeinPersonenkonto = QStringLiteral("Das Konto für den %s \"%s\" existiert nicht!");
const QString kKeinAuftrag = QStringLiteral(
    "Es ist kein Auftrag mehr mit dieser Buchung verknüpft, da dieser wohl manuell von Ihnen gelöscht wurde.\r\n"
    "Mangels Auftragsdaten kann diese Buchung daher nicht übergeben werden.");
const QString kKeineBestellung = QStringLiteral(
    "Es ist keine Bestellung mehr mit dieser Buchung verknüpft, da diese wohl manuell von Ihnen gelöscht wurde.\r\n"
    "Mangels Bestelldaten kann diese Buchung daher nicht übergeben werden.");
const QString kMandantFehlt = QStringLiteral("Bitte erst einen Mandanten und eine Stapeldatei wählen!\r\n"
                                             "(Menü \"Einstellungen/Programmoptionen: Schnittstelle Fibu\")");

// The library's kind of the first letter of a booking's account kind; 0: none.
int KontoArt(const QString &art)
{
    if (art.isEmpty())
        return 0;
    // Only the first letter counts, in either case: "Debitor" and "d" both give kaDebitor.
    switch (art.at(0).toUpper().unicode()) {
    case u'D':
        return kaDebitor;
    case u'K':
        return kaKreditor;
    case u'S':
        return kaSachkonto;
    default:
        return 0;
    }
}

QString KontoArtText(int kontoArt)
{
    switch (kontoArt) {
    case kaDebitor:
        return QStringLiteral("Debitor/Kunden");
    case kaKreditor:
        return QStringLiteral("Kreditor/Lieferanten");
    default:
        return QStringLiteral("Sachkonto");
    }
}

} // namespace

int FibuZahlart(const QString &zahlweise)
{
    static const struct {
        const char *Teil;
        int Code;
    } kArten[] = {{"ÜBERWEISUNG", 1}, {"ABBUCHUNG", 4}, {"EINZUG", 3},
                  {"SCHECK", 2},      {"LASTSCHRIFT", 4}, {"VORKASSE", 1}};
    int code = 0;
    // The loop does not stop at a hit, so the last matching entry wins: "Lastschrifteinzug"
    // contains EINZUG (3) and LASTSCHRIFT (4) and gives 4. A text without any of the words gives
    // 0.
    for (const auto &art : kArten)
        if (zahlweise.contains(QString::fromUtf8(art.Teil), Qt::CaseInsensitive))
            code = art.Code;
    return code;
}

// Gives 0 for whatever is not a whole number in int's range, empty text included: " 12 " gives 12,
// "12a" gives 0. StartLedrano reads 0 as not chosen.
int FibuNummer(const QString &text)
{
    bool ok = false;
    const int nummer = text.trimmed().toInt(&ok);
    return ok ? nummer : 0;
}

// The two account settings are read once here, so a setting changed during a run does not reach
// the target already at work.
TFibuLedranoZiel::TFibuLedranoZiel(TWQRX &wqrx, bool fehlerZeigen)
    : KtoAutomAnlegen(SysSetup().ReadBool(QStringLiteral("LedranoKtoAutomAnlegen"))),
      KtoAutomAktual(SysSetup().ReadBool(QStringLiteral("LedranoKtoAutomAktual"))), FWQRX(wqrx),
      FFehlerZeigen(fehlerZeigen)
{
}

TFibuLedranoZiel::~TFibuLedranoZiel() = default;

void TFibuLedranoZiel::ZahlungszieleLesen()
{
    // Each call replaces the list read before.
    FZiele = std::make_unique<TWQRXZahlungszielItems>(FWQRX);
    FZiele->ReadZahlungsziele();
}

QString TFibuLedranoZiel::Buchung(const TCustomFibu &buchung)
{
    if (buchung.Get_SOLLKTO().trimmed().isEmpty() || buchung.Get_HABENKTO().trimmed().isEmpty())
        return kKeinKonto;
    QString fehler;
    int arten[2] = {0, 0};
    const QString konten[2] = {buchung.Get_SOLLKTO(), buchung.Get_HABENKTO()};
    const QString artTexte[2] = {buchung.Get_SOLLKTOART(), buchung.Get_HABENKTOART()};
    for (int seite = 0; seite < 2; ++seite) {
        const int art = KontoArt(artTexte[seite]);
        // The credit side's kind is checked even after the debit side failed, and its error then
        // replaces the earlier one: with a missing debit account and a credit kind "X", the text
        // names "X".
        if (art == 0)
            fehler = Format(kKontoart, {artTexte[seite]});
        // A failed debit side leaves the credit account alone in Ledrano.
        if (!fehler.isEmpty())
            continue;
        arten[seite] = art;
        fehler = Konto(buchung, konten[seite], art);
    }
    if (!fehler.isEmpty())
        return fehler;
    const int zahlungsziel = Zahlungsziel(buchung, fehler);
    if (!fehler.isEmpty())
        return fehler;
    TWQRXBuchung &satz = FWQRX.Buchung;
    // Starts from a blank record, so that nothing of the previous booking is left in fields not
    // set below.
    satz = TWQRXBuchung();
    satz.ZahlungszielNr = zahlungsziel;
    satz.SollKontoArt = arten[0];
    satz.HabenKontoArt = arten[1];
    satz.Buchungsdatum = FibuTag(buchung.Get_DATUM());
    satz.Belegdatum = FibuTag(buchung.Get_ATRDATUM());
    satz.Beleg = buchung.Get_BELEG();
    satz.Buchungstext = buchung.Get_BUCHUNGSTEXT();
    satz.SollKonto = konten[0];
    satz.HabenKonto = konten[1];
    satz.Brutto = buchung.Get_BRUTTO();
    satz.SteuerProzent = buchung.Get_STEUERPROZENT();
    if (!FWQRX.BuchungEinfuegen(FFehlerZeigen))
        return FWQRX.Get_ErrorMsg();
    return QString();
}

// Decides whether an account is left alone, created (modus 1) or updated (modus 2). A Sachkonto is
// only looked up: it exists or the booking fails. A debtor or creditor account is created only
// with KtoAutomAnlegen and updated only with KtoAutomAktual; without the latter an existing one is
// accepted as it is.
QString TFibuLedranoZiel::Konto(const TCustomFibu &buchung, const QString &konto, int kontoArt)
{
    int modus = 0;
    // Only the answer 1 counts as existing; any other value is treated as a missing account.
    if (FWQRX.ExistiertKonto(konto, kontoArt) == 1) {
        if (kontoArt == kaSachkonto || !KtoAutomAktual)
            return QString();
        modus = 2;
    } else {
        if (kontoArt == kaSachkonto)
            return Format(kKeinSachkonto, {konto});
        if (!KtoAutomAnlegen)
            return Format(kKeinPersonenkonto, {KontoArtText(kontoArt), konto});
        modus = 1;
    }
    // Asked only when address data is about to be written: a booking without ADRNR still passes
    // when its accounts are left as they are.
    if (buchung.Get_ADRNR().trimmed().isEmpty())
        return kontoArt == kaDebitor ? kKeinAuftrag : kKeineBestellung;
    Personenkonto(buchung, konto);
    if (!FWQRX.Peko(modus, kontoArt, FFehlerZeigen))
        return FWQRX.Get_ErrorMsg();
    return QString();
}

void TFibuLedranoZiel::Personenkonto(const TCustomFibu &buchung, const QString &konto)
{
    TWQRXPersonenkonto &p = FWQRX.Personenkonto;
    p = TWQRXPersonenkonto();
    p.Mahnsperre = buchung.Get_ADRMAHNSPERRE();
    p.SkontoTage = buchung.Get_ADRSKONTOTAGE();
    p.ZahlungIn = buchung.Get_ADRZAHLUNGIN();
    p.KontoNr = konto;
    p.AdressNr = buchung.Get_ADRNR().trimmed();
    // ATRNAME leads only when it is filled and ATRNAME2 is blank; otherwise it moves to the end.
    // The names A, B, C give B, C, A, while A, blank, C keep their order.
    if (!buchung.Get_ATRNAME().trimmed().isEmpty() && buchung.Get_ATRNAME2().trimmed().isEmpty()) {
        p.Name1 = buchung.Get_ATRNAME();
        p.Name2 = buchung.Get_ATRNAME2();
        p.Name3 = buchung.Get_ATRNAME3();
    } else {
        p.Name1 = buchung.Get_ATRNAME2();
        p.Name2 = buchung.Get_ATRNAME3();
        p.Name3 = buchung.Get_ATRNAME();
    }
    p.Anrede = buchung.Get_ATRANREDE();
    // The third name has a salutation of its own, which stays at its default when that name is
    // blank.
    if (!p.Name3.trimmed().isEmpty())
        p.Anrede3 = buchung.Get_ATRANREDE();
    p.UstIdNr = buchung.Get_ADRUSTIDNR();
    p.Land = buchung.Get_ATRLAND();
    p.Plz = buchung.Get_ATRPLZ();
    p.Ort = buchung.Get_ATRORT();
    p.Strasse = buchung.Get_ATRSTRASSE();
    p.BankName = buchung.Get_ADRBANK();
    p.BankKontoNr = buchung.Get_ADRBANKKTONR();
    p.BLZ = buchung.Get_ADRBLZ();
    p.SkontoProzent = buchung.Get_ADRSKONTO();
    p.Telefon = buchung.Get_ADRTELEFON1();
    p.Fax = buchung.Get_ADRFAX();
    p.EMail = buchung.Get_ADREMAIL();
    p.Bemerkung = buchung.Get_ADRBEMERKUNG();
}

// Only the kinds KD-RG and LFR-RG, compared exactly after trimming, get a payment term; others get
// 0 without an error. As 0 is also returned when the order number is missing, the caller has to
// test fehler and not the number.
int TFibuLedranoZiel::Zahlungsziel(const TCustomFibu &buchung, QString &fehler)
{
    const QString buchart = buchung.Get_BUCHART().trimmed();
    const bool kunde = buchart == u"KD-RG";
    if (!kunde && buchart != u"LFR-RG")
        return 0;
    if (buchung.Get_ATRAUFTRAGNR().trimmed().isEmpty()) {
        fehler = kunde ? kKeinAuftrag : kKeineBestellung;
        return 0;
    }
    // StartLedrano reads the terms before the run; this covers a caller that did not.
    if (!FZiele)
        ZahlungszieleLesen();
    const int nummer = FZiele->NeedZahlungsziel(buchung.Get_ATRSKONTOTAGE(), buchung.Get_ATRSKONTO(),
                                                buchung.Get_ATRZAHLUNGIN(), FibuZahlart(buchung.Get_ATRZAHLWEISE()),
                                                FFehlerZeigen);
    // A negative number means failure. Buchung stops on the text set here, so the number never
    // reaches a record.
    if (nummer < 0)
        fehler = FWQRX.Get_ErrorMsg();
    return nummer;
}

// The result alone does not tell whether a run took place, which is what gelaufen is for: after a
// run with one refused booking the result is false and gelaufen true; without a client both are
// false.
bool StartLedrano(TFibuExportLauf &lauf, const TFibuAuswahl &auswahl, const QString &mandantNr,
                  const QString &stapelNr, bool fehlerZeigen, bool *gelaufen)
{
    if (gelaufen)
        *gelaufen = false;
    if (!OpenWQRX())
        return false;
    TWQRX &wqrx = *WQRXInterface();
    wqrx.MandantenNr = FibuNummer(mandantNr);
    wqrx.StapelNr = FibuNummer(stapelNr);
    // Checked before Start, so that no booking is selected and no old mark settled for a run that
    // cannot go ahead.
    if (wqrx.MandantenNr == 0 || wqrx.StapelNr == 0) {
        MsgBox(kMandantFehlt, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!lauf.Start(auswahl))
        return false;
    // Has to be set before Uebergeben, whose marks carry it. The file name stays empty because the
    // postings go straight into the library.
    lauf.Ziel({QStringLiteral("E"), QString()});
    TFibuLedranoZiel ziel(wqrx, fehlerZeigen);
    ziel.ZahlungszieleLesen();
    lauf.Uebergeben([&ziel](TCustomFibu &buchung) { return ziel.Buchung(buchung); });
    lauf.Ende();
    if (gelaufen)
        *gelaufen = true;
    return lauf.Zaehler().Vollstaendig();
}

} // namespace Finance
