#pragma once
// The columns of an address list in an export: the stored group column
// GRUPPE gives way to the computed group column (the address's group short
// names, TZNExportAdrGruppeItem), appended at the end and exported; the
// calculated country, postal code and town column is called "Land-PLZ-Ort"
// (a database target names it "LandPLZOrt").
//
//   TZNExportZNDBObjectPipe pipe;
//   pipe.AddZNDBObj(object, -1, true, QString(), true);
//   if (IsExportAdressenObject(*object))
//       PrepareExportAdressen(pipe);

class TZNDBObject;
class TZNExportZNDBObjectPipe;

// Whether the object lists addresses: the address objects of every kind read
// the address model.
bool IsExportAdressenObject(const TZNDBObject &object);

// Rearranges the pipe's columns of an address object as above.
void PrepareExportAdressen(TZNExportZNDBObjectPipe &pipe);
