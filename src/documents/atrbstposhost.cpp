// What the positions grid asks of the editor: the document's side, state and
// lock, its totals display and saving, and the serial-number dialog.

#include "documents/atrbst.h"

#include "documents/atrbstsernrauswahlfrm.h"
#include "model/atrbstobj.h"
#include "posting/atrpostree.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QPlainTextEdit>
#include <QScopeGuard>

QString TfrmAtrBst::Seite() const
{
    return FIsAuftrag ? QStringLiteral("Atr") : QStringLiteral("Bst");
}

bool TfrmAtrBst::HatBeleg() const
{
    // The pointer is tested first, so the other getters can call this before they touch FAtrBst.
    return FAtrBst && FAtrBst->Get_Active() && FAtrBst->ExistsDS();
}

bool TfrmAtrBst::CanEdit()
{
    return CanEdit(true, false);
}

void TfrmAtrBst::BelegEdit()
{
    if (HatBeleg())
        FAtrBst->Edit();
}

bool TfrmAtrBst::Gebucht() const
{
    return HatBeleg() && FAtrBst->Get_GEBUCHT();
}

bool TfrmAtrBst::Reserviert() const
{
    return HatBeleg() && FAtrBst->Get_RESERVIERT();
}

bool TfrmAtrBst::GebuchteAenderbar() const
{
    return FEinst.GebuchteAenderbar;
}

// The setup key is made of the side, the kind's abbreviation and a fixed ending: kind 4 reads
// AtrRGSernrEing on one side and BstSTSernrEing on the other.
bool TfrmAtrBst::SernrEing() const
{
    static const char *const kAtr[] = {"AN", "AB", "LS", "RG", "RB", "GS"};
    static const char *const kBst[] = {"BA", "BE", "WE", "ST", "SO"};
    if (!HatBeleg())
        return false;
    const int art = FAtrBst->Get_AUFTRAGART();
    const int anzahl = FIsAuftrag ? 6 : 5;
    // Kinds count from 1, the tables from 0. Kind 6 is valid only for Atr, because kBst has five
    // entries; an unknown kind answers false instead of reading past the table.
    if (art < 1 || art > anzahl)
        return false;
    const char *kuerzel = FIsAuftrag ? kAtr[art - 1] : kBst[art - 1];
    return SysSetup().ReadBool(Seite() + QLatin1String(kuerzel) + QStringLiteral("SernrEing"));
}

void TfrmAtrBst::SummenAnzeigen()
{
    PrintSumme();
}

void TfrmAtrBst::PositionenSpeichern()
{
    FAPRoot->SaveToDB();
}

bool TfrmAtrBst::SernrAuswahl(TSernrAuswahl &auswahl)
{
    return TfrmAtrBstSernrAuswahl::ShowDialog(auswahl);
}

void TfrmAtrBst::PositionFokussiert(TAPNode *node)
{
    // Without a focused position the text display is emptied, so it doesn't keep the previous
    // position's text.
    ShowTextOf(node ? node->TEXT : QString());
}
