/*
 * Asks how the positions of a document are to be sorted and hands the answer to the caller; it
 * moves no positions itself. ShowDialog creates the window, lets Prepare load the saved choices,
 * runs the modal loop and calls Finish only after OK. Prepare has to come before Finish, because
 * it sets FSeite, the prefix of every setting key. One index links the sort codes, the radio
 * buttons and the returned sort kind.
 */
#include "documents/atrbstsortatrposfrm.h"

#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The codes are what the settings store; the index is the sort kind, so "BZ" at 2 belongs to
// rbtBezeichnung. A new kind needs its entry at the same place in both boxes arrays, and a higher
// bound in both loops.
const char *const kSortCodes[] = {"AG", "NR", "BZ", "LG"};

} // namespace

TfrmAtrBstSortAtrpos::TfrmAtrBstSortAtrpos(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmAtrBstSortAtrpos"));
    auto *layout = new QVBoxLayout(this);
    grpSortierung = new QGroupBox(this);
    auto *optionen = new QVBoxLayout(grpSortierung);
    const auto option = [this, optionen](const char *name, const char *text) {
        // The shared parent makes the four buttons exclusive: checking one clears the others.
        auto *box = new QRadioButton(QString::fromUtf8(text), grpSortierung);
        box->setObjectName(QLatin1String(name));
        optionen->addWidget(box);
        return box;
    };
    rbtArtikelgruppe = option("rbtArtikelgruppe", "Artikelgruppe");
    rbtArtikelnummer = option("rbtArtikelnummer", "Artikelnummer");
    rbtBezeichnung = option("rbtBezeichnung", "Bezeichnung");
    rbtLager = option("rbtLager", "Lager");
    layout->addWidget(grpSortierung);

    grpArtikelgruppe = new QGroupBox(QStringLiteral("Einstellungen für Sortierung nach Artikelgruppe"), this);
    auto *gruppe = new QVBoxLayout(grpArtikelgruppe);
    cbxInsertTitle = new QCheckBox(QStringLiteral("Überschrift einfügen:"), grpArtikelgruppe);
    cbxInsertTitle->setObjectName(QStringLiteral("cbxInsertTitle"));
    edtTitle = new QLineEdit(grpArtikelgruppe);
    edtTitle->setObjectName(QStringLiteral("edtTitle"));
    cbxZwischensumme =
        new QCheckBox(QStringLiteral("Nach jeder Artikelgruppe eine Zwischensumme (Bereich) einfügen"), grpArtikelgruppe);
    cbxZwischensumme->setObjectName(QStringLiteral("cbxZwischensumme"));
    gruppe->addWidget(cbxInsertTitle);
    gruppe->addWidget(edtTitle);
    gruppe->addWidget(new QLabel(QStringLiteral("Hinweis: Sie können bei der Überschrift die folgenden Platzhalter "
                                                "verwenden:\r\n    #Artikelgruppe #Artikelgruppenbezeichnung"),
                                 grpArtikelgruppe));
    gruppe->addWidget(cbxZwischensumme);
    layout->addWidget(grpArtikelgruppe);
    // The block with title and subtotal is shown only while the group sort is chosen. Hiding it
    // leaves its values as they are.
    connect(rbtArtikelgruppe, &QRadioButton::toggled, grpArtikelgruppe, &QWidget::setVisible);

    auto *hinweis = new QGroupBox(QStringLiteral("Hinweis"), this);
    auto *hinweisText = new QVBoxLayout(hinweis);
    hinweisText->addWidget(new QLabel(QStringLiteral("Vorhandene Zwischensummen werden automatisch gelöscht.\r\nBei "
                                                     "einer Sortierung nach Artikelgruppen werden Artikel ohne Gruppe "
                                                     "am Anfang des Auftrages verschoben."),
                                      hinweis));
    layout->addWidget(hinweis);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
}

void TfrmAtrBstSortAtrpos::Prepare(bool verkauf)
{
    // The prefix keeps the choices of the two sides apart, for example "AtrSortAtrposTitle" and
    // "BstSortAtrposTitle".
    FSeite = verkauf ? QStringLiteral("Atr") : QStringLiteral("Bst");
    setWindowTitle(verkauf ? QStringLiteral("Auftragspositionen sortieren") : QStringLiteral("Bestellpositionen sortieren"));
    grpSortierung->setTitle(verkauf ? QStringLiteral("Sortiere die Auftragspositionen nach")
                                    : QStringLiteral("Sortiere die Bestellpositionen nach"));
    TBTSetup &setup = UserSetup();
    const QString code = setup.ReadStringDef(FSeite + QStringLiteral("SortAtrposSortierung"), QStringLiteral("AG"));
    QRadioButton *boxes[] = {rbtArtikelgruppe, rbtArtikelnummer, rbtBezeichnung, rbtLager};
    // Checked first as the fallback: a stored code that matches none of the four leaves the group
    // sort chosen. With "LG" the loop checks rbtLager at index 3, which clears this one again.
    rbtArtikelgruppe->setChecked(true);
    for (int i = 0; i < 4; ++i)
        if (code == QLatin1String(kSortCodes[i]))
            boxes[i]->setChecked(true);
    // Set directly because toggled comes only on a change; when the group button already had its
    // final state, no signal would adjust the block.
    grpArtikelgruppe->setVisible(rbtArtikelgruppe->isChecked());
    cbxInsertTitle->setChecked(setup.ReadBoolDef(FSeite + QStringLiteral("SortAtrposInsertTitle"), false));
    edtTitle->setText(setup.ReadStringDef(FSeite + QStringLiteral("SortAtrposTitle"),
                                          QStringLiteral("Artikelgruppe: #Artikelgruppe")));
    cbxZwischensumme->setChecked(setup.ReadBoolDef(FSeite + QStringLiteral("SortAtrposZwischensumme"), false));
}

void TfrmAtrBstSortAtrpos::Finish(int &art, bool &zwischensumme, QString &titel)
{
    const QRadioButton *boxes[] = {rbtArtikelgruppe, rbtArtikelnummer, rbtBezeichnung, rbtLager};
    // art stays within 0 to 3, which the index into kSortCodes below relies on.
    art = 0;
    for (int i = 0; i < 4; ++i)
        if (boxes[i]->isChecked())
            art = i;
    // Read whatever the sort kind, so the flag can be true with art 2 although its block was
    // hidden. The same holds for the title.
    zwischensumme = cbxZwischensumme->isChecked();
    titel = cbxInsertTitle->isChecked() ? edtTitle->text() : QString();
    TBTSetup &setup = UserSetup();
    setup.WriteString(FSeite + QStringLiteral("SortAtrposSortierung"), QLatin1String(kSortCodes[art]));
    setup.WriteBool(FSeite + QStringLiteral("SortAtrposInsertTitle"), cbxInsertTitle->isChecked());
    // The text is saved even when no title is wanted, unlike the empty one handed out above, so
    // the user's wording is back the next time.
    setup.WriteString(FSeite + QStringLiteral("SortAtrposTitle"), edtTitle->text());
    setup.WriteBool(FSeite + QStringLiteral("SortAtrposZwischensumme"), zwischensumme);
}

bool TfrmAtrBstSortAtrpos::ShowDialog(bool verkauf, int &art, bool &zwischensumme, QString &titel)
{
    TFormPtr<TfrmAtrBstSortAtrpos> dialog = CreateBaseForm<TfrmAtrBstSortAtrpos>();
    // When no window was created the result is the same as for Cancel: false, with the caller's
    // three variables untouched and no setting written.
    if (!dialog)
        return false;
    dialog->Prepare(verkauf);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    dialog->Finish(art, zwischensumme, titel);
    return true;
}
