#pragma once
// The columns of an address list in an export: the stored group column
// GRUPPE gives way to the computed group column (the address's group short
// names, TZNExportAdrGruppeItem), appended at the end and exported; the
// calculated country, postal code and town column is called "Land-PLZ-Ort"
// (a database target names it "LandPLZOrt").
//
// The export wizard applies it to every address object (the main window
// installs it as the wizard's object-columns hook).

class TZNExportZNDBObjectPipe;

// Rearranges the pipe's columns of an address object as above.
void PrepareExportAdressen(TZNExportZNDBObjectPipe &pipe);
