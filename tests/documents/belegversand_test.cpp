// What the recipient of a printed document reads. The documents are made
// as a user makes them in the sales window on a company the program set up
// (its open sequence and the start's check of the tax keys): "Neu" of a kind
// for a customer takes the customer's address and tax setting, article
// numbers typed into the positions take the articles (a part list unfolds
// its components, a customer in another EU country gets the EU keys), new
// positions come as text or alternative, and saving computes the totals.
// Each is printed from the window's print menu through the print window to
// a PDF file with the catalogue's standard form, and read back from the
// PDF's text: the tax rate of each position, part lists, text and
// alternative positions, an address abroad, the kind's opening line, a
// credit note, a tax-free delivery within the EU, the dunning letter and a
// QR code on the page.

#include "atrbstsupport.h"

#include "../posting/atrposbaum.h"
#include "documents/auftrag.h"
#include "documents/druckenbeleg.h"
#include "documents/mahnlauffrm.h"
#include "forms/moduleregistry.h"
#include "model/modelclock.h"
#include "model/modelcontext.h"
#include "schema/displaydata.h"
#include "base/decimalplaces.h"
#include "posting/mahnlauf.h"
#include "posting/postingservices.h"
#include "printing/llbarcode.h"
#include "printing/llcomponent.h"
#include "printing/llfstr.h"
#include "printwindows/druckenfrm.h"
#include "printwindows/standardformulare/standardformulare.h"
#include "schemasupport/moduletestdb.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <zint.h>

namespace {

// A position as the user enters it: an article number and a quantity, or
// a text; of a kind; with a discount.
struct TEingabe {
    QString Artikelnr;
    QString Menge;
    TAPNodeKind Art = TAPNodeKind::Pos;
    QString Bezeichnung, Text;
    QString Rabatt;
};

TEingabe Position(const QString &artikelnr, const QString &menge = QString(), const QString &rabatt = QString())
{
    TEingabe e;
    e.Artikelnr = artikelnr;
    e.Menge = menge;
    e.Rabatt = rabatt;
    return e;
}

TEingabe Alternative(const QString &artikelnr, const QString &menge)
{
    TEingabe e = Position(artikelnr, menge);
    e.Art = TAPNodeKind::AP;
    return e;
}

TEingabe Textposition(const QString &bezeichnung, const QString &text)
{
    TEingabe e;
    e.Art = TAPNodeKind::Text;
    e.Bezeichnung = bezeichnung;
    e.Text = text;
    return e;
}

class BelegVersand : public TDruckenFensterTest {
protected:
    BelegVersand() : TDruckenFensterTest(ModuleCompanyDatabaseFile()) {}

    void SetUp() override
    {
        TDruckenFensterTest::SetUp();
        // As the main window's start: the standard tax keys with the EU keys,
        // the company's decimals and display formats.
        CheckCompanyObjects();
        ReloadCompanyObjects();
        LoadDisplayData();
        ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAuftrag>());
        ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmMahnlauf>());
        // The user confirms a part list's dialog.
        PostingServices().AtrArtstlst = [](qint64, qint64, const TBcd &) { return true; };
    }
    void TearDown() override
    {
        FensterSchliessen();
        PostingServices() = {};
        ResetDecimalPlaces();
        EXPECT_EQ(Antworten.Remaining(), 0);
        TDruckenFensterTest::TearDown();
    }

    int Kunde(const QString &nr, const QString &werte)
    {
        const int lfdnr = Db.Adresse(nr, QStringLiteral("K"));
        Db.Exec(QStringLiteral("update ADRESSEN set %1 where LFDNR = %2").arg(werte).arg(lfdnr));
        return lfdnr;
    }
    // The customer at home that most documents here go to.
    int MeierBau(const QString &weitere = QString())
    {
        return Kunde(QStringLiteral("10001"),
                     QStringLiteral("NAME='Meier Bau', STRASSE='Gartenweg 5', PLZ='54321', ORT='Beispielstadt', "
                                    "STEUERINKL='N'") +
                         (weitere.isEmpty() ? QString() : QStringLiteral(", ") + weitere));
    }
    int Artikel(const QString &nr, const QString &bezeichnung, const char *vk, const char *steuersatz = " 1",
                const QString &weitere = QString())
    {
        return Db.Artikel(nr, QStringLiteral("BEZEICHNUNG='%1', VK1=%2, STEUERSATZ='%3', BESTANDFUEHREN='N'%4")
                                  .arg(bezeichnung, QLatin1String(vk), QLatin1String(steuersatz),
                                       weitere.isEmpty() ? QString() : QStringLiteral(", ") + weitere));
    }

    TfrmAuftrag *Fenster()
    {
        if (auto *offen = TDruckenTest::Fenster<TfrmAuftrag>())
            return offen;
        return GetMDIForm<TfrmAuftrag>(nullptr, 0, 0, false);
    }

    // Types the text into the cell of the position and ends it with Enter.
    static void Tippe(TfrmAuftrag &w, TAPNode *node, int spalte, const QString &text)
    {
        ASSERT_TRUE(w.vstAtrpos->APEdit(node, spalte, true, text));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w.vstAtrpos->comAP, &enter);
    }

    // A new document of the kind for the customer with the positions, saved;
    // dated as given (else today).
    qint64 Beleg(int kind, int kunde, const std::vector<TEingabe> &eingaben, const QDate &datum = QDate())
    {
        TfrmAuftrag &w = *Fenster();
        const qint64 lfdnr = w.NeuerAuftrag(kind, kunde);
        // The customer's tax setting and payment period in the head, as the
        // user sets them there before the first position.
        TCustomAtrBst &kopf = *w.AtrBst();
        if (kopf.State() == TDataSetState::dsBrowse)
            kopf.Edit();
        kopf.Set_STEUERINKL(Db.Value(QStringLiteral("select STEUERINKL from ADRESSEN where LFDNR = %1").arg(kunde)).toString());
        kopf.Set_ZAHLUNGIN(Db.Count(QStringLiteral("select coalesce(ZAHLUNGIN, 0) from ADRESSEN where LFDNR = %1").arg(kunde)));
        if (datum.isValid()) {
            // The date typed into the head, which the document's kind shows as its own.
            kopf.Set_DATUM(QDateTime(datum, QTime(0, 0)));
            kopf.FieldByName(QStringLiteral("RGDATUM")).SetAsDateTime(QDateTime(datum, QTime(0, 0)));
        }
        TAPRootNode *root = w.APRoot();
        TAPNode *letzte = nullptr;
        for (const TEingabe &e : eingaben) {
            TAPNode *node = nullptr;
            if (e.Art != TAPNodeKind::Pos) {
                // "Neue Position" of the kind, after the last one.
                w.vstAtrpos->FocusCell(letzte, TAtrposGrid::spArtikelnr);
                w.actApNeuPosExecute(1, e.Art == TAPNodeKind::AP ? 2 : 3);
                node = w.vstAtrpos->FocusedNode();
            } else {
                node = !letzte && root->FirstAPChild() ? root->FirstAPChild() : root->AddAPChild(root, true);
            }
            EXPECT_TRUE(node && node->NodeKind == e.Art);
            if (!node)
                return lfdnr;
            if (!e.Artikelnr.isEmpty())
                Tippe(w, node, TAtrposGrid::spArtikelnr, e.Artikelnr);
            if (!e.Menge.isEmpty())
                Tippe(w, node, TAtrposGrid::spMenge, e.Menge);
            if (!e.Rabatt.isEmpty())
                Tippe(w, node, TAtrposGrid::spRabatt, e.Rabatt);
            if (!e.Bezeichnung.isEmpty())
                Tippe(w, node, TAtrposGrid::spBezeichnung, e.Bezeichnung);
            if (!e.Text.isEmpty()) {
                // What the text box below the positions holds for it.
                node->TEXT = e.Text;
                node->Changed = true;
            }
            letzte = node;
            while (letzte->NextSibling())
                letzte = static_cast<TAPNode *>(letzte->NextSibling());
        }
        w.DoPost();
        return lfdnr;
    }

    // The document printed from the sales window's print menu as the kind
    // (1 offer ... 6 credit note), through the print window to a PDF file:
    // the file.
    QString DruckePdf(qint64 lfdnr, int kind)
    {
        TfrmAuftrag &w = *Fenster();
        if (!w.AtrBst()->FindLfdnr(lfdnr)) {
            w.actFltSuche->trigger();
            EXPECT_TRUE(w.AtrBst()->FindLfdnr(lfdnr));
        }
        QAction *eintrag = w.actMenDruckeAtr[std::size_t(kind - 1)];
        EXPECT_TRUE(eintrag && eintrag->isEnabled() && w.mnuDrucken->actions().contains(eintrag)) << kind;
        if (!eintrag)
            return {};
        if (Db.Count(QStringLiteral("select count(*) from DRUCKFORMULAR")) == 0)
            Antworten.Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
        eintrag->trigger();
        TfrmDrucken *drucken = TDruckenTest::Fenster<TfrmDrucken>();
        EXPECT_TRUE(drucken);
        return drucken ? DruckeInDatei(drucken) : QString();
    }
    QString Drucke(qint64 lfdnr, int kind) { return PdfText(DruckePdf(lfdnr, kind)); }

    // The printed line that holds the text, blanks folded.
    static QString Zeile(const QString &text, const QString &enthaelt)
    {
        for (const QString &line : text.split(u'\n'))
            if (line.contains(enthaelt))
                return line.simplified();
        return QString();
    }
    // The same without blanks: the columns of a row as pdftotext spaces them.
    static QString Kompakt(const QString &text, const QString &enthaelt)
    {
        return Zeile(text, enthaelt).remove(u' ');
    }
    TBcd Summe(qint64 beleg, const char *spalte)
    {
        return Db.Decimal(QStringLiteral("select %1 from AUFTRAG where LFDNR = %2").arg(QLatin1String(spalte)).arg(beleg));
    }
    static QString Betrag(const TBcd &wert) { return LLFormatNumber(wert, QStringLiteral("--,---,--&.##")); }

    TScriptedAnswerer Antworten;
};

} // namespace

// An offer to a customer in Austria without a VAT number: the program gives
// its positions the EU keys 11 and 12, and each prints the rate of its own
// key (19 % and 7 %) as the totals charge them. The components of a set,
// whose prices the set's price holds, print no prices: the amounts printed
// add up to the net amount.
TEST_F(BelegVersand, EachPositionPrintsItsOwnRateAndPartListComponentsNoPrices)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const int kunde = Kunde(QStringLiteral("20001"), QStringLiteral("NAME='Wiener Kaffeehaus', STRASSE='Ring 1', "
                                                                     "PLZ='1010', ORT='Wien', LAND='A', STEUERINKL='N'"));
    Artikel(QStringLiteral("KAFFEE"), QStringLiteral("Kaffeemaschine"), "100");
    Artikel(QStringLiteral("TEE"), QStringLiteral("Teesorte Assam"), "50", " 2");
    const int set = Artikel(QStringLiteral("SET"), QStringLiteral("Kaffeebar komplett"), "2745", " 1",
                            QStringLiteral("STUECKLISTE='J', HAUPTARTIKELUEBERNEHMEN='J', HAUPTARTIKELPREISEUEBERN='J', "
                                           "STUECKLISTEUEBERNEHMEN='J', STUECKLISTEPREISEUEBERN='N'"));
    const struct {
        const char *Nr, *Bezeichnung, *Vk;
    } teile[] = {{"MUEHLE", "Mühle Profi", "1945"}, {"THEKE", "Theke Eiche", "790"}, {"TASSEN", "Tassenset", "186"}};
    for (const auto &teil : teile)
        Db.Stuecklistenzeile(set, Artikel(QLatin1String(teil.Nr), QString::fromUtf8(teil.Bezeichnung), teil.Vk),
                             QStringLiteral("1"));
    Antworten.AnswerInput(QStringLiteral("1"), QStringLiteral("Bitte die Menge für den Artikel SET angeben"));
    const qint64 an = Beleg(1, kunde, {Position("KAFFEE", "1"), Position("TEE", "2"),
                                      Position("SET")});
    // The keys the program gave, and the components' prices that the set holds.
    EXPECT_EQ(Db.Column(QStringLiteral("select STEUERSATZ || PREISANZEIGEN from ATRPOS where AUFTRAGLFDNR = %1 order by "
                                       "POS")
                            .arg(an)),
              (QStringList{"11J", "12J", "11J", "11N", "11N", "11N"}));

    const QString text = Drucke(an, 1);
    EXPECT_TRUE(Kompakt(text, QStringLiteral("Kaffeemaschine")).endsWith(QStringLiteral("1,0019%100,00100,00")))
        << text.toStdString();
    EXPECT_TRUE(Kompakt(text, QStringLiteral("Teesorte")).endsWith(QStringLiteral("2,007%50,00100,00")));
    EXPECT_TRUE(Kompakt(text, QStringLiteral("Kaffeebar")).endsWith(QStringLiteral("1,0019%2.745,002.745,00")));
    EXPECT_FALSE(QString(text).remove(u' ').contains(QStringLiteral("0%")));
    for (const auto &teil : teile) {
        const QString zeile = Zeile(text, QString::fromUtf8(teil.Bezeichnung));
        EXPECT_FALSE(zeile.isEmpty()) << teil.Nr;
        EXPECT_FALSE(zeile.contains(u'%')) << zeile.toStdString();
        EXPECT_FALSE(text.contains(Betrag(Bcd(teil.Vk)))) << teil.Vk;
    }
    // The printed amounts and the totals are the document's.
    const TBcd netto = Summe(an, "ENDBETRAG1NETTO") + Summe(an, "ENDBETRAG2NETTO");
    EXPECT_EQ(netto, Bcd("2945"));
    EXPECT_EQ(Zeile(text, QStringLiteral("Nettobetrag")), QStringLiteral("Nettobetrag 2.945,00"));
    EXPECT_EQ(Zeile(text, QStringLiteral("zzgl. 19 %")),
              QStringLiteral("zzgl. 19 % MwSt. auf 2.845,00 %1").arg(Betrag(Summe(an, "STEUER1"))));
    EXPECT_EQ(Zeile(text, QStringLiteral("zzgl. 7 %")),
              QStringLiteral("zzgl. 7 % MwSt. auf 100,00 %1").arg(Betrag(Summe(an, "STEUER2"))));
    EXPECT_EQ(Zeile(text, QStringLiteral("Angebotssumme")),
              QStringLiteral("Angebotssumme Euro %1").arg(Betrag(Summe(an, "ENDBETRAG"))));

    // The delivery note lists the set and its components without any price.
    const QString lieferschein = Drucke(an, 3);
    EXPECT_TRUE(lieferschein.contains(QStringLiteral("Mühle Profi")));
    EXPECT_FALSE(lieferschein.contains(QStringLiteral("2.745,00")));
}

// A text position prints its whole text, wrapped, not only the 40
// characters of its description; an alternative position is marked as one
// and its amount stays out of the column that adds up to the total.
TEST_F(BelegVersand, TextPositionsPrintTheirWholeTextAndAlternativesStayOutOfTheAmounts)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const int kunde = MeierBau();
    Artikel(QStringLiteral("KAFFEE"), QStringLiteral("Kaffeemaschine"), "100");
    Artikel(QStringLiteral("TEE"), QStringLiteral("Teesorte Assam"), "45");
    const QString hinweis = QStringLiteral("Bitte prüfen Sie die Ware bei Anlieferung auf Vollständigkeit und "
                                           "vermerken Sie Transportschäden auf dem Lieferschein des Spediteurs.");
    const qint64 an = Beleg(1, kunde, {Position("KAFFEE", "1"),
                                      Textposition(hinweis.left(40), hinweis),
                                      Alternative("TEE", "2")});
    EXPECT_EQ(Db.Column(QStringLiteral("select ART from ATRPOS where AUFTRAGLFDNR = %1 order by POS").arg(an)),
              (QStringList{"Pos", "Text", "AP"}));

    const QString text = Drucke(an, 1);
    const QString gefaltet = text.simplified();
    // The whole text, once; no line ends where the description was cut.
    EXPECT_TRUE(gefaltet.contains(QStringLiteral("Lieferschein des Spediteurs."))) << text.toStdString();
    EXPECT_EQ(gefaltet.count(QStringLiteral("Bitte prüfen Sie")), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("Anlieferun\\s*\\n")))) << text.toStdString();
    // The alternative: its unit price in its row, its amount in the line that marks it.
    const QString alternative = Zeile(text, QStringLiteral("Teesorte"));
    EXPECT_TRUE(alternative.endsWith(QStringLiteral("45,00"))) << alternative.toStdString();
    EXPECT_FALSE(alternative.contains(QStringLiteral("90,00")));
    EXPECT_EQ(Zeile(text, QStringLiteral("Alternativposition")),
              QStringLiteral("Alternativposition: 90,00 Euro, nicht in der Summe enthalten"));
    EXPECT_EQ(Zeile(text, QStringLiteral("Nettobetrag")), QStringLiteral("Nettobetrag 100,00"));
}

// An address of eight lines abroad (a name that wraps, a contact person)
// keeps its town and its country in the window of the envelope: the
// address is set smaller as a whole.
TEST_F(BelegVersand, AnAddressOfEightLinesAbroadKeepsTownAndCountry)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const int kunde = Kunde(QStringLiteral("30001"),
                            QStringLiteral("ANREDE='Firma', NAME='Internationale Handelsgesellschaft AG', "
                                           "NAME2='WÄSCHEREIMASCHINEN MÜLLER & WERKMANN WÄDENSWIL AG', "
                                           "NAME3='z. Hd. Herrn Dr. Hans-Peter Müller-Lüdenscheidt', "
                                           "STRASSE='Bahnhofstrasse 120', PLZ='8001', ORT='Zürich', LAND='CH', "
                                           "STEUERINKL='0'"));
    Artikel(QStringLiteral("KAFFEE"), QStringLiteral("Kaffeemaschine"), "100");
    const qint64 rg = Beleg(4, kunde, {Position("KAFFEE", "1")});
    const QString land = Db.Value(QStringLiteral("select upper(LAND) from LAENDER where LANDESKUERZEL = 'CH'")).toString();
    const QString pdf = DruckePdf(rg, 4);
    const std::vector<std::vector<TPdfWord>> woerter = PdfWords(pdf);
    ASSERT_FALSE(woerter.empty());
    // The words inside the window of the envelope, line by line.
    const QRectF fenster(20, 45 + 17.7, 85, 27.3);
    QStringList zeilen;
    double oben = -1;
    for (const TPdfWord &wort : woerter.front()) {
        if (!fenster.contains(wort.BoxMm.center()))
            continue;
        EXPECT_TRUE(fenster.adjusted(-0.2, -0.2, 0.2, 0.2).contains(wort.BoxMm)) << wort.Text.toStdString();
        if (zeilen.isEmpty() || wort.BoxMm.top() > oben + 1)
            zeilen << wort.Text;
        else
            zeilen.last() += u' ' + wort.Text;
        oben = wort.BoxMm.top();
    }
    ASSERT_GE(zeilen.size(), 7) << zeilen.join(u'|').toStdString();
    EXPECT_EQ(zeilen.first(), QStringLiteral("Firma"));
    EXPECT_EQ(zeilen.mid(zeilen.size() - 3),
              (QStringList{QStringLiteral("Bahnhofstrasse 120"), QStringLiteral("8001 Zürich"),
                           land.isEmpty() ? QStringLiteral("CH") : land}))
        << zeilen.join(u'|').toStdString();
    const QString alle = zeilen.join(u' ');
    for (const char *teil : {"WÄSCHEREIMASCHINEN MÜLLER & WERKMANN WÄDENSWIL AG", "Hans-Peter Müller-Lüdenscheidt"})
        EXPECT_TRUE(alle.contains(QString::fromUtf8(teil))) << alle.toStdString();
    EXPECT_FALSE(alle.contains(u'\u2026'));
}

// The opening line of the kind from the settings follows the head text; a
// credit note made from an invoice reads as a credit: what it credits, the
// discount that reduces it, the tax on the credited amount.
TEST_F(BelegVersand, TheKindsOpeningLineAndACreditNoteThatReadsAsACredit)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const int kunde = MeierBau();
    Artikel(QStringLiteral("KANNE"), QStringLiteral("Kaffeekanne"), "79.90");
    Artikel(QStringLiteral("FILTER"), QStringLiteral("Filterpapier"), "27.49");
    const qint64 rg = Beleg(4, kunde, {Position("KANNE", "1", "10"),
                                      Position("FILTER", "1")});
    const QString rechnung = Drucke(rg, 4);
    EXPECT_TRUE(rechnung.simplified().contains(QStringLiteral("Wir berechnen Ihnen hiermit gemäß Ihrer Bestellung wie folgt:")))
        << rechnung.toStdString();
    EXPECT_EQ(Zeile(rechnung, QStringLiteral("abzüglich")), QStringLiteral("abzüglich 10,00 % Rabatt -7,99"));

    TfrmAuftrag &w = *Fenster();
    ASSERT_TRUE(w.AtrBst()->FindLfdnr(rg));
    w.FortfuehrenVorbereiten();
    QAction *gutschrift = nullptr;
    for (QAction *action : w.actAtrFF)
        if (action->data().toInt() == 6 && w.menFortfuehren->actions().contains(action))
            gutschrift = action;
    ASSERT_TRUE(gutschrift && gutschrift->isEnabled());
    gutschrift->trigger();
    const qint64 gs = w.AtrBst()->Get_LFDNR();
    ASSERT_NE(gs, rg);
    EXPECT_EQ(Summe(gs, "ENDBETRAG"), Bcd("-118.29"));

    const QString text = Drucke(gs, 6);
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Sie erhalten hiermit folgendes gutgeschrieben:")));
    EXPECT_TRUE(Kompakt(text, QStringLiteral("Kaffeekanne")).endsWith(QStringLiteral("1,0079,9079,90")))
        << text.toStdString();
    EXPECT_EQ(Zeile(text, QStringLiteral("abzüglich")), QStringLiteral("abzüglich 10,00 % Rabatt -7,99"));
    EXPECT_EQ(Zeile(text, QStringLiteral("Nettobetrag")), QStringLiteral("Nettobetrag 99,40"));
    EXPECT_EQ(Zeile(text, QStringLiteral("zzgl.")), QStringLiteral("zzgl. 19 % MwSt. auf 99,40 18,89"));
    EXPECT_EQ(Zeile(text, QStringLiteral("Gutschriftsbetrag")), QStringLiteral("Gutschriftsbetrag Euro 118,29"));
    EXPECT_FALSE(text.contains(QStringLiteral("-118,29")));
}

// An invoice free of tax to a customer in another EU country with a VAT
// number names that number and why no tax is charged; a domestic invoice
// does neither.
TEST_F(BelegVersand, ATaxFreeInvoiceWithinTheEuNamesTheVatNumberAndWhy)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const int eu = Kunde(QStringLiteral("40001"), QStringLiteral("NAME='Koffie Groothandel', STRASSE='Damrak 1', "
                                                                  "PLZ='1012 LG', ORT='Amsterdam', LAND='NL', "
                                                                  "USTIDNR='NL123456789B01', STEUERINKL='0'"));
    const int inland = MeierBau();
    Artikel(QStringLiteral("KAFFEE"), QStringLiteral("Kaffeemaschine"), "100");
    const qint64 rg = Beleg(4, eu, {Position("KAFFEE", "2")});
    EXPECT_EQ(Db.Value(QStringLiteral("select STEUERSATZ from ATRPOS where AUFTRAGLFDNR = %1").arg(rg)).toString(),
              QStringLiteral("10"));
    const QString text = Drucke(rg, 4);
    EXPECT_TRUE(text.contains(QStringLiteral("Ihre USt-IdNr.: NL123456789B01"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Steuerfreie innergemeinschaftliche Lieferung (§ 4 Nr. 1b UStG).")));
    EXPECT_EQ(Zeile(text, QStringLiteral("Rechnungsbetrag")), QStringLiteral("Rechnungsbetrag Euro 200,00"));

    const QString inlaendisch = Drucke(Beleg(4, inland, {Position("KAFFEE", "1")}), 4);
    EXPECT_FALSE(inlaendisch.contains(QStringLiteral("USt-IdNr.: NL")));
    EXPECT_FALSE(inlaendisch.contains(QStringLiteral("innergemeinschaftliche")));
    EXPECT_TRUE(inlaendisch.contains(QStringLiteral("zzgl. 19 %")));
}

// The dunning letter of three invoices printed from the dunning window:
// the level's text before the invoices, each invoice with its own due date
// and its interest (rate and days), and the closing after the claim.
TEST_F(BelegVersand, ADunningLetterShowsEachDueDateAndClosesAfterTheClaim)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    const int kunde = MeierBau(QStringLiteral("ZAHLUNGIN=14, MAHNTAGE1=10"));
    Artikel(QStringLiteral("KAFFEE"), QStringLiteral("Kaffeemaschine"), "100");
    // Three invoices of their own dates, each printed and so posted with its open item.
    const QDate tage[] = {QDate(2026, 9, 11), QDate(2026, 9, 28), QDate(2026, 10, 16)};
    QStringList faellig;
    for (const QDate &tag : tage) {
        Drucke(Beleg(4, kunde, {Position("KAFFEE", "1")}, tag), 4);
        faellig << tag.addDays(14).toString(QStringLiteral("dd.MM.yyyy"));
    }
    EXPECT_EQ(Db.Column(QStringLiteral("select ZAHLBARBIS from OFFPOS order by RGDATUM")),
              (QStringList{"25.09.2026", "12.10.2026", "30.10.2026"}));
    // Level 1 charges interest.
    MahnParaLesen();
    Db.Exec(QStringLiteral("update MAHNPARA set MAHNZINSEN = 5 where NR = 1"));

    // The dunning run on 20 November, when level 1 is due for all three.
    const TModelClockScope uhr([] { return QDateTime(QDate(2026, 11, 20), QTime(10, 0)); });
    auto *mahnlauf = GetMDIForm<TfrmMahnlauf>(nullptr, 0, 0, false);
    ASSERT_TRUE(mahnlauf);
    mahnlauf->actAlleDrucken->trigger();
    TfrmDrucken *drucken = TDruckenTest::Fenster<TfrmDrucken>();
    ASSERT_TRUE(drucken);
    const QString text = PdfText(DruckeInDatei(drucken));
    const QStringList zeilen = text.split(u'\n');
    const auto index = [&zeilen](const QString &enthaelt) {
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].contains(enthaelt))
                return i;
        return qsizetype(-1);
    };
    // Text, the invoices, the sums, then the closing.
    const qsizetype textZeile = index(QStringLiteral("Leider ergab die Durchsicht"));
    const qsizetype gesamt = index(QStringLiteral("Gesamtbetrag"));
    const qsizetype gruss = index(QStringLiteral("Mit freundlichen Grüßen,"));
    ASSERT_NE(textZeile, -1) << text.toStdString();
    EXPECT_LT(textZeile, index(QStringLiteral("Fällig am")));
    EXPECT_LT(index(QStringLiteral("Fällig am")), gesamt);
    EXPECT_GT(gruss, gesamt) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Mit freundlichen Grüßen,")), 1);
    // Each invoice (by its date) with its own due date, and its interest with rate and days.
    for (int i = 0; i < 3; ++i) {
        const QString zeile = Zeile(text, tage[i].toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_TRUE(zeile.contains(faellig[i])) << zeile.toStdString();
        EXPECT_FALSE(zeile.contains(QStringLiteral("20.11.2026"))) << zeile.toStdString();
    }
    const int tage25 = int(QDate(2026, 9, 25).daysTo(QDate(2026, 11, 20)));
    EXPECT_TRUE(text.contains(QStringLiteral("Verzugszinsen 5 % p. a. für %1 Tage").arg(tage25))) << text.toStdString();
}

// A QR code on the invoice in the designer's frame of 50 x 15 mm keeps
// square modules, centred in the frame; a linear code fills its frame.
TEST_F(BelegVersand, AQrCodeKeepsSquareModulesInItsFrame)
{
    const int kunde = MeierBau();
    Artikel(QStringLiteral("KAFFEE"), QStringLiteral("Kaffeemaschine"), "100");
    const qint64 rg = Beleg(4, kunde, {Position("KAFFEE", "1")});
    TLLProject project = BriefProjekt(Standardformular(QStringLiteral("AtrLRG")));
    const QRectF qrRahmen(25, 250, 50, 15), linearRahmen(100, 250, 50, 15);
    for (const auto &[kind, rahmen] : {std::pair{LLBarcodeZint + BARCODE_QRCODE, qrRahmen},
                                       std::pair{int(LLBarcodeCode128), linearRahmen}}) {
        TLLObject barcode;
        barcode.Kind = TLLObject::TKind::Barcode;
        barcode.RectMm = rahmen;
        barcode.Expression = QStringLiteral("Trim(AUFTRAGNR)");
        barcode.BarcodeKind = kind;
        project.Objects.push_back(barcode);
    }
    TDruckenAuftrag drucken;
    drucken.LfdnrListe.Add(rg);
    drucken.ExtInit(4);
    TDruckenTest::Drucke(drucken, QStringLiteral("AtrLRG"), project, 4);
    ASSERT_FALSE(Hooks->Previews.empty());
    QRectF qr, linear;
    int module = 0;
    for (const TLLDisplayItem &item : Hooks->Previews.back().front().Items) {
        if (item.Kind != TLLDisplayItem::TKind::Rect || item.FillColor != QColor(Qt::black))
            continue;
        if (qrRahmen.contains(item.RectMm)) {
            qr = qr.united(item.RectMm);
            ++module;
        } else if (linearRahmen.contains(item.RectMm)) {
            linear = linear.united(item.RectMm);
        }
    }
    // The symbol is square: its modules are.
    ASSERT_GT(module, 20);
    EXPECT_NEAR(qr.width(), qr.height(), 0.01);
    EXPECT_NEAR(qr.height(), 15, 0.01);
    EXPECT_NEAR(qr.center().x(), qrRahmen.center().x(), 0.01);
    EXPECT_GT(linear.height(), 10);
    EXPECT_GT(linear.width(), 40);
}
