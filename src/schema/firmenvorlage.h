#pragma once
// The sample texts a new company's settings hold for its sender line
// ("FensterAbsender") and its three bank accounts, and what a print shows
// of them. The samples stand until the user enters the company's own data;
// no document goes out with the sample company or its sample accounts:
//
// - The sender line, while it still holds the sample, is made of the
//   company's own details (name, street, postcode and town); a sender set
//   by hand is printed as it stands.
// - A bank value (Bank, BLZ, KtoNr of an account) that still holds its
//   sample prints empty once the company entered anything of its own for
//   that account (its IBAN, BIC or another of the three).
// With no company details at all the samples print as they stand.

#include <QString>

class TSetup;

inline constexpr const char *kVorlageFensterAbsender = "Musterfirma GmbH   Musterweg 17   23456 Musterhausen";
inline constexpr const char *kVorlageBank[3] = {"Deutsche Bank Musterhausen", "Volksbank Schloß-Rabenstein",
                                                "Postbank Hannover"};
inline constexpr const char *kVorlageBLZ[3] = {"12345678901", "987654321", "234 123 12"};
inline constexpr const char *kVorlageKtoNr[3] = {"123456789012", "987653221", "123 9876 123"};

// The sender line a print shows (and the options show while the sample stands).
QString FirmenAbsender(TSetup &setup);
// The sender line of the company's details: name, street, postcode and town,
// three blanks apart; the sample while all are empty.
QString FirmenAbsenderAus(const QString &name, const QString &strasse, const QString &plz, const QString &ort);
// The value of "Bank1".."Bank3", "BLZ1".."BLZ3" or "KtoNr1".."KtoNr3" a print
// shows; any other key as it is stored.
QString FirmenBankangabe(TSetup &setup, const QString &key);
