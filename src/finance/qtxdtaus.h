#pragma once
// TqtxDTAUS: builds a DTAUS file, the German banks' exchange format for
// direct debits and transfers, in memory and writes it: header record A, one
// record C per payment, trailer record E with the count and three control
// sums. A plain object owned by its caller:
//
//   TqtxDTAUS dta;
//   dta.SetLastschriften(true);
//   dta.SetBLZ(37040044);
//   dta.SetKontonummer(QStringLiteral("532013000"));
//   dta.SetKundenname(QStringLiteral("Müller & Söhne GmbH"));
//   for (const auto &p : payments) {
//       dta.Append();
//       dta.AktuellerDatensatz().BLZ = p.blz;  // and account, amount, texts
//       dta.Post();
//   }
//   dta.SetDateiname(fileName);
//   dta.SaveToDisk();
//
// Texts are written in the format's character set: upper case, blank runs
// collapsed, everything outside A-Z, 0-9, blank, $ % & * + , - . / and Ä Ö Ü ß
// dropped; Ä Ö Ü ß as their Windows-1252 bytes; left-aligned without leading
// blanks. A text longer than its 27 characters goes on in extension parts of
// the C record (at most 15; the rest is dropped), in the order beneficiary
// name ("01"), purpose ("02"), ordering party name ("03"): record A holds the
// first 27 characters of the ordering party's name, every C record all of it.
//
// The writer never writes a value it cannot represent: Post raises
// EDTAUSError naming the field and the value (and stores nothing of the
// record) for a bank code outside 10000000 to 89999999, an account number
// that is empty, 0 or longer than 10 digits, a payment kind outside the
// table, an amount below 0 or above 999999999.99, an internal number outside
// 11 digits, a text key too long for its field, and a record that would
// overflow the trailer's count or amount sum. The ordering party's setters
// raise likewise; SaveToStream refuses a file without the ordering party's
// bank code or account. An execution date outside the 15 days after the
// creation date is not taken (the previous one stays), as banks refuse
// such a file.

#include "base/bcd.h"
#include "base/exceptions.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class QIODevice;

namespace Finance {

TESSARO_EXCEPTION(EDTAUSError, Exception)

// The bank codes the format knows and the digits an account number may have.
inline constexpr qint32 DTA_KleinsteBLZ = 10000000;
inline constexpr qint32 DTA_GroessteBLZ = 89999999;
inline constexpr int DTA_KontoStellen = 10;

// The conversion of a text for an alphanumeric or numeric field, without
// fitting it to a width. Numeric: every blank becomes 0, then every other
// character that is not a digit is dropped.
QString DTA_CompatibleString(const QString &text, bool numeric);
// The converted text fitted to width as the field's bytes: alphanumeric
// without leading blanks and filled with blanks, numeric right-aligned with leading
// zeros; what is longer is cut (numeric: the leftmost digits stay).
QByteArray DTA_StringToArray(const QString &text, bool numeric, int width);
// Replaces what by by until no occurrence is left (once when by holds what).
QString DTA_ReplaceString(QString text, const QString &what, const QString &by);

// A record's bytes; fields are addressed by the positions of the format's
// tables, counted from 1.
class tDTA_Felder {
public:
    explicit tDTA_Felder(int size) : FBytes(size, ' ') {}
    void Put(int position, int width, const QString &text, bool numeric);
    void PutBytes(int position, const QByteArray &bytes);
    QByteArray Get(int position, int width) const { return FBytes.mid(position - 1, width); }
    // The digits of a numeric field as a number.
    qint64 GetNumber(int position, int width) const;
    const QByteArray &Bytes() const { return FBytes; }

private:
    QByteArray FBytes;
};

// Record A, with what it was given.
class tDTA_Satz_A : public tDTA_Felder {
public:
    tDTA_Satz_A();
    bool Lastschriften = true;
    bool Kundendiskette = true;
    qint32 BLZ = 0;
    QString Kontonummer, Referenznummer, Kundenname;
    QDate Erstellungsdatum, Ausfuehrungstermin;
};

// The first 256 bytes of a C record.
class tDTA_Satz_C_Konstant : public tDTA_Felder {
public:
    tDTA_Satz_C_Konstant();
};

// A further 128-byte block of a C record: four extension parts.
class tDTA_Satz_C_Variabel : public tDTA_Felder {
public:
    tDTA_Satz_C_Variabel() : tDTA_Felder(128) {}
};
using tDTA_Satz_C_Variabel_Liste = std::vector<tDTA_Satz_C_Variabel>;

// One C record: its constant part, its further blocks and the three full
// texts from which the extension parts are built.
class tDTA_Satz_C {
public:
    static constexpr int kMaxErweiterungen = 15;

    tDTA_Satz_C_Konstant Konstant;
    tDTA_Satz_C_Variabel_Liste Variabel;

    const QString &Name() const { return FName; }
    const QString &Verwendungszweck() const { return FVerwendungszweck; }
    const QString &Auftraggeber() const { return FAuftraggeber; }
    // Writes the three name fields and rebuilds the extension parts.
    void SetTexte(const QString &name, const QString &verwendungszweck, const QString &auftraggeber);
    int Erweiterungsteile() const { return FErweiterungsteile; }
    // The record as it goes into the file: 256 bytes and 128 per further block.
    void AppendTo(QByteArray &out) const;

private:
    QString Fit(int position, const QString &text);
    void Erweitern(const char *kind, QString rest);
    void PutErweiterung(const char *kind, const QString &text);

    QString FName, FVerwendungszweck, FAuftraggeber;
    int FErweiterungsteile = 0;
};
using tDTA_Satz_C_Liste = std::vector<tDTA_Satz_C>;

class tDTA_Satz_E : public tDTA_Felder {
public:
    tDTA_Satz_E();
};

// The record being filled. Satznummer is its 1-based place among the stored
// C records, 0 while it is new.
struct tDTA_AktuellerDatensatz {
    int Satznummer = 0;
    qint32 BLZ = 0;
    QString Kontonummer;
    int Zahlungsart = 1;
    qint64 InterneNummer = 0;
    TBcd Betrag;
    QString Name;
    QString Verwendungszweck;
    // Written instead of Zahlungsart's code when EigenerTextschluessel is set.
    QString Textschluessel;
    QString TextErgaenzung;
    bool EigenerTextschluessel = false;
};

// The count and the control sums of record E.
struct tDTA_Summen {
    qint64 Anzahl = 0;
    qint64 Kontonummern = 0;
    qint64 Bankleitzahlen = 0;
    qint64 Betraege = 0; // cents

    tDTA_Summen &operator+=(const tDTA_Summen &other);
    tDTA_Summen &operator-=(const tDTA_Summen &other);
};

class TqtxDTAUS {
public:
    using TDTAEvent = std::function<void(TqtxDTAUS *sender)>;

    TqtxDTAUS();

    bool Lastschriften() const { return FSatzA.Lastschriften; }
    void SetLastschriften(bool value);
    bool Kundendiskette() const { return FSatzA.Kundendiskette; }
    void SetKundendiskette(bool value);
    // 0 or 10000000 to 89999999; raises EDTAUSError otherwise. The ordering
    // party's bank code, account and name are carried into every stored C
    // record as well.
    qint32 BLZ() const { return FSatzA.BLZ; }
    void SetBLZ(qint32 value);
    // Raises EDTAUSError for more than 10 digits.
    const QString &Kontonummer() const { return FSatzA.Kontonummer; }
    void SetKontonummer(const QString &value);
    const QString &Kundenname() const { return FSatzA.Kundenname; }
    void SetKundenname(const QString &value);
    // Raises EDTAUSError for more than 10 digits.
    const QString &Referenznummer() const { return FSatzA.Referenznummer; }
    void SetReferenznummer(const QString &value);
    QDate Erstellungsdatum() const { return FSatzA.Erstellungsdatum; }
    void SetErstellungsdatum(const QDate &value);
    // Taken only from the creation date up to 15 days after it.
    QDate Ausfuehrungstermin() const { return FSatzA.Ausfuehrungstermin; }
    void SetAusfuehrungstermin(const QDate &value);
    // Positions 6 and 7 of record A: "LK", "GB", ...
    QString Kennzeichen() const;

    const QString &Dateiname() const { return FDateiname; }
    void SetDateiname(const QString &value) { FDateiname = value; }
    // On: record E is recomputed after every Post. Off: Post counts only.
    bool Nachsatzaktualisierung() const { return FNachsatzaktualisierung; }
    void SetNachsatzaktualisierung(bool value);

    tDTA_AktuellerDatensatz &AktuellerDatensatz() { return FAktuell; }
    const tDTA_Satz_A &SatzA() const { return FSatzA; }
    const tDTA_Satz_C_Liste &SaetzeC() const { return FSaetzeC; }
    const tDTA_Satz_E &SatzE() const { return FSatzE; }

    // Fired by Append before the first C record exists, by every Append, and
    // by SaveToDisk before it writes.
    TDTAEvent OnStart, OnAppend, OnSave;

    // Starts a new current record; the text-key fields keep their values.
    void Append();
    // Stores the current record: appended when new, rewritten when its
    // Satznummer names a stored record. Raises EDTAUSError (see above) and
    // stores nothing then.
    void Post();
    // An empty file named "DTAUS0" with new records A and E.
    void Clear();
    // Writes the whole file; record E is recomputed with every sum first.
    // Raises EDTAUSError without the ordering party's bank code or account,
    // EWriteError when the stream does not take the bytes.
    void SaveToStream(QIODevice &stream);
    // Fires OnSave and writes the file Dateiname whole: written beside and
    // put in place when complete, so a failure leaves the old file. Raises as
    // SaveToStream, and EFCreateError naming the file when it cannot be
    // written.
    void SaveToDisk();

private:
    void WriteAuftraggeber(tDTA_Satz_C &record, const QString &name, const QString &verwendungszweck) const;
    void RefreshSaetzeC();
    void WriteNachsatz(bool withSums);
    void Recompute();
    QByteArray Datei();

    tDTA_AktuellerDatensatz FAktuell;
    tDTA_Satz_A FSatzA;
    tDTA_Satz_C_Liste FSaetzeC;
    tDTA_Satz_E FSatzE;
    // Kept up to date by Post, so that a recomputed record E does not read
    // every stored record again.
    tDTA_Summen FSummen;
    QString FDateiname;
    bool FNachsatzaktualisierung = true;
};

} // namespace Finance
