/*
 * Shows an editable list of serial numbers next to a generator that fills it, and hands the
 * confirmed list to the caller or stores it. Prepare loads the article's settings into the fields,
 * the modal loop lets the user type or generate, and Finish saves the settings and fixes the
 * result. The grid is the working copy until then; FNummern holds the list only after a confirmed
 * Finish, and Nummern() switches between the two. Column 0 of the grid is just a row counter,
 * column 1 holds the numbers.
 */
#include "articles/artsernrgenfrm.h"

#include "base/zdmsgbox.h"
#include "model/btobj.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmArtsernrgen::TfrmArtsernrgen(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmArtsernrgen"));
    setWindowTitle(QStringLiteral("Seriennummern generieren"));
    BuildControls();
    resize(620, 360);
}

void TfrmArtsernrgen::BuildControls()
{
    // The grid starts with one row, and ZeileLoeschen never lets it go below that.
    grdNummern = new QTableWidget(1, 2, this);
    grdNummern->setObjectName(QStringLiteral("grdNummern"));
    grdNummern->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Seriennummer")});
    grdNummern->verticalHeader()->hide();
    grdNummern->setColumnWidth(0, 40);
    grdNummern->setColumnWidth(1, 300);

    auto *generator = new QGroupBox(QStringLiteral("Generator"), this);
    edtAnzahl = new QLineEdit(generator);
    edtStartnummer = new QLineEdit(generator);
    edtSchrittweite = new QLineEdit(generator);
    edtFormat = new QLineEdit(generator);
    btnGenerieren = new QPushButton(QStringLiteral("&Seriennummern generieren"), generator);
    auto *felder = new QGridLayout(generator);
    felder->addWidget(new QLabel(QStringLiteral("Anzahl"), generator), 0, 0);
    felder->addWidget(edtAnzahl, 0, 1);
    felder->addWidget(new QLabel(QStringLiteral("Startnummer"), generator), 1, 0);
    felder->addWidget(edtStartnummer, 1, 1);
    felder->addWidget(new QLabel(QStringLiteral("Schrittweite"), generator), 2, 0);
    felder->addWidget(edtSchrittweite, 2, 1);
    felder->addWidget(new QLabel(QStringLiteral("Format"), generator), 3, 0);
    felder->addWidget(edtFormat, 3, 1);
    felder->addWidget(new QLabel(QStringLiteral("Ein # dient als Platzhalter für eine\r\nZiffer der Seriennummer."),
                                 generator),
                      4, 0, 1, 2);
    felder->addWidget(btnGenerieren, 5, 0, 1, 2);

    btnNeueZeile = new QPushButton(QStringLiteral("&Neue Zeile"), this);
    btnZeileLoeschen = new QPushButton(QStringLiteral("Zeile &löschen"), this);
    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnAbbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    auto *hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {btnNeueZeile, btnZeileLoeschen})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton *button : {btnOk, btnAbbruch, hilfe})
        buttons->addWidget(button);

    auto *oben = new QHBoxLayout;
    oben->addWidget(grdNummern, 1);
    oben->addWidget(generator);
    auto *main = new QVBoxLayout(this);
    main->addLayout(oben, 1);
    main->addLayout(buttons);

    connect(btnGenerieren, &QPushButton::clicked, this, [this] { Generieren(); });
    connect(btnNeueZeile, &QPushButton::clicked, this, [this] { NeueZeile(); });
    connect(btnZeileLoeschen, &QPushButton::clicked, this, [this] { ZeileLoeschen(); });
    // The button does not trigger the base dialog's OK action directly: a "no" to the question
    // about duplicates must leave the dialog open with its list.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (Bestaetigen())
            actBtnOk->trigger();
    });
    connect(btnAbbruch, &QPushButton::clicked, actBtnCancel, &QAction::trigger);
    connect(hilfe, &QPushButton::clicked, actHelp, &QAction::trigger);
    Nummeriere();
}

bool TfrmArtsernrgen::ShowDialog(const TArtsernrgenAuftrag &auftrag, QStringList &nummern)
{
    // The numbers are copied out while the dialog still exists. On cancel, or when the dialog or
    // the article is not available, the caller's list stays untouched.
    TFormPtr<TfrmArtsernrgen> dialog = CreateBaseForm<TfrmArtsernrgen>();
    if (!dialog || !dialog->Init(auftrag))
        return false;
    nummern = dialog->Nummern();
    return true;
}

bool TfrmArtsernrgen::Init(const TArtsernrgenAuftrag &auftrag)
{
    if (!Prepare(auftrag))
        return false;
    // Finish runs after a cancel as well; it then just empties FNummern and passes the false on.
    return Finish(exec() == QDialog::Accepted);
}

bool TfrmArtsernrgen::Prepare(const TArtsernrgenAuftrag &auftrag)
{
    // The article is opened here only to find out whether it exists; the settings are read
    // separately below.
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    if (!artikel->OpenLfdnr(auftrag.ArtikelLfdnr))
        return false;
    FAuftrag = auftrag;
    // Must be empty while the user works, since Nummern() would otherwise return the earlier
    // result and not the grid.
    FNummern.clear();
    grdNummern->setRowCount(1);
    // Shrinking to one row keeps that row's content, so a fresh item replaces what an earlier run
    // left in it.
    grdNummern->setItem(0, 1, new QTableWidgetItem());
    Nummeriere();
    const TArtsernrgenVorgabe vorgabe = ArtsernrgenVorgabe(auftrag.ArtikelLfdnr);
    edtAnzahl->setText(QString::number(auftrag.Anzahl));
    edtStartnummer->setText(vorgabe.Start);
    edtSchrittweite->setText(vorgabe.Schritt);
    edtFormat->setText(vorgabe.Maske);
    grdNummern->setCurrentCell(0, 1);
    return true;
}

bool TfrmArtsernrgen::Finish(bool ok)
{
    // Cleared before anything else, so that Nummern() below reads the grid and a cancelled dialog
    // keeps no confirmed list.
    FNummern.clear();
    if (!ok)
        return false;
    // After a generator run the start field already holds the next free start, so this is what the
    // article keeps for the next time. The answer Behalten means that the stored start was left as
    // it was, which the user is told; the numbers themselves are still taken over.
    if (ArtsernrgenVorgabeSpeichern(FAuftrag.ArtikelLfdnr, {edtFormat->text(), edtStartnummer->text().trimmed(),
                                                            edtSchrittweite->text().trimmed()})
        == TArtsernrgenStart::Behalten)
        MsgBox(QStringLiteral("Die Startnummer %1 ist zu groß, um im Artikel gespeichert zu werden.\r\nDie "
                              "gespeicherte Startnummer bleibt erhalten.")
                   .arg(edtStartnummer->text().trimmed()));
    // Freezes the confirmed list; from here on Nummern() answers from FNummern, also for
    // ShowDialog. An empty list is a valid result and writes no rows.
    FNummern = Nummern();
    if (FAuftrag.Speichern && !FNummern.isEmpty())
        ArtsernrSpeichern(FAuftrag, FNummern);
    return true;
}

bool TfrmArtsernrgen::Generieren()
{
    bool ok = false;
    // A count that cannot be read is passed on as 0, so the check below deals with it like any
    // other invalid count.
    int anzahl = edtAnzahl->text().trimmed().toInt(&ok);
    if (!ok)
        anzahl = 0;
    const TArtsernrgenVorgabe vorgabe{edtFormat->text(), edtStartnummer->text().trimmed(),
                                      edtSchrittweite->text().trimmed()};
    // The answer is the index of the field at fault, negative when there is none. The order of the
    // array felder has to match these indexes, or the focus goes to the wrong field.
    const int fehler = ArtsernrgenFehlerFeld(anzahl, vorgabe);
    if (fehler >= 0) {
        MsgError(ArtsernrgenFehler(anzahl, vorgabe));
        QLineEdit *const felder[] = {edtAnzahl, edtStartnummer, edtSchrittweite, edtFormat};
        felder[fehler]->setFocus();
        return false;
    }
    QString weiter;
    const QStringList nummern = ArtsernrGenerieren(vorgabe, anzahl, weiter);
    // Filling starts at the current row and overwrites what stands there, adding rows as needed:
    // five numbers from row index 2 of a four-row grid fill indexes 2 to 6 and leave seven rows.
    int zeile = qMax(0, grdNummern->currentRow());
    for (qsizetype i = 0; i < nummern.size(); ++i, ++zeile) {
        if (zeile >= grdNummern->rowCount())
            grdNummern->setRowCount(zeile + 1);
        grdNummern->setItem(zeile, 1, new QTableWidgetItem(nummern.at(i)));
    }
    grdNummern->setCurrentCell(zeile - 1, 1);
    Nummeriere();
    // The field moves on to the next start, so another run continues the series and Finish saves
    // the advanced value.
    edtStartnummer->setText(weiter);
    return true;
}

bool TfrmArtsernrgen::Bestaetigen()
{
    // FNummern is still empty at this point, so the check sees the grid as the user left it, typed
    // numbers included.
    const QStringList doppelt = ArtsernrDoppelte(FAuftrag.ArtikelLfdnr, Nummern());
    if (doppelt.isEmpty())
        return true;
    return MsgBoxKeepingData(this,
                             QStringLiteral("Diese Seriennummern sind bereits vorhanden oder mehrfach angegeben:\r\n%1\r\n"
                                            "Sollen sie trotzdem übernommen werden?")
                                 .arg(doppelt.join(QStringLiteral(", "))),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
           == mrYes;
}

void TfrmArtsernrgen::NeueZeile()
{
    // The new row gets no item in column 1 until something is entered there; Nummern() therefore
    // tests for a missing item.
    grdNummern->setRowCount(grdNummern->rowCount() + 1);
    Nummeriere();
    grdNummern->setCurrentCell(grdNummern->rowCount() - 1, 1);
}

void TfrmArtsernrgen::ZeileLoeschen()
{
    if (grdNummern->rowCount() <= 1) {
        MsgBox(QStringLiteral("Wenigstens eine Eingabezeile muss bleiben.\r\nSollen keine Seriennummern übergeben "
                              "werden, \r\ndann betätigen Sie den Abbruch-Button."));
        return;
    }
    // Without a current row currentRow() is -1, and the first row is removed instead. The rows
    // below move up, so the counter column must be written anew.
    grdNummern->removeRow(qMax(0, grdNummern->currentRow()));
    Nummeriere();
}

QStringList TfrmArtsernrgen::Nummern() const
{
    if (!FNummern.isEmpty())
        return FNummern;
    QStringList nummern;
    // Rows with no item or only blanks are skipped. The text itself is taken as typed, including
    // blanks around it.
    for (int zeile = 0; zeile < grdNummern->rowCount(); ++zeile)
        if (const QTableWidgetItem *item = grdNummern->item(zeile, 1); item && !item->text().trimmed().isEmpty())
            nummern << item->text();
    return nummern;
}

void TfrmArtsernrgen::Nummeriere()
{
    // Rewrites the whole counter column, as inserting and removing rows shifts the numbers. The
    // table owns the items and deletes the one that setItem replaces.
    for (int zeile = 0; zeile < grdNummern->rowCount(); ++zeile) {
        auto *nr = new QTableWidgetItem(QString::number(zeile + 1));
        nr->setFlags(nr->flags() & ~Qt::ItemIsEditable);
        grdNummern->setItem(zeile, 0, nr);
    }
}
