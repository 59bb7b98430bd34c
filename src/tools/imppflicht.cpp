/*
 * Decides whether import rows carry enough to be written and words the messages when they do not.
 * TImpPflicht translates the mapping into column indexes once, and its row checks then read only
 * those columns. Ergibt is the mild test for a number or a name, and Pruefe adds the length limit
 * and raises. ImpPruefeDatei applies the mild test to the whole file, while
 * ImpFehlendeSpaltenFrage only returns a question and leaves the decision to its caller.
 */
#include "tools/imppflicht.h"

#include "tools/impwerte.h"
#include "tools/impzielfelder.h"

namespace {

const char *const kAdressNamen[] = {"NAME", "NAME2", "NAME3", "VORNAME"};

QString Filled(const QVariantList &row, int column)
{
    // Index -1 stands for a field without a column. A row shorter than the index also gives an
    // empty text, since QList::value returns a default there, and blanks alone count as nothing.
    return column < 0 ? QString() : ImpText(row.value(column)).trimmed();
}

// The file's column that fills the field; -1 when none.
int Spalte(const TImpQuelle &quelle, const QStringList &mappings, const QString &field)
{
    const QString source = MapSource(mappings, field).trimmed();
    return source.isEmpty() ? -1 : quelle.Spalte(source);
}

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// The mapped sources the file has no column of.
QStringList MissingSources(const TImpQuelle &quelle, const QStringList &mappings)
{
    QStringList missing;
    for (const QString &line : mappings) {
        const QString source = line.mid(line.indexOf(u'=') + 1).trimmed();
        // Without "=" indexOf gives -1 and the whole line would pass as a source, hence the test
        // for the sign.
        if (line.contains(u'=') && !source.isEmpty() && quelle.Spalte(source) < 0)
            missing << source;
    }
    return missing;
}

} // namespace

TImpPflicht::TImpPflicht(TImpArt art, const TImpQuelle &quelle, const QStringList &mappings)
    : FArt(art), FNummerSpalte(Spalte(quelle, mappings, QLatin1String(ImpArtInfo(art).NummerFeld)))
{
    if (!IsAdressImport(art)) {
        // Articles have a single name field, so the list holds one index, possibly -1, which
        // Filled reads as empty.
        FNamensSpalten << Spalte(quelle, mappings, QStringLiteral("BEZEICHNUNG"));
        return;
    }
    for (const char *name : kAdressNamen)
        FNamensSpalten << Spalte(quelle, mappings, QLatin1String(name));
}

QString TImpPflicht::Nummer(const QVariantList &row) const
{
    return Filled(row, FNummerSpalte);
}

bool TImpPflicht::Ergibt(const QVariantList &row) const
{
    if (!Nummer(row).isEmpty())
        return true;
    for (int column : FNamensSpalten)
        if (!Filled(row, column).isEmpty())
            return true;
    return false;
}

void TImpPflicht::Pruefe(const QVariantList &row) const
{
    const TImpArtInfo &info = ImpArtInfo(FArt);
    const QString nummer = Nummer(row);
    // The length is taken after trimming: with a width of 8, eight characters between blanks pass
    // and nine raise. This comes before the Ergibt test, which an overlong number would satisfy.
    if (nummer.size() > info.NummerBreite)
        throw EImpZeile(QStringLiteral("Die Nummer %1 ist länger als die %2 Zeichen des Feldes %3; "
                                       "die Zeile wird nicht importiert.")
                            .arg(Quoted(nummer))
                            .arg(info.NummerBreite)
                            .arg(QLatin1String(info.NummerFeld)));
    if (!Ergibt(row))
        throw EImpZeile(IsAdressImport(FArt)
                            ? QStringLiteral("Die Zeile ergibt weder eine Nummer noch einen Namen; "
                                             "sie wird nicht importiert.")
                            : QStringLiteral("Die Zeile ergibt weder eine Artikelnummer noch eine Bezeichnung; "
                                             "sie wird nicht importiert."));
}

QString ImpFehlendeSpaltenFrage(const TImpQuelle &quelle, const QStringList &mappings, const QString &definition)
{
    QStringList felder;
    for (const QString &line : mappings) {
        const qsizetype eq = line.indexOf(u'=');
        const QString source = line.mid(eq + 1).trimmed();
        // Unlike MissingSources this also drops a line starting with "=", because the question has
        // to name the field. "NAME=Firma" in a file without that column gives: NAME aus der Spalte
        // "Firma".
        if (eq > 0 && !source.isEmpty() && quelle.Spalte(source) < 0)
            felder << QStringLiteral("   %1 aus der Spalte %2").arg(line.left(eq).trimmed(), Quoted(source));
    }
    if (felder.isEmpty())
        return {};
    const QString nach = definition.isEmpty() ? QStringLiteral("die Zuordnung")
                                              : QStringLiteral("die Definition ") + Quoted(definition);
    return QStringLiteral("Der Datei %1 fehlen Spalten, die %2 nennt:\r\n%3\r\nDiese Felder bleiben beim Import leer.\r\n"
                          "Soll der Import trotzdem gestartet werden?")
        .arg(Quoted(quelle.Datei), nach, felder.join(QStringLiteral("\r\n")));
}

void ImpPruefeDatei(TImpArt art, const TImpQuelle &quelle, const QStringList &mappings, const QString &definition)
{
    const TImpPflicht pflicht(art, quelle, mappings);
    // One usable row is enough and ends the search. Ergibt is used rather than Pruefe, so a number
    // that is too long does not condemn the file; its row fails alone later. A file without rows
    // falls through to the exception.
    for (const QVariantList &row : quelle.Zeilen)
        if (pflicht.Ergibt(row))
            return;
    const QString zu = definition.isEmpty() ? QStringLiteral("zur Zuordnung")
                                            : QStringLiteral("zur Definition ") + Quoted(definition);
    QString grund = QStringLiteral("keine ihrer Zeilen ergibt eine Nummer oder einen Namen.");
    // Missing columns go in front as the likelier cause, and the general reason stays as the end
    // of the same sentence.
    if (const QStringList missing = MissingSources(quelle, mappings); !missing.isEmpty())
        grund = QStringLiteral("ihr fehlen die zugeordneten Spalten ") + missing.join(QStringLiteral(", "))
                + QStringLiteral(", und ") + grund;
    throw EImpLauf(QStringLiteral("Die Datei %1 passt nicht %2: %3\r\nEs wurde nichts importiert.")
                       .arg(Quoted(quelle.Datei), zu, grund));
}
