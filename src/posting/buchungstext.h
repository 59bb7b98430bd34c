#pragma once
// The dates in the booking texts of accounting lines. Every line of a
// document - its own lines, its payments, their cash discount, the dunning
// fees and a write-off - fills the date placeholders of its template the
// same way, so that all of them name the same day:
//   "#RGDATUM"      the date printed on the document (its DATUM), which the
//                   document keeps however late it is posted or paid;
//   "#RGDATUMLIEF"  the invoice date the document carries (RGDATUM: the
//                   supplier's invoice date of a purchase document, the
//                   posting day of an invoice).
// Both may stand as "#NAME" (no blank needed after it) or "[#NAME]". An
// empty date takes its placeholder out together with a "vom" before it:
// "RG #RGNR vom #RGDATUM #KDNNR" of a document without date reads
// "RG 4001 10001", not "RG 4001 vom  10001".
//
//   const QString text = StringReplaceFields(BuchungstextDaten(vorlage, beleg.Get_DATUM(), beleg.Get_RGDATUM()), beleg);

#include <QDateTime>
#include <QString>

// The template with its date placeholders filled; the other placeholders stay.
QString BuchungstextDaten(const QString &vorlage, const QDateTime &belegDatum, const QDateTime &rgDatum);
