#pragma once
// The five shop sources of the XML order import and the settings of a
// folder run, as the company-wide settings keep them (AtrXMLImpURL... in
// SysSetup, the addresses and definitions in SysSetupBin; the options dialog
// edits them). A source fetches its order document with one GET:
//
//   const TAtrXMLImpQuelle quelle = ReadAtrXMLImpQuelle(2);
//   http.Get(QUrl(AtrXMLImpRequestUrl(quelle)));
//
// For the shop types "OCBE1", "OC" and "XTC" the request asks the shop's
// order export for the orders from the remembered number on; any other
// type fetches the address as it stands. The request of an xt:Commerce shop
// carries the user and the MD5 digest of the password in its query, both
// percent-encoded: the request address is therefore never logged or shown
// (the HTTP client's messages name the address without its query).

#include <QDateTime>
#include <QString>

inline constexpr int kAtrXMLImpQuellen = 5;

struct TAtrXMLImpQuelle {
    int Nr = 0;
    QString Name;
    QString URL;      // trimmed
    QString Typ;      // "OCBE1", "OC", "XTC" or anything else
    QString User;     // trimmed
    QString Password; // trimmed, in clear (the store keeps it scrambled)
    qint64 AtrNrOffset = 0;
    qint64 KunNrOffset = 0;
    qint64 LfrNrOffset = 0;
    qint64 AbAuftragID = 0; // the next shop order number to fetch
    QString DefData;        // the XMLImportDefinition, trimmed
};

// The key of source nr: "AtrXMLImpURLName" and 2 give "AtrXMLImpURLName2".
QString AtrXMLImpKey(const char *name, int nr);
// Source nr (1 to 5) from the company-wide settings.
TAtrXMLImpQuelle ReadAtrXMLImpQuelle(int nr);
// "name (address)", or the address alone without a name.
QString AtrXMLImpQuelleCaption(const QString &name, const QString &url);
// True for the shop types whose order export the program knows (any case).
bool IsAtrXMLImpShopTyp(const QString &typ);
// The address the source's orders are fetched from (see the file comment).
QString AtrXMLImpRequestUrl(const TAtrXMLImpQuelle &quelle);
// Stores highest + 1 as the source's next order number when that is more
// than the stored one; a source never goes back. Nothing for highest <= 0:
// no numeric order number was seen.
void StoreAtrXMLImpAbAuftragID(int nr, qint64 highest);
// The proposed file name of a downloaded document: "yyyymmddhhnnss.xml".
QString AtrXMLImpDownloadName(const QDateTime &moment);

// The text of an offset field as a number: 0 for a text that is no integer.
qint64 AtrXMLImpOffset(const QString &text);
