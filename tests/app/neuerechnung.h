#pragma once
// A new invoice as a user begins it in the document window: "Aktionen > Neu
// > Rechnung", the customer list it opens closed, the customer's number
// typed, the article's number typed into the first position and Enter.

#include "usersupport/userdriver.h"

inline void NeueRechnungMitArtikel(TUserDriver &user, const QString &kundennr, const QString &artikelnr)
{
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Click(QStringLiteral("Schließen"));
    user.TypeInto(QStringLiteral("Kundennr."), kundennr);
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Type(artikelnr);
    user.Key(Qt::Key_Return);
}
