#include "forms/zeitraumbox.h"

#include "controls/datumtasten.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The lowest date stands for an empty field.
QDate ZeitraumTag(const QDateEdit *edit)
{
    return edit->date() == edit->minimumDate() ? QDate() : edit->date();
}

void ZeitraumSetzen(QDateEdit *edit, const QDate &tag)
{
    edit->setDate(tag.isValid() ? tag : edit->minimumDate());
}

} // namespace

TZeitraumBox::TZeitraumBox(QWidget *parent) : QGroupBox(QStringLiteral("Zeitraum"), parent)
{
    setObjectName(QStringLiteral("grpZeitraum"));
    auto *zeile = new QHBoxLayout(this);
    dtpVon = new QDateEdit;
    dtpVon->setObjectName(QStringLiteral("dtpVon"));
    dtpBis = new QDateEdit;
    dtpBis->setObjectName(QStringLiteral("dtpBis"));
    for (QDateEdit *datum : {dtpVon, dtpBis}) {
        datum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        datum->setCalendarPopup(true);
        datum->setMinimumDate(QDate(1900, 1, 1));
        datum->setSpecialValueText(QStringLiteral(" "));
        datum->setDate(datum->minimumDate());
        DatumTastenWieGewohnt(datum);
    }
    zeile->addWidget(new QLabel(QStringLiteral("vom")));
    zeile->addWidget(dtpVon);
    zeile->addWidget(new QLabel(QStringLiteral("bis")));
    zeile->addWidget(dtpBis);
    zeile->addStretch();
}

QDateTime TZeitraumBox::Von() const
{
    const QDate tag = ZeitraumTag(dtpVon);
    return tag.isValid() ? QDateTime(tag, QTime(0, 0)) : QDateTime();
}

QDateTime TZeitraumBox::Bis() const
{
    const QDate tag = ZeitraumTag(dtpBis);
    return tag.isValid() ? QDateTime(tag, QTime(23, 59, 59, 999)) : QDateTime();
}

void TZeitraumBox::SetVon(const QDate &tag) { ZeitraumSetzen(dtpVon, tag); }

void TZeitraumBox::SetBis(const QDate &tag) { ZeitraumSetzen(dtpBis, tag); }
