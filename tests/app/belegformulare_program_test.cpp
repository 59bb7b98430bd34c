// The standard forms a German recipient gets, printed from the company of
// the program's own first start as a user prints them: an offer made in the
// sales window (customer number and positions typed), carried on as
// delivery note and invoice and, after the dunning run, as credit note, each
// printed from the window's "Drucken" menu through the print window to a
// PDF file; the dunning letter of the invoice printed from the dunning
// window. Each is read back from the PDF's text against what the database
// holds.

#include "usersupport/userdriver.h"

#include "../printing/printtestsupport.h"
#include "model/modelclock.h"
#include "printing/llfstr.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The same without blanks: the columns of a row as pdftotext spaces them.
QString Kompakt(const QString &text, const QString &enthaelt) {
  return Zeile(text, enthaelt).remove(u' ');
}

QString Betrag(const QVariant &wert) {
  return LLFormatNumber(TBcd::Parse(wert.toString()),
                        QStringLiteral("--,---,--&.##"));
}

class BelegFormulare : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(User.Started()); }

  // Into the focused cell of the positions: the text key by key, then Enter.
  void Eingabe(const QString &text) {
    User.Type(text);
    User.Key(Qt::Key_Return);
  }

  // The shown document printed as the kind ("Angebot", "Rechnung" ...) from
  // the window's "Drucken" menu, to a file from the print window: its text.
  QString Drucke(const QString &art) {
    ErstesFormular();
    User.Menu(QStringLiteral("Drucken > ") + art);
    const QString text = DruckeImDruckfenster();
    // Back to the sales window.
    User.SideBar(QStringLiteral("Aufträge"));
    return text;
  }
  // The first print of a company of the first start takes the catalogue's
  // forms.
  void ErstesFormular() {
    if (User.Value(QStringLiteral("select count(*) from DRUCKFORMULAR"))
            .toInt() == 0)
      User.Answers().Answer(
          mrYes,
          QStringLiteral(
              "Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
  }
  // "Datei" in the print window, then "Speichern": the file's text. The
  // company of the first start has no sender yet, which the print says
  // first; the user prints all the same. The print window is closed again
  // as a user closes it.
  QString DruckeImDruckfenster() {
    static int nummer = 0;
    User.Answers().Answer(
        mrYes, QStringLiteral("Für Ihre Firma ist noch kein Absender eingetragen"));
    Hooks.ExportFile =
        Dir.filePath(QStringLiteral("beleg-%1.pdf").arg(++nummer));
    User.Click(QStringLiteral("Datei"));
    User.Click(QStringLiteral("Speichern"));
    User.Wait();
    User.Key(Qt::Key_Escape);
    return PdfText(Hooks.ExportFile);
  }

  // The totals of the document of the kind (1 offer ... 6 credit note):
  // net and tax at the full and the reduced rate, the total.
  QStringList Summen(int kind, const QString &nr) {
    return User
        .Value(QStringLiteral("select ENDBETRAG1NETTO || '|' || STEUER1 || '|' "
                              "|| ENDBETRAG2NETTO || '|' || "
                              "STEUER2 || '|' || ENDBETRAG from AUFTRAG where "
                              "AUFTRAGART = %1 and "
                              "trim(AUFTRAGNR) = '%2'")
                   .arg(kind)
                   .arg(nr))
        .toString()
        .split(u'|');
  }
  // The number of the document the window shows, beside the name of its kind.
  QString Belegnummer(const QString &art) { return User.Text(art).trimmed(); }

  TUserDriver User;
  QTemporaryDir Dir;
  // The engine's printers and its export dialog, which names the file.
  TPrintTestHooks Hooks;
};

} // namespace

TEST_F(BelegFormulare,
       OfferDeliveryNoteInvoiceCreditNoteAndDunningLetterReadCorrectly) {
  if (!PdfToTextInstalled())
    GTEST_SKIP() << "pdftotext fehlt";
  // The rows no window of this test is about: a customer and two articles.
  // A number of digits stands right-aligned in its column, as the program
  // writes it.
  User.Exec(QStringLiteral(
      "insert into ADRESSEN (LFDNR, NR, ART, ANREDE, NAME, STRASSE, PLZ, ORT, "
      "STEUERINKL, "
      "ZAHLUNGIN, MAHNTAGE1) select gen_id(GEN_LFDNR, 1), lpad('10001', "
      "f.RDB$FIELD_LENGTH), "
      "'K', 'Firma', 'Meier Bau', 'Gartenweg 5', '54321', 'Beispielstadt', "
      "'N', 14, 10 from "
      "RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = "
      "r.RDB$FIELD_SOURCE where "
      "r.RDB$RELATION_NAME = 'ADRESSEN' and r.RDB$FIELD_NAME = 'NR'"));
  for (const char *artikel : {"'KANNE', 'Kaffeekanne', ' 1', 79.90",
                              "'TEE', 'Teesorte Assam', ' 2', 4.50"})
    User.Exec(
        QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, "
                       "STEUERSATZ, VK1, BESTANDFUEHREN, "
                       "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, "
                       "SERIENNRAKTIV) values "
                       "(gen_id(GEN_LFDNR, 1), %1, 'N', 'J', 0, 0, 0, 'N')")
            .arg(QLatin1String(artikel)));

  // 11 September: an offer of a kettle with 10 % discount and tea at the
  // reduced rate, delivered and invoiced the same day.
  std::optional<TModelClockScope> uhr(std::in_place, [] {
    return QDateTime(QDate(2026, 9, 11), QTime(10, 0));
  });
  User.SideBar(QStringLiteral("Aufträge"));
  User.Menu(QStringLiteral("Aktionen > Neu > Angebot"));
  // The customer choice opens for the new offer; the user closes it and
  // types the number.
  User.Click(QStringLiteral("Schließen"));
  User.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("10001"));
  User.ClickCell(0, QStringLiteral("Artikelnr."));
  Eingabe(QStringLiteral("KANNE"));
  Eingabe(QStringLiteral("1"));
  Eingabe(QStringLiteral("TEE"));
  Eingabe(QStringLiteral("6"));
  User.ClickCell(0, QStringLiteral("Rab %"));
  Eingabe(QStringLiteral("10"));
  // Printing saves the document.
  const QString an = Belegnummer(QStringLiteral("Angebot"));
  const QString angebot = Drucke(QStringLiteral("Angebot"));
  const QStringList s = Summen(1, an);
  ASSERT_EQ(s.size(), 5) << an.toStdString();
  EXPECT_EQ(Betrag(s[4]),
            QStringLiteral("114,46")); // 71,91 + 13,66 + 27,00 + 1,89
  EXPECT_TRUE(angebot.contains(QStringLiteral("Angebot ") + an))
      << angebot.toStdString();
  for (const char *zeile :
       {"Meier Bau", "Gartenweg 5", "54321 Beispielstadt", "Seite 1 von 1",
        "Wir bieten Ihnen hiermit gemäß Ihrer Anfrage wie folgt an:",
        "Wir hoffen, daß Ihnen unser Angebot zusagt"})
    EXPECT_TRUE(angebot.contains(QString::fromUtf8(zeile))) << zeile;
  // Each position with its own rate; the discount as an amount under it.
  EXPECT_TRUE(Kompakt(angebot, QStringLiteral("Kaffeekanne"))
                  .endsWith(QStringLiteral("19%79,9079,90")));
  EXPECT_TRUE(Kompakt(angebot, QStringLiteral("Teesorte"))
                  .endsWith(QStringLiteral("7%4,5027,00")));
  EXPECT_EQ(Zeile(angebot, QStringLiteral("abzüglich")),
            QStringLiteral("abzüglich 10,00 % Rabatt -7,99"));
  EXPECT_TRUE(Zeile(angebot, QStringLiteral("zzgl. 19 %"))
                  .endsWith(u' ' + Betrag(s[1])));
  EXPECT_TRUE(Zeile(angebot, QStringLiteral("zzgl. 7 %"))
                  .endsWith(u' ' + Betrag(s[3])));
  EXPECT_TRUE(Zeile(angebot, QStringLiteral("Angebotssumme"))
                  .endsWith(u' ' + Betrag(s[4])));

  // The delivery note: the kind's opening line, the positions, no price.
  User.Menu(QStringLiteral("Aktionen > Fortführen als > Lieferschein"));
  const QString lieferschein = Drucke(QStringLiteral("Lieferschein"));
  EXPECT_TRUE(
      lieferschein.contains(QStringLiteral("Lieferschein ") +
                            Belegnummer(QStringLiteral("Lieferschein"))))
      << lieferschein.toStdString();
  EXPECT_TRUE(lieferschein.contains(QStringLiteral(
      "Wir liefern Ihnen hiermit gemäß Ihrer Bestellung wie folgt:")));
  EXPECT_TRUE(lieferschein.contains(QStringLiteral("Teesorte Assam")));
  EXPECT_FALSE(lieferschein.contains(QStringLiteral("79,90")));
  EXPECT_FALSE(lieferschein.contains(QStringLiteral(" %")));

  // The invoice: opening line, date of delivery, payment term and total;
  // printing it posts its open item.
  User.Menu(QStringLiteral("Aktionen > Fortführen als > Rechnung"));
  const QString rg = Belegnummer(QStringLiteral("Rechnung"));
  const QString rechnung = Drucke(QStringLiteral("Rechnung"));
  EXPECT_TRUE(rechnung.contains(QStringLiteral("Rechnung ") + rg))
      << rechnung.toStdString();
  EXPECT_TRUE(rechnung.contains(QStringLiteral(
      "Wir berechnen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:")));
  EXPECT_TRUE(rechnung.contains(QStringLiteral("Leistungsdatum: 11.09.2026")));
  EXPECT_TRUE(
      rechnung.contains(QStringLiteral("Zahlbar bis 25.09.2026 ohne Abzug.")));
  EXPECT_TRUE(Kompakt(rechnung, QStringLiteral("Teesorte"))
                  .endsWith(QStringLiteral("7%4,5027,00")));
  EXPECT_TRUE(Zeile(rechnung, QStringLiteral("Rechnungsbetrag"))
                  .endsWith(u' ' + Betrag(s[4])));
  EXPECT_EQ(
      User.Value(QStringLiteral(
                     "select count(*) from OFFPOS o join AUFTRAG a on a.LFDNR "
                     "= o.AUFTRAGLFDNR "
                     "where a.AUFTRAGART = 4 and trim(a.AUFTRAGNR) = '%1'")
                     .arg(rg))
          .toInt(),
      1);

  // 20 November, the dunning run: the letter for the invoice, the level's
  // text, the invoice with its own due date, the claim, then the closing.
  uhr.emplace([] { return QDateTime(QDate(2026, 11, 20), QTime(10, 0)); });
  User.Menu(QStringLiteral("Aufträge > Mahnlauf"));
  ErstesFormular();
  // Once the letter is out, its item leaves the run's list, without a word.
  User.Click(QStringLiteral("alle Mahnungen drucken"));
  const QString mahnung = DruckeImDruckfenster();
  const QStringList zeilen = mahnung.split(u'\n');
  const auto index = [&zeilen](const QString &enthaelt) {
    for (qsizetype i = 0; i < zeilen.size(); ++i)
      if (zeilen[i].contains(enthaelt))
        return i;
    return qsizetype(-1);
  };
  EXPECT_NE(index(QStringLiteral("1. Mahnung")), -1) << mahnung.toStdString();
  EXPECT_LT(index(QStringLiteral("Leider ergab die Durchsicht")),
            index(QStringLiteral("Fällig am")));
  const QString posten = Zeile(mahnung, QStringLiteral("11.09.2026"));
  EXPECT_TRUE(posten.startsWith(rg)) << posten.toStdString();
  EXPECT_TRUE(posten.contains(QStringLiteral("25.09.2026")))
      << posten.toStdString();
  EXPECT_TRUE(Zeile(mahnung, QStringLiteral("Gesamtbetrag"))
                  .endsWith(u' ' + Betrag(s[4])));
  EXPECT_GT(index(QStringLiteral("Mit freundlichen Grüßen,")),
            index(QStringLiteral("Gesamtbetrag")));
  User.Key(Qt::Key_Escape);

  // The credit note of the invoice reads as a credit: quantities, prices,
  // discount, tax and total as what the customer gets back.
  User.SideBar(QStringLiteral("Aufträge"));
  User.Menu(QStringLiteral("Aktionen > Fortführen als > Gutschrift"));
  const QString gs = Belegnummer(QStringLiteral("Gutschrift"));
  EXPECT_EQ(Summen(6, gs).value(4), QStringLiteral("-") + s[4]);
  const QString gutschrift = Drucke(QStringLiteral("Gutschrift"));
  EXPECT_TRUE(gutschrift.contains(QStringLiteral("Gutschrift ") + gs))
      << gutschrift.toStdString();
  EXPECT_TRUE(gutschrift.contains(
      QStringLiteral("Sie erhalten hiermit folgendes gutgeschrieben:")));
  EXPECT_TRUE(Kompakt(gutschrift, QStringLiteral("Teesorte"))
                  .endsWith(QStringLiteral("6,007%4,5027,00")));
  EXPECT_EQ(Zeile(gutschrift, QStringLiteral("abzüglich")),
            QStringLiteral("abzüglich 10,00 % Rabatt -7,99"));
  EXPECT_TRUE(Zeile(gutschrift, QStringLiteral("zzgl. 19 %"))
                  .endsWith(u' ' + Betrag(s[1])));
  EXPECT_TRUE(Zeile(gutschrift, QStringLiteral("Gutschriftsbetrag"))
                  .endsWith(u' ' + Betrag(s[4])));
  EXPECT_FALSE(gutschrift.contains(QStringLiteral("-") + Betrag(s[4])));
  EXPECT_EQ(User.Answers().Remaining(), 0);
}
