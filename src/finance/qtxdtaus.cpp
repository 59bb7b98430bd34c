/*
 * Builds a DTAUS payment file in memory as fixed-width records: one A record for the ordering
 * party, a C record for each payment and one E record with count and sums. Append prepares the
 * current payment, Post checks it and writes it into a C record, and Datei joins the records into
 * bytes for SaveToStream and SaveToDisk. The C records carry copies of the ordering party's data,
 * so its setters rewrite those already stored. FSummen follows each Post and is worked out anew
 * before output. Field positions count from 1 throughout.
 */
#include "finance/qtxdtaus.h"

#include "base/codepage.h"
#include "base/zdfilectrl.h"
#include "base/zdstr.h"

#include <QBuffer>
#include <QIODevice>

namespace Finance {

namespace {

constexpr int kTextBreite = 27;
constexpr int kErweiterungBreite = 29; // kind (2) and text (27)
// The length written at the start of a C record when it has no extension part; each part adds 29,
// so two parts give 187 + 58 = 245.
constexpr int kSatzCGrundlaenge = 187;
constexpr qint64 kGroessteInterneNummer = 99999999999;  // 11 digits
constexpr qint64 kGroessteAnzahl = 9999999;             // 7 digits in record E
// A limit of its own beside count and amount: 100 payments of the largest amount come to
// 9999999999900 cents and fit, a 101st does not.
constexpr qint64 kGroessteBetragssumme = 9999999999999; // 13 digits in record E, cents

// Lower-case letters other than ß fail here, so a text has to be in upper case before it is
// filtered.
bool IsDTAChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || QStringView(u" $%&*+,-./ÄÖÜß").contains(c);
}

// A converted text without leading blanks: alphanumeric fields are
// left-aligned.
QString LeftAligned(const QString &converted)
{
    qsizetype first = 0;
    while (first < converted.size() && converted[first] == u' ')
        ++first;
    return converted.mid(first);
}

// A converted text fitted to its field.
QByteArray Fitted(const QString &converted, bool numeric, int width)
{
    // Texts are padded with blanks on the right and cut at the width. Numbers get zeros on the
    // left, 123 in five places being "00123"; one that is too long would keep its leading digits,
    // which is why the payment fields are checked for length or range beforehand.
    if (!numeric)
        return ToAnsi(LeftAligned(converted).leftJustified(width, u' ', true));
    return ToAnsi(converted.size() > width ? converted.left(width) : converted.rightJustified(width, u'0'));
}

QByteArray Number(qint64 value, int width) { return Fitted(QString::number(value), true, width); }

// The length of a text without its trailing blanks.
qsizetype TrimmedRightLength(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return n;
}

// The digits of a numeric text without leading zeros: empty for 0.
QString SignificantDigits(const QString &text)
{
    // Blanks count as zeros, so leading ones vanish with the leading zeros: " 012" gives "12",
    // while "12 34" gives "12034".
    const QString digits = DTA_CompatibleString(text, true);
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

// The significant digits of a numeric text that must fit width digits.
QString CheckedDigits(const QString &text, int width, const QString &field)
{
    // Leading zeros do not count towards the width: "000000012345" passes for 10 digits. The
    // result is not padded yet.
    const QString digits = SignificantDigits(text);
    if (digits.size() > width)
        throw EDTAUSError(QStringLiteral("%1 \"%2\" hat mehr als %3 Ziffern.").arg(field, text).arg(width));
    return digits;
}

bool IsBLZ(qint32 value) { return value >= DTA_KleinsteBLZ && value <= DTA_GroessteBLZ; }

QString BLZFehler(qint32 value, const QString &field)
{
    return QStringLiteral("%1 %2 liegt nicht zwischen %3 und %4.").arg(field).arg(value).arg(DTA_KleinsteBLZ).arg(DTA_GroessteBLZ);
}

// The five digits of a payment kind; null for a kind outside the table.
const char *ZahlungsartCode(int zahlungsart)
{
    static const struct {
        int Art;
        const char *Code;
    } table[] = {{0, "04000"}, {1, "05000"}, {2, "05005"}, {3, "05006"},
                 {5, "05015"}, {8, "51000"}, {9, "53000"}, {10, "54000"}};
    for (const auto &entry : table) {
        if (entry.Art == zahlungsart)
            return entry.Code;
    }
    return nullptr;
}

// 11 digits with two decimals, 999999999.99, as much as the amount field of a C record holds.
TBcd GroessterBetrag() { return TBcd::FromScaled(99999999999, 2); }

QString Geldbetrag(const TBcd &value) { return value.ToFormatted(-1, u',', u'.'); }

// The fields of a payment as they are written, each checked first.
struct tDTA_Zahlungsfelder {
    QByteArray BLZ, Kontonummer, Schluessel, InterneNummer, Betrag;
    qint64 Cents = 0;
};

QByteArray Schluessel(const tDTA_AktuellerDatensatz &record)
{
    // An own key is put together from two and three digits: "5" with an empty supplement gives
    // "05" and "000", thus "05000". Otherwise the payment kind picks the whole code from the
    // table.
    if (record.EigenerTextschluessel) {
        return Fitted(CheckedDigits(record.Textschluessel, 2, QStringLiteral("Der Textschlüssel")), true, 2) +
               Fitted(CheckedDigits(record.TextErgaenzung, 3, QStringLiteral("Die Textschlüsselergänzung")), true, 3);
    }
    const char *code = ZahlungsartCode(record.Zahlungsart);
    if (!code) {
        throw EDTAUSError(QStringLiteral("Die Zahlungsart %1 gibt es nicht (möglich sind 0, 1, 2, 3, 5, 8, 9 und 10).")
                              .arg(record.Zahlungsart));
    }
    return QByteArray(code);
}

qint64 BetragInCents(const TBcd &betrag)
{
    // The upper limit is compared after rounding, so 999999999.994 still passes as 999999999.99.
    // The sign is taken from the unrounded amount, so -0.001 is refused although it would round to
    // 0.
    const TBcd rounded = betrag.Round(2);
    if (betrag.Sign() < 0 || rounded > GroessterBetrag()) {
        throw EDTAUSError(QStringLiteral("Der Betrag %1 liegt nicht zwischen 0,00 und %2.")
                              .arg(Geldbetrag(betrag), Geldbetrag(GroessterBetrag())));
    }
    return (rounded * TBcd(100)).ToInt64();
}

// Raises EDTAUSError for the first field that cannot be written; others are
// the sums of the stored records without this one.
tDTA_Zahlungsfelder ZahlungsfelderOf(const tDTA_AktuellerDatensatz &record, const tDTA_Summen &others)
{
    tDTA_Zahlungsfelder fields;
    if (!IsBLZ(record.BLZ))
        throw EDTAUSError(BLZFehler(record.BLZ, QStringLiteral("Die Bankleitzahl")));
    const QString konto = CheckedDigits(record.Kontonummer, DTA_KontoStellen, QStringLiteral("Die Kontonummer"));
    // An account number of zeros only has no significant digits and is refused like an empty one.
    if (konto.isEmpty())
        throw EDTAUSError(QStringLiteral("Die Kontonummer \"%1\" ist leer oder 0.").arg(record.Kontonummer));
    if (record.InterneNummer < 0 || record.InterneNummer > kGroessteInterneNummer) {
        throw EDTAUSError(QStringLiteral("Die interne Nummer %1 liegt nicht zwischen 0 und %2.")
                              .arg(record.InterneNummer)
                              .arg(kGroessteInterneNummer));
    }
    fields.Schluessel = Schluessel(record);
    fields.Cents = BetragInCents(record.Betrag);
    // When a stored record is overwritten, the other sums leave it out: with 9999999 payments
    // stored, changing one counts 9999998 + 1 and passes, while a new one is refused.
    if (others.Anzahl + 1 > kGroessteAnzahl)
        throw EDTAUSError(QStringLiteral("Eine DTAUS-Datei nimmt höchstens %1 Zahlungen auf.").arg(kGroessteAnzahl));
    if (others.Betraege + fields.Cents > kGroessteBetragssumme) {
        throw EDTAUSError(QStringLiteral("Mit dem Betrag %1 überschreitet die Summe der Beträge %2.")
                              .arg(Geldbetrag(record.Betrag), Geldbetrag(TBcd::FromScaled(kGroessteBetragssumme, 2))));
    }
    fields.BLZ = Number(record.BLZ, 8);
    fields.Kontonummer = Fitted(konto, true, 10);
    // The field takes 13 places, 32 to 44, with a zero on either side of the 11 digits: 42 becomes
    // "0000000000420".
    fields.InterneNummer = "0" + Number(record.InterneNummer, 11) + "0";
    fields.Betrag = Number(fields.Cents, 11);
    return fields;
}

void WriteZahlung(tDTA_Satz_C_Konstant &satz, const tDTA_Zahlungsfelder &fields)
{
    // Places 62 to 79, between the key and the amount, belong to the ordering party and are filled
    // by WriteAuftraggeber.
    satz.PutBytes(14, fields.BLZ);
    satz.PutBytes(22, fields.Kontonummer);
    satz.PutBytes(45, fields.Schluessel);
    satz.PutBytes(32, fields.InterneNummer);
    satz.PutBytes(80, fields.Betrag);
}

// The count and sums one C record adds, read back from its fields.
tDTA_Summen SummenOf(const tDTA_Satz_C &record)
{
    // Reading the written fields makes Post take off exactly what was added for a record earlier,
    // provided this happens before the record is overwritten.
    tDTA_Summen sums;
    sums.Anzahl = 1;
    sums.Betraege = record.Konstant.GetNumber(80, 11);
    sums.Bankleitzahlen = record.Konstant.GetNumber(14, 8);
    sums.Kontonummern = record.Konstant.GetNumber(22, 10);
    return sums;
}

} // namespace

QString DTA_ReplaceString(QString text, const QString &what, const QString &by)
{
    if (what.isEmpty())
        return text;
    // A replacement that contains the searched text would bring it back in each round and the loop
    // below would never end, so one pass has to do.
    if (by.contains(what))
        return text.replace(what, by);
    // One pass is not enough for runs: four blanks become two in the first round and one in the
    // second.
    while (text.contains(what))
        text.replace(what, by);
    return text;
}

QString DTA_CompatibleString(const QString &text, bool numeric)
{
    QString out;
    out.reserve(text.size());
    // Characters that are neither digit nor blank are dropped, a sign or comma included: "12 34-5"
    // gives "120345".
    if (numeric) {
        for (const QChar c : text) {
            if (c == u' ')
                out += u'0';
            else if (c >= u'0' && c <= u'9')
                out += c;
        }
        return out;
    }
    for (const QChar c : DTA_ReplaceString(AnsiUpperCase(text), QStringLiteral("  "), QStringLiteral(" "))) {
        if (IsDTAChar(c))
            out += c;
    }
    return out;
}

QByteArray DTA_StringToArray(const QString &text, bool numeric, int width)
{
    return Fitted(DTA_CompatibleString(text, numeric), numeric, width);
}

// ---- records -----------------------------------------------------------------

void tDTA_Felder::Put(int position, int width, const QString &text, bool numeric)
{
    PutBytes(position, DTA_StringToArray(text, numeric, width));
}

void tDTA_Felder::PutBytes(int position, const QByteArray &bytes)
{
    // As many bytes are taken out as are put in, so the record keeps its length and the fields
    // behind stay in place.
    Q_ASSERT(position >= 1 && position - 1 + bytes.size() <= FBytes.size());
    FBytes.replace(position - 1, bytes.size(), bytes);
}

qint64 tDTA_Felder::GetNumber(int position, int width) const
{
    return Get(position, width).toLongLong();
}

tDTA_Summen &tDTA_Summen::operator+=(const tDTA_Summen &other)
{
    Anzahl += other.Anzahl;
    Kontonummern += other.Kontonummern;
    Bankleitzahlen += other.Bankleitzahlen;
    Betraege += other.Betraege;
    return *this;
}

tDTA_Summen &tDTA_Summen::operator-=(const tDTA_Summen &other)
{
    Anzahl -= other.Anzahl;
    Kontonummern -= other.Kontonummern;
    Bankleitzahlen -= other.Bankleitzahlen;
    Betraege -= other.Betraege;
    return *this;
}

tDTA_Satz_A::tDTA_Satz_A() : tDTA_Felder(128)
{
    // Places 1 to 4 hold the length, 5 the record kind, and 6 and 7 the marks that
    // SetLastschriften and SetKundendiskette overwrite.
    PutBytes(1, "0128ALK");
    PutBytes(8, QByteArray(16, '0'));  // bank code, "00000000"
    PutBytes(61, QByteArray(20, '0')); // account and reference number
    PutBytes(128, "1");
    // Both dates start as today, which gives SetAusfuehrungstermin a valid date to compare with
    // from the beginning.
    Erstellungsdatum = Ausfuehrungstermin = QDate::currentDate();
    PutBytes(51, ToAnsi(Erstellungsdatum.toString(QStringLiteral("ddMMyy"))));
    PutBytes(96, ToAnsi(Ausfuehrungstermin.toString(QStringLiteral("ddMMyyyy"))));
}

tDTA_Satz_C_Konstant::tDTA_Satz_C_Konstant() : tDTA_Felder(256)
{
    PutBytes(1, "0187C");
    PutBytes(6, QByteArray(39, '0')); // both bank codes, account, internal number
    PutBytes(45, "05000");
    PutBytes(51, QByteArray(40, '0')); // "00000000000", ordering bank code and account, amount
    // The "00" falls on places 186 and 187, the number of extension parts.
    PutBytes(183, "1  00");
}

tDTA_Satz_E::tDTA_Satz_E() : tDTA_Felder(128)
{
    PutBytes(1, "0128E     ");
    PutBytes(11, QByteArray(67, '0'));
}

// Puts a text into its 27-character field and gives back what did not fit.
QString tDTA_Satz_C::Fit(int position, const QString &text)
{
    // The rest starts behind the last non-blank character of the first 27, so a blank at the cut
    // goes to the rest, where Erweitern trims it. A text of 60 characters without blanks leaves
    // 33, which fill two parts.
    const QString converted = LeftAligned(DTA_CompatibleString(text, false));
    Konstant.PutBytes(position, Fitted(converted, false, kTextBreite));
    return converted.mid(TrimmedRightLength(converted.left(kTextBreite)));
}

void tDTA_Satz_C::SetTexte(const QString &name, const QString &verwendungszweck, const QString &auftraggeber)
{
    // The full texts are kept because the fields hold them converted and cut; RefreshSaetzeC lays
    // them out again from here.
    FName = name;
    FVerwendungszweck = verwendungszweck;
    FAuftraggeber = auftraggeber;
    // A record may be filled repeatedly, so blocks, length, part count and both slots in the
    // constant part (188 to 245) are reset first. Otherwise parts of a longer earlier text would
    // remain.
    Variabel.clear();
    FErweiterungsteile = 0;
    Konstant.PutBytes(1, Number(kSatzCGrundlaenge, 4));
    Konstant.PutBytes(186, Number(0, 2));
    Konstant.PutBytes(188, QByteArray(2 * kErweiterungBreite, ' '));
    // The three texts share one limit of parts in this order: a long name or purpose can use up
    // the parts, and the ordering party's name then keeps only its 27 characters.
    Erweitern("01", Fit(94, name));
    Erweitern("02", Fit(156, verwendungszweck));
    Erweitern("03", Fit(129, auftraggeber));
}

// Gives the rest of a text to extension parts of its kind, 27 characters a
// part; a part never starts with the blank at which the text was cut.
void tDTA_Satz_C::Erweitern(const char *kind, QString rest)
{
    rest = rest.trimmed();
    while (!rest.isEmpty() && FErweiterungsteile < kMaxErweiterungen) {
        const QString part = rest.left(kTextBreite);
        PutErweiterung(kind, part);
        // The rest was trimmed, so its part starts with a non-blank and at least one character is
        // taken each time; the loop therefore ends.
        rest = rest.mid(TrimmedRightLength(part)).trimmed();
    }
}

// Parts 1 and 2 sit in the constant part, parts 3 to 6, 7 to 10, 11 to 14
// and 15 in further blocks of four slots.
void tDTA_Satz_C::PutErweiterung(const char *kind, const QString &text)
{
    const int part = ++FErweiterungsteile;
    // Length and count are brought up to date with each part: the third gives 187 + 87 = 274,
    // written as "0274".
    Konstant.PutBytes(1, Number(kSatzCGrundlaenge + kErweiterungBreite * part, 4));
    Konstant.PutBytes(186, Number(part, 2));
    tDTA_Felder *block = &Konstant;
    int position = 188 + kErweiterungBreite * (part - 1);
    if (part > 2) {
        // Parts 1 and 2 start at 188 and 217. Part 3 opens a block at position 1, part 6 is its
        // last at 88, and part 7 opens the next. As parts come in ascending order, the last block
        // is the right one.
        const int slot = (part - 3) % 4;
        if (slot == 0)
            Variabel.emplace_back();
        block = &Variabel.back();
        position = 1 + kErweiterungBreite * slot;
    }
    block->PutBytes(position, QByteArray(kind) + Fitted(text, false, kTextBreite));
}

void tDTA_Satz_C::AppendTo(QByteArray &out) const
{
    out += Konstant.Bytes();
    for (const tDTA_Satz_C_Variabel &block : Variabel)
        out += block.Bytes();
}

// ---- the writer --------------------------------------------------------------

TqtxDTAUS::TqtxDTAUS()
{
    Clear();
}

void TqtxDTAUS::SetLastschriften(bool value)
{
    FSatzA.Lastschriften = value;
    FSatzA.PutBytes(6, value ? "L" : "G");
}

void TqtxDTAUS::SetKundendiskette(bool value)
{
    FSatzA.Kundendiskette = value;
    FSatzA.PutBytes(7, value ? "K" : "B");
}

void TqtxDTAUS::SetBLZ(qint32 value)
{
    // 0 is let through as "not set yet"; Datei refuses to build a file with it.
    if (value != 0 && !IsBLZ(value))
        throw EDTAUSError(BLZFehler(value, QStringLiteral("Die Bankleitzahl des Auftraggebers")));
    FSatzA.BLZ = value;
    FSatzA.PutBytes(8, Number(value, 8));
    RefreshSaetzeC();
}

void TqtxDTAUS::SetKontonummer(const QString &value)
{
    // The check comes before anything is stored, so a refused number leaves the old one in place.
    // An empty text passes here and is refused by Datei.
    const QString digits = CheckedDigits(value, 10, QStringLiteral("Die Kontonummer des Auftraggebers"));
    FSatzA.Kontonummer = value;
    FSatzA.PutBytes(61, Fitted(digits, true, 10));
    RefreshSaetzeC();
}

void TqtxDTAUS::SetKundenname(const QString &value)
{
    FSatzA.Kundenname = value;
    FSatzA.Put(24, kTextBreite, value, false);
    RefreshSaetzeC();
}

void TqtxDTAUS::SetReferenznummer(const QString &value)
{
    // The C records hold no copy of this number, so they need no refresh.
    const QString digits = CheckedDigits(value, 10, QStringLiteral("Die Referenznummer"));
    FSatzA.Referenznummer = value;
    FSatzA.PutBytes(71, Fitted(digits, true, 10));
}

void TqtxDTAUS::SetErstellungsdatum(const QDate &value)
{
    if (!value.isValid())
        throw EDTAUSError(QStringLiteral("Das Erstellungsdatum der DTAUS-Datei fehlt."));
    FSatzA.Erstellungsdatum = value;
    FSatzA.PutBytes(51, ToAnsi(value.toString(QStringLiteral("ddMMyy"))));
}

void TqtxDTAUS::SetAusfuehrungstermin(const QDate &value)
{
    const QDate from = FSatzA.Erstellungsdatum;
    // A date outside the range is ignored without an error and the old one stays. With a file
    // created on 1 March, 16 March is the last day taken; the creation date therefore has to be
    // set first.
    if (!value.isValid() || value < from || value > from.addDays(15))
        return;
    FSatzA.Ausfuehrungstermin = value;
    FSatzA.PutBytes(96, ToAnsi(value.toString(QStringLiteral("ddMMyyyy"))));
}

QString TqtxDTAUS::Kennzeichen() const
{
    return QString::fromLatin1(FSatzA.Get(6, 2)).remove(u' ');
}

void TqtxDTAUS::SetNachsatzaktualisierung(bool value)
{
    if (value == FNachsatzaktualisierung)
        return;
    FNachsatzaktualisierung = value;
    Recompute();
    // Switching off sets the sums in the E record to zero, but the number of payments stays.
    WriteNachsatz(value);
}

void TqtxDTAUS::Append()
{
    // This runs at each Append until a first payment has been posted, not just once.
    if (FSaetzeC.empty() && OnStart)
        OnStart(this);
    if (OnAppend)
        OnAppend(this);
    // The handlers above still see the previous payment. The three key fields are carried over,
    // including what a handler sets in them; the other fields return to their defaults.
    tDTA_AktuellerDatensatz fresh;
    fresh.Textschluessel = FAktuell.Textschluessel;
    fresh.TextErgaenzung = FAktuell.TextErgaenzung;
    fresh.EigenerTextschluessel = FAktuell.EigenerTextschluessel;
    FAktuell = fresh;
}

void TqtxDTAUS::Post()
{
    // 0 means a new payment, n the n-th stored one. As a new record's number is kept in FAktuell,
    // a second Post without an Append in between overwrites the same record.
    const int satznummer = FAktuell.Satznummer;
    if (satznummer < 0 || satznummer > int(FSaetzeC.size()))
        throw EDTAUSError(QStringLiteral("Den Zahlungssatz %1 gibt es nicht.").arg(satznummer));
    tDTA_Summen others = FSummen;
    if (satznummer > 0)
        others -= SummenOf(FSaetzeC[satznummer - 1]);
    // Raises before anything is changed, so a refused payment leaves records, sums and FAktuell as
    // they were.
    const tDTA_Zahlungsfelder fields = ZahlungsfelderOf(FAktuell, others);

    if (satznummer == 0) {
        FSaetzeC.emplace_back();
        FAktuell.Satznummer = int(FSaetzeC.size());
        FSatzE.PutBytes(11, Number(qint64(FSaetzeC.size()), 7));
    }
    tDTA_Satz_C &record = FSaetzeC[FAktuell.Satznummer - 1];
    WriteZahlung(record.Konstant, fields);
    WriteAuftraggeber(record, FAktuell.Name, FAktuell.Verwendungszweck);
    FSummen = others;
    FSummen += SummenOf(record);
    if (FNachsatzaktualisierung)
        WriteNachsatz(true);
}

void TqtxDTAUS::Clear()
{
    FAktuell = tDTA_AktuellerDatensatz();
    FSatzA = tDTA_Satz_A();
    FSaetzeC.clear();
    FSatzE = tDTA_Satz_E();
    FDateiname = QStringLiteral("DTAUS0");
    // With no C records left this sets the sums to zero. The switch for updating the E record
    // survives Clear and decides what is written next.
    Recompute();
    WriteNachsatz(FNachsatzaktualisierung);
}

void TqtxDTAUS::SaveToStream(QIODevice &stream)
{
    const QByteArray bytes = Datei();
    if (stream.write(bytes) != bytes.size())
        throw EWriteError(QStringLiteral("Der Datenstrom kann nicht geschrieben werden."));
}

void TqtxDTAUS::SaveToDisk()
{
    // The handler runs before the bytes are built and the name is used, so its changes to either
    // still count. SaveToStream does not call it.
    if (OnSave)
        OnSave(this);
    if (!WriteFileBytes(FDateiname, Datei()))
        throw EFCreateError(QStringLiteral("Die DTAUS-Datei \"%1\" kann nicht geschrieben werden.").arg(FDateiname));
}

QByteArray TqtxDTAUS::Datei()
{
    const QString fehlt = QStringLiteral("Die DTAUS-Datei wird nicht geschrieben: %1 des Auftraggebers fehlt.");
    if (FSatzA.BLZ == 0)
        throw EDTAUSError(fehlt.arg(QStringLiteral("die Bankleitzahl")));
    if (SignificantDigits(FSatzA.Kontonummer).isEmpty())
        throw EDTAUSError(fehlt.arg(QStringLiteral("die Kontonummer")));
    // The file gets its sums even when updating the E record is switched off, and they are taken
    // from the records, not from the running total.
    Recompute();
    WriteNachsatz(true);
    QByteArray out = FSatzA.Bytes();
    for (const tDTA_Satz_C &record : FSaetzeC)
        record.AppendTo(out);
    out += FSatzE.Bytes();
    return out;
}

void TqtxDTAUS::WriteAuftraggeber(tDTA_Satz_C &record, const QString &name, const QString &verwendungszweck) const
{
    // Bank code and account are copied as already padded bytes from the A record, to places 62 to
    // 69 and 70 to 79 directly before the amount.
    record.Konstant.PutBytes(62, FSatzA.Get(8, 8));
    record.Konstant.PutBytes(70, FSatzA.Get(61, 10));
    record.SetTexte(name, verwendungszweck, FSatzA.Kundenname);
}

void TqtxDTAUS::RefreshSaetzeC()
{
    for (tDTA_Satz_C &record : FSaetzeC)
        WriteAuftraggeber(record, record.Name(), record.Verwendungszweck());
}

void TqtxDTAUS::WriteNachsatz(bool withSums)
{
    const tDTA_Summen sums = withSums ? FSummen : tDTA_Summen();
    FSatzE.PutBytes(11, Number(qint64(FSaetzeC.size()), 7));
    // At most 9999999 account numbers of 10 digits stay below 10 to the 17th, so the sum fits both
    // the 17 places and a qint64; the shorter bank codes fit all the more.
    FSatzE.PutBytes(31, Number(sums.Kontonummern, 17));
    FSatzE.PutBytes(48, Number(sums.Bankleitzahlen, 17));
    FSatzE.PutBytes(65, Number(sums.Betraege, 13));
}

void TqtxDTAUS::Recompute()
{
    FSummen = tDTA_Summen();
    for (const tDTA_Satz_C &record : FSaetzeC)
        FSummen += SummenOf(record);
}

} // namespace Finance
