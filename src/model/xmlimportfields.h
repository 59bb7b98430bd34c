#pragma once
// The fields of the XML order import's three bags (address, order, position)
// with their kinds, in the order the bags declare them. The import engine
// (src/shop) builds its bags from these lists, and the options dialog offers
// them as "#KUNADRESSE.NAME" and so on in its definition editor, which sits
// below the shop folder and cannot ask the engine.

#include <QList>
#include <QString>
#include <QStringList>

enum class TXMLFieldKind { Text = 0, Decimal = 1, Date = 2 };

struct TXMLFieldDecl {
    QString Name;
    TXMLFieldKind Kind;
};

// Customer, document and delivery address alike. VORNAME_NAME is no field:
// the address bag splits it into VORNAME and NAME.
const QList<TXMLFieldDecl> &XMLAdresseFields();
const QList<TXMLFieldDecl> &XMLAuftragFields();
const QList<TXMLFieldDecl> &XMLAtrposFields();

// Every field as a definition refers to it: "#KUNADRESSE.", "#LFRADRESSE."
// and "#ATRADRESSE." with each address field, "#AUFTRAG." with each order
// field and "#ATRPOS." with each position field, sorted ignoring case.
QStringList XMLImportFieldReferences();
