#pragma once
// The pages of the sales and purchase documents in the options dialog
// (under "Aufträge" and "Bestellungen"), built from tables of their kinds
// and keys (einstatr.cpp, einstbst.cpp) by four page kinds:
//   - TEinstNummernkreise: per kind the next number of its generator and its
//     display name ("Nummernkreise");
//   - TEinstBuchen: per kind what printing does to stock and whether the
//     document goes into the open items ("Tessaro");
//   - TEinstSernr: per kind the serial-number queries ("Seriennummern");
//   - TEinstFelderSeite: a list of check boxes, choice groups, integer and
//     text edits on the company-wide or the user's store and number ranges
//     ("Anzeige", "Einstellungen 1/2" and "2/2"; the master-data pages of
//     einststamm.cpp).
// Each routine binds its controls in one fixed order for load and save.

#include "options/einstseite.h"

#include <QHash>
#include <vector>

class QLineEdit;
class TBTSetup;
class TSQLGenerator;
class TdmBTKV;

namespace Options {

// A document kind: its code in the keys ("AN", "BE") and its row caption.
struct TEinstBelegart {
    const char *Code;
    const char *Caption; // UTF-8
};

// ---- "Nummernkreise" ---------------------------------------------------------------------------
struct TEinstNummer {
    const char *Caption;                 // UTF-8
    TSQLGenerator TdmBTKV::*Generator;   // null: the number column says "wie Rechnung"
    const char *NameKey;                 // SysSetup, text
};

class TEinstNummernkreise : public TEinstSeite {
    Q_OBJECT
public:
    TEinstNummernkreise(TfrmEinstellungen &dialog, const QString &banner, const QList<TEinstNummer> &rows);
    // The generators in row order, then the names.
    void LS(bool load);

    QList<QLineEdit *> Nummern; // null for a row without generator
    QList<QLineEdit *> Namen;

private:
    QList<TEinstNummer> FRows;
};

// ---- "Tessaro" ---------------------------------------------------------------------------------
// The open-item control of a kind: none (no key), a check box (no captions)
// or a choice group.
struct TEinstOPSpalte {
    const char *Key = nullptr;
    QStringList Captions;
    QStringList Values;
};

struct TEinstBuchenArt {
    TEinstBelegart Art;
    const char *MenKey;
    TEinstOPSpalte OP;
};

// A check box of the page: caption and key (SysSetup).
struct TEinstBox {
    const char *Caption; // UTF-8
    const char *Key;
};

class TEinstBuchen : public TEinstSeite {
    Q_OBJECT
public:
    TEinstBuchen(TfrmEinstellungen &dialog, const QString &banner, const QString &opCaption,
                 const QList<TEinstBox> &upper, const QList<TEinstBuchenArt> &kinds, const QList<TEinstBox> &lower);
    // The upper boxes, the stock groups, the open-item controls (kind
    // order), the lower boxes.
    void LS(bool load);
    // Each open-item control is enabled exactly while its kind's "buchen" is
    // ticked; it keeps its state and is saved alike.
    void MenBuchenClick();

    QList<TzdCheckBox *> Oben, Unten;
    QList<TEinstAuswahl> Men;        // per kind: "buchen", "reservieren", "-"
    QList<TzdCheckBox *> OPBox;      // per kind, null when it has no box
    QList<TEinstAuswahl> OPAuswahl;  // per kind, empty when it has no choice

private:
    QList<TEinstBox> FUpper, FLower;
    QList<TEinstBuchenArt> FKinds;
};

// ---- "Seriennummern" ---------------------------------------------------------------------------
class TEinstSernr : public TEinstSeite {
    Q_OBJECT
public:
    // Keys prefix + code + "SernrEing" / "SernrBuch", prefix + "PrtSernrToText";
    // freifeldKeys: the captions of the serial numbers' free fields (none on
    // the purchase page).
    TEinstSernr(TfrmEinstellungen &dialog, const QString &banner, const QString &prefix,
                const QList<TEinstBelegart> &kinds, const QStringList &freifeldKeys);
    void LS(bool load);

    QList<TzdCheckBox *> Eingabe, Buchung;
    TzdCheckBox *chkPrtSernrToText = nullptr;
    QList<QLineEdit *> Freifelder;

private:
    QString FPrefix;
    QList<TEinstBelegart> FKinds;
    QStringList FFreifeldKeys;
};

// ---- pages of single settings -------------------------------------------------------------------
enum TEinstStore { esSys, esUser };
enum TEinstArt { eaCheck, eaInteger, eaText, eaChoice, eaGenerator };

struct TEinstFeld {
    const char *Group;   // UTF-8; consecutive fields of one group share its box ("": no title)
    const char *Caption; // UTF-8
    const char *Key;
    TEinstStore Store;
    TEinstArt Art;
    QStringList Captions; // a choice's boxes
    QStringList Values;   // and the values they store
    // eaGenerator: the number range whose next number the edit shows (Key
    // then only names the edit).
    TSQLGenerator TdmBTKV::*Generator = nullptr;
};

class TEinstFelderSeite : public TEinstSeite {
    Q_OBJECT
public:
    // order: the keys in the order of loading and saving; empty: as shown.
    TEinstFelderSeite(TfrmEinstellungen &dialog, const QString &banner, const QList<TEinstFeld> &felder,
                      const QStringList &order = {});
    void LS(bool load);

    // The control of the key; null when the page has none of that kind.
    TzdCheckBox *Box(const QString &key) const { return FBoxes.value(key); }
    QLineEdit *Edit(const QString &key) const { return FEdits.value(key); }
    TEinstAuswahl Auswahl(const QString &key) const { return FChoices.value(key); }

private:
    void Bind(bool load, const TEinstFeld &feld);

    QList<TEinstFeld> FFelder;
    QStringList FOrder;
    QHash<QString, TzdCheckBox *> FBoxes;
    QHash<QString, QLineEdit *> FEdits;
    QHash<QString, TEinstAuswahl> FChoices;
};

} // namespace Options
