/*
 * Connects the program to an accounting package's interface library: it finds the library, loads
 * it, and passes customer accounts, bookings and payment terms to it as fixed-size records and
 * NUL-terminated ANSI buffers. The calls build on each other: Init picks a library file and its
 * layout, Load binds the entry points, Status asks whether the library is ready, and then a client
 * and a batch are chosen before bookings go out. OpenWQRX runs the first three steps and keeps the
 * resulting object as the one shared instance until FreeWQRX. Results of the data calls pass
 * through CheckError, which leaves the raw value in Ergebnis and a failure's code in FehlerNr for
 * the message lookup. TWQRXZahlungszielItems keeps a list of payment terms on top of this and adds
 * a new term when no listed one fits.
 */
#include "finance/wqrx.h"

#include "base/assertion.h"
#include "base/codepage.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/verove.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "base/znsystem.h"
#include "db/prgdata.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cstring>

namespace Finance {

namespace {

// ---- texts ------------------------------------------------------------------------------------

// %1: the folder ledrano.ini is read from (here the system's settings folder,
// where Windows keeps it in its own folder).
const QString kPfadNichtGefunden = QStringLiteral(
    "Pfad zur Ledrano nicht gefunden.\r\nStellen Sie sicher, dass die Ledrano richtig installiert ist,\r\n"
    "und sich eine ledrano.ini im Ordner %1 befindet.");
// The %s places are filled by Format in the order file name, version found, version wanted, unlike
// the %1 text above, which goes through QString::arg.
const QString kVersionFalsch = QStringLiteral(
    "Es wurde eine Ledrano Schnittstelle (%s) gefunden, aber dessen\r\nVersion (%s) stimmt nicht mit der "
    "gesuchten (%s) überein.");
const QString kKeineSchnittstelle = QStringLiteral(
    "Keine passende Schnittstelle zur Ledrano gefunden.\r\nEs werden die Ledrano Versionen 6.2, 7.0, oder höher "
    "unterstützt.\r\nIst die passende Version installiert, muss sich eine WQRX62.DLL oder\r\nWQRX70.DLL im Ledrano "
    "Verzeichnis befinden.");
const QString kNichtLadbar = QStringLiteral("Kann die DLL %s per LoadLibrary nicht einladen (Fehlercode: %s)!");
const QString kEinsprungFehlt =
    QStringLiteral("Einsprungspunkt %s in %s nicht gefunden.\r\nEventuell ist die Version veraltert!");
const QString kNichtOeffnen = QStringLiteral("Kann Fibu-Schnittstelle nicht öffnen.");
const QString kStatusFehler = QStringLiteral("Fehler Fibu-Schnittstelle (Fehler Nr. %s)");
const QString kKeineInformationen =
    QStringLiteral("Zu diesem Fehler (%s) liegen leider keine weiteren Informationen vor.");
const QString kAutomAngelegt = QStringLiteral("von Brelvik Tessaro autom. angelegt");

const QString kMandantUnzulaessig = QStringLiteral(
    "Es wurde ein unzulässiger Mandant gewählt! Prüfen Sie im Menü \"Einstellungen/Programmoptionen: Schnittstelle "
    "zu Fibu\", ob der gewählte Mandant und Stapel korrekt ist. Wählen Sie diesen dort ggfs. neu aus!");

// Pairs a result code with its message. The text stays a plain UTF-8 literal and becomes a QString
// when ErrorMsg looks it up.
struct TFehlerText {
    int32_t Code;
    const char *Text; // UTF-8
};

// Searched from top to bottom by ErrorMsg. The codes have gaps, and a code not listed gets the
// general text with its number. -5 and -56 are absent because ErrorMsg answers both with one
// shared text before it looks here.
const TFehlerText kFehlerTexte[] = {
    {-1, "Keine Mandanten, keine Konten oder keine Stapel vorhanden!"},
    {-3, "Datenbank-Fehler in Ledrano. Prüfen Sie, ob die Ledrano korrekt installiert und lauffähig ist."},
    {-6, "Es wurde ein unzulässiger Fibu-Stapel gewählt! Prüfen Sie im Menü \"Einstellungen/Programmoptionen: "
         "Schnittstelle zu Fibu\", ob der gewählte Mandant und Stapel korrekt ist. Wählen Sie diese dort ggfs. neu "
         "aus!"},
    {-7, "Unzulässige Kontoart. Die Neuanlage dieses Kontotyps sollte ggfs. direkt in der Ledrano erfolgen!"},
    {-8, "Das Sollkonto ist ungültig!"},
    {-9, "Das Habenkonto ist ungültig!"},
    {-11, "Das Belegdatum ist ungültig! Prüfen Sie, ob das Buchungsdatum in dem Buchungsjahr liegt, das in der Fibu "
          "aktiviert wurde."},
    {-12, "fehlerhafter Bruttobetrag"},
    {-13, "Der Steuersatz ist ungültig! Prüfen Sie, ob in der Fibu der Steuersatz definiert wurde und ob bei den "
          "bebuchten Konten die Verwendung dieses Steuersatzes aktiviert wurde, d.h. ob Sie überhaupt den gewählten "
          "Steuersatz auf dieses Konto buchen dürfen."},
    {-14, "Der Steuerbetrag ist ungültig! Prüfen Sie, ob in der Fibu der gewählte Steuersatz identisch ist mit den "
          "in der Tessaro eingetragenen Steuerprozenten. Evtl. fehlt bei der Buchung auch einfach nur die Angabe der "
          "Steuer."},
    {-15, "fehlerhaftes Gegenkonto"},
    {-16, "Die Bankverbindung des Kunden/Lieferanten ist ungültig. Prüfen Sie in den Stammdaten, ob die BLZ oder "
          "KtoNr. unvollständig ist oder ungültige Zeichen enthält."},
    {-17, "uzl_Skontoprozente"},
    {-18, "WQRXERR_uzl_Mahnkennziffer"},
    {-19, "WQRXERR_uzl_Kuerzel: Bitte Steuersatz prüfen!"},
    {-20, "WQRXERR_uzl_Format"},
    {-23, "WQRXERR_uzl_Kostenstelle"},
    {-24, "WQRXERR_uzl_Kostenrechnung"},
    {-25, "WQRXERR_uzl_Teilbuchungsanzahl"},
    {-26, "WQRXERR_uzl_Split"},
    {-27, "WQRXERR_uzl_Zahlungsziel"},
    {-28, "WQRXERR_kein_Konto"},
    {-29, "WQRXERR_kein_Kuerzel"},
    {-30, "Name fehlt beim Kunden/Lieferanten: Das Anlegen des Debitors bzw. Kreditors ist fehlgeschlagen, da in "
          "den Stammdaten kein Name eingetragen wurde."},
    {-31, "Es wurde versucht ein Konto anzulegen, das bereits existiert."},
    {-32, "Kürzel ist bereits vorhanden! Bei der Anlage eines Kontos wurde ein Kürzel verwendet, das bereits bei "
          "einem anderen Konto eingetragen wurde. Legen Sie das Konto manuell an und wählen ein eindeutiges Kürzel "
          "oder aktivieren Sie in der Fibu die Einstellung \"doppelte Kürzel zulassen\""},
    {-33, "WQRXERR_Konto_nicht_loeschbar"},
    {-34, "WQRXERR_gleiche_Kostenstellen"},
    {-35, "WQRXERR_keine_Kostenstellen"},
    {-36, "Schnittstelle kann nicht aktiviert werden. Prüfen Sie, ob das Programm Ledrano auf Ihrem PC korrekt "
          "installiert ist! (Datei WQRX.ini ist nicht vorhanden.)"},
    {-37, "Ein Überlauf ist aufgetreten! Bitte Programme beenden und neu starten"},
    {-38, "Die letzte KtoNr in der Sortierreihenfolge enthält keine Zahl und kann daher nicht erhöhlt werden. "
          "Korrigieren Sie bitte die letzte KtoNr in der Fibu!"},
    {-39, "WQRXERR_keinDatensatz"},
    {-40, "WQRXERR_keinInit"},
    {-41, "WQRXERR_OmnisParameterzahl"},
    {-42, "WQRXERR_Thread"},
    {-43, "WQRXERR_uzl_Kostenschablone"},
    {-44, "WQRXERR_uzl_Zeitraum"},
    {-45, "WQRXERR_uzl_Aufbau"},
    {-46, "WQRXERR_uzl_Kostenkennung"},
    {-47, "WQRXERR_uzl_Kostenbetrag"},
    {-48, "WQRXERR_uzl_Sortierung"},
    {-49, "WQRXERR_Fremdwaehrungssplit"},
    {-50, "Das Zahlziel existiert nicht!"},
    {-51, "WQRXERR_uzl_Skontoprozent"},
    {-52, "WQRXERR_uzl_Zahltage"},
    {-53, "WQRXERR_uzl_Skontotage"},
    {-54, "WQRXERR_uzl_TagInMonat"},
    {-55, "WQRXERR_uzl_MonatePlus"},
    {-61, "Das Valutadatum ist ungültig"},
    {-62, "Bitte vergeben Sie eine Belegnummer"},
    {-83, "Unzulässige Währung"},
    {-89, "Nicht DATEV-konforme Anlage von Konten. Bitte in den Grundeinstellungen unter Konten die "
          "DATEV-Einstellungen anpassen."},
};

// ---- records ----------------------------------------------------------------------------------

// A record of fixed size, zero-filled; every field is checked against the
// size before a byte is written.
class TRecordWriter {
public:
    // The zero fill matters: fields and gaps that no call writes go to the library as number 0 or
    // as an empty text.
    explicit TRecordWriter(int size) : FBytes(size, '\0') {}

    // A 32-bit number, little-endian.
    void Int(int offset, int32_t value)
    {
        Check(offset, 4);
        // Goes through unsigned so that the shifts work on the plain bit pattern of a negative
        // value too: -1 becomes FF FF FF FF, and 300 becomes 2C 01 00 00.
        const auto u = uint32_t(value);
        for (int i = 0; i < 4; ++i)
            FBytes[offset + i] = char((u >> (8 * i)) & 0xFF);
    }
    // A text field of width bytes: at most width - 1 characters and a NUL.
    void Text(int offset, int width, const QString &text)
    {
        Check(offset, width);
        // TA writes up to width - 1 bytes and then the NUL, so the field is never exceeded: a
        // width of 7 takes the six characters of a date and its terminator.
        TWQRX::TA(text, FBytes.data() + offset, width - 1);
    }
    const QByteArray &Bytes() const { return FBytes; }

private:
    void Check(int offset, int width) const
    {
        // A field may end exactly at the record's end. With 10 bytes, offset 6 and width 4 pass,
        // while offset 7 and width 4 are refused.
        Assert(offset >= 0 && width > 0 && offset + width <= FBytes.size(),
               QStringLiteral("Feld %1 (%2 Bytes) außerhalb des Satzes von %3 Bytes")
                   .arg(offset).arg(width).arg(FBytes.size()));
    }

    QByteArray FBytes;
};

QString DatumText(const QDate &date)
{
    // Day, month and two-digit year without separators, so 5 March 2024 gives "050324". An invalid
    // date gives an empty text, which leaves the record's date field empty.
    return date.isValid() ? date.toString(QStringLiteral("ddMMyy")) : QString();
}

// ---- the program's one object ------------------------------------------------------------------

std::unique_ptr<TWQRX> &Instance()
{
    // Created on first use and handed out by reference, so that OpenWQRX can fill it and FreeWQRX
    // can empty it.
    static std::unique_ptr<TWQRX> instance;
    return instance;
}

// The folder set by SetLedranoIniFolder. Empty means that none is set and LedranoIniFolder falls
// back to the system's folder.
QString &IniFolder()
{
    static QString folder;
    return folder;
}

// LDConvertDS of this computer's section: from the program folder's INI,
// then from the writable copy, whose value wins.
bool ReadConvertDS()
{
    const TPrgData &prg = PrgData();
    if (prg.PrgIniName.isEmpty())
        return true;
    bool convert = true;
    // The value read so far is passed as the default for the next file, so a file without the key
    // changes nothing: false in the program folder stays false when the writable copy has no such
    // entry. Swapping the two files would reverse which one wins.
    for (const QString &file : {prg.ProgrammPfad + prg.PrgIniName, prg.WritablePrgIniPfad() + prg.PrgIniName})
        if (QFileInfo(file).isFile())
            convert = IniReadBool(file, PrgComputerName(), QStringLiteral("LDConvertDS"), convert,
                                  TzdCustomIniFile::emIgnore);
    return convert;
}

// The form in which a yes/no value is handed over, both as a call argument and inside the customer
// record: -1 for on, 0 for off.
int32_t Schalter(bool on)
{
    return on ? -1 : 0;
}

} // namespace

// ---- TWQRX ------------------------------------------------------------------------------------

TWQRX::TWQRX(std::unique_ptr<AccountingLink> link) : ConvertDS(ReadConvertDS()), FLink(std::move(link))
{
    // The later calls use FLink without testing it, so a missing link has to stop here.
    Assert(FLink != nullptr, QStringLiteral("TWQRX ohne Verbindung zur Bibliothek"));
}

TWQRX::~TWQRX()
{
    // Does nothing when no library is loaded, so an object whose Init or Load failed can be
    // destroyed like any other.
    Unload();
}

bool TWQRX::Init()
{
    // Marks the search as running. Neither this value nor wsKeine is accepted by Load, so only a
    // successful TestDLL opens the way to loading.
    Schnittstelle = wsSuche;
    LedranoPfad = GetLedranoPfad();
    if (LedranoPfad.isEmpty()) {
        Schnittstelle = wsKeine;
        MsgBox(kPfadNichtGefunden.arg(QDir::toNativeSeparators(LedranoIniFolder())));
        return false;
    }
    // TestDLL and Load append the file name directly to this path, so the separator must be there
    // before the first candidate is tried.
    LedranoPfad = WithBackSlash(LedranoPfad);
    struct TKandidat {
        const char *Name;
        int Major, Minor, Kind;
    };
    // Tried from the newest to the oldest, and the first file that passes wins. A missing file is
    // skipped silently; one that is present but too old shows its own message, and the search goes
    // on. The 7.x and 8.0 files share one record layout, 6.2 has its own.
    for (const TKandidat &k : {TKandidat{"WQRX80.so", 8, 0, wsVersion7}, TKandidat{"WQRX72.so", 7, 2, wsVersion7},
                               TKandidat{"WQRX71.so", 7, 0, wsVersion7}, TKandidat{"WQRX70.so", 7, 0, wsVersion7},
                               TKandidat{"WQRX62.so", 6, 2, wsVersion62}})
        if (TestDLL(QString::fromLatin1(k.Name), k.Major, k.Minor, k.Kind))
            return true;
    Schnittstelle = wsKeine;
    MsgBox(kKeineSchnittstelle);
    return false;
}

bool TWQRX::TestDLL(const QString &fileName, int major, int minor, int kind)
{
    const QString path = LedranoPfad + fileName;
    if (!QFileInfo(path).isFile())
        return false;
    int v[4];
    GetBuildInfo(path, v[0], v[1], v[2], v[3]);
    // Accepts the wanted version or a newer one: for 7.2, a file with 7.1 is refused, 7.2 and 8.0
    // pass. A major number of 1 passes whatever was wanted. The file name and layout are stored
    // together here, and Load and BuchungRecord rely on them matching.
    if (v[0] > major || (v[0] == major && v[1] >= minor) || v[0] == 1) {
        DLLName = fileName;
        Schnittstelle = kind;
        return true;
    }
    const QString gefunden = QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
    const QString gesucht = QStringLiteral("%1.%2.0.0").arg(major).arg(minor);
    MsgBox(Format(kVersionFalsch, {fileName, gefunden, gesucht}));
    return false;
}

bool TWQRX::Load()
{
    if (Loaded)
        return true;
    // Without a successful Init there is no file name to load, so this returns false without a
    // message.
    if (Schnittstelle != wsVersion62 && Schnittstelle != wsVersion7)
        return false;
    const QString path = LedranoPfad + DLLName;
    QString error;
    if (!FLink->Load(path, error)) {
        MsgBox(Format(kNichtLadbar, {path, error}));
        return false;
    }
    // Binds the complete set of entry points at once, so that a library lacking one is turned down
    // here and not in the middle of a booking. On the first missing one the library is released
    // again before the message appears, and Loaded stays false.
    for (int i = 0; i < kWQRXEntryCount; ++i) {
        const auto entry = TWQRXEntry(i);
        if (!FLink->Bind(entry)) {
            FLink->Unload();
            Loaded = false;
            MsgBox(Format(kEinsprungFehlt, {QString::fromLatin1(WQRXEntryName(entry)), path}));
            return false;
        }
    }
    Loaded = true;
    return true;
}

// Returns true only when a library was really released, so repeated calls do no harm.
bool TWQRX::Unload()
{
    if (!Loaded)
        return false;
    FLink->Unload();
    Loaded = false;
    return true;
}

bool TWQRX::Status()
{
    // Here 1 alone means ready, unlike the other calls, where any result from 0 up is a success.
    // The raw value goes into FehlerNr, which OpenWQRX shows, and Ergebnis is left as it was.
    FehlerNr = FLink->WQRX_Status();
    return FehlerNr == 1;
}

bool TWQRX::CheckError(int32_t result)
{
    // Ergebnis keeps the raw value because successful calls return numbers in it, such as the
    // chosen client. FehlerNr is reset to 0 on success: a result of 5 gives Ergebnis 5 and
    // FehlerNr 0, while -8 puts -8 into both.
    Ergebnis = result;
    FehlerNr = result < 0 ? result : 0;
    return result >= 0;
}

QString TWQRX::Get_ErrorMsg() const
{
    // Describes the most recent failure, so ask right after a call has failed. After a successful
    // one the number is 0, which has no entry in the table and yields the general text.
    return ErrorMsg(FehlerNr);
}

QString TWQRX::ErrorMsg(int32_t fehlerNr)
{
    if (fehlerNr == -5 || fehlerNr == -56)
        return kMandantUnzulaessig;
    for (const TFehlerText &f : kFehlerTexte)
        if (f.Code == fehlerNr)
            return QString::fromUtf8(f.Text);
    return Format(kKeineInformationen, {QString::number(fehlerNr)});
}

QString TWQRX::FromBuffer(const char *buffer, int size)
{
    // The search for the NUL stops at size, so a buffer the library filled to its last byte is
    // read whole and not beyond its end.
    return FromAnsi(buffer, qsizetype(strnlen(buffer, size_t(size))));
}

bool TWQRX::Auswahl(int32_t result, const char *name, int32_t &nr, QString &text)
{
    // The library call is an argument of this method and has therefore already filled the name
    // buffer when the body starts. On failure the number becomes 0 and the text empty, so an
    // earlier choice does not survive a failed one.
    const bool ok = CheckError(result);
    nr = ok ? Ergebnis : 0;
    text = ok ? FromBuffer(name, kWQRXNameBreite) : QString();
    return ok;
}

bool TWQRX::HoleMandantenNr()
{
    // Zeroed beforehand, so that a call which writes no name yields an empty text.
    char name[kWQRXNameBreite] = {};
    return Auswahl(FLink->WQRX_HoleMandantenNr(0, name), name, MandantenNr, MandantenName);
}

bool TWQRX::HoleStapelNr()
{
    char name[kWQRXNameBreite] = {};
    // The batch is looked up within MandantenNr, so HoleMandantenNr or a stored client number has
    // to come first.
    return Auswahl(FLink->WQRX_HoleStapelNr(0, MandantenNr, name), name, StapelNr, StapelName);
}

bool TWQRX::HoleKonto(int32_t kontoArt, QString &kontoNr, QString &name, QString &dritter)
{
    // Cleared before the call, so that a failure leaves the caller with empty texts and not with
    // those of an earlier account.
    kontoNr.clear();
    name.clear();
    dritter.clear();
    char nr[kWQRXKontoNrBreite] = {};
    char bez[kWQRXNameBreite] = {};
    char drei[kWQRXDritterTextBreite] = {};
    if (!CheckError(FLink->WQRX_HoleKonto(0, MandantenNr, kontoArt, 0, 0, nr, bez, drei)))
        return false;
    kontoNr = FromBuffer(nr, kWQRXKontoNrBreite);
    name = FromBuffer(bez, kWQRXNameBreite);
    dritter = FromBuffer(drei, kWQRXDritterTextBreite);
    return true;
}

int32_t TWQRX::ExistiertKonto(const QString &kontoNr, int32_t kontoArt)
{
    // Held in a variable because the library receives a bare pointer into these bytes, which must
    // live until the call returns.
    const QByteArray nr = ToAnsi(kontoNr); // NUL-terminated
    CheckError(FLink->WQRX_ExistiertKonto(MandantenNr, nr.constData(), kontoArt));
    // Hands back the library's raw answer. A negative value is an error, with FehlerNr set, and
    // not an answer about the account.
    return Ergebnis;
}

bool TWQRX::Peko(int32_t modus, int32_t kontoArt, bool fehlerZeigen)
{
    // Built from Personenkonto and MandantenNr as they are now, so the caller fills both before
    // calling.
    const QByteArray record = PekoRecord();
    return CheckError(FLink->WQRX_Peko(modus, kontoArt, record.constData(), Schalter(fehlerZeigen)));
}

bool TWQRX::BuchungEinfuegen(bool fehlerZeigen)
{
    // BuchungRecord takes any value other than wsVersion62 as the 7.x layout, so an unset
    // interface has to be turned away first. Ergebnis and FehlerNr keep their previous values in
    // this case.
    if (Schnittstelle != wsVersion62 && Schnittstelle != wsVersion7)
        return false;
    const QByteArray record = BuchungRecord();
    return CheckError(FLink->WQRX_BuchungEinfuegen(record.constData(), Schalter(fehlerZeigen)));
}

int32_t TWQRX::Zahlungsziel(const QString &kurzName, int32_t skontoTage, const TBcd &prozent1, int32_t tageB,
                            const TBcd &prozent2, int32_t nettoTage, int32_t d, int32_t e,
                            const QString &bezeichnung, int32_t zahlart, bool fehlerZeigen)
{
    char kurz[kWQRXKurzNameBreite] = {};
    char p1[kWQRXProzentBreite] = {};
    char p2[kWQRXProzentBreite] = {};
    char bez[kWQRXNameBreite] = {};
    // TA cuts each text to its buffer less one byte for the NUL. The percentages travel as texts
    // too, rounded to two decimals by Num2Str.
    TA(kurzName, kurz, kWQRXKurzNameBreite - 1);
    TA(Num2Str(prozent1), p1, kWQRXProzentBreite - 1);
    TA(Num2Str(prozent2), p2, kWQRXProzentBreite - 1);
    TA(bezeichnung, bez, kWQRXNameBreite - 1);
    CheckError(FLink->WQRX_Zahlungsziel(MandantenNr, 1, 0, kurz, skontoTage, p1, tageB, p2, nettoTage, d, e, bez,
                                        zahlart, Schalter(fehlerZeigen)));
    return Ergebnis;
}

int32_t TWQRX::HoleZahlungsziel(int32_t nummer, TWQRXZahlungszielDaten &daten)
{
    char kurz[kWQRXKurzNameBreite] = {};
    char p1[kWQRXProzentBreite] = {};
    char p2[kWQRXProzentBreite] = {};
    char bez[kWQRXNameBreite] = {};
    int32_t skontoTage = 0, tageB = 0, nettoTage = 0, d = 0, e = 0, zahlart = 0, naechste = 0;
    CheckError(FLink->WQRX_HoleZahlungsziel(0, MandantenNr, kurz, &skontoTage, p1, &tageB, p2, &nettoTage, &d, &e,
                                            bez, &zahlart, nummer, &naechste));
    // Resets the caller's data, then keeps the following number even when this one has no entry.
    // ReadZahlungsziele depends on that to step over gaps in the numbering.
    daten = TWQRXZahlungszielDaten();
    daten.NaechsteNummer = naechste;
    if (Ergebnis < 1)
        return Ergebnis;
    daten.KurzName = FromBuffer(kurz, kWQRXKurzNameBreite);
    daten.SkontoTage = skontoTage;
    daten.Prozent1 = StrToNum(FromBuffer(p1, kWQRXProzentBreite));
    daten.TageB = tageB;
    daten.Prozent2 = StrToNum(FromBuffer(p2, kWQRXProzentBreite));
    daten.NettoTage = nettoTage;
    daten.D = d;
    daten.E = e;
    daten.Bezeichnung = FromBuffer(bez, kWQRXNameBreite);
    daten.Zahlart = zahlart;
    return Ergebnis;
}

QString TWQRX::Num2Str(const TBcd &value) const
{
    const QChar local = FormatSettings().DecimalSeparator;
    // Rounded first, then written with the local decimal separator. With ConvertDS on and a local
    // point, 7.25 goes out as "7,25"; with it off, the text keeps the local separator.
    QString text = MyRound(value, 2).ToString(2, local);
    if (ConvertDS && local != u',')
        text.replace(local, u',');
    return text;
}

TBcd TWQRX::StrToNum(const QString &text) const
{
    if (text.isEmpty())
        return TBcd();
    const QChar local = FormatSettings().DecimalSeparator;
    QString t = text;
    // The reverse of Num2Str: under the same condition the library's comma becomes the local
    // separator, so that TryParse understands it. An empty or unreadable text gives a default TBcd
    // and no error.
    if (ConvertDS && local != u',')
        t.replace(u',', local);
    TBcd value;
    return TBcd::TryParse(t, value, local) ? value : TBcd();
}

void TWQRX::TA(const QString &text, char *buffer, int n)
{
    // Cut after the conversion, so that n counts the bytes in the buffer. The buffer needs n + 1
    // bytes: "ABCDE" with n = 3 leaves A, B, C and the NUL. Bytes behind the NUL are not touched,
    // which is why the callers pass zeroed buffers.
    const QByteArray bytes = ToAnsi(text).left(n);
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    buffer[bytes.size()] = '\0';
}

QByteArray TWQRX::PekoRecord() const
{
    const TWQRXPersonenkonto &p = Personenkonto;
    // The offsets below are the record's fixed layout. Each text width includes its NUL, so a
    // width of 41 holds 40 characters, and longer texts are cut silently.
    TRecordWriter r(kPekoGroesse);
    r.Int(0, MandantenNr);
    r.Int(4, Schalter(p.Mahnsperre));
    r.Int(8, 0);
    r.Int(12, p.SkontoTage);
    r.Int(16, p.ZahlungIn);
    // 20: three numbers 0, 32: an empty text, both left as the zero fill.
    r.Text(40, 8, p.KontoNr);
    // Trimmed before the cut, so that leading blanks do not use up the eight characters that fit.
    r.Text(48, 9, p.AdressNr.trimmed());
    r.Text(57, 41, p.Name1);
    r.Text(98, 16, p.Anrede);
    r.Text(114, 41, p.Name2);
    r.Text(155, 16, p.UstIdNr);
    r.Text(171, 4, p.Land);
    // The country field ends at 175, so the bytes 175 to 179 are skipped and stay zero. The same
    // holds for 303 to 345, 352 to 359 and 417 to 473 further down.
    r.Text(180, 7, p.Plz);
    r.Text(187, 31, p.Ort);
    r.Text(218, 31, p.Strasse);
    r.Text(249, 28, p.BankName);
    r.Text(277, 17, p.BankKontoNr);
    r.Text(294, 9, p.BLZ);
    // Five characters fit before the NUL, enough for a rate such as "12,50".
    r.Text(346, 6, Num2Str(p.SkontoProzent));
    r.Text(360, 41, p.Name3);
    r.Text(401, 16, p.Anrede3);
    r.Text(474, 21, p.Telefon);
    r.Text(495, 21, p.Fax);
    r.Text(516, 41, p.EMail);
    r.Text(557, 41, p.Bemerkung);
    // 598 and 626: empty texts to the end.
    return r.Bytes();
}

QByteArray TWQRX::BuchungRecord() const
{
    const TWQRXBuchung &b = Buchung;
    // The 6.2 layout lacks the tenth number (at 36) and the last text: every
    // field after the numbers sits 4 bytes earlier.
    const bool v62 = Schnittstelle == wsVersion62;
    // Subtracted from the 7.x offsets of the text fields: the booking date sits at 40 in 7.x and
    // at 36 in 6.2. The numbers up to offset 32 are the same in both and take no shift.
    const int shift = v62 ? 4 : 0;
    TRecordWriter r(v62 ? kBuchungGroesse62 : kBuchungGroesse7);
    r.Int(0, MandantenNr);
    r.Int(4, StapelNr);
    r.Int(8, 0);
    r.Int(12, b.ZahlungszielNr);
    r.Int(16, 0);
    r.Int(20, 0);
    r.Int(24, b.SollKontoArt);
    r.Int(28, b.HabenKontoArt);
    r.Int(32, 0);
    // Left out for 6.2, where offset 36 is already the first byte of the booking date.
    if (!v62)
        r.Int(36, 0);
    r.Text(40 - shift, 7, DatumText(b.Buchungsdatum));
    r.Text(47 - shift, 9, b.Beleg);
    r.Text(56 - shift, 36, b.Buchungstext);
    r.Text(92 - shift, 8, b.SollKonto);
    r.Text(100 - shift, 8, b.HabenKonto);
    // Twelve characters fit: nine digits, the separator and two decimals. A longer amount would
    // lose its last characters without an error, and a minus sign takes up one place.
    r.Text(108 - shift, 13, Num2Str(b.Brutto));
    r.Text(121 - shift, 6, Num2Str(b.SteuerProzent));
    // 127: 13 bytes left zero, 140: an empty text.
    r.Text(157 - shift, 7, DatumText(b.Belegdatum));
    // 164 and, in the 7.x layout, 168: empty texts to the end.
    return r.Bytes();
}

// ---- payment terms ----------------------------------------------------------------------------

TWQRXZahlungsziel &TWQRXZahlungszielItems::Add()
{
    // Each entry is allocated on its own, so references and pointers to it stay valid when the
    // vector grows.
    FItems.push_back(std::make_unique<TWQRXZahlungsziel>());
    return *FItems.back();
}

void TWQRXZahlungszielItems::ReadZahlungsziele()
{
    Clear();
    // The numbers already asked for. The library dictates which number comes next, and without
    // this set a chain that leads back would never end.
    QSet<int32_t> gelesen;
    int32_t nummer = 1;
    for (;;) {
        gelesen.insert(nummer);
        TWQRXZahlungszielDaten d;
        if (FWQRX.HoleZahlungsziel(nummer, d) >= 1) {
            TWQRXZahlungsziel &z = Add();
            z.Bezeichnung = d.Bezeichnung;
            z.E = d.E;
            z.Prozent1 = d.Prozent1;
            z.Prozent2 = d.Prozent2;
            // The single-letter fields set here are the ones NeedZahlungsziel compares, and it
            // fills A, C and F from its arguments in the same meaning. Changing an assignment here
            // therefore changes which terms are found again.
            z.A = d.SkontoTage;
            z.B = d.TageB;
            z.D = d.D;
            z.C = d.NettoTage;
            z.F = d.Zahlart;
            z.KurzName = d.KurzName;
            z.Nummer = nummer;
        }
        // Checked whether or not the current number had an entry. A next number below 1 ends the
        // chain, as does one already visited: 1, 3, 1 reads the numbers 1 and 3 and stops.
        if (d.NaechsteNummer < 1 || gelesen.contains(d.NaechsteNummer))
            return;
        nummer = d.NaechsteNummer;
    }
}

int32_t TWQRXZahlungszielItems::NeedZahlungsziel(int32_t skontoTage, const TBcd &skontoProzent, int32_t nettoTage,
                                                 int32_t zahlart, bool fehlerZeigen)
{
    // Reuses a listed term only when it is a plain one: same discount days, rate, net days and
    // payment kind, and nothing in the second discount step or in D and E. The search covers the
    // list in memory, so ReadZahlungsziele should have run before.
    for (const auto &z : FItems)
        if (z->A == skontoTage && SameValue(z->Prozent1, skontoProzent) && z->B == 0 && IsZero(z->Prozent2)
            && z->C == nettoTage && z->D == 0 && z->E == 0 && z->F == zahlart)
            return z->Nummer;
    // Looks for the first free short name: with BT-1 and BT-3 taken it settles on BT-2. The upper
    // bound keeps the loop finite.
    int i = 1;
    while (FindZahlungszielName(QStringLiteral("BT-%1").arg(i)) && i < 100000)
        ++i;
    const QString name = QStringLiteral("BT-%1").arg(i);
    const int32_t nummer = FWQRX.Zahlungsziel(name, skontoTage, skontoProzent, 0, TBcd(), nettoTage, 0, 0,
                                              kAutomAngelegt, zahlart, fehlerZeigen);
    TWQRXZahlungsziel &z = Add();
    z.Bezeichnung = kAutomAngelegt;
    z.Prozent1 = skontoProzent;
    z.A = skontoTage;
    z.C = nettoTage;
    z.F = zahlart;
    z.KurzName = name;
    z.Nummer = nummer;
    return nummer;
}

TWQRXZahlungsziel *TWQRXZahlungszielItems::FindZahlungszielName(const QString &name)
{
    // Case is ignored, so "bt-1" counts as taken when "BT-1" exists. The pointer returned belongs
    // to the list and must not be deleted.
    for (const auto &z : FItems)
        if (z->KurzName.compare(name, Qt::CaseInsensitive) == 0)
            return z.get();
    return nullptr;
}

// ---- finding and opening -----------------------------------------------------------------------

QString SetLedranoIniFolder(const QString &folder)
{
    // Returns the previous folder, so that a caller can put it back afterwards. Passing an empty
    // text returns to the system's folder.
    return std::exchange(IniFolder(), folder);
}

QString LedranoIniFolder()
{
    return IniFolder().isEmpty() ? GetWindowsdir() : IniFolder();
}

QString GetLedranoPfad()
{
    const QString file = WithBackSlash(LedranoIniFolder()) + QStringLiteral("ledrano.ini");
    // A missing file and a missing ProgPfad entry both give an empty text, which Init reports as
    // one and the same case.
    if (!QFileInfo(file).isFile())
        return {};
    return IniReadString(file, QStringLiteral("LEDRANO"), QStringLiteral("ProgPfad"), QString(),
                         TzdCustomIniFile::emIgnore).trimmed();
}

bool OpenWQRX()
{
    std::unique_ptr<TWQRX> &instance = Instance();
    // A second call finds the open object and returns at once, without searching or loading again.
    if (instance)
        return true;
    // Held locally until everything has succeeded. Each early return destroys it, which also
    // unloads the library, and leaves the shared instance empty, so the next call starts from the
    // beginning.
    auto wqrx = std::make_unique<TWQRX>(MakeAccountingLink());
    if (!wqrx->Init())
        return false;
    // Load has shown the exact cause by itself where it found one; this adds the general message
    // after it.
    if (!wqrx->Load()) {
        MsgBox(kNichtOeffnen);
        return false;
    }
    if (!wqrx->Status()) {
        MsgBox(Format(kStatusFehler, {QString::number(wqrx->FehlerNr)}));
        return false;
    }
    instance = std::move(wqrx);
    return true;
}

TWQRX *WQRXInterface()
{
    // Null until OpenWQRX has succeeded and again after FreeWQRX. The object stays owned by the
    // instance, so callers must not delete it.
    return Instance().get();
}

void FreeWQRX()
{
    // Destroying the object unloads the library through its destructor. Pointers obtained from
    // WQRXInterface before are invalid from here on. Calling it with nothing open has no effect.
    Instance().reset();
}

} // namespace Finance
