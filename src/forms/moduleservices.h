#pragma once
// The names of the services the subject modules offer each other through the
// module registry (moduleregistry.h), with their arguments. The subject that
// brings the work registers the service; any other calls it by name and
// copes with an invalid answer (the service is not part of the program yet).
//
//   ModuleRegistry().CallService(ServiceNeuerBeleg, {{ArgArt, QStringLiteral("A")}, {ArgKind, 4},
//                                                    {ArgAdressenLfdnr, kunde}});

#include <QString>

// A new sales ("A") or purchase ("B") document of the kind (sales 1-6,
// purchase 1-5) for the address (0: the user chooses one); answers the new
// document's LFDNR.
inline const QString ServiceNeuerBeleg = QStringLiteral("NeuerBeleg");
// The groups of the address as one text ("Handel;Export").
inline const QString ServiceAdressGruppen = QStringLiteral("AdressGruppen");

// The reminders of the database check and of the backup: each answers true
// when one is due and the user chose to run it now (no arguments).
inline const QString ServiceTimeForGFix = QStringLiteral("TimeForGFix");
inline const QString ServiceTimeForBackup = QStringLiteral("TimeForBackup");
// The backup; ArgBeimBeenden true: the program is closing (no question about
// open windows).
inline const QString ServiceStartBackup = QStringLiteral("StartBackup");
// The restore of one of the current company's backups while the company is
// not open (its file found damaged at the start, before anybody logged in):
// the restore page alone; answers true when a backup was restored.
inline const QString ServiceRestoreBackup = QStringLiteral("RestoreBackup");

// The serial-number assignment dialog of a position: arguments and answer
// as TSernrAuswahl::ToMap (posting/postingservices.h); invalid when the
// dialog was not shown.
inline const QString ServiceSernrAuswahl = QStringLiteral("SernrAuswahl");
// The serial-number generator: arguments as TArtsernrgenAuftrag::ToMap;
// answers the confirmed numbers (QStringList), invalid when cancelled.
inline const QString ServiceArtsernrgen = QStringLiteral("Artsernrgen");
// The dialogs of the positions tree. Stock check: {ArgArtikel, ArgMenge};
// part list: {ArgBeleg, ArgArtikel, ArgMenge}; each answers true for Yes or
// "Übernehmen". Price: {ArgVerkauf, ArgMenge (the price), ArgToArtikelstamm,
// ArgToArtikelpreise}; answers the two choices on OK, invalid on Cancel.
inline const QString ServiceBestandPruefen = QStringLiteral("BestandPruefen");
inline const QString ServiceAtrArtstlst = QStringLiteral("AtrArtstlst");
inline const QString ServiceVKPreisChangeValue = QStringLiteral("VKPreisChangeValue");
// The open-item dialogs (payment entry, delete): the dialog data as a map
// (TOPZahlE / TOPLoesch ToMap); each answers the changed map on OK, invalid on Cancel.
inline const QString ServiceOPZahlE = QStringLiteral("OPZahlE");
inline const QString ServiceOPLoesch = QStringLiteral("OPLoesch");
inline const QString ArgArtikel = QStringLiteral("Artikel");
inline const QString ArgBeleg = QStringLiteral("Beleg");
inline const QString ArgMenge = QStringLiteral("Menge");
inline const QString ArgVerkauf = QStringLiteral("Verkauf");
inline const QString ArgToArtikelstamm = QStringLiteral("ToArtikelstamm");
inline const QString ArgToArtikelpreise = QStringLiteral("ToArtikelpreise");

// The lookups of the accounting program Ledrano (finance): ArgAuswahl
// "Mandant" answers the chosen client as {"Nr", "Name"}, "Stapel" the batch
// of the client ArgMandantNr likewise, "Konto" the number of the account of
// kind ArgKontoArt (1 nominal account, 2 creditor, 4 debtor) chosen in the
// client ArgMandantNr. Without ArgMandantNr the company's LedranoMandantNr
// counts. Invalid when nothing was chosen or the link failed (the reason was
// shown). Forms: ledranoauswahl.h.
inline const QString ServiceLedrano = QStringLiteral("Ledrano");
// The accounting program's folder as its installation names it (no
// arguments); empty or invalid when there is none.
inline const QString ServiceLedranoPfad = QStringLiteral("LedranoPfad");

// The banking window (DTAUS files) as the dialog of ArgCaller (a QObject *
// holding the calling window; none: no caller), prepared for ArgModus: 0
// direct debits of sales invoices ("Lastschriften erstellen"), 1 transfers
// for purchase documents, 2 transfers for sales credit notes ("Überweisungen
// erstellen"). The service asks the mode's right itself (49163, 57353), so
// the caller asks none; answers true when the window was opened. The sales
// and purchase windows offer their entries while it is registered.
inline const QString ServiceBanking = QStringLiteral("Banking");

inline const QString ArgArt = QStringLiteral("Art");
inline const QString ArgBeimBeenden = QStringLiteral("BeimBeenden");
inline const QString ArgKind = QStringLiteral("Kind");
inline const QString ArgAdressenLfdnr = QStringLiteral("AdressenLfdnr");
inline const QString ArgAuswahl = QStringLiteral("Auswahl");
inline const QString ArgMandantNr = QStringLiteral("MandantNr");
inline const QString ArgKontoArt = QStringLiteral("KontoArt");
inline const QString ArgModus = QStringLiteral("Modus");
inline const QString ArgCaller = QStringLiteral("Caller");

// The program options "Einstellungen" as a modal dialog; ArgDruckformular
// true opens it on its print-form page. Answers true when it was closed with
// OK, false also when its right was refused. The main window's side-bar item
// "Einstellungen" is offered while it is registered.
inline const QString ServiceEinstellungen = QStringLiteral("Einstellungen");
inline const QString ArgDruckformular = QStringLiteral("Druckformular");
// The country assistant "Land wählen" of a new company, modally; answers true
// when it closed with OK. The shell calls it after making a company and on a
// first start with few documents.
inline const QString ServiceLandAssistent = QStringLiteral("LandAssistent");

// The main window's own steps for the maintenance actions, registered by
// the main window while it lives (invalid answers without one).
// CloseAllChildren: with list windows open asks ArgFrage (Yes/No; empty:
// closes without asking) and closes them; answers true when none is open
// any more. Finalize closes the current company; Initialize opens it again
// (Initialize(false)) and answers true when it is open.
inline const QString ServiceCloseAllChildren = QStringLiteral("CloseAllChildren");
inline const QString ServiceFinalize = QStringLiteral("Finalize");
inline const QString ServiceInitialize = QStringLiteral("Initialize");
inline const QString ArgFrage = QStringLiteral("Frage");
// "Datenbank-Diagnose" of the menu and of the start-up reminder, while it is
// registered (else the main window's "/GFix" check).
inline const QString ServiceGFix = QStringLiteral("GFix");

// A master-data import wizard: ArgKind "Kunden", "Lieferanten",
// "Mitarbeiter" or "Artikel"; ArgImpSpecDir the folder of the import
// definitions, ArgKuerzel the user's initials, ArgNewImport true for the
// newer wizard (on the DBExpress connection), false for the older one (on
// the IBObjects connection). Answers the definitions folder afterwards.
// The import entries of "E&xtras" are offered while it is registered.
inline const QString ServiceImportWizard = QStringLiteral("ImportWizard");
inline const QString ArgImpSpecDir = QStringLiteral("ImpSpecDir");
inline const QString ArgKuerzel = QStringLiteral("Kuerzel");
inline const QString ArgNewImport = QStringLiteral("NewImport");

// The sales statistics windows, opened modally by "A&ufträge" /
// "Umsatzstatistik" on the IBObjects connection while a class of the name is
// registered. Such a window may offer Q_INVOKABLE LSSetupData(bool load)
// (settings and grid layouts: loaded before it shows, saved only after a
// normal end) and, the invoices window, Q_INVOKABLE DelStatistik() (its
// temporary data, dropped after it closed).
inline const char *const WindowStatistik = "TfrmStatistik";
inline const char *const WindowReZaStatistik = "TfrmReZaStatistik";

// The address windows: ServiceAdresseOeffnen opens the window of the kind of
// the address ArgAdressenLfdnr on it (ArgCaller as above) and answers true
// when one opened; ServiceAdresseSuchen opens the window of kind ArgArt
// ("K", "L", "M") and searches the number ArgNummer there.
inline const QString ServiceAdresseOeffnen = QStringLiteral("AdresseOeffnen");
inline const QString ServiceAdresseSuchen = QStringLiteral("AdresseSuchen");
inline const QString ArgNummer = QStringLiteral("Nummer");

// The deletion dialog of a document (TfrmAtrLoesch): the document's facts as
// a map (TAtrLoeschFakten, documents/atrbstloeschen.h); answers true when it
// ended with OK.
inline const QString ServiceAtrLoesch = QStringLiteral("AtrLoesch");
// A new sales document of the kind (1-6, 9 a collective invoice) in the
// sales window for the address (0: none); answers its LFDNR. The main menu,
// the article window and the contact dialog call it.
inline const QString ServiceNeuerAuftrag = QStringLiteral("NeuerAuftrag");

// The article as a new position of the document shown in the window of the
// side ArgArt ("A" sales, "B" purchase): ArgArtikel its LFDNR; answers true
// when the position was added.
inline const QString ServiceAddArtikel = QStringLiteral("AddArtikel");
// The article window: ServiceArtikelSuchen opens it, searches ArgNummer and
// ArgBezeichnung there and puts it into selection mode for ArgCaller (a
// list window, which gets the chosen article in its RcvAuswahl);
// ServiceNeuerArtikel opens it with a new unposted article numbered ArgNummer.
// Each answers true when the window opened.
inline const QString ServiceArtikelSuchen = QStringLiteral("ArtikelSuchen");
inline const QString ServiceNeuerArtikel = QStringLiteral("NeuerArtikel");
inline const QString ArgBezeichnung = QStringLiteral("Bezeichnung");

// The open items of the address ArgAdressenLfdnr in the open-item window of
// its side (ArgCaller as above); answers true when a window shows them. The
// address windows offer their "OP" button while it is registered.
inline const QString ServiceShowOPByAdr = QStringLiteral("ShowOPByAdr");

// The telephone devices of the telephony (no arguments): their names
// (QStringList, may be empty) while dialling through a device is switched
// on; invalid while it is switched off or the program has no telephony.
inline const QString ServiceTAPIGeraete = QStringLiteral("TAPIGeraete");

// The dialling window of the telephony (phonedial.h calls it, keeping one
// window at a time): ArgTitel the title word, ArgNummern the offered numbers
// as a quoted comma text, ArgNummer the number to dial, ArgInfo the
// information lines (caption TAB value, one per line), ArgEMail and
// ArgAdressenLfdnr the address context. Answers the window as a QObject *
// (invalid: none opened).
inline const QString ServicePhoneDialDlg = QStringLiteral("PhoneDialDlg");
// Further arguments of the dialling window: ArgAP the contact person (the
// partner of a contact made from the call), ArgFolgeaktionen false: no
// contact and task buttons (a call that concerns no address).
inline const QString ArgAP = QStringLiteral("AP");
inline const QString ArgFolgeaktionen = QStringLiteral("Folgeaktionen");
inline const QString ArgTitel = QStringLiteral("Titel");
inline const QString ArgNummern = QStringLiteral("Nummern");
inline const QString ArgInfo = QStringLiteral("Info");
inline const QString ArgEMail = QStringLiteral("EMail");
