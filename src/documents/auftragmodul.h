#pragma once
// The sales window's place in the program: its window class, the services
// NeuerAuftrag and NeuerBeleg (a new document in the window of its side),
// and the remote commands "OpenAtr", "NewAtrAN" ... "NewAtrGS" and
// "NewKonAtrAN" ... "NewKonAtrGS". Called by RegisterDocumentsModule.

class TModuleRegistry;

void RegisterAuftragFenster(TModuleRegistry &registry);

// The new document of the side ("A", "B") and kind for the address in the
// window of that side, opened or raised (by class name); its LFDNR, 0 when
// the window is not part of the program or cannot be opened.
qint64 NeuerBelegImFenster(bool auftrag, int kind, qint64 adressenLfdnr);

// The remote commands of new documents of the side: "NewAtrAN" ... "NewAtrGS"
// and "NewKonAtrAN" ... "NewKonAtrGS" for the sales window, "NewBstBA" ...
// "NewBstSO" and "NewKonBstBA" ... "NewKonBstSO" for the purchase window.
void RegisterNeuerBelegBefehle(TModuleRegistry &registry, bool auftrag);
