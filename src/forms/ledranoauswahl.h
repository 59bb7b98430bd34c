#pragma once
// What the windows that let the user pick from the accounting program
// Ledrano (the options' accounting page: client and batch; the payment entry
// and the article window: accounts) ask: whether their Ledrano buttons show,
// and the choice itself, through the module registry's Ledrano service
// (moduleservices.h). The buttons stay hidden until a module registered the
// service, and while the company hands over to another accounting program.
//
//   btnLedrano->setVisible(LedranoSichtbar());
//   if (const auto konto = LedranoKontoWaehlen(1)) edErloeskonto->setText(*konto);

#include <QString>
#include <optional>

// The service is registered and the company's FibuAktiv is "E" (Ledrano).
bool LedranoSichtbar();

struct TLedranoAuswahl {
    int Nr = 0;
    QString Name;
};
// The client the user chose; nothing when none was chosen (keep the
// previous choice) or the link failed (the reason was shown).
std::optional<TLedranoAuswahl> LedranoMandantWaehlen();
// The batch of the client, likewise.
std::optional<TLedranoAuswahl> LedranoStapelWaehlen(int mandantNr);
// The number of the account of the kind (1 nominal, 2 creditor, 4 debtor)
// chosen in the company's client; nothing when none was chosen.
std::optional<QString> LedranoKontoWaehlen(int kontoArt);
