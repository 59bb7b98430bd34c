// The export-file target on a company database: the file a run writes, the
// checks before it, and a file that cannot be completed (nothing archived).

#include "fibutestbuchung.h"

#include "base/codepage.h"
#include "base/zdmsgboxscript.h"
#include "db/prgdata.h"
#include "finance/fibuexportlauf.h"
#include "finance/fibutextdatei.h"
#include "model/btobj.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Finance;

namespace {

const QString kTextErfolg = QStringLiteral("Der Export wurde erfolgreich durchgeführt.");

class FibuTextDatei : public ::testing::Test {
protected:
    // The folder "export" does not exist yet, so a successful run has to create it. The currency
    // is program-wide data; it is kept here and put back in TearDown so that a test that changes
    // it does not affect the next one.
    void SetUp() override
    {
        FibuObjektOptionen(*Fibu);
        FibuObjektOptionen(*Archiv);
        Datei.Datei = Ordner.filePath(QStringLiteral("export/fibu.csv"));
        FWaehrung = PrgData().Waehrung;
    }
    void TearDown() override { PrgData().Waehrung = FWaehrung; }

    // Datei is passed as it stands at the time of the call, so a test changes the name or the
    // title option first and then runs.
    bool Lauf(const std::function<void(const TFibuZaehler &)> &fortschritt = {})
    {
        TFibuExportLauf lauf(*Fibu, *Archiv);
        lauf.OnFortschritt = fortschritt;
        return StartExportDatei(lauf, TFibuAuswahl(), Datei);
    }
    // Gives an empty array for a missing file as well as for an empty one; a test that must tell
    // them apart asks QFile::exists.
    QByteArray Inhalt()
    {
        QFile file(Datei.Datei);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Counts bookings without a transfer stamp. Bookings moved to the archive are gone from FIBU
    // and drop out of the count too.
    int Unveraendert() { return Db.Count(QStringLiteral("select count(*) from FIBU where FIBUTRANSAM is null")); }

    TPostingDatabase Db;
    TScriptedAnswerer Answers;
    QTemporaryDir Ordner;
    TFibuTextDatei Datei;
    TZNObjHandle<TFibu> Fibu = TFibu::GetObjHandle();
    TZNObjHandle<TFibuArchiv> Archiv = TFibuArchiv::GetObjHandle();
    QString FWaehrung;
};

} // namespace

TEST_F(FibuTextDatei, TheFileHoldsATitleAndEveryColumnOfEachBookingQuoted)
{
    PrgData().Waehrung = QStringLiteral("Euro");
    Datei.Titel = true;
    // The quotes inside the text have to be doubled in the file, and -119.5 has to appear as
    // "-119,50".
    const int a = FibuTestBuchung(Db, {.Datum = QStringLiteral("2026-03-05 08:00"), .Brutto = QStringLiteral("-119.5"),
                                 .Text = QStringLiteral("Zahlung \"Meier\" Bau")});
    // The semicolon in this text is also the column separator; the quotes around the column keep
    // it from splitting the line.
    const int b = FibuTestBuchung(Db, {.Haben = QStringLiteral("1200"), .Netto = QStringLiteral("0.5"),
                                 .Skonto = QStringLiteral("2.38"), .Text = QStringLiteral("Grüße; von Lang"),
                                 .Beleg = QStringLiteral("AR2")});
    Answers.Answer(mrOk, kTextErfolg);
    EXPECT_TRUE(Lauf());

    // The booking's own columns come first, as the screen shows them; those
    // of its document and address follow, empty for a booking without one.
    const QStringList fibuSpalten = {
        "LFDNR", "DATUM", "AUFTRAGLFDNR", "BUCHART", "BELEG", "BUCHUNGSTEXT", "SOLLKTO", "HABENKTO", "SOLLKTOART",
        "HABENKTOART", "STEUERSATZ", "STEUERPROZENT", "STEUERBETRAG", "NETTO", "BRUTTO", "SKONTOPROZENT", "SKONTO",
        "FAELLIG", "ANGELEGTAM", "ANGELEGTVON", "GEAENDERTAM", "GEAENDERTVON", "FIBUTRANSAM", "FIBUTRANSVON",
        "FEHLERTEXT", "BEMERKUNG"};
    // The values stop at SKONTO, the 17th column; the helper below fills the rest with empty
    // columns. Dates lose their time, amounts get two decimals and a comma, and a column without a
    // value, such as STEUERBETRAG, is an empty pair of quotes.
    const QList<QStringList> werte = {
        {QString::number(a), "05.03.2026", "", "KD-RG", "AR1", "Zahlung \"\"Meier\"\" Bau", "10000", "8400", "D", "S",
         "1", "19,00", "", "100,00", "-119,50", "", "0,00"},
        {QString::number(b), "10.03.2026", "", "KD-RG", "AR2", "Grüße; von Lang", "10000", "1200", "D", "S", "1",
         "19,00", "", "0,50", "119,00", "", "2,38"}};
    const QByteArray inhalt = Inhalt();
    const QList<QByteArray> zeilen = inhalt.split('\n');
    // The fourth piece is the empty rest after the last line feed.
    ASSERT_EQ(zeilen.size(), 4); // three lines, each ended by CR LF
    // A line with n separators has n + 1 columns, so this is also the number of columns in front
    // of the currency.
    const int spalten = int(zeilen[0].count(";")); // the currency's separator included
    // Guards against a title that holds the booking's own columns but lacks those of document and
    // address.
    ASSERT_GT(spalten, fibuSpalten.size() + 50);
    // Pads the given columns up to the currency, appends that one and quotes everything. It does
    // not double quotes itself, so the expected values must already contain them doubled.
    auto zeile = [&](QStringList felder, const QString &letztes) {
        while (felder.size() < spalten)
            felder << QString();
        felder << letztes;
        return u'"' + felder.join(QStringLiteral("\";\"")) + QStringLiteral("\"\r\n");
    };
    // The split removed the line feed but left the carriage return, so just the former is added
    // back.
    const QString titel = QString::fromLatin1(zeilen[0]) + u'\n';
    EXPECT_TRUE(titel.startsWith(u'"' + fibuSpalten.join(QStringLiteral("\";\"")) + QStringLiteral("\";\"ATR")));
    EXPECT_TRUE(titel.endsWith(QStringLiteral(";\"Waehrung\"\r\n")));
    // The title comes from the file itself, so its middle columns are checked by number alone; the
    // two data lines are compared byte for byte in the ANSI code page.
    EXPECT_EQ(inhalt, ToAnsi(titel + zeile(werte[0], QStringLiteral("EUR")) + zeile(werte[1], QStringLiteral("EUR"))));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 2);
    // With the default selection the handed-over bookings move: they are in the archive and no
    // longer in FIBU.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), 0);
}

TEST(FibuTextSpalten, CurrencyTexts)
{
    // The whole text decides, whatever its case: "EURO" becomes "EUR", but "Euro-Cent" stays as it
    // is. Texts other than the euro's names pass through unchanged, the empty one included.
    const struct {
        const char *Text, *Spalte;
    } cases[] = {{"Euro", "EUR"}, {"EURO", "EUR"}, {"€", "EUR"}, {"DM", "DM"}, {"", ""}, {"Euro-Cent", "Euro-Cent"}};
    for (const auto &c : cases)
        EXPECT_EQ(FibuTextWaehrung(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Spalte)) << c.Text;
}

TEST_F(FibuTextDatei, WithoutANameOrAFolderOrWhenNotToOverwriteNothingIsWritten)
{
    FibuTestBuchung(Db, {});
    // A name of blanks counts as no name.
    Datei.Datei = QStringLiteral("  ");
    Answers.Answer(mrOk, QStringLiteral("Bitte einen Dateiname angeben."));
    EXPECT_FALSE(Lauf());

    // A plain file stands where the path needs a folder, so creating "datei/unter" fails whatever
    // rights the process has.
    QFile sperre(Ordner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    Datei.Datei = Ordner.filePath(QStringLiteral("datei/unter/fibu.csv"));
    Answers.Answer(mrOk, QStringLiteral("Das Verzeichnis %1 kann nicht erstellt werden.")
                             .arg(Ordner.filePath(QStringLiteral("datei/unter"))));
    EXPECT_FALSE(Lauf());

    Datei.Datei = Ordner.filePath(QStringLiteral("alt.csv"));
    QFile alt(Datei.Datei);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    // Answering no ends the run without a further message, and the old content must still be there
    // afterwards.
    Answers.Answer(mrNo, QStringLiteral("Die Datei %1 existiert schon.\r\nSoll sie überschrieben werden?")
                             .arg(Datei.Datei));
    EXPECT_FALSE(Lauf());
    EXPECT_EQ(Inhalt(), QByteArray("alt"));
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Unveraendert(), 1);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 0);

    // Both answers must be queued before the run, in the order the messages appear: first the
    // question, then the success. The same booking can be exported now because the refused runs
    // left it untouched.
    Answers.Answer(mrYes, QStringLiteral("existiert schon"));
    Answers.Answer(mrOk, kTextErfolg);
    EXPECT_TRUE(Lauf());
    EXPECT_TRUE(Inhalt().startsWith('"'));
}

TEST_F(FibuTextDatei, AFileThatCannotBeCompletedArchivesNothing)
{
    FibuTestBuchung(Db, {});
    FibuTestBuchung(Db, {});
    const QString ordner = QFileInfo(Datei.Datei).path();
    Answers.Answer(mrOk, QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten"));
    // The folder goes away while the bookings are written: the file cannot take its place.
    EXPECT_FALSE(Lauf([&ordner](const TFibuZaehler &zaehler) {
        // The checks before the run have passed by the time of the first booking, so the failure
        // comes from writing and not from a missing folder at the start.
        if (zaehler.Datensatz == 1)
            QDir(ordner).removeRecursively();
    }));
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_FALSE(QFile::exists(Datei.Datei));
    // Both counts together show that bookings are neither stamped nor archived before the file is
    // complete.
    EXPECT_EQ(Unveraendert(), 2);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBUARCHIV")), 0);
}
