#pragma once
// The sample text a new company's settings hold for its sender line
// ("FensterAbsender"), the sample bank accounts that companies made by
// earlier versions still hold, and what a print shows of them. No document
// goes out with the sample company or a sample account:
//
// - The sender line, while it still holds the sample, is made of the
//   company's own details (name, street, postcode and town); a sender set
//   by hand is printed as it stands. With no company details at all it is
//   empty: a firm never sends its documents in the sample's name.
// - A bank value (Bank, BLZ, KtoNr of an account) that still holds its
//   sample prints empty. A new company's bank values are empty.

#include <QString>

class TSetup;

inline constexpr const char *kVorlageFensterAbsender = "Musterfirma GmbH   Musterweg 17   23456 Musterhausen";
// The sample accounts of earlier versions, recognised where they are stored.
inline constexpr const char *kVorlageBank[3] = {"Deutsche Bank Musterhausen", "Volksbank Schloß-Rabenstein",
                                                "Postbank Hannover"};
inline constexpr const char *kVorlageBLZ[3] = {"12345678901", "987654321", "234 123 12"};
inline constexpr const char *kVorlageKtoNr[3] = {"123456789012", "987653221", "123 9876 123"};

// The sender line a print shows (and the options show while the sample stands).
QString FirmenAbsender(TSetup &setup);
// The sender line of the company's details: name, street, postcode and town,
// three blanks apart; empty while all are empty.
QString FirmenAbsenderAus(const QString &name, const QString &strasse, const QString &plz, const QString &ort);
// The value of "Bank1".."Bank3", "BLZ1".."BLZ3" or "KtoNr1".."KtoNr3" a print
// shows; any other key as it is stored.
QString FirmenBankangabe(TSetup &setup, const QString &key);
