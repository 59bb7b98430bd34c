#pragma once
// The file run of the window "XML-Import" as a user does it, for the window
// tests of staged orders: a definition of a shop whose prices include tax,
// the two articles its orders name, and the run on the one file of a folder.

#include <QString>

class TUserDriver;

// Orders of a shop whose prices include tax: head, customer, items.
QString XmlDefinition();
// The articles K-100 "Becher" and K-200 "Teller", 11.90 each with tax.
void XmlArtikel(TUserDriver &user);
// The folder run on the one file of the folder, which stays where it is
// unless the run deletes it; the run's log as shown.
QString XmlDateiLauf(TUserDriver &user, const QString &ordner, const QString &definition, const QString &offset,
                     bool loeschen = false);
