#pragma once
// What the contact-person, contact, task and lookup windows share: the edit
// switches of their table objects, their grid columns, the windows of other
// kinds they open by class name, and the commands they send to the mail
// product.

#include "forms/zngridqg5fra.h"

#include <QString>
#include <initializer_list>

class TfrmZNBase;
class TfrmZNBaseMDI;
class TZNDBObject;

// Each write in its own transaction, the row locked and re-read when editing starts.
void EditSchalterAn(TZNDBObject &object);

struct TKontaktSpalte {
    const char *Field; // "" for the mark column
    const char *Caption;
    int Width;
};
// Designs the frame's one view: the hidden key column LFDNR, a mark column
// "m" when mark is set, then the columns; sortField (empty: none) sorted
// ascending.
void KontaktGrid(TfraGridQG5 &frame, const char *name, bool mark, std::initializer_list<TKontaktSpalte> spalten,
                 const char *sortField = "");

// The window of the registered class opened on the record (0: none); none
// when the class is not part of the program.
TfrmZNBaseMDI *OeffneFenster(const QString &klasse, TfrmZNBase *caller, qint64 lfdnr);
// The customer, supplier or staff window by the address kind "K", "L", "M"
// (case ignored) on the address; false for another kind.
bool OeffneAdresse(const QString &art, qint64 adressenLfdnr, TfrmZNBase *caller);
// The window class of the address kind ("TfrmKunden" ...); empty for another kind.
QString AdressenFensterKlasse(const QString &art);

// "/<command>=<number>" to the mail product, started with it when it is not running.
void SendeAnKuvara(int befehl, qint64 nummer);
