/*
 * Completes a new address around its insert: Prepare resets the template for a run, Complete fills
 * the record, and AfterInsert adds what needs the new record's key. Within Complete the order
 * matters, because later steps read what earlier ones filled in.
 */
#include "tools/impadressregeln.h"

#include "model/adressen.h"
#include "tools/impkundengruppen.h"
#include "tools/impnamen.h"

namespace {

QString Trimmed(const QMap<QString, QVariant> &werte, const char *name)
{
    return werte.value(QLatin1String(name)).toString().trimmed();
}

} // namespace

QString GetBriefAnrede(const QString &anrede, const QString &name)
{
    const QString upper = anrede.toUpper();
    const QString trimmed = name.trimmed();
    // Found anywhere in the salutation: "Herrn Dr." with "Meier" gives "Sehr geehrter Herr Meier",
    // without the title.
    if (!trimmed.isEmpty() && upper.contains(QLatin1String("HERR")))
        return QStringLiteral("Sehr geehrter Herr ") + trimmed;
    if (!trimmed.isEmpty() && upper.contains(QLatin1String("FRAU")))
        return QStringLiteral("Sehr geehrte Frau ") + trimmed;
    return QStringLiteral("Sehr geehrte Damen und Herren");
}

QString GetSuchbegriff(const QMap<QString, QVariant> &werte)
{
    if (const QString name2 = Trimmed(werte, "NAME2"); !name2.isEmpty())
        return name2;
    if (const QString name = Trimmed(werte, "NAME"); !name.isEmpty()) {
        const QString vorname = Trimmed(werte, "VORNAME");
        return vorname.isEmpty() ? name : name + QStringLiteral(" , ") + vorname;
    }
    return Trimmed(werte, "NAME3");
}

void TImpAdressRegeln::Prepare(TImpRegelKontext &kontext)
{
    TImpBasisRegeln::Prepare(kontext);
    FVorlage.Reset();
}

void TImpAdressRegeln::Complete(TImpNeuerSatz &satz, TImpRegelKontext &kontext)
{
    QMap<QString, QVariant> &w = satz.Werte;
    // What the rules derive from the record itself is never a template's.
    if (!FVorlage.Fill(satz, kontext,
                       {QStringLiteral("BRIEFANREDE"), QStringLiteral("SUCHBEGRIFF"), QStringLiteral("GRUPPE")}))
        ImpDefaults(satz, {{"STEUERINKL", "N"},
                           {"BANKEINZUG", "N"},
                           {"MAHNSPERRE", "N"},
                           {"AUFTRAGSSPERRE", "N"},
                           {"SERIENBRIEFSPERRE", "N"},
                           {"SERIENEMAILSPERRE", "N"},
                           {"MARK", "N"}});
    // Runs after the template, so ANREDE and NAME may come from there. A letter salutation from
    // the file stays unless it is blank.
    if (Trimmed(w, "BRIEFANREDE").isEmpty())
        w[QStringLiteral("BRIEFANREDE")] = GetBriefAnrede(Trimmed(w, "ANREDE"), Trimmed(w, "NAME"));
    // Set in every case, even over a value already present, so that it fits the phone numbers the
    // record ends up with.
    w[QStringLiteral("TELEFONMATCHCODE")] = GetTelefonMatchcode(Trimmed(w, "TELEFON1"), Trimmed(w, "TELEFON2"),
                                                                Trimmed(w, "TELEFON3"), Trimmed(w, "FAX"));
    ImpAudit(satz, kontext.UserKuerzel);
    TImpBasisRegeln::Complete(satz, kontext);
    if (!satz.Kundengruppe.trimmed().isEmpty())
        w[QStringLiteral("GRUPPE")] = ImpGruppeText(satz.Kundengruppe);
    // NAME "Meier" with VORNAME "Jan" gives "Meier , Jan". If all the name fields are blank, the
    // field is left as it is.
    if (Trimmed(w, "SUCHBEGRIFF").isEmpty()) {
        const QString suchbegriff = GetSuchbegriff(w);
        if (!suchbegriff.isEmpty())
            w[QStringLiteral("SUCHBEGRIFF")] = suchbegriff;
    }
    // Comes last so that the texts derived above are cut too, not just those from the file.
    ImpCutTexts(satz, kontext.Art);
}

void TImpAdressRegeln::AfterInsert(qint64 lfdnr, const TImpNeuerSatz &satz, TImpRegelKontext &kontext)
{
    // The assignments refer to the address by its LFDNR, so they wait for the insert; without a
    // name store in the context they are skipped.
    if (!satz.Kundengruppe.trimmed().isEmpty() && kontext.Namen)
        kontext.Namen->Kundengruppen().Check(satz.Kundengruppe, lfdnr);
}
