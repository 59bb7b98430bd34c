/*
 * Builds a group box with two date fields and turns the picked days into date-times that cover
 * whole days.
 */
#include "forms/zeitraumbox.h"

#include "controls/zddateedit.h"

#include <QHBoxLayout>
#include <QLabel>

TZeitraumBox::TZeitraumBox(QWidget *parent) : QGroupBox(QStringLiteral("Zeitraum"), parent)
{
    setObjectName(QStringLiteral("grpZeitraum"));
    auto *zeile = new QHBoxLayout(this);
    // Made without a parent; the group box takes both fields over when they join its layout.
    dtpVon = new TzdDateEdit;
    dtpVon->setObjectName(QStringLiteral("dtpVon"));
    dtpBis = new TzdDateEdit;
    dtpBis->setObjectName(QStringLiteral("dtpBis"));
    for (TzdDateEdit *datum : {dtpVon, dtpBis})
        datum->LeerErlauben(QDate(1900, 1, 1));
    zeile->addWidget(new QLabel(QStringLiteral("vom")));
    zeile->addWidget(dtpVon);
    zeile->addWidget(new QLabel(QStringLiteral("bis")));
    zeile->addWidget(dtpBis);
    zeile->addStretch();
}

QDateTime TZeitraumBox::Von() const
{
    const QDate tag = dtpVon->Datum();
    return tag.isValid() ? QDateTime(tag, QTime(0, 0)) : QDateTime();
}

QDateTime TZeitraumBox::Bis() const
{
    const QDate tag = dtpBis->Datum();
    // The bound belongs to the range: 5 March gives 23:59:59.999 on that day, so compare with "up
    // to and including".
    return tag.isValid() ? QDateTime(tag, QTime(23, 59, 59, 999)) : QDateTime();
}

void TZeitraumBox::SetVon(const QDate &tag) { dtpVon->SetDatum(tag); }

void TZeitraumBox::SetBis(const QDate &tag) { dtpBis->SetDatum(tag); }
