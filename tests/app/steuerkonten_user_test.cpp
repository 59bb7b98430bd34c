// The full rate of 19 % books on the accounts of 19 % in the standard chart
// SKR03. A company made by the program's first start has them in its keys
// " 1" and "11", with the 16 % accounts for the days before 01.01.2007; a
// discount taken lands on them, in the books and in the DATEV batch. A
// company made before keeps its rows: an administrator is told once which
// keys still hold the 16 % accounts, and only his "Ja" sets them.
//
// Worked by hand: the invoice of 1.190,00 (1.000,00 net at 19 %) paid with
// 1.166,20 on 05.03.2026 takes 23,80 discount: 20,00 to "Gewährte Skonti
// 19 %" 8736, 3,80 to "Umsatzsteuer 19 %" 1776.

#include "buchhaltungsfirma.h"

#include "shell/loginfrm.h"

#include <QTemporaryDir>
#include <functional>

namespace {

class SteuerKonten : public BuchhaltungsFirma {
protected:
    // Keys " 1" and "11": "key rate old-rate UMSSTKTO/ALT VORSTKTO/ALT SKTUMSSTKTO/ALT SKTVORSTKTO/ALT".
    QStringList Konten()
    {
        return User
            .Value(QStringLiteral(
                "select list(Z, '|') from (select STEUERSATZ || ' ' || cast(STEUER as integer) || ' ' || "
                "cast(STEUERALT as integer) || ' ' || UMSSTKTO || '/' || UMSSTKTOALT || ' ' || VORSTKTO || '/' || "
                "VORSTKTOALT || ' ' || SKTUMSSTKTO || '/' || SKTUMSSTKTOALT || ' ' || SKTVORSTKTO || '/' || "
                "SKTVORSTKTOALT as Z from STSATZ where STEUERSATZ in (' 1', '11') order by STEUERSATZ)"))
            .toString()
            .split(u'|');
    }

    // The rows as an earlier version of the program made them: the 16 %
    // accounts current, the account pairs of the former standard.
    void FruehereKonten()
    {
        User.Exec(QStringLiteral("update STSATZ set VORSTKTO = '1575', VORSTKTOALT = '1576', UMSSTKTO = '1775', "
                                 "UMSSTKTOALT = '1776', SKTVORSTKTO = '3735', SKTVORSTKTOALT = '3736', SKTUMSSTKTO = "
                                 "'8735', SKTUMSSTKTOALT = '8736' where STEUERSATZ = ' 1'"));
        User.Exec(QStringLiteral("update STSATZ set VORSTKTO = '1573', VORSTKTOALT = '1572', UMSSTKTO = '1773', "
                                 "UMSSTKTOALT = '1772', SKTVORSTKTO = '3735', SKTVORSTKTOALT = '3736', SKTUMSSTKTO = "
                                 "'8735', SKTUMSSTKTOALT = '8746' where STEUERSATZ = '11'"));
    }

    // The next day's start, the user with the kürzel (shown as "[kürzel]"
    // in the log-in's list) chosen by the arrow keys, his password typed;
    // antworten prepares what the start asks once the user is logged in,
    // before the database check is offered.
    bool NaechsterTag(const std::function<void()> &antworten = {}, const QString &kuerzel = QStringLiteral("ADM"),
                      const QString &passwort = QString::fromLatin1(TUserDriver::Password))
    {
        User.Quit();
        if (antworten)
            antworten();
        User.Answers().Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
        User.WhenDialog<TfrmLogin>([&](TfrmLogin *) {
            User.ClickInto(QStringLiteral("Passwort"));
            User.Key(Qt::Key_Backtab);
            User.Key(Qt::Key_Home);
            for (int i = 0; i < 4 && !User.Text(QStringLiteral("Benutzerkennung")).contains(u'[' + kuerzel + u']');
                 ++i)
                User.Key(Qt::Key_Down);
            User.TypeInto(QStringLiteral("Passwort"), passwort, Qt::Key_unknown);
            User.Click(QStringLiteral("OK"));
        });
        return User.StartAgain();
    }

    // The notice as it was asked; an empty question when it was not.
    TAskedQuestion HinweisGefragt()
    {
        for (const TAskedQuestion &frage : User.Answers().Asked())
            if (frage.Text.contains(Hinweis))
                return frage;
        return {};
    }

    static inline const QStringList NeueKonten{QStringLiteral(" 1 19 16 1776/1775 1576/1575 8736/8735 3736/3735"),
                                               QStringLiteral("11 19 16 1774/1773 1574/1573 8736/8735 3736/3735")};
    static inline const QStringList AlteKonten{QStringLiteral(" 1 19 16 1775/1776 1575/1576 8735/8736 3735/3736"),
                                               QStringLiteral("11 19 16 1773/1772 1573/1572 8735/8746 3735/3736")};
    static inline const QString Hinweis = QStringLiteral("buchen noch auf die Konten");
};

} // namespace

TEST_F(SteuerKonten, ANewCompanyBooksTheFullRateOnItsAccounts)
{
    EXPECT_EQ(Konten(), NeueKonten);
    const QString rg = GebuchteRechnung();
    Heute(QDate(2026, 3, 5));
    Zahlung(rg, QStringLiteral("1166,20"), QStringLiteral("05.03.2026"));
    EXPECT_EQ(Fibu(rg), (QStringList{QStringLiteral("1200/10001 1166.20"), QStringLiteral("8736/10001 20.00 Skonto"),
                                     QStringLiteral("1776/10001 3.80 Skonto-Mwst")}));

    QTemporaryDir ordner;
    const QStringList stapel = AnDatev(ordner.path());
    const struct {
        const char *Umsatz, *Konto, *Gegenkonto;
    } zeilen[] = {{"116620", "1200", "10001"}, {"2000", "8736", "10001"}, {"380", "1776", "10001"}};
    for (const auto &z : zeilen) {
        SCOPED_TRACE(z.Umsatz);
        EXPECT_EQ(DatevFeld(stapel, QLatin1String(z.Umsatz), QStringLiteral("Konto")), QLatin1String(z.Konto));
        EXPECT_EQ(DatevFeld(stapel, QLatin1String(z.Umsatz), QStringLiteral("Gegenkonto")),
                  QLatin1String(z.Gegenkonto));
    }
    // Nothing is left to tell on the next start.
    ASSERT_TRUE(NaechsterTag());
    EXPECT_EQ(User.Answers().Remaining(), 0);
}

// "Nein", also by Enter, keeps the rows and is the answer for good; a user
// who is no administrator is not told.
TEST_F(SteuerKonten, ACompanyMadeBeforeKeepsItsRowsUnlessTheAdministratorSaysYes)
{
    FruehereKonten();
    User.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, VORNAME, NAME, PROGRAMM, ISADMIN, AKTIV) values "
                             "(gen_id(GEN_LFDNR, 1), 'BB', 'Bea', 'Berg', 1, 'N', 'J')"));
    ASSERT_TRUE(NaechsterTag({}, QStringLiteral("BB"), QString()));
    EXPECT_EQ(Konten(), AlteKonten) << "no administrator";

    ASSERT_TRUE(NaechsterTag([this] { User.Answers().AnswerDefault(Hinweis); }));
    EXPECT_EQ(User.Answers().Remaining(), 0);
    const TAskedQuestion frage = HinweisGefragt();
    EXPECT_EQ(frage.Caption, QStringLiteral("Steuersätze"));
    EXPECT_EQ(frage.KeepDataResult, mrNo);
    for (const char *genannt :
         {"Steuersatz 1 (voller Steuersatz):", "Umsatzsteuerkonto: 1776 statt 1775, alt: 1775 statt 1776",
          "Skonto-Kto. Ums.St.: 8736 statt 8735, alt: 8735 statt 8736",
          "Steuersatz 11 (EG-Satz 19% (Steuerpflicht, da ohne Ust.ID)):",
          "Vorsteuerkonto: 1574 statt 1573, alt: 1573 statt 1572",
          "Skonto-Kto. Ums.St.: 8736 statt 8735, alt: 8735 statt 8746"})
        EXPECT_TRUE(frage.Text.contains(QString::fromUtf8(genannt))) << genannt << "\n" << frage.Text.toStdString();
    EXPECT_EQ(Konten(), AlteKonten) << "Enter keeps them";

    ASSERT_TRUE(NaechsterTag());
    EXPECT_EQ(User.Answers().Remaining(), 0) << "told once";
    EXPECT_EQ(Konten(), AlteKonten);
}

// "Ja" sets the pairs that still hold the former standard; a pair the firm
// set itself stays as it is and is not named.
TEST_F(SteuerKonten, TheAdministratorsYesSetsThePairsOfTheFormerStandard)
{
    FruehereKonten();
    User.Exec(QStringLiteral("update STSATZ set SKTUMSSTKTO = '8748', SKTUMSSTKTOALT = '8745' where STEUERSATZ = '11'"));
    ASSERT_TRUE(NaechsterTag([this] { User.Answers().Answer(mrYes, Hinweis); }));
    EXPECT_EQ(User.Answers().Remaining(), 0);
    ASSERT_FALSE(HinweisGefragt().Text.isEmpty());
    EXPECT_FALSE(HinweisGefragt().Text.contains(QStringLiteral("8748")));
    EXPECT_EQ(Konten(), (QStringList{QStringLiteral(" 1 19 16 1776/1775 1576/1575 8736/8735 3736/3735"),
                                     QStringLiteral("11 19 16 1774/1773 1574/1573 8748/8745 3736/3735")}));

    // The discount of the day books on them at once.
    const QString rg = GebuchteRechnung();
    Heute(QDate(2026, 3, 5));
    Zahlung(rg, QStringLiteral("1166,20"), QStringLiteral("05.03.2026"));
    EXPECT_EQ(Fibu(rg), (QStringList{QStringLiteral("1200/10001 1166.20"), QStringLiteral("8736/10001 20.00 Skonto"),
                                     QStringLiteral("1776/10001 3.80 Skonto-Mwst")}));
    ASSERT_TRUE(NaechsterTag());
    EXPECT_EQ(User.Answers().Remaining(), 0) << "told once";
}
