// The commands on a document's positions as a user meets them, on a company
// of the program's own first start: Ctrl+Del in the positions deletes the
// position (the window's Ctrl+Del elsewhere deletes the document), each row
// reads its kind, the kind menu of "Neu" drops down under its button, and
// the position's detail dialog shows whole amounts and asks once about a
// changed price.

#include "neuerechnung.h"
#include "usersupport/userdriver.h"

#include "documents/atrposeditfrm.h"
#include "documents/positionsdialoge.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// Customer 5, and the article "ZB" at 1.234,56 net (purchase price 100,00, tax key " 1").
void PosStammdaten(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, lpad('5', 8), 'K', "
                             "'Fünf', 'N')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, EKPREIS, "
                             "STEUERSATZ, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) "
                             "values (9101, 'ZB', 'ZB', 'Zahnrad', 1234.56, 100, ' 1', 'N', 'N', 0, 0, 0, 'N')"));
}

// A new invoice of customer 5 with the article typed into its first position.
void PosRechnung(TUserDriver &user)
{
    NeueRechnungMitArtikel(user, QStringLiteral("5"), QStringLiteral("ZB"));
}

// The field shows its whole text: nothing of it cut by the field's edges.
bool PosZeigtGanz(const QLineEdit *feld)
{
    const int rahmen = 2 * feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, feld);
    // The edit's own margin beside its frame on either side.
    return feld->fontMetrics().horizontalAdvance(feld->text()) + rahmen + 4 <= feld->width();
}

} // namespace

TEST(PositionsbefehleAlsBenutzer, CtrlDelInThePositionsDeletesThePositionNotTheDocument)
{
    TUserDriver user;
    PosStammdaten(user);
    PosRechnung(user);
    user.Click(QStringLiteral("Speichern"));
    ASSERT_EQ(user.Value(QStringLiteral("select count(*) from ATRPOS where ARTIKELNR='ZB'")).toInt(), 1);
    // Whatever else came (the deletion of the document) is closed unanswered.
    QStringList fremd;
    user.OnUnexpectedDialog([&fremd](QDialog *dialog) {
        fremd << dialog->windowTitle();
        dialog->reject();
    });
    user.Answers().Answer(mrYes, QStringLiteral("Möchten Sie die Auftragsposition wirklich löschen?"));
    user.ClickCell(0, QStringLiteral("Bezeichnung"));
    user.Key(Qt::Key_Delete, Qt::ControlModifier);
    user.Wait();
    EXPECT_EQ(user.Answers().Remaining(), 0) << "the position's question";
    EXPECT_EQ(fremd, QStringList());
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ATRPOS where ARTIKELNR='ZB'")).toInt(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from AUFTRAG")).toInt(), 1) << "the invoice stays";
}

// An alternative position counts in no total: its row says so, as every row its kind.
TEST(PositionsbefehleAlsBenutzer, EachRowReadsItsKindAndTheKindMenuDropsUnderItsButton)
{
    TUserDriver user;
    PosStammdaten(user);
    PosRechnung(user);
    const QString neu = QStringLiteral("Neue Position anlegen (am Tabellenende)");
    user.Click(neu);
    auto *menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu) << "the kind menu";
    const QRect knopf = ScreenRect(ButtonsReading(user.ActiveWindow(), neu).first());
    EXPECT_EQ(menu->geometry().topLeft(), knopf.bottomLeft() + QPoint(0, 1)) << "under the button";
    user.Choose(QStringLiteral("Alternativposition"));
    user.Type(QStringLiteral("ZB"));
    user.Key(Qt::Key_Return);
    ASSERT_EQ(user.Cell(1, QStringLiteral("Artikelnr.")).trimmed(), u"ZB");
    EXPECT_EQ(user.Cell(0, QStringLiteral("Art")), u"Pos");
    EXPECT_EQ(user.Cell(1, QStringLiteral("Art")), u"AP");
}

TEST(PositionsbefehleAlsBenutzer, TheDetailDialogShowsWholeAmountsAndAsksOnceAboutANewPrice)
{
    TUserDriver user;
    PosStammdaten(user);
    PosRechnung(user);
    int preisFragen = 0;
    user.OnUnexpectedDialog([&preisFragen](QDialog *dialog) {
        if (dialog->inherits("TfrmVKPreisChangeValue"))
            ++preisFragen;
        dialog->reject();
    });
    user.WhenDialog<TfrmAtrposEdit>([&](TfrmAtrposEdit *) {
        // 1.234,56 each and 1.134,56 margin, as typed and computed, not cut to their last digits.
        user.TypeInto(QStringLiteral("Men x EP=GP"), QStringLiteral("1"));
        auto *preis = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(preis) << "the unit price beside the quantity";
        EXPECT_EQ(preis->text(), u"1.234,56");
        EXPECT_TRUE(PosZeigtGanz(preis)) << preis->width() << " px";
        auto *ertrag = qobject_cast<QLineEdit *>(user.Field(QStringLiteral("Ertrag netto")));
        ASSERT_TRUE(ertrag);
        EXPECT_EQ(ertrag->text(), u"1.134,56");
        EXPECT_TRUE(PosZeigtGanz(ertrag)) << ertrag->width() << " px";
        // A new price, left with Tab: the write-back choice comes once.
        user.Type(QStringLiteral("1000"));
        user.Key(Qt::Key_Tab);
        user.Wait(200);
        user.Click(QStringLiteral("OK"));
    });
    user.WhenDialog<TfrmVKPreisChangeValue>([&](TfrmVKPreisChangeValue *) { user.Click(QStringLiteral("Abbruch")); });
    user.ClickCell(0, QStringLiteral("Bezeichnung"));
    user.Key(Qt::Key_Return, Qt::ControlModifier);
    user.Wait();
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(preisFragen, 0) << "the price question came again";
    EXPECT_EQ(user.Cell(0, QStringLiteral("Einzelpreis")), u"1.000,00");
}
