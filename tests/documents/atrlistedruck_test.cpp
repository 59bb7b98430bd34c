// The order-list dialog's choices on the posting's company: module, caption
// and help by the commission switch, the kinds taken from the list, the
// representative found by number (digits right-aligned, letters as typed),
// whole days as period and "alle Aufträge" without the list's filter; and
// the dialog itself, opened by its class name on a sales list as the sales
// window opens it, printing through the print window.

#include "atrbstsupport.h"

#include "../common/prgdataguard.h"
#include "base/verove.h"
#include "db/prgdata.h"
#include "documents/atrlistedruck.h"
#include "documents/atrlistedruckfrm.h"
#include "forms/moduleregistry.h"
#include "model/atrbstobj.h"
#include "printwindows/druckenfrm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class AtrListeDruck : public AtrBstTest {
protected:
    void SetUp() override
    {
        AtrBstTest::SetUp();
        Kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
        TZNObjHandle<TMitarbeiter> mitarbeiter = TMitarbeiter::GetObjHandle();
        Breite = mitarbeiter->FieldByName(QStringLiteral("NR")).Size();
        Sieben = Db.Adresse(ToRight(QStringLiteral("7"), Breite), QStringLiteral("M"));
        Buchstaben = Db.Adresse(QStringLiteral("7X"), QStringLiteral("M"));
    }
    int Beleg(int kind, const QString &nummer, const QString &weitere = QStringLiteral("DATUM='2026-03-15'"))
    {
        return Db.Beleg("A", kind, nummer, QStringLiteral("KUNDENLFDNR=%1, %2").arg(Kunde).arg(weitere));
    }
    static QStringList Nummern(TCustomDrucken *drucken)
    {
        QStringList nummern;
        if (!drucken)
            return {QStringLiteral("<nichts gedruckt>")};
        for (const auto &zeile : Zeilen(*drucken, {QStringLiteral("AUFTRAGNR")}))
            nummern << zeile[QStringLiteral("AUFTRAGNR")].trimmed();
        return nummern;
    }

    int Kunde = 0, Sieben = 0, Buchstaben = 0, Breite = 0;
    decltype(TemporaryValue(PrgData().BenutzerKuerzel, QString())) User =
        TemporaryValue(PrgData().BenutzerKuerzel, QStringLiteral("TST"));
};

} // namespace

// The commission switch chooses module, caption and help; the kind boxes
// start as the list's kind filter.
TEST_F(AtrListeDruck, TheSwitchChoosesTheModuleAndTheListTheKinds)
{
    TAtrArtFlags arten;
    arten.AN = true;
    arten.RG = true;
    TAtrListeDruckWahl wahl;
    wahl.SetModul(true, arten);
    EXPECT_EQ(wahl.Modul, u"AtrLPL");
    EXPECT_EQ(wahl.Caption, u"Provisionsabrechnung drucken");
    EXPECT_EQ(wahl.HelpContext, 2120);
    EXPECT_EQ(wahl.Arten, (std::array<bool, 6>{true, false, false, true, false, false}));
    wahl.SetModul(false, TAtrArtFlags());
    EXPECT_EQ(wahl.Modul, u"AtrLAL");
    EXPECT_EQ(wahl.Caption, u"Auftragsliste drucken");
    EXPECT_EQ(wahl.HelpContext, 2115);
}

// The representative by number: digits right-aligned to the column, letters
// searched as typed, a ticked empty field means "has a representative", an
// unticked box ignores the number, an unknown number prints nothing.
TEST_F(AtrListeDruck, TheRepresentativeIsFoundByNumber)
{
    EXPECT_EQ(TAtrListeDruckWahl::VertreterSuchtext(QStringLiteral(" 7 "), Breite), ToRight(QStringLiteral("7"), Breite));
    EXPECT_EQ(TAtrListeDruckWahl::VertreterSuchtext(QStringLiteral(" 7X"), Breite), u"7X");
    Beleg(4, QStringLiteral("RG-1"), QStringLiteral("VERTRETERLFDNR=%1").arg(Sieben));
    Beleg(4, QStringLiteral("RG-2"), QStringLiteral("VERTRETERLFDNR=%1").arg(Buchstaben));
    Beleg(4, QStringLiteral("RG-3"));
    struct TFall {
        bool An;
        const char *Nr;
        QStringList Gedruckt;
    } faelle[] = {{true, "7", {"RG-1"}},
                  {true, "7X", {"RG-2"}},
                  {true, "  ", {"RG-1", "RG-2"}},
                  {false, "7", {"RG-1", "RG-2", "RG-3"}}};
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.Nr);
        TAtrListeDruckWahl wahl;
        wahl.Bereich = TAtrListeDruckWahl::TBereich::Alle;
        wahl.VertreterAn = fall.An;
        wahl.VertreterNr = QLatin1String(fall.Nr);
        EXPECT_EQ(Nummern(wahl.Drucken(nullptr, nullptr, {}).get()), fall.Gedruckt);
    }
    TAtrListeDruckWahl unbekannt;
    unbekannt.VertreterAn = true;
    unbekannt.VertreterNr = QStringLiteral(" 8 ");
    Answers.Answer(mrOk, QStringLiteral("Der Vertreter 8 existiert nicht."));
    EXPECT_EQ(unbekannt.Drucken(nullptr, nullptr, {}), nullptr);
}

// A period of one day holds that whole day; "alle Aufträge" does not use
// the list's filter, "aufgelistete Aufträge" does.
TEST_F(AtrListeDruck, PeriodsAreWholeDaysAndAllIgnoresTheList)
{
    Beleg(1, QStringLiteral("AN-1"), QStringLiteral("DATUM='2026-03-15 18:30'"));
    Beleg(4, QStringLiteral("RG-1"), QStringLiteral("DATUM='2026-03-16 08:00'"));
    TAtrListeDruckWahl wahl;
    wahl.Bereich = TAtrListeDruckWahl::TBereich::Alle;
    wahl.Zeitraum = true;
    wahl.Von = wahl.Bis = QDate(2026, 3, 15);
    EXPECT_EQ(Nummern(wahl.Drucken(nullptr, nullptr, {}).get()), QStringList({"AN-1"}));

    TZNObjHandle<TAuftrag> liste = TAuftrag::GetObjHandle();
    liste->Set_FltAN(true);
    liste->Open();
    wahl.Zeitraum = false;
    EXPECT_EQ(Nummern(wahl.Drucken(nullptr, liste.get(), {}).get()), QStringList({"AN-1", "RG-1"}));
    wahl.Bereich = TAtrListeDruckWahl::TBereich::Aufgelistete;
    EXPECT_EQ(Nummern(wahl.Drucken(nullptr, liste.get(), {}).get()), QStringList({"AN-1"}));
}

// Opened by class name as the sales window's dialog on its list, the
// window starts with the list's kinds and prints the order list of
// representative 7 in the print window; an unknown number keeps it open
// with the message and no print.
TEST_F(AtrListeDruck, TheDialogOpensByNameAndPrintsTheOrderList)
{
    RegisterAtrListeDruck();
    Beleg(4, QStringLiteral("RG-1"), QStringLiteral("VERTRETERLFDNR=%1").arg(Sieben));
    Beleg(4, QStringLiteral("RG-2"));
    Beleg(1, QStringLiteral("AN-1"), QStringLiteral("VERTRETERLFDNR=%1").arg(Sieben));
    Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG, SORTIERUNG) values "
                           "(%1, 'AtrLAL', 'L', 'Auftragsliste', '1')")
                .arg(Db.NewLfdnr()));
    TZNObjHandle<TAuftrag> liste = TAuftrag::GetObjHandle();
    liste->Set_FltRG(true);
    liste->Open();
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAtrListeDruck"));
    ASSERT_TRUE(cls);
    auto *dialog = qobject_cast<TfrmAtrListeDruck *>(
        GetMDIDialog(*cls, nullptr, liste.get(), 0, nullptr, nullptr, nullptr, 0));
    ASSERT_TRUE(dialog);
    dialog->SetModul(QString(), false, {});
    EXPECT_EQ(dialog->windowTitle(), u"Auftragsliste drucken");
    EXPECT_EQ(dialog->HelpContext(), 2115);
    EXPECT_FALSE(dialog->cbxArten[0]->isChecked());
    EXPECT_TRUE(dialog->cbxArten[3]->isChecked());

    dialog->cbxVertreter->setChecked(true);
    dialog->edtVertreternr->setText(QStringLiteral("8"));
    Answers.Answer(mrOk, QStringLiteral("Der Vertreter 8 existiert nicht."));
    dialog->actTBDrucken->trigger();
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        EXPECT_FALSE(qobject_cast<TfrmDrucken *>(form.data()));

    dialog->edtVertreternr->setText(QStringLiteral("7"));
    dialog->rbtAlle->setChecked(true);
    dialog->actTBDrucken->trigger();
    TfrmDrucken *drucken = nullptr;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *gefunden = qobject_cast<TfrmDrucken *>(form.data()))
            drucken = gefunden;
    ASSERT_TRUE(drucken);
    EXPECT_EQ(Nummern(drucken->DruckenObj()), QStringList({"RG-1"}));
}
