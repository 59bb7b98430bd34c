#pragma once
// Texts of the application that windows of several subjects share: captions
// of message boxes and menu entries, messages with a "%s" for Format, and the
// hints of the list windows' edit actions.
//
//   MsgBoxEx(this, QString(), Format(BTResFibuNrVergeben, {nummer}), BTResWarnung, MB_ICONWARNING | MB_OK);

#include <QString>

// ---- captions --------------------------------------------------------------------------------
inline const QString BTResWarnung = QStringLiteral("Warnung");
inline const QString BTResHinweis = QStringLiteral("Hinweis");
inline const QString BTResAchtung = QStringLiteral("Achtung");
inline const QString BTResLoeschen = QStringLiteral("Löschen");

// ---- messages ("%s": Format) -------------------------------------------------------------------
// The new letter salutation, in double quotes, before it replaces the old one.
inline const QString BTResBriefanredeAktualisieren =
    QStringLiteral("Möchten Sie, dass die Briefanrede folgendermaßen aktualisiert wird:\r\n\"%s\"");
// An accounting number that another address has already.
inline const QString BTResFibuNrVergeben = QStringLiteral("Die Fibu-Nummer %s ist bereits vergeben!");
inline const QString BTResArtikelnrVorhanden = QStringLiteral("Die Artikelnr %s gibt es schon.");
// A picture file whose format cannot be loaded.
inline const QString BTResGrafikformat = QStringLiteral("Das Grafikformat von %s wird nicht unterstützt.");

// ---- hints of the list windows' action that opens the current entry --------------------------
inline const QString BTResAdresseBearbeiten = QStringLiteral("Adresse bearbeiten");
inline const QString BTResArtikelBearbeiten = QStringLiteral("Artikel bearbeiten");
