// The settings of the shop exchange wizard: the choice lists built from the
// names of the article texts and free fields, the stored choices read at
// creation and written when the window closes.

#include "shop/artshopexportfrm.h"

#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTreeWidget>
#include <utility>
#include <vector>

namespace {

using TRadioWerte = std::vector<std::pair<QRadioButton *, const char *>>;

// Checks the button whose letter equals the stored value exactly. A text that matches no pair, "X"
// or an empty one, leaves the group unchecked when the window is new, and the fallback then takes
// the front pair. The order of the pairs therefore sets the default, and the list must not be
// empty.
void ShopRadioLesen(const QString &key, const TRadioWerte &werte)
{
    const QString wert = SysSetup().ReadString(key);
    for (const auto &[button, text] : werte)
        if (wert == QLatin1String(text))
            button->setChecked(true);
    // A value none of the buttons knows: the first one.
    if (std::none_of(werte.begin(), werte.end(), [](const auto &w) { return w.first->isChecked(); }))
        werte.front().first->setChecked(true);
}

// Counterpart of ShopRadioLesen: stores the letter of the checked button. With no button checked
// nothing is written, so the value stored before stays.
void ShopRadioSchreiben(const QString &key, const TRadioWerte &werte)
{
    for (const auto &[button, text] : werte)
        if (button->isChecked())
            SysSetup().WriteString(key, QLatin1String(text));
}

// The entry of the stored value, else the first.
void ShopAuswahlLesen(QComboBox *combo, int wert)
{
    // findData gives -1 for a value without an entry, for example a text number whose name was
    // cleared since, and qMax turns that into row 0.
    combo->setCurrentIndex(qMax(0, combo->findData(wert)));
}

// Offers the named article texts and keeps the text number as the entry's data. Unnamed texts are
// skipped, so row and number can differ: with names for texts 1 and 3 and no "-" entry, row 1
// carries the number 3. Callers must go by the data, not by the row.
void ShopTextAuswahl(QComboBox *combo, bool mitKeinem)
{
    combo->clear();
    if (mitKeinem)
        combo->addItem(QStringLiteral("-"), 0);
    for (int i = 1; i <= 4; ++i) {
        const QString name = SysSetup().ReadString(QStringLiteral("ArtText%1").arg(i)).trimmed();
        if (!name.isEmpty())
            combo->addItem(name, i);
    }
}

// Lists the free fields 1 to 7 whether they have a name or not, an unnamed field 3 as "3: ". With
// "-" in row 0 as 0, row and number agree here.
void ShopFreifeldAuswahl(QComboBox *combo)
{
    combo->clear();
    combo->addItem(QStringLiteral("-"), 0);
    // The name goes in with the last arg call, so a percent sign and digit inside a name are not
    // taken for a placeholder.
    for (int i = 1; i <= 7; ++i)
        combo->addItem(QStringLiteral("%1: %2").arg(i).arg(SysSetup().ReadString(QStringLiteral("ArtFreifeld%1").arg(i))), i);
}

} // namespace

// Has to run before LoadSettings, because a stored number can be found only in a filled combo. The
// export text has no "-" entry, so a named text is chosen whenever there is one; the import texts
// may be switched off with 0.
void TfrmArtShopExport::FillChoices()
{
    ShopTextAuswahl(cbExpTextfeld, false);
    ShopTextAuswahl(cbImpTextfeld, true);
    ShopTextAuswahl(cbImpPlainTextfeld, true);
    for (QComboBox *combo : {cbExpFFHersteller, cbImpFFHersteller, cbImpFFHerstellerID, cbImpFFBildDatei, cbImpFFKategorie})
        ShopFreifeldAuswahl(combo);
}

// Puts the stored choices into the controls, which must exist and be filled by then. The keys and
// letters must stay the same as in SaveSettings, or a choice is lost at the next opening.
void TfrmArtShopExport::LoadSettings()
{
    TBTSetup &setup = SysSetup();
    // The shop articles stand first and are thus the choice when the stored letter is unknown.
    ShopRadioLesen(QStringLiteral("ArtXMLExpDatenmenge"), {{rbExpShop, "S"}, {rbExpAlle, "A"}, {rbExpMarkiert, "M"},
                                                           {rbExpVerknuepft, "E"}, {rbExpGelistet, "F"}});
    ShopRadioLesen(QStringLiteral("ArtXMLExpOverwrite"), {{rbOverwriteN, "N"}, {rbOverwriteJ, "J"}, {rbOverwriteP, "P"},
                                                          {rbOverwriteB, "B"}, {rbOverwritePB, "PB"}});
    ShopRadioLesen(QStringLiteral("ArtXMLExpPreisart"), {{rbExpBrutto, "B"}, {rbExpNetto, "N"}});
    ShopRadioLesen(QStringLiteral("ArtXMLExpKategorie"), {{rbKatGruppe, "F"}, {rbKatAuswahl, "S"}});
    ShopRadioLesen(QStringLiteral("ArtXMLExpKategorieTessaro"), {{rbKatPfad, "B"}, {rbKatOberste, "H"}});
    chkExpBilder->setChecked(setup.ReadBool(QStringLiteral("ArtXMLExpWithImages")));
    chkExpShopArtikel->setChecked(setup.ReadBool(QStringLiteral("ArtXMLExpSetShopArtikelFlag")));
    // Not kept between two openings: SaveSettings writes nothing for this box.
    chkExpKategorieBild->setChecked(false);
    // The text numbers are stored as strings. An empty or non-numeric string becomes 0, which this
    // combo does not offer, so its first text is chosen.
    ShopAuswahlLesen(cbExpTextfeld, setup.ReadString(QStringLiteral("ArtXMLExpTextfeld")).toInt());
    ShopAuswahlLesen(cbExpFFHersteller, setup.ReadInteger(QStringLiteral("ArtXMLExpFFHersteller")));

    ShopRadioLesen(QStringLiteral("ArtXMLImpDatenmenge"), {{rbImpAlle, "A"}, {rbImpAktive, "S"}});
    // Keeping the linked articles comes first, so an unknown stored value never turns overwriting
    // on.
    ShopRadioLesen(QStringLiteral("ArtXMLImpOverwrite"), {{rbImpBehalten, "N"}, {rbImpUeberschreiben, "J"}});
    ShopRadioLesen(QStringLiteral("ArtXMLImpPreisart"), {{rbImpBrutto, "B"}, {rbImpNetto, "N"}});
    chkImpMenge->setChecked(setup.ReadBool(QStringLiteral("ArtXMLImpNeuMitMenge")));
    chkImpBilder->setChecked(setup.ReadBool(QStringLiteral("ArtXMLImpWithImages")));
    chkImpShopArtikel->setChecked(setup.ReadBool(QStringLiteral("ArtXMLImpSetShopArtikelFlag")));
    ShopAuswahlLesen(cbImpTextfeld, setup.ReadString(QStringLiteral("ArtXMLImpTextfeld")).toInt());
    ShopAuswahlLesen(cbImpPlainTextfeld, setup.ReadString(QStringLiteral("ArtXMLImpPlainTextfeld")).toInt());
    ShopAuswahlLesen(cbImpFFHersteller, setup.ReadInteger(QStringLiteral("ArtXMLImpFFHersteller")));
    ShopAuswahlLesen(cbImpFFHerstellerID, setup.ReadInteger(QStringLiteral("ArtXMLImpFFHerstellerID")));
    ShopAuswahlLesen(cbImpFFBildDatei, setup.ReadInteger(QStringLiteral("ArtXMLImpFFBildDatei")));
    ShopAuswahlLesen(cbImpFFKategorie, setup.ReadInteger(QStringLiteral("ArtXMLImpFFKategorie")));
}

// Called from StartDestroy while the controls still exist. The combos hand over the number in
// their data, so a choice keeps its meaning when the list gets shorter or longer.
void TfrmArtShopExport::SaveSettings()
{
    TBTSetup &setup = SysSetup();
    // Slot() gives at least 1; LoadSetupData reads this value back to preselect the shop.
    setup.WriteString(QStringLiteral("ArtXMLImpExpShop"), QString::number(Slot()));
    ShopRadioSchreiben(QStringLiteral("ArtXMLExpDatenmenge"), {{rbExpShop, "S"}, {rbExpAlle, "A"}, {rbExpMarkiert, "M"},
                                                               {rbExpVerknuepft, "E"}, {rbExpGelistet, "F"}});
    ShopRadioSchreiben(QStringLiteral("ArtXMLExpOverwrite"), {{rbOverwriteN, "N"}, {rbOverwriteJ, "J"},
                                                              {rbOverwriteP, "P"}, {rbOverwriteB, "B"},
                                                              {rbOverwritePB, "PB"}});
    ShopRadioSchreiben(QStringLiteral("ArtXMLExpPreisart"), {{rbExpBrutto, "B"}, {rbExpNetto, "N"}});
    ShopRadioSchreiben(QStringLiteral("ArtXMLExpKategorie"), {{rbKatGruppe, "F"}, {rbKatAuswahl, "S"}});
    ShopRadioSchreiben(QStringLiteral("ArtXMLExpKategorieTessaro"), {{rbKatPfad, "B"}, {rbKatOberste, "H"}});
    setup.WriteBool(QStringLiteral("ArtXMLExpWithImages"), chkExpBilder->isChecked());
    setup.WriteBool(QStringLiteral("ArtXMLExpSetShopArtikelFlag"), chkExpShopArtikel->isChecked());
    // An empty combo has no current data, and toInt makes 0 of it.
    setup.WriteString(QStringLiteral("ArtXMLExpTextfeld"), QString::number(cbExpTextfeld->currentData().toInt()));
    setup.WriteInteger(QStringLiteral("ArtXMLExpFFHersteller"), cbExpFFHersteller->currentData().toInt());
    // A wizard that never showed the shop's categories keeps the one chosen before.
    if (tvKategorien->topLevelItemCount() > 0) {
        // The category's key sits in the user data of column 0. A filled tree without a current
        // entry stores 0 and so replaces the earlier choice.
        const QTreeWidgetItem *kategorie = tvKategorien->currentItem();
        setup.WriteInteger(QStringLiteral("ArtXMLExpDefaultCategorie"),
                           kategorie ? kategorie->data(0, Qt::UserRole).toInt() : 0);
    }

    ShopRadioSchreiben(QStringLiteral("ArtXMLImpDatenmenge"), {{rbImpAlle, "A"}, {rbImpAktive, "S"}});
    ShopRadioSchreiben(QStringLiteral("ArtXMLImpOverwrite"), {{rbImpBehalten, "N"}, {rbImpUeberschreiben, "J"}});
    ShopRadioSchreiben(QStringLiteral("ArtXMLImpPreisart"), {{rbImpBrutto, "B"}, {rbImpNetto, "N"}});
    setup.WriteBool(QStringLiteral("ArtXMLImpNeuMitMenge"), chkImpMenge->isChecked());
    setup.WriteBool(QStringLiteral("ArtXMLImpWithImages"), chkImpBilder->isChecked());
    setup.WriteBool(QStringLiteral("ArtXMLImpSetShopArtikelFlag"), chkImpShopArtikel->isChecked());
    setup.WriteString(QStringLiteral("ArtXMLImpTextfeld"), QString::number(cbImpTextfeld->currentData().toInt()));
    setup.WriteString(QStringLiteral("ArtXMLImpPlainTextfeld"), QString::number(cbImpPlainTextfeld->currentData().toInt()));
    setup.WriteInteger(QStringLiteral("ArtXMLImpFFHersteller"), cbImpFFHersteller->currentData().toInt());
    setup.WriteInteger(QStringLiteral("ArtXMLImpFFHerstellerID"), cbImpFFHerstellerID->currentData().toInt());
    setup.WriteInteger(QStringLiteral("ArtXMLImpFFBildDatei"), cbImpFFBildDatei->currentData().toInt());
    setup.WriteInteger(QStringLiteral("ArtXMLImpFFKategorie"), cbImpFFKategorie->currentData().toInt());
}
