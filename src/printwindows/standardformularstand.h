#pragma once
// A company's standard print forms, kept up with the catalogue the program
// brings (druckenwebdownload.h), so that the first print of a new company
// finds its form and asks nothing.
//
//   TDruckformularKatalogOrdner katalog(DruckformularKatalogOrdner());
//   StandardformulareErgaenzen(katalog);     // once the company is open
//
// The company remembers the catalogue it last took its forms from (the
// company-wide setting "StandardformulareStand", a digest of the
// catalogue's text). While that is the program's, nothing happens; on the
// first start of a company and after a program update whose catalogue
// differs, every catalogue form of a module and print type the company has
// no form of yet is inserted, and the stand is written. A form the user
// made, renamed or changed for a module keeps its place: the module is
// not given a second one. A module whose forms the user deleted stays
// without one until the next update of the catalogue.
//
// All of it is one transaction: a second program opening the same company
// at the same moment runs into the first one's stand (a lock or a key
// conflict) and inserts nothing. Nothing is asked; a failure is written to
// the diagnosis log, the start goes on, and the print window offers the
// catalogue as before.

class IDruckformularQuelle;

// The number of forms inserted.
int StandardformulareErgaenzen(IDruckformularQuelle &katalog);

// The same for the catalogue the program brings; failures logged, never raised.
int StandardformulareErgaenzen();
