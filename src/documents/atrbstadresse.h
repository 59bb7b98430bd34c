#pragma once
// Writing the header's address changes back into the address master data
// after a document was saved (settings AtrKunDSEintragen / BstLfrDSEintragen:
// 0 nothing, 1 the address lines STRASSE, LAND, PLZ, ORT, 2 also the name
// lines ANREDE ... NAME3), and stamping the address's LETZTERKONTAKT with
// today when the side keeps the last contact (AtrKunKontaktAktual /
// BstLfrKontaktAktual).
//
// It runs inside the document's write, in the same transaction:
//   - an address that is gone is reported, the document is saved;
//   - a row another user holds asks whether to keep edit mode: Yes raises
//     the lock error again, so that the document's write is undone and the
//     document stays in edit (nothing is lost, the user can save again);
//     No saves the document without the write-back;
//   - any other error of the write-back is reported through the
//     application's error handler, in German, and the document is saved.
// The flags are cleared once the write-back is done or dropped; they stay
// when the lock error is raised again, so that the next save tries anew.

#include <QString>

class QWidget;
class TCustomAdressen;
class TCustomAtrBst;

struct TAdressRueckschreiben {
    int KunDSEintragen = 0;
    bool KontaktAktual = false;
    // Set by leaving a changed header field.
    bool AdresseGeaendert = false;
    bool NameGeaendert = false;
};

void AtrKunDSEintragen(QWidget *owner, const TCustomAtrBst &beleg, TCustomAdressen &adressen,
                       TAdressRueckschreiben &rueck);
