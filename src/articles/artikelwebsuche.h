#pragma once
// The web search of the article window ("Websu&che"): nine search pages,
// each a fixed https address into which the article's description goes as
// search words. The words are percent-encoded entirely before they enter
// the address, so a description can never change host, path or query keys;
// the address is built and checked with QUrl and only http and https
// addresses are handed to the desktop.
//
//   const QUrl url = ArtikelWebsucheUrl(2, QStringLiteral("Schraube Ä 4"));
//   // https://www.google.de/search?hl=de&q=Schraube%20%C3%84%204

#include <QString>
#include <QUrl>

inline constexpr int ArtikelWebsucheAnzahl = 9;

// The menu entry's caption of a search page (0 ... 8).
QString ArtikelWebsucheCaption(int nummer);
// The address of the search page for the words; invalid for another number.
// Entry 0 carries the partner identifier of the company setting
// ArtWebsuchePartnerID (empty by default).
QUrl ArtikelWebsucheUrl(int nummer, const QString &suchwoerter);
// The encoding of entries 2, 3 and 8: digits and A-Z, a-z as they are, the
// German umlauts and ß as their UTF-8 escapes, every other Latin-1 byte as
// "%" and two upper-case hexadecimal digits.
QString ArtikelWebsucheKodieren(const QString &text);
