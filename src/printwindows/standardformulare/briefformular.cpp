/*
 * Builds complete report projects in code: letters with a position table, lists and sheets of
 * labels, all described by a TBriefFormular. BriefProjekt picks the layout, whose builder then
 * adds text, lines, pictures and tables at fixed millimetre positions. Letter and list share one
 * table builder, which turns the column descriptions into header, data, footer and end lines. Most
 * strings handed to the engine are expressions evaluated at print time, so fixed wording carries
 * its own quotes and many lines carry a condition. Column widths have to add up alike in every
 * line for the values to stand below each other.
 */
#include "briefformular.h"

namespace {

constexpr double BriefZeile = 5;       // the least height of a table line
constexpr double BriefSteuerspalte = 12; // the tax column, taken from the description's width
const QString BriefSchrift = QStringLiteral("DejaVu Sans");

TLLFont BriefFont(double size, bool bold = false)
{
    TLLFont font;
    font.Family = BriefSchrift;
    font.SizePt = size;
    font.Bold = bold;
    return font;
}

// Horizontal only: the rectangle has no height, and y is the line's position.
TLLObject BriefLinie(double x, double y, double width)
{
    TLLObject line;
    line.Kind = TLLObject::TKind::Line;
    line.RectMm = QRectF(x, y, width, 0);
    return line;
}

// Each entry becomes a paragraph of its own and is an expression, not plain text: a field goes in
// by its name, fixed words need quotes inside the string.
TLLObject BriefText(const QRectF &rect, const std::vector<QString> &paragraphs, const TLLFont &font,
                    TLLLayer layer = TLLLayer::All, TLLAlign align = TLLAlign::Left)
{
    TLLObject text;
    text.Kind = TLLObject::TKind::Text;
    text.RectMm = rect;
    text.Layer = layer;
    text.Font = font;
    text.Align = align;
    for (const QString &paragraph : paragraphs)
        text.Paragraphs.push_back({paragraph});
    return text;
}

TLLTableCell BriefZelle(const QString &expression, double width, TLLAlign align, bool bold)
{
    TLLTableCell cell;
    cell.Expression = expression;
    cell.WidthMm = width;
    cell.Font = BriefFont(9, bold);
    cell.Align = align;
    // The right-aligned columns hold quantities and amounts: a number a
    // little too wide is set smaller rather than broken between its digits.
    cell.ShrinkToFit = align == TLLAlign::Right;
    return cell;
}

TLLTableLine BriefTabellenzeile(const QString &condition, std::vector<TLLTableCell> cells)
{
    TLLTableLine line;
    line.Condition = condition;
    line.HeightMm = BriefZeile;
    line.Cells = std::move(cells);
    return line;
}

// The parentheses keep an "or" inside either part from mixing with the "and": "a or b" with "c"
// gives "(a or b) and (c)". An empty string means no condition, so the other part comes back
// unchanged.
QString BriefUnd(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b;
    return b.isEmpty() ? a : QStringLiteral("(%1) and (%2)").arg(a, b);
}

// The label across the columns before the first value, each value in its
// column, empty cells between and after them; the label starts at the
// column given.
TLLTableLine BriefSummenzeile(const std::vector<TBriefSpalte> &spalten, const TBriefSummenzeile &zeile,
                              int labelSpalte = 0)
{
    // Werte maps a column index to an expression, and its first key ends the label. Without values
    // the label takes the full width of the table.
    const int first = zeile.Werte.empty() ? int(spalten.size()) : zeile.Werte.begin()->first;
    double einzug = 0, labelWidth = 0;
    // Splits the space before the first value: with widths 10, 20 and 100, a value in column 3 and
    // labelSpalte 1, the indent is 10 and the label gets 120. The first value column must lie to
    // the right of labelSpalte, or no width is left for the label.
    for (int i = 0; i < first; ++i)
        (i < labelSpalte ? einzug : labelWidth) += spalten[size_t(i)].BreiteMm;
    std::vector<TLLTableCell> cells;
    // Indent and label merge several columns into one cell each, so this line has fewer cells than
    // a data line but the same total width.
    if (einzug > 0)
        cells.push_back(BriefZelle(QStringLiteral("\"\""), einzug, TLLAlign::Left, false));
    cells.push_back(BriefZelle(zeile.Label, labelWidth, TLLAlign::Left, zeile.Fett));
    for (int i = first; i < int(spalten.size()); ++i) {
        const auto wert = zeile.Werte.find(i);
        // A column without a value gets the expression for an empty string, not an empty
        // expression. Its cell still has to be there, or the values after it would move left.
        const QString expression = wert == zeile.Werte.end() ? QStringLiteral("\"\"") : wert->second;
        cells.push_back(BriefZelle(expression, spalten[size_t(i)].BreiteMm, TLLAlign::Right, zeile.Fett));
    }
    return BriefTabellenzeile(zeile.Bedingung, std::move(cells));
}

// The label of these lines starts at the left edge of the table, as no label column is passed on.
std::vector<TLLTableLine> BriefSummenzeilen(const std::vector<TBriefSpalte> &spalten,
                                            const std::vector<TBriefSummenzeile> &zeilen)
{
    std::vector<TLLTableLine> lines;
    for (const TBriefSummenzeile &zeile : zeilen)
        lines.push_back(BriefSummenzeile(spalten, zeile));
    return lines;
}

// Titles are plain words and get their quotes here to become expressions; a title must therefore
// not contain a double quote itself.
TLLTableLine BriefSpaltentitel(const std::vector<TBriefSpalte> &spalten, const QString &condition)
{
    std::vector<TLLTableCell> cells;
    for (const TBriefSpalte &spalte : spalten)
        cells.push_back(BriefZelle(u'"' + spalte.Titel + u'"', spalte.BreiteMm, spalte.Align, true));
    return BriefTabellenzeile(condition, std::move(cells));
}

// Titles and data line up because both take widths and alignment from the same column set, so the
// two lines of one variant need the same set.
TLLTableLine BriefDatenzeile(const std::vector<TBriefSpalte> &spalten, const QString &condition)
{
    std::vector<TLLTableCell> cells;
    for (const TBriefSpalte &spalte : spalten)
        cells.push_back(BriefZelle(spalte.Ausdruck, spalte.BreiteMm, spalte.Align, false));
    return BriefTabellenzeile(condition, std::move(cells));
}

// The column bis itself is not counted: 2 gives the width of columns 0 and 1, and 0 gives 0.
double BriefBreiteBis(const std::vector<TBriefSpalte> &spalten, int bis)
{
    double width = 0;
    for (int i = 0; i < bis; ++i)
        width += spalten[size_t(i)].BreiteMm;
    return width;
}

// The columns of a document, once as they are and, when the form shows tax
// rates, once with the tax column before the prices; each with the
// condition under which it prints.
std::vector<std::pair<QString, std::vector<TBriefSpalte>>> BriefSpaltensaetze(const TBriefFormular &formular)
{
    const TBriefBelegzeilen &zeilen = formular.Belegzeilen;
    // Only a document with a tax rate expression gets two variants. The empty condition of the
    // single set means that its lines always apply.
    if (!formular.Beleg || zeilen.Steuersatz.isEmpty())
        return {{QString(), formular.Spalten}};
    std::vector<TBriefSpalte> mitSteuer = formular.Spalten;
    // The new column's width comes off the description, so the table stays equally wide: a
    // description of 80 mm becomes 68, plus 12 for the tax.
    mitSteuer[size_t(zeilen.TextSpalte)].BreiteMm -= BriefSteuerspalte;
    // Inserting before the last two columns needs at least two of them. They keep their place in
    // both variants as long as the description stands to their left, so summary lines built from
    // the plain set still have their values below them.
    mitSteuer.insert(mitSteuer.end() - 2,
                     {QStringLiteral("USt."), zeilen.Steuersatz, BriefSteuerspalte, TLLAlign::Right});
    // The two conditions exclude each other, so one variant applies at a time. Header and data
    // both take their sets from here and must go on doing so, or titles and values would follow
    // different widths.
    return {{QStringLiteral("not (%1)").arg(zeilen.MehrereSteuersaetze), formular.Spalten},
            {zeilen.MehrereSteuersaetze, mitSteuer}};
}

// The long text of a position below its description: an article's text
// starts with its name (the article window puts it there), which the
// position shows already; the rest of the text follows, without the line
// break after the name.
QString BriefEigenerText()
{
    // Cuts the name off the front by length. For the name "Stuhl" and the text "Stuhl¶aus Holz",
    // 14 characters less 5 leave the last 9, "¶aus Holz".
    const QString rest = QStringLiteral("Right$(Text, Len(Text) - Len(Bezeichnung))");
    // Drops one leading break mark, which turns "¶aus Holz" into "aus Holz"; a rest without the
    // mark is only trimmed. The single arg call fills every %1 with the same expression.
    const QString ohneUmbruch =
        QStringLiteral("Trim(If(Left$(%1, 1) = \"\u00B6\", Right$(%1, Len(%1) - 1), %1))").arg(rest);
    // A text that does not start with the name is printed whole. One that consists of the name
    // alone gives an empty result, which BriefBelegdaten uses to leave the line out.
    return QStringLiteral("If(not Empty(Bezeichnung) and Left$(Text, Len(Bezeichnung)) = Bezeichnung, %1, Text)")
        .arg(ohneUmbruch);
}

// The rows of a document: positions with their discount and long text
// below, text rows across all columns, subtotal and block subtotal rows.
std::vector<TLLTableLine> BriefBelegdaten(const TBriefFormular &formular)
{
    // Rows whose Bezeichnung is "#zw" or "#zwb" stand for subtotals. Each position and text line
    // below excludes them, so that the marker itself is not printed.
    const QString keineSumme = QStringLiteral("Bezeichnung <> \"#zw\" and Bezeichnung <> \"#zwb\"");
    const TBriefBelegzeilen &zeilen = formular.Belegzeilen;
    // The width left of the description holds for the tax variant too, because that one changes
    // nothing before the description.
    const double einzug = BriefBreiteBis(formular.Spalten, zeilen.TextSpalte);
    std::vector<TLLTableLine> lines;
    for (const auto &[bedingung, spalten] : BriefSpaltensaetze(formular))
        lines.push_back(BriefDatenzeile(spalten, BriefUnd(QStringLiteral("not TextPos and ") + keineSumme, bedingung)));
    // The loop works on copies, as the condition is extended for this table while the form stays
    // constant. An empty label means that the form has no such line.
    for (TBriefSummenzeile zusatz : {zeilen.Rabatt, zeilen.Alternativ}) {
        if (zusatz.Label.isEmpty())
            continue;
        zusatz.Bedingung = BriefUnd(QStringLiteral("not TextPos and ") + keineSumme, zusatz.Bedingung);
        // The label starts at the description's column and not at the table's edge, so it reads as
        // part of the position above.
        lines.push_back(BriefSummenzeile(formular.Spalten, zusatz, zeilen.TextSpalte));
    }
    const QString eigenerText = BriefEigenerText();
    // The same expression serves as condition and as content, so the line appears just when some
    // text is left after the name is cut off. The blank cell moves the text below the description,
    // and the two widths add up to BriefBreite.
    lines.push_back(BriefTabellenzeile(QStringLiteral("not TextPos and not Empty(%1) and ").arg(eigenerText) + keineSumme,
                                       {BriefZelle(QStringLiteral("\"\""), einzug, TLLAlign::Left, false),
                                        BriefZelle(eigenerText, BriefBreite - einzug, TLLAlign::Left, false)}));
    // A text row: its description (unless its text starts with it), then its text.
    const QString wiederholt = QStringLiteral("Left$(Text, Len(Bezeichnung)) = Bezeichnung");
    // With the name "Hinweis", the text "Hinweis zur Lieferung" prints through the next line
    // alone, the text "Lieferung" prints both lines, and an empty text prints only the name. The
    // parentheses around the "or" are needed because further conditions follow with "and".
    lines.push_back(BriefTabellenzeile(QStringLiteral("TextPos and (Empty(Text) or not (%1)) and ").arg(wiederholt) +
                                           keineSumme,
                                       {BriefZelle(QStringLiteral("Bezeichnung"), BriefBreite, TLLAlign::Left, false)}));
    lines.push_back(BriefTabellenzeile(QStringLiteral("TextPos and not Empty(Text) and ") + keineSumme,
                                       {BriefZelle(QStringLiteral("Text"), BriefBreite, TLLAlign::Left, false)}));
    // A form that names no subtotal columns gets no line for these rows, and as the lines above
    // exclude the markers, they print nothing from this set.
    if (!zeilen.Zwischensumme.empty())
        lines.push_back(BriefSummenzeile(formular.Spalten, {QStringLiteral("\"Zwischensumme\""), zeilen.Zwischensumme,
                                                            QStringLiteral("Bezeichnung = \"#zw\""), true}));
    if (!zeilen.Blocksumme.empty())
        lines.push_back(BriefSummenzeile(formular.Spalten, {QStringLiteral("\"Blocksumme\""), zeilen.Blocksumme,
                                                            QStringLiteral("Bezeichnung = \"#zwb\""), true}));
    return lines;
}

// The rectangle places the table on the first page, while folgeOben is its top on the following
// ones. BriefLetter passes 30 because its full head is missing there; BriefListe passes 0, as its
// head repeats on every page.
TLLObject BriefTabelle(const TBriefFormular &formular, const QRectF &rect, double folgeOben)
{
    TLLObject table;
    table.Kind = TLLObject::TKind::Table;
    table.Name = QStringLiteral("Positionen");
    table.RectMm = rect;
    table.Table.FollowingTopMm = folgeOben;
    for (const auto &[bedingung, spalten] : BriefSpaltensaetze(formular))
        table.Table.Header.push_back(BriefSpaltentitel(spalten, bedingung));
    // These lines come after the column titles, and the order of insertion is the order in the
    // header.
    for (const TLLTableLine &line : BriefSummenzeilen(formular.Spalten, formular.Zeilenkopf))
        table.Table.Header.push_back(line);
    // Positions, text rows and subtotals exist in documents only. Any other form prints each
    // record with one line that has no condition.
    if (formular.Beleg)
        table.Table.Data = BriefBelegdaten(formular);
    else
        table.Table.Data = {BriefDatenzeile(formular.Spalten, QString())};
    // Additional lines go behind those of the record itself, for documents and plain tables alike.
    for (const TLLTableLine &line : BriefSummenzeilen(formular.Spalten, formular.Zeilenzusatz))
        table.Table.Data.push_back(line);
    table.Table.Footer = BriefSummenzeilen(formular.Spalten, formular.Seitenfuss);
    table.Table.End = BriefSummenzeilen(formular.Spalten, formular.Ende);
    return table;
}

// Fold marks (105 and 210 mm) and the hole mark (148.5 mm) on the left edge.
void BriefMarken(TLLProject &project)
{
    project.Objects.push_back(BriefLinie(3, 105, 5));
    project.Objects.push_back(BriefLinie(3, 210, 5));
    project.Objects.push_back(BriefLinie(3, 148.5, 7));
}

// The company at the top of page 1: its logo when the company data hold
// one, else its name in large type; its address and how to reach it below.
void BriefBriefkopf(TLLProject &project, const TBriefFormular &formular)
{
    const QString logo = QStringLiteral("FirmenLogoBild");
    if (formular.Logo) {
        TLLObject bild;
        bild.Kind = TLLObject::TKind::Picture;
        bild.Name = QStringLiteral("Logo");
        // The width is worked out so that the right edge meets that of the text area, where the
        // name and address below are aligned as well.
        bild.RectMm = QRectF(110, 8, BriefLinks + BriefBreite - 110, 20);
        bild.Layer = TLLLayer::First;
        bild.Align = TLLAlign::Right;
        bild.Condition = QStringLiteral("not Empty(%1)").arg(logo);
        bild.Expression = logo;
        project.Objects.push_back(bild);
    }
    TLLObject name = BriefText(QRectF(BriefLinks, 18, BriefBreite, 8), {QStringLiteral("Firma_Name")},
                               BriefFont(16, true), TLLLayer::First, TLLAlign::Right);
    name.Name = QStringLiteral("Firmenname");
    name.ShrinkToFit = true;
    // The opposite of the picture's condition, so either logo or name appears. A form without a
    // logo prints the name unconditionally.
    if (formular.Logo)
        name.Condition = QStringLiteral("Empty(%1)").arg(logo);
    project.Objects.push_back(name);
    // "Ring 1", "12345" and "Ulm" give "Ring 1 · 12345 Ulm"; without a street only "12345 Ulm" is
    // left, with no dot in front. The outer Trim also removes the spaces after a phone number when
    // no e-mail follows.
    TLLObject anschrift = BriefText(
        QRectF(BriefLinks, 29, BriefBreite, 8),
        // The separator only between a street and a town the firm entered.
        {QStringLiteral("Trim(Firma_Strasse & If(Empty(Trim(Firma_Strasse)) or Empty(Trim(Firma_PLZ & Firma_Ort)), "
                        "\"\", \" · \") & Trim(Firma_PLZ & \" \" & Firma_Ort))"),
         QStringLiteral("Trim(If(Empty(Firma_Telefon), \"\", \"Telefon \" & Firma_Telefon & \"   \") & "
                        "If(Empty(Firma_EMail), \"\", \"E-Mail \" & Firma_EMail))")},
        BriefFont(8), TLLLayer::First, TLLAlign::Right);
    anschrift.Name = QStringLiteral("Firmenanschrift");
    // With neither phone nor e-mail the second paragraph is empty and takes no line.
    anschrift.SkipEmptyParagraphs = true;
    anschrift.ShrinkToFit = true;
    project.Objects.push_back(anschrift);
}

// DIN 5008 form B: in the window (20 mm from the left, 45 mm from the top,
// 85 x 45 mm) the return line closes the upper zone of 17.7 mm, the address
// fills the lower one of 27.3 mm; both start on the text's left line.
void BriefAnschrift(TLLProject &project, const TBriefFormular &formular)
{
    const QRectF fenster = BriefAnschriftfenster();
    const double links = BriefLinks, breite = fenster.right() - BriefLinks;
    // The window starts at 45 mm, so the zones meet at 62.7 mm, and the address has 27.3 mm down
    // to the window's end at 90 mm.
    const double zone = fenster.top() + 17.7;
    const TLLFont absenderFont = BriefFont(7);
    // Placed by its lower edge: the top is the zone border less one line height, so the return
    // line sits directly on the address whatever its font size.
    TLLObject absender = BriefText(QRectF(links, zone - absenderFont.LineHeightMm(), breite, absenderFont.LineHeightMm()),
                                   {QStringLiteral("FirmenAbsender")}, absenderFont, TLLLayer::First);
    absender.Name = QStringLiteral("Absender");
    absender.ShrinkToFit = true;
    project.Objects.push_back(absender);
    TLLObject anschrift = BriefText(QRectF(links, zone, breite, fenster.bottom() - zone), formular.Anschrift,
                                    BriefFont(9), TLLLayer::First);
    anschrift.Name = QStringLiteral("Anschrift");
    anschrift.SkipEmptyParagraphs = true;
    anschrift.ShrinkToFit = true;
    project.Objects.push_back(anschrift);
}

void BriefKopf(TLLProject &project, const TBriefFormular &formular)
{
    BriefBriefkopf(project, formular);
    BriefAnschrift(project, formular);
    TLLObject info = BriefText(QRectF(125, 50, 65, 38), formular.Infoblock, BriefFont(9), TLLLayer::First);
    info.Name = QStringLiteral("Infoblock");
    // Added after the form's own lines, so the page count closes the block. This block belongs to
    // the first page; later pages get their number from the following head.
    info.Paragraphs.push_back({QStringLiteral("\"Seite \" & Page() & \" von \" & TotalPages()")});
    info.SkipEmptyParagraphs = true;
    info.GrowHeight = true;
    project.Objects.push_back(info);
    TLLObject titel = BriefText(QRectF(BriefLinks, 98.4, BriefBreite, 7), {formular.Titel}, BriefFont(12, true),
                                TLLLayer::First);
    titel.Name = QStringLiteral("Titel");
    project.Objects.push_back(titel);
    // At its set height the text ends at 118 mm, just above the table that BriefLetter starts at
    // 120 mm.
    TLLObject kopftext = BriefText(QRectF(BriefLinks, 106, BriefBreite, 12), formular.Kopftext, BriefFont(10),
                                   TLLLayer::First);
    kopftext.Name = QStringLiteral("Kopftext");
    kopftext.SkipEmptyParagraphs = true;
    kopftext.GrowHeight = true;
    project.Objects.push_back(kopftext);
    // A form without a heading of its own numbers its following pages alone.
    const QString seite = QStringLiteral("Page() & \" von \" & TotalPages()");
    // Folgekopf is itself an expression and is joined as one: "Rechnung", given with its quotes,
    // prints as "Rechnung - Seite 2 von 3" on the second of three pages.
    const QString folgezeile = formular.Folgekopf.isEmpty()
                                   ? QStringLiteral("\"Seite \" & ") + seite
                                   : formular.Folgekopf + QStringLiteral(" & \" - Seite \" & ") + seite;
    // Ends at 26 mm and so stays clear of the table, which continues at 30 mm on these pages.
    TLLObject folgekopf =
        BriefText(QRectF(BriefLinks, 20, BriefBreite, 6), {folgezeile}, BriefFont(9), TLLLayer::Following);
    folgekopf.Name = QStringLiteral("Folgekopf");
    project.Objects.push_back(folgekopf);
}

// Company, tax numbers and bank in the foot of every page.
void BriefFuss(TLLProject &project)
{
    project.Objects.push_back(BriefLinie(BriefLinks, 275, BriefBreite));
    // A caption only where the company data hold its value.
    const auto angabe = [](const char *caption, const char *name) {
        // For "Telefon" and Firma_Telefon this gives If(Empty(Firma_Telefon), "", "Telefon: " &
        // Firma_Telefon). An empty field yields an empty paragraph, which the foot then skips.
        return QStringLiteral("If(Empty(%2), \"\", \"%1: \" & %2)").arg(QLatin1String(caption), QLatin1String(name));
    };
    // The bank as entered: IBAN and BIC, or, while neither is, BLZ and account.
    const QString ohneIban = QStringLiteral("Empty(IBAN1) and Empty(BIC1)");
    const auto bank = [&](const char *alt, const char *altName, const char *neu, const char *neuName) {
        // Both bank lines test the same condition and thus switch together: when only a BIC is
        // entered, the BIC is printed and the old bank code and account stay hidden.
        return QStringLiteral("If(%1, %2, %3)").arg(ohneIban, angabe(alt, altName), angabe(neu, neuName));
    };
    const std::vector<QString> spalten[] = {
        {QStringLiteral("Firma_Name"), QStringLiteral("Firma_Strasse"), QStringLiteral("Firma_PLZ & \" \" & Firma_Ort")},
        {angabe("Telefon", "Firma_Telefon"), angabe("E-Mail", "Firma_EMail"), angabe("USt-IdNr.", "Firma_UstIdNr")},
        {QStringLiteral("Bank1"), bank("BLZ", "BLZ1", "IBAN", "IBAN1"), bank("Konto", "KtoNr1", "BIC", "BIC1")},
    };
    const double breite = BriefBreite / 3;
    for (int i = 0; i < 3; ++i) {
        // The columns share the text width in equal thirds, and each box is 2 mm narrower than its
        // third to keep a gap to its neighbour.
        TLLObject fuss = BriefText(QRectF(BriefLinks + i * breite, 277, breite - 2, 14), spalten[i], BriefFont(7));
        fuss.Name = QStringLiteral("Fuß %1").arg(i + 1);
        fuss.SkipEmptyParagraphs = true;
        fuss.ShrinkToFit = true;
        project.Objects.push_back(fuss);
    }
}

TLLProject BriefLetter(const TBriefFormular &formular)
{
    TLLProject project;
    project.Kind = 2;
    project.Description = formular.Bezeichnung;
    BriefMarken(project);
    BriefKopf(project, formular);
    BriefFuss(project);
    // Ends at 270 mm, which leaves 5 mm to the foot's line at 275 mm. Moving the foot, the opening
    // text or the following head means adapting these numbers too.
    project.Objects.push_back(BriefTabelle(formular, QRectF(BriefLinks, 120, BriefBreite, 150), 30));
    return project;
}

// The head of every page of a list.
TLLProject BriefListe(const TBriefFormular &formular)
{
    TLLProject project;
    project.Kind = 2;
    project.Description = formular.Bezeichnung;
    // Company name and page number are placed back from this edge by their own widths, so both end
    // flush with the line and the table below.
    const double rechts = ListeLinks + ListeBreite;
    TLLObject titel = BriefText(QRectF(ListeLinks, 10, 110, 7), {formular.Titel}, BriefFont(14, true));
    titel.Name = QStringLiteral("Titel");
    titel.ShrinkToFit = true;
    project.Objects.push_back(titel);
    TLLObject firma = BriefText(QRectF(rechts - 68, 11, 68, 5), {QStringLiteral("Firma_Name")}, BriefFont(9),
                                TLLLayer::All, TLLAlign::Right);
    firma.Name = QStringLiteral("Firma");
    firma.ShrinkToFit = true;
    project.Objects.push_back(firma);
    TLLObject info = BriefText(QRectF(ListeLinks, 18, 120, 8), formular.Infoblock, BriefFont(9));
    info.Name = QStringLiteral("Infoblock");
    info.SkipEmptyParagraphs = true;
    project.Objects.push_back(info);
    TLLObject seite = BriefText(QRectF(rechts - 50, 18, 50, 4),
                                {QStringLiteral("\"Seite \" & Page() & \" von \" & TotalPages()")}, BriefFont(9),
                                TLLLayer::All, TLLAlign::Right);
    seite.Name = QStringLiteral("Seite");
    project.Objects.push_back(seite);
    project.Objects.push_back(BriefLinie(ListeLinks, 27, ListeBreite));
    // Starts 2 mm below the line at 27 mm and runs to 285 mm, as a list has no foot to keep clear
    // of.
    project.Objects.push_back(BriefTabelle(formular, QRectF(ListeLinks, 29, ListeBreite, 256), 0));
    return project;
}

// One record per label; the lines keep 5 mm from the label's edges.
TLLProject BriefEtikett(const TBriefFormular &formular)
{
    TLLProject project;
    project.Kind = 1;
    project.Description = formular.Bezeichnung;
    project.Labels = BriefEtikettenbogen();
    const double rand = 5;
    // A copy, because the heading is taken out of it below while the form must stay unchanged.
    std::vector<QString> zeilen = formular.Etikettzeilen;
    double oben = rand;
    const double breite = project.Labels.WidthMm - 2 * rand;
    // The test for an empty list guards front and erase. The heading takes 5 mm and a gap of 0.5
    // mm, so the remaining lines start at 10.5 mm.
    if (formular.EtikettKopf && !zeilen.empty()) {
        TLLObject kopf = BriefText(QRectF(rand, oben, breite, 5), {zeilen.front()}, BriefFont(10, true));
        kopf.Name = QStringLiteral("Etikettkopf");
        kopf.ShrinkToFit = true;
        project.Objects.push_back(kopf);
        zeilen.erase(zeilen.begin());
        oben += 5.5;
    }
    // On the 70 x 37 mm label the box is 60 mm wide and 27 mm high without a heading, 21.5 mm with
    // one. Longer content is set smaller instead of running over the edge.
    TLLObject text = BriefText(QRectF(rand, oben, breite, project.Labels.HeightMm - oben - rand), zeilen, BriefFont(9));
    text.Name = QStringLiteral("Etikett");
    text.SkipEmptyParagraphs = true;
    text.ShrinkToFit = true;
    project.Objects.push_back(text);
    return project;
}

} // namespace

// Fills an A4 sheet: three labels of 70 mm make its 210 mm width, and eight of 37 mm make 296 of
// its 297 mm height. The remaining millimetre is split by the top offset of 0.5 mm.
TLLLabelGrid BriefEtikettenbogen()
{
    TLLLabelGrid grid;
    grid.OffsetLeftMm = 0;
    grid.OffsetTopMm = 0.5;
    grid.WidthMm = 70;
    grid.HeightMm = 37;
    grid.Columns = 3;
    grid.Rows = 8;
    return grid;
}

// BriefAnschrift derives the return line and the address from this rectangle, so changing it moves
// both together.
QRectF BriefAnschriftfenster()
{
    return QRectF(20, 45, 85, 45);
}

// Etikett is tested before Liste and wins when both are set. BriefBemerkung decides in the same
// order and has to stay in step, or the remark would describe another layout.
TLLProject BriefProjekt(const TBriefFormular &formular)
{
    if (formular.Etikett)
        return BriefEtikett(formular);
    return formular.Liste ? BriefListe(formular) : BriefLetter(formular);
}

// The suffix keeps a module's label apart from its letter or list, which both use the bare Modul.
QString BriefDateiname(const TBriefFormular &formular)
{
    return formular.Etikett ? formular.Modul + QStringLiteral("-E") : formular.Modul;
}

// The label text repeats the size and grid of BriefEtikettenbogen as fixed words, so a change
// there needs one here.
QString BriefBemerkung(const TBriefFormular &formular)
{
    if (formular.Etikett)
        return QStringLiteral("Standardetikett 70 x 37 mm, 3 x 8 auf A4");
    return formular.Liste ? QStringLiteral("Standardliste A4") : QStringLiteral("Standardformular DIN 5008 Form B");
}
