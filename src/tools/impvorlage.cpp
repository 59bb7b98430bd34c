/*
 * Fills the gaps of a new record from a template record and from fixed defaults, stamps who
 * created it and when, and cuts texts to their column size. The template is read from the database
 * at the first Fill and kept until Reset. Fill and ImpDefaults change only empty values, so
 * whichever runs first wins. ImpAudit overwrites its columns and therefore belongs after Fill,
 * which could otherwise leave the template's own change stamps in the record.
 */
#include "tools/impvorlage.h"

#include "base/verove.h"
#include "schema/boundstatement.h"
#include "tools/impzielfelder.h"

#include <QDateTime>

// Zero, false and a text of blanks are values, not gaps, so a template or default does not replace
// them.
bool IsImpLeer(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.metaType().id() == QMetaType::QString)
        return value.toString().isEmpty();
    if (value.metaType().id() == QMetaType::QByteArray)
        return value.toByteArray().isEmpty();
    return false;
}

void TImpVorlage::Reset()
{
    FGefragt = false;
    FWerte.clear();
}

bool TImpVorlage::Read(TImpRegelKontext &kontext)
{
    const TImpArtInfo &info = ImpArtInfo(kontext.Art);
    QStringList columns;
    // The selected columns keep this order, which the loop over the row below relies on to match
    // values with names.
    for (const TImpZielFeld &feld : ImpZielFelder(kontext.Art))
        if (!feld.Berechnet)
            columns << feld.Name;
    QString sql = QStringLiteral("SELECT ") + columns.join(u',') + QStringLiteral(" FROM ") + QLatin1String(info.Tabelle)
                  + QStringLiteral(" WHERE ") + QLatin1String(info.NummerFeld) + QStringLiteral(" = :NR");
    if (IsAdressImport(kontext.Art))
        sql += QStringLiteral(" AND ART = :ART");
    // The template is the record with number 0, aligned to the width of the kind like the stored
    // numbers. For addresses the letter is needed too, as each kind has its own number 0.
    const QList<QVariant> row = TBoundStatement(kontext.Provider, sql)
                                    .Row({{QStringLiteral("NR"), NumRight(QStringLiteral("0"), info.NummerBreite)},
                                          {QStringLiteral("ART"), QLatin1String(info.Buchstabe)}});
    for (int i = 0; i < row.size() && i < columns.size(); ++i)
        if (!IsImpLeer(row.at(i)))
            FWerte.insert(columns.at(i), row.at(i));
    // True if the record exists, even when all its fields are empty and FWerte has gained nothing.
    return !row.isEmpty();
}

bool TImpVorlage::Fill(TImpNeuerSatz &satz, TImpRegelKontext &kontext, const QStringList &ausgenommen)
{
    if (!FGefragt) {
        FWerte.clear();
        Read(kontext);
        // Set after Read, so a query that raises is repeated at the next Fill. A missing template
        // is remembered as well and costs one query, not one per row.
        FGefragt = true;
    }
    if (FWerte.isEmpty())
        return false;
    const QString nummer = QLatin1String(ImpArtInfo(kontext.Art).NummerFeld);
    for (auto it = FWerte.constBegin(); it != FWerte.constEnd(); ++it) {
        const QString &name = it.key();
        // LFDNR and the number identify the record; taking them from the template would make the
        // new one its double.
        if (name == QLatin1String("LFDNR") || name == nummer || ausgenommen.contains(name))
            continue;
        // A field mapped to an empty value is filled like one that is missing. With a template
        // value "30", an empty text becomes "30", while a 0 stays.
        if (IsImpLeer(satz.Werte.value(name)))
            satz.Werte[name] = it.value();
    }
    return true;
}

void ImpDefaults(TImpNeuerSatz &satz, std::initializer_list<std::pair<const char *, const char *>> defaults)
{
    for (const auto &[name, wert] : defaults)
        if (IsImpLeer(satz.Werte.value(QLatin1String(name))))
            satz.Werte[QLatin1String(name)] = QLatin1String(wert);
}

void ImpAudit(TImpNeuerSatz &satz, const QString &userKuerzel, const QStringList &auchLeeren)
{
    // These entries are removed, not set to null, so nothing the template put there stays in the
    // record.
    for (const QString &name : QStringList{QStringLiteral("GEAENDERTAM"), QStringLiteral("GEAENDERTVON")} + auchLeeren)
        satz.Werte.remove(name);
    satz.Werte[QStringLiteral("ANGELEGTVON")] = userKuerzel;
    satz.Werte[QStringLiteral("ANGELEGTAM")] = QDateTime::currentDateTime();
}

void ImpCutTexts(TImpNeuerSatz &satz, TImpArt art)
{
    for (const TImpZielFeld &feld : ImpZielFelder(art)) {
        // Calculated fields, other types and texts without a known size are left alone.
        if (feld.Berechnet || !feld.IsText() || feld.Size() <= 0)
            continue;
        const auto it = satz.Werte.find(feld.Name);
        // Only values held as QString are cut: with a size of 30, a text of 34 characters keeps
        // its first 30.
        if (it != satz.Werte.end() && it->metaType().id() == QMetaType::QString && it->toString().size() > feld.Size())
            *it = it->toString().left(feld.Size());
    }
}
