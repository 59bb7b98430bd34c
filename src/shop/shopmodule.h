#pragma once
// The shop module: the XML order import. What it brings into the program
// goes into the module registry (forms/moduleregistry.h): the windows
// "XML-Import" (TfrmAtrXMLImport) and "Importierte Aufträge"
// (TfrmAtrXMLImpAuftrag), and in "E&xtras" / "Datenimport" the entries
// "Aufträge/Bestellungen (Internet)" (Ctrl+Shift+I), "Aufträge/Bestellungen
// (Datei)" (Ctrl+Shift+A) and "Importierte Aufträge"; the shop exchange
// wizard (TfrmArtShopExport) with "Artikelimport (os-/xtCommerce-Shop)" in
// "Datenimport" and "Artikelexport (os-/xtCommerce-Shop)" in "Datenexport",
// which takes the article window's list when that window is active.
//
//   RegisterShopModule();   // once, before the main window is made

void RegisterShopModule();
