#pragma once
// The choices of the order-list dialog (atrlistedruckfrm.h) apart from its
// widgets: which module it prints (the order list "AtrLAL" or the
// representatives' commission statement "AtrLPL"), which documents (all,
// marked, listed), an optional representative by number, an optional
// period and the six sales kinds. Drucken turns them into the list's print
// data.
//
// "alle Aufträge" means: neither the marked nor the listed documents, so
// the list window's filter is not used.

#include "db/znqueryslave.h"
#include "documents/druckenlisten.h"
#include "model/atrkinds.h"

#include <QDate>
#include <QString>
#include <array>
#include <memory>

class QWidget;
class TZNDBObject;

class TAtrListeDruckWahl {
public:
    enum class TBereich { Alle, Markierte, Aufgelistete };

    QString Modul = QStringLiteral("AtrLAL");
    QString Caption = QStringLiteral("Auftragsliste drucken");
    int HelpContext = 2115;

    bool VertreterAn = false;
    QString VertreterNr;
    bool Zeitraum = false;
    QDate Von, Bis;
    TBereich Bereich = TBereich::Aufgelistete;
    // Angebote, Auftragsbestätigungen, Lieferscheine, Rechnungen, Barrechnungen, Gutschriften.
    std::array<bool, 6> Arten{true, true, true, true, true, true};

    // The commission statement or the order list; the kinds start as the
    // list's kind flags.
    void SetModul(bool provision, const TAtrArtFlags &listenArten);

    // The text searched in the staff's NR: trimmed, and right-aligned to the
    // column's width when it holds digits only (letters are searched as typed).
    static QString VertreterSuchtext(const QString &eingabe, int breite);
    // The staff member of that number, 0 when none has it.
    static qint64 FindeVertreter(const QString &eingabe);

    // What the print data selects with the representative found (0: none).
    TAtrListeAuswahl Auswahl(qint64 vertreter) const;
    // The list's print data; none when the representative's number exists
    // nowhere: then "Der Vertreter %s existiert nicht." has been shown and
    // nothing is to be printed.
    std::unique_ptr<TDruckenAtrListe> Drucken(QWidget *owner, TZNDBObject *liste, const TOrderByData &order) const;
};
