/*
 * Builds the dialog in which one price row is edited, for a customer or for a supplier.
 * StartCreate makes the controls once and binds them by field name to dsMain; SetZNDBObject later
 * fills the captions from the row it is given and shows the fields that suit the kind of address.
 * The rounding handlers write into the row only while it is in edit or insert state, which the
 * calling window sets before it opens the dialog. CanPost makes the last correction before the row
 * is stored.
 */
#include "articles/artikelpreiseeditfrm.h"

#include "base/znbcd.h"
#include "controls/formhelpers.h"
#include "controls/zddbctrls.h"
#include "forms/zndbedits.h"
#include "model/artikelpreiseobj.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TCustomArtikelpreise &TfrmArtikelpreiseEdit::Preis() const
{
    // The cast is unchecked, so the dialog must be given price objects only. Where the object may
    // be null it has to be tested first, as Runden does.
    return *static_cast<TCustomArtikelpreise *>(ZNDBObject());
}

void TfrmArtikelpreiseEdit::StartCreate()
{
    TfrmZNBaseEditDialog::StartCreate();
    setObjectName(QStringLiteral("frmArtikelpreiseEdit"));
    const auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    lblNummer = label("lblNummer");
    lblAdresse = label("lblAdresse");
    lblArtikel = label("lblArtikel");
    lblListenpreis = label("lblListenpreis");
    lblPreis = label("lblPreis");
    lblDritte = label("lblDritte");
    lblArtikelnrBei = label("lblArtikelnrBei");
    const auto edit = [this](const char *name, const char *feld) {
        return NewDBEdit(this, dsMain, QLatin1String(name), QLatin1String(feld));
    };
    dbedtPreis = edit("dbedtPreis", "PREIS");
    dbedtAbMenge = edit("dbedtAbMenge", "ABMEN");
    dbedtRabattgruppe = edit("dbedtRabattgruppe", "RABATTGRUPPE");
    dbedtVKEmpfohlen = edit("dbedtVKEmpfohlen", "VKEMPFOHLEN");
    dbedtRabatt = edit("dbedtRabatt", "RABATT");
    dbedtArtikelnrBei = edit("dbedtArtikelnrBei", "LIEFERANTARTIKELNR");
    dbedtBemerkung = edit("dbedtBemerkung", "BEMERKUNG");
    dbedtGueltigAb = edit("dbedtGueltigAb", "GUELTIGAB");
    dbedtGueltigBis = edit("dbedtGueltigBis", "GUELTIGBIS");
    cbxSperre = new TzdDBCheckBox(this);
    cbxSperre->setObjectName(QStringLiteral("cbxSperre"));
    cbxSperre->SetCaption(QStringLiteral("sperren?"));
    // The box is bound to the letters J and N, so both values are needed to map checked and
    // unchecked.
    cbxSperre->SetValueChecked(QStringLiteral("J"));
    cbxSperre->SetValueUnchecked(QStringLiteral("N"));
    cbxSperre->SetDataSource(dsMain);
    cbxSperre->SetDataField(QStringLiteral("ARTIKELSPERRE"));
    // editingFinished comes on Enter and on loss of focus, so a half-typed number is not rounded
    // at each keystroke.
    connect(dbedtPreis, &QLineEdit::editingFinished, this, [this] { Runden(dbedtPreis, true); });
    connect(dbedtAbMenge, &QLineEdit::editingFinished, this, [this] { Runden(dbedtAbMenge, false); });

    auto *felder = new QFormLayout;
    felder->addRow(lblNummer, lblAdresse);
    felder->addRow(new QLabel(QStringLiteral("Artikelnr"), this), lblArtikel);
    felder->addRow(lblListenpreis);
    felder->addRow(lblPreis, dbedtPreis);
    felder->addRow(Beschriftung(QStringLiteral("ab Menge"), dbedtAbMenge), dbedtAbMenge);
    // lblDritte serves this row and the next: SetZNDBObject sets its text and shows just one of
    // the two edits, so dbedtVKEmpfohlen is added without a label of its own.
    felder->addRow(lblDritte, dbedtRabattgruppe);
    felder->addRow(dbedtVKEmpfohlen);
    felder->addRow(Beschriftung(QStringLiteral("Rabatt %"), dbedtRabatt), dbedtRabatt);
    felder->addRow(lblArtikelnrBei, dbedtArtikelnrBei);
    felder->addRow(cbxSperre);
    felder->addRow(Beschriftung(QStringLiteral("Bemerkung"), dbedtBemerkung), dbedtBemerkung);
    felder->addRow(Beschriftung(QStringLiteral("Gültig ab"), dbedtGueltigAb), dbedtGueltigAb);
    felder->addRow(Beschriftung(QStringLiteral("Gültig bis"), dbedtGueltigBis), dbedtGueltigBis);
    QHBoxLayout *knoepfe = OkAbbruchZeile({}, true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(knoepfe);
    SetKeyControl(dbedtPreis);
    resize(460, 460);
}

// Everything that depends on the kind of address is set in both cases, so a dialog that showed a
// customer's price can take a supplier's next.
void TfrmArtikelpreiseEdit::SetZNDBObject(TZNDBObject *object)
{
    TfrmZNBaseEditDialog::SetZNDBObject(object);
    // Without a row the old captions stay; the code below would dereference the null object
    // through Preis().
    if (!object)
        return;
    // Any kind other than K is treated as a supplier.
    const bool kunde = Preis().Get_ADRART() == u"K";
    setWindowTitle(kunde ? QStringLiteral("Editieren des Preises für einen Kunden")
                         : QStringLiteral("Editieren des Preises für einen Lieferanten"));
    lblNummer->setText((kunde ? QStringLiteral("Kundennr. ") : QStringLiteral("Lieferantennr. "))
                       + Preis().Get_ADRNR().trimmed());
    lblAdresse->setText(Preis().FieldByName(QStringLiteral("ADRNAME")).AsString() + QStringLiteral("  ")
                        + Preis().FieldByName(QStringLiteral("ADRNAME2")).AsString());
    lblArtikel->setText(Preis().FieldByName(QStringLiteral("ARTARTIKELNR")).AsString().trimmed() + QStringLiteral("  ")
                        + Preis().FieldByName(QStringLiteral("ARTBEZEICHNUNG")).AsString());
    // The list price is shown for comparison and cannot be edited here: the sales price ARTVK1 for
    // a customer, the purchase price ARTEKPREIS for a supplier.
    lblListenpreis->setText(
        kunde ? QStringLiteral("Listen-Netto-VK ") + Preis().FieldByName(QStringLiteral("ARTVK1")).DisplayText()
              : QStringLiteral("Listen-EK-Preis ") + Preis().FieldByName(QStringLiteral("ARTEKPREIS")).DisplayText());
    lblPreis->setText(kunde ? QStringLiteral("Kun.Netto VK") : QStringLiteral("EK-Preis"));
    lblDritte->setText(kunde ? QStringLiteral("Rab.Gr.") : QStringLiteral("VK Empfohlen"));
    dbedtRabattgruppe->setVisible(kunde);
    dbedtVKEmpfohlen->setVisible(!kunde);
    lblArtikelnrBei->setText(kunde ? QStringLiteral("Artikelnr. beim Kunden") : QStringLiteral("Artikelnr. beim Lieferanten"));
}

void TfrmArtikelpreiseEdit::Runden(TZNwwDBEdit *edit, bool preis)
{
    // The field is left also as the dialog closes, after "Ok" stored the row
    // or "Abbruch" dropped it: nothing is written then.
    if (!ZNDBObject() || edit->text().trimmed().isEmpty()
        || (ZNDBObject()->State() != TDataSetState::dsEdit && ZNDBObject()->State() != TDataSetState::dsInsert))
        return;
    TBcd wert;
    // The second attempt drops the dots as thousands separators: if "1.234,50" is rejected as
    // typed, "1234,50" is tried. Text that fails both times is left as it is, without a message.
    if (!TryStrToBcd(edit->text().trimmed(), wert) && !TryStrToBcd(edit->text().trimmed().remove(u'.'), wert))
        return;
    // The rounded value goes into the field and not into the edit's text; the edit follows through
    // its data binding.
    const TBcd gerundet = preis ? MyRoundPreis(wert) : MyRoundMenge(wert);
    if (preis)
        Preis().Set_PREIS(gerundet);
    else
        Preis().Set_ABMEN(gerundet);
}

// Corrects the row instead of refusing it, so the result is true in each case.
bool TfrmArtikelpreiseEdit::CanPost()
{
    // The column takes no NULL: an empty from-quantity means from the first piece.
    if (Preis().FieldByName(QStringLiteral("ABMEN")).IsNull() || dbedtAbMenge->text().trimmed().isEmpty()) {
        // Text and field are both set, so that neither keeps the empty value when the row is
        // stored.
        dbedtAbMenge->setText(QStringLiteral("0"));
        Preis().Set_ABMEN(TBcd());
    }
    return true;
}
