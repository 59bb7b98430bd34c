// "Extras > Daten an Fibu/Datev übergeben" > "Buchungen übergeben" to DATEV
// twice into the same folder, as a bookkeeper does at the end of two months
// on the company of the program's first start: the first batch, whose
// bookings already went to the archive, is still there beside the second.

#include "datevuebergabe.h"

#include "common/testsupport.h"
#include "usersupport/userdriver.h"

#include "finance/datevsink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Buchung(TUserDriver &user, int lfdnr)
{
    user.Exec(QStringLiteral("insert into FIBU (LFDNR, DATUM, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, SOLLKTOART, "
                             "HABENKTO, HABENKTOART, BRUTTO, NETTO, STEUERSATZ, STEUERPROZENT) values (%1, "
                             "current_date, 'KD-RG', 'AR%1', 'RG %1', '10000', 'D', '8400', 'S', 119, 100, '1', 19)")
                  .arg(lfdnr));
}

} // namespace

TEST(DatevStapelAlsBenutzer, ASecondBatchKeepsTheFirstInItsFolder)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    QTemporaryDir ordner;
    user.Menu(QStringLiteral("Extras > Daten an Fibu/Datev übergeben"));
    Buchung(user, 93101);
    user.Click(QStringLiteral("Aktualisieren"));
    DatevUebergeben(user, ordner.path());
    Buchung(user, 93102);
    user.Click(QStringLiteral("Aktualisieren"));
    DatevUebergeben(user, ordner.path());

    const QByteArray erster = ReadAll(QDir(ordner.path()).filePath(Finance::kDatevDateiName));
    const QByteArray zweiter = ReadAll(QDir(ordner.path()).filePath(QStringLiteral("DATEV-Stapel 2.txt")));
    EXPECT_TRUE(erster.contains("Belegfeld1=AR93101") && !erster.contains("AR93102")) << erster.toStdString();
    EXPECT_TRUE(zweiter.contains("Belegfeld1=AR93102") && !zweiter.contains("AR93101")) << zweiter.toStdString();
}
