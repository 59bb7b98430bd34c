/*
 * Opens windows of other modules by class name and calls their methods by name, so their headers
 * are not needed here. Both commands go through PositionsFenster, which answers null for an
 * unregistered class, and call the method only on a window they got. TPositionsText is independent
 * of that: Zeige fills it from the current row and SetAnzahl sets the count.
 */
#include "forms/positionsbefehle.h"

#include "base/zdinputdlg.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "forms/moduleregistry.h"
#include "forms/znbasemdifrm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

TfrmZNBaseMDI *PositionsFenster(const QString &klasse, TfrmZNBase *caller, qint64 lfdnr)
{
    const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse);
    return cls ? GetMDIForm(*cls, caller, 0, lfdnr, false) : nullptr;
}

} // namespace

TfrmZNBaseMDI *ZeigeBelegPosition(const QString &klasse, TfrmZNBase *caller, qint64 beleg, qint64 position)
{
    TfrmZNBaseMDI *fenster = PositionsFenster(klasse, caller, beleg);
    // The name is resolved at run time, so FindAtrpos has to stay a slot or invokable method
    // taking exactly a qint64; renaming it in a window class gives no compile error here.
    if (fenster)
        QMetaObject::invokeMethod(fenster, "FindAtrpos", Q_ARG(qint64, position));
    return fenster;
}

void SucheSeriennummer(TfrmZNBase *caller)
{
    QString nummer;
    if (!InputQuery(QStringLiteral("Seriennummer suchen"), QStringLiteral("Bitte geben Sie die Seriennummer ein"), nummer))
        return;
    if (TfrmZNBaseMDI *suche = PositionsFenster(QStringLiteral("TfrmSearchSernr"), caller, 0))
        QMetaObject::invokeMethod(suche, "SucheSeriennummer", Q_ARG(QString, nummer));
}

TPositionsText::TPositionsText(QWidget *parent) : QWidget(parent)
{
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    // Created without a parent: the layout is installed on this widget, which becomes the owner
    // when addWidget is called.
    lblAnzahl = new QLabel;
    lblAnzahl->setObjectName(QStringLiteral("lblAnzahl"));
    lblBezeichnung = new QLabel;
    lblBezeichnung->setObjectName(QStringLiteral("lblBezeichnung"));
    memText = new QPlainTextEdit;
    memText->setObjectName(QStringLiteral("memText"));
    memText->setReadOnly(true);
    memText->setMaximumHeight(60);
    spalte->addWidget(lblAnzahl);
    spalte->addWidget(new QLabel(QStringLiteral("Bezeichnung")));
    spalte->addWidget(lblBezeichnung);
    spalte->addWidget(new QLabel(QStringLiteral("Text")));
    spalte->addWidget(memText);
}

void TPositionsText::Zeige(const TZNDBObject *positionen)
{
    // The order matters: the pointer is checked before it is used, and the fields are read only
    // with an active object that has a row. Otherwise both texts are cleared, so nothing of an
    // earlier row stays.
    const bool zeile = positionen && positionen->Get_Active() && positionen->ExistsDS();
    lblBezeichnung->setText(zeile ? positionen->FieldByName(QStringLiteral("BEZEICHNUNG")).AsString() : QString());
    memText->setPlainText(zeile ? positionen->FieldByName(QStringLiteral("TEXT")).AsString() : QString());
}

void TPositionsText::SetAnzahl(int anzahl) { lblAnzahl->setText(QStringLiteral("Positionen: %1").arg(anzahl)); }
