#pragma once
// The accounting account of an address (NRKTO): the customer or supplier
// account the booking lines of its documents and payments go to. When an
// address has none, one is proposed by the company settings of its side
// (prefix "Kun" or "Lfr" + "FibuKtoVorgArt"):
//   "K" the address number plus FibuKtoDifferenz, for numbers below
//       FibuKtoDiffGrenze (0: no limit); other numbers, and numbers that are
//       not all digits, unchanged. With the defaults customer 4711 gets
//       14711 and customer 10000 or higher keeps its number;
//   "S" the one collective account FibuKtoSamKtoNr;
//   "A" the next value of the counter FibuKtoNr (each proposal advances it,
//       stored or not).
// Staff addresses have no settings and get no proposal.

#include <QString>

class TCustomAdressen;

// A proposal only; nothing is stored.
QString GetNewDebiKrediNr(const TCustomAdressen &adresse);
// The address's account; when it has none and the setting
// FibuDebitKreditKtoAutom is on, the proposal is stored in the address row
// (edited and posted) and returned, an empty one too.
QString GetDebiKrediNr(TCustomAdressen &adresse);
