// In the started program with its own registration the user opens
// "Aufträge", runs "Sammelrechnung erstellen" over the open delivery notes
// of all customers (three notes of two customers become two collective
// invoices, the notes finished) and deletes the newest invoice through the
// window's "Löschen": its number comes back for the next invoice. Read back
// by SQL.

#include "programtest.h"

#include "base/zdmsgboxscript.h"
#include "documents/atrloeschfrm.h"
#include "documents/atrsamrgfrm.h"
#include "documents/auftrag.h"
#include "forms/moduleregistry.h"
#include "mainwindow/mainprogram.h"
#include "model/atrbstobj.h"
#include "schema/boundstatement.h"
#include "schema/btsetupobj.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>


namespace {

// Writes the delivery notes straight into the tables, so the test begins with known open notes and
// leaves only the collective invoices and the deletion to the windows.
class SammelrechnungProgram : public TProgramTest {
protected:
    static QVariant Wert(const QString &sql) { return SelectValue(Provider(), sql); }
    static void Sql(const QString &sql) { ExecBound(Provider(), sql); }
    template <class T>
    static T *Offen()
    {
        // Hidden forms are passed over; callers must check for null, which means no such window is
        // showing.
        for (const auto &form : OpenBaseForms())
            if (auto *w = qobject_cast<T *>(form.data()); w && w->isVisible())
                return w;
        return nullptr;
    }
    // A delivery note of the customer with one line of the article.
    static qint64 Lieferschein(const QString &nummer, const QString &kunde)
    {
        // The customer's data come from ADRESSEN by select, so the customer must exist already: an
        // unknown number inserts nothing, without an error. The note's number is padded on the
        // left to 12 characters ("71" gets ten blanks), which is why numbers are trimmed when read
        // back. ERLEDIGT 'N' makes the note an open one.
        Sql(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                           "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME) select gen_id(GEN_LFDNR, 1), 'A', 3, "
                           "'%1', '2026-03-02', 'N', 'N', 'N', 'N', LFDNR, NR, NAME from ADRESSEN where NR = '%2'")
                .arg(nummer.rightJustified(12), kunde));
        // The insert returns no key. The generator counts upwards, so the highest LFDNR is the row
        // just written, as long as nothing else inserts in between.
        const qint64 ls = Wert(QStringLiteral("select max(LFDNR) from AUFTRAG")).toLongLong();
        // Article 'A' must exist for the same reason. 2 pieces at 12 without discount give the 24
        // in both total columns.
        Sql(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELLFDNR, ARTIKELNR, BEZEICHNUNG, "
                           "MENGE, EPREIS, PREISEINHEIT, RABATT, STEUERSATZ, POSITIONBUCHEN, ARTGEBUCHT, ARTRESERVIERT, "
                           "GPREIS, GPREISNETTO, PREISANZEIGEN, POSITIONANZEIGEN) select gen_id(GEN_LFDNR, 1), %1, 100, "
                           "'Pos', LFDNR, ARTIKELNR, BEZEICHNUNG, 2, 12, 1, 0, ' 1', 'J', 'N', 'N', 24, 24, 'J', 'J' "
                           "from ARTIKEL where ARTIKELNR = 'A'")
                .arg(ls));
        return ls;
    }
};

} // namespace

TEST_F(SammelrechnungProgram, ThreeDeliveryNotesOfTwoCustomersBecomeTwoInvoicesAndTheNewestGivesItsNumberBack)
{
    TScriptedAnswerer answers;
    // Set before Start, because the question comes up while the program is starting.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    for (const char *nr : {"K1", "K2"})
        Sql(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL, LAND) values (gen_id(GEN_LFDNR, "
                           "1), '%1', 'K', 'Kunde %1', 'N', 'D')")
                .arg(QLatin1String(nr)));
    Sql(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, VK1) values "
                       "(gen_id(GEN_LFDNR, 1), 'A', 'Artikel A', ' 1', 12)"));
    // K1's two notes stand around K2's, so two invoices come out only if the notes are grouped by
    // customer and not just by their sequence.
    const qint64 ls1 = Lieferschein(QStringLiteral("71"), QStringLiteral("K1"));
    const qint64 ls2 = Lieferschein(QStringLiteral("72"), QStringLiteral("K2"));
    const qint64 ls3 = Lieferschein(QStringLiteral("73"), QStringLiteral("K1"));

    QToolButton *seitenleiste = nullptr;
    for (QToolButton *item : program.Main().SideBarItems)
        if (item->text() == QStringLiteral("Aufträge"))
            seitenleiste = item;
    ASSERT_TRUE(seitenleiste);
    seitenleiste->click();
    TfrmAuftrag *w = Offen<TfrmAuftrag>();
    ASSERT_TRUE(w);

    QAction *samrg = w->findChild<QAction *>(QStringLiteral("actMenSamRGErst"));
    // Triggering an action bypasses the menu, so its visibility is checked to show that the user
    // could reach it.
    ASSERT_TRUE(samrg && samrg->isVisible());
    samrg->trigger();
    TfrmAtrSamRG *s = Offen<TfrmAtrSamRG>();
    ASSERT_TRUE(s);
    s->rbtAlleKunden->click();
    s->btnWeiter->click();
    ASSERT_EQ(s->Auswahl().size(), 3);
    // The message appears during the click below, so its answer has to be ready beforehand.
    answers.Answer(mrOk, QStringLiteral("Sammelrechnung wurde erstellt."));
    s->btnAusfuehren->click();
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from AUFTRAG where AUFTRAGART = 4 and SAMMELRECHNUNG = 'J'")).toInt(),
              2);
    // Each note holds the LFDNR of the invoice it went into: the notes of K1 must name the same
    // one, that of K2 another. A note without an invoice reads as 0, so if none had been carried
    // over, the comparison of rgK1 with rgK2 would fail.
    const qint64 rgK1 = Wert(QStringLiteral("select FORTGEFUEHRTLFDNR from AUFTRAG where LFDNR = %1").arg(ls1)).toLongLong();
    EXPECT_EQ(Wert(QStringLiteral("select FORTGEFUEHRTLFDNR from AUFTRAG where LFDNR = %1").arg(ls3)).toLongLong(), rgK1);
    const qint64 rgK2 = Wert(QStringLiteral("select FORTGEFUEHRTLFDNR from AUFTRAG where LFDNR = %1").arg(ls2)).toLongLong();
    EXPECT_NE(rgK1, rgK2);
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from AUFTRAG where AUFTRAGART = 3 and ERLEDIGT = 'J'")).toInt(), 3);
    // One line from each of K1's two notes; the condition on ART leaves out lines of other kinds.
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from ATRPOS where AUFTRAGLFDNR = %1 and ART = 'Pos'").arg(rgK1)).toInt(),
              2);
    s->btnSchliessen->click();

    // The newest invoice (the second customer's) deleted as the current document.
    const qint64 neueste = Wert(QStringLiteral("select max(LFDNR) from AUFTRAG where AUFTRAGART = 4")).toLongLong();
    // Read before the deletion, since the row is gone afterwards.
    const QString nummer =
        Wert(QStringLiteral("select trim(AUFTRAGNR) from AUFTRAG where LFDNR = %1").arg(neueste)).toString();
    // "Löschen" works on the window's current document, so the invoice is opened first; the
    // assertion stops the test before it could delete a different one.
    w->OpenAtrBstByLfdnr(neueste);
    ASSERT_EQ(w->AtrBst()->Get_LFDNR(), neueste);
    bool gezeigt = false;
    // The dialog holds up trigger() below until it is closed, so the code that operates it must be
    // queued before. The timer fires once the dialog's own event loop runs. If no dialog is
    // visible by then, gezeigt stays false and the check after the deletion fails.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = Offen<TfrmAtrLoesch>()) {
            gezeigt = true;
            dialog->rbtDelSingle->setChecked(true);
            dialog->actBtnOkExecute();
        }
    });
    answers.Answer(mrYes, QStringLiteral("Sind Sie wirklich sicher, dass die Artikelbuchungen nicht rückgängig "
                                         "gemacht werden sollen?"));
    QAction *loeschen = w->findChild<QAction *>(QStringLiteral("actTBDelete"));
    ASSERT_TRUE(loeschen && loeschen->isVisible());
    loeschen->trigger();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from AUFTRAG where LFDNR = %1").arg(neueste)).toInt(), 0);
    // 4 is the AUFTRAGART of invoices, as in the queries above. The new invoice must carry the
    // very number read from the deleted one, and it is looked up by its LFDNR before Cancel is
    // called.
    const qint64 neu = w->NeuerAuftrag(4, 0);
    EXPECT_EQ(Wert(QStringLiteral("select trim(AUFTRAGNR) from AUFTRAG where LFDNR = %1").arg(neu)).toString(), nummer)
        << "the number came back";
    w->AtrBst()->Cancel();
}
