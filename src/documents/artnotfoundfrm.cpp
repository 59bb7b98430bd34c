/*
 * Asks how to go on after a failed article lookup and returns the choice as a number. ShowDialog
 * creates the form, Prepare sets text, visible buttons and starting answer, and the clicked button
 * stores its own answer before the modal loop ends.
 */
#include "documents/artnotfoundfrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmArtnotfound::TfrmArtnotfound(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmArtnotfound"));
    setWindowTitle(QStringLiteral("Achtung"));
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    auto *knoepfe = new QHBoxLayout;
    const auto knopf = [this, knoepfe](const char *name, const QString &text, int antwort) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        // Without autoDefault a focused button does not become the default, so btnOK keeps that
        // role.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, antwort] {
            FAntwort = antwort;
            // "Abbruch" accepts too, so the result of exec tells nothing; only FAntwort separates
            // the choices.
            accept();
        });
        knoepfe->addWidget(button);
        return button;
    };
    btnOK = knopf("btnOK", QStringLiteral("OK"), antOK);
    btnAnlegen = knopf("btnAnlegen", QStringLiteral("&Anlegen"), antAnlegen);
    btnArtikelliste = knopf("btnArtikelliste", QStringLiteral("Artikel&liste"), antArtikelliste);
    btnAbbruch = knopf("btnAbbruch", QStringLiteral("Abbruch"), antAbbruch);
    btnOK->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblText);
    layout->addLayout(knoepfe);
}

void TfrmArtnotfound::Prepare(const QString &text, bool mitArtikelfenster)
{
    lblText->setText(text);
    btnAnlegen->setVisible(mitArtikelfenster);
    btnArtikelliste->setVisible(mitArtikelfenster);
    // Set before exec, so closing the window without a button counts as cancelling.
    FAntwort = antAbbruch;
    btnOK->setFocus();
}

int TfrmArtnotfound::ShowDialog(const QString &text, bool mitArtikelfenster)
{
    TFormPtr<TfrmArtnotfound> dialog = CreateBaseForm<TfrmArtnotfound>();
    if (!dialog)
        return antAbbruch;
    dialog->Prepare(text, mitArtikelfenster);
    dialog->exec();
    return dialog->Antwort();
}
