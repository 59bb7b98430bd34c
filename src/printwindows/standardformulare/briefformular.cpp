#include "briefformular.h"

namespace {

constexpr double BriefLinks = 25;   // left edge of the text column
constexpr double BriefBreite = 165; // text column, up to 20 mm from the right edge
constexpr double BriefZeile = 5;    // height of a table line
const QString BriefSchrift = QStringLiteral("DejaVu Sans");

TLLFont BriefFont(double size, bool bold = false)
{
    TLLFont font;
    font.Family = BriefSchrift;
    font.SizePt = size;
    font.Bold = bold;
    return font;
}

TLLObject BriefLinie(double x, double y, double width)
{
    TLLObject line;
    line.Kind = TLLObject::TKind::Line;
    line.RectMm = QRectF(x, y, width, 0);
    return line;
}

TLLObject BriefText(const QRectF &rect, const std::vector<QString> &paragraphs, const TLLFont &font,
                    TLLLayer layer = TLLLayer::All)
{
    TLLObject text;
    text.Kind = TLLObject::TKind::Text;
    text.RectMm = rect;
    text.Layer = layer;
    text.Font = font;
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

// The label across the columns before the first value, each value in its
// column, empty cells between and after them.
TLLTableLine BriefSummenzeile(const std::vector<TBriefSpalte> &spalten, const TBriefSummenzeile &zeile)
{
    const int first = zeile.Werte.empty() ? int(spalten.size()) : zeile.Werte.begin()->first;
    double labelWidth = 0;
    for (int i = 0; i < first; ++i)
        labelWidth += spalten[size_t(i)].BreiteMm;
    std::vector<TLLTableCell> cells{BriefZelle(zeile.Label, labelWidth, TLLAlign::Left, zeile.Fett)};
    for (int i = first; i < int(spalten.size()); ++i) {
        const auto wert = zeile.Werte.find(i);
        const QString expression = wert == zeile.Werte.end() ? QStringLiteral("\"\"") : wert->second;
        cells.push_back(BriefZelle(expression, spalten[size_t(i)].BreiteMm, TLLAlign::Right, zeile.Fett));
    }
    return BriefTabellenzeile(zeile.Bedingung, std::move(cells));
}

std::vector<TLLTableLine> BriefSummenzeilen(const std::vector<TBriefSpalte> &spalten,
                                            const std::vector<TBriefSummenzeile> &zeilen)
{
    std::vector<TLLTableLine> lines;
    for (const TBriefSummenzeile &zeile : zeilen)
        lines.push_back(BriefSummenzeile(spalten, zeile));
    return lines;
}

TLLTableLine BriefSpaltentitel(const std::vector<TBriefSpalte> &spalten)
{
    std::vector<TLLTableCell> cells;
    for (const TBriefSpalte &spalte : spalten)
        cells.push_back(BriefZelle(u'"' + spalte.Titel + u'"', spalte.BreiteMm, spalte.Align, true));
    return BriefTabellenzeile(QString(), std::move(cells));
}

TLLTableLine BriefDatenzeile(const std::vector<TBriefSpalte> &spalten, const QString &condition)
{
    std::vector<TLLTableCell> cells;
    for (const TBriefSpalte &spalte : spalten)
        cells.push_back(BriefZelle(spalte.Ausdruck, spalte.BreiteMm, spalte.Align, false));
    return BriefTabellenzeile(condition, std::move(cells));
}

// The rows of a document: positions with their long text below, text rows
// across all columns, subtotal and block subtotal rows.
std::vector<TLLTableLine> BriefBelegdaten(const TBriefFormular &formular)
{
    const QString keineSumme = QStringLiteral("Bezeichnung <> \"#zw\" and Bezeichnung <> \"#zwb\"");
    const TBriefBelegzeilen &zeilen = formular.Belegzeilen;
    double einzug = 0;
    for (int i = 0; i < zeilen.TextSpalte; ++i)
        einzug += formular.Spalten[size_t(i)].BreiteMm;
    std::vector<TLLTableLine> lines{
        BriefDatenzeile(formular.Spalten, QStringLiteral("not TextPos and ") + keineSumme),
        BriefTabellenzeile(QStringLiteral("not TextPos and not Empty(Text) and ") + keineSumme,
                           {BriefZelle(QStringLiteral("\"\""), einzug, TLLAlign::Left, false),
                            BriefZelle(QStringLiteral("Text"), BriefBreite - einzug, TLLAlign::Left, false)}),
        BriefTabellenzeile(QStringLiteral("TextPos and ") + keineSumme,
                           {BriefZelle(QStringLiteral("Bezeichnung"), BriefBreite, TLLAlign::Left, false)}),
        BriefSummenzeile(formular.Spalten, {QStringLiteral("\"Zwischensumme\""), zeilen.Zwischensumme,
                                            QStringLiteral("Bezeichnung = \"#zw\""), true}),
        BriefSummenzeile(formular.Spalten, {QStringLiteral("\"Blocksumme\""), zeilen.Blocksumme,
                                            QStringLiteral("Bezeichnung = \"#zwb\""), true}),
    };
    return lines;
}

TLLObject BriefTabelle(const TBriefFormular &formular)
{
    TLLObject table;
    table.Kind = TLLObject::TKind::Table;
    table.Name = QStringLiteral("Positionen");
    table.RectMm = QRectF(BriefLinks, 120, BriefBreite, 150);
    table.Table.FollowingTopMm = 30; // below the short head of the following pages
    table.Table.Header = BriefSummenzeilen(formular.Spalten, formular.Zeilenkopf);
    table.Table.Header.push_back(BriefSpaltentitel(formular.Spalten));
    if (formular.Beleg)
        table.Table.Data = BriefBelegdaten(formular);
    else
        table.Table.Data = {BriefDatenzeile(formular.Spalten, QString())};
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

void BriefKopf(TLLProject &project, const TBriefFormular &formular)
{
    const QRectF fenster = BriefAnschriftfenster();
    project.Objects.push_back(BriefText(QRectF(fenster.left(), fenster.top() + 5, fenster.width(), 5),
                                        {QStringLiteral("FirmenAbsender")}, BriefFont(7), TLLLayer::First));
    project.Objects.push_back(BriefText(QRectF(fenster.left(), fenster.top() + 17.7, fenster.width(), 27.3),
                                        formular.Anschrift, BriefFont(10), TLLLayer::First));
    project.Objects.push_back(
        BriefText(QRectF(125, 50, 75, 25), formular.Infoblock, BriefFont(9), TLLLayer::First));
    project.Objects.push_back(
        BriefText(QRectF(BriefLinks, 98.4, BriefBreite, 7), {formular.Titel}, BriefFont(12, true), TLLLayer::First));
    project.Objects.push_back(
        BriefText(QRectF(BriefLinks, 106, BriefBreite, 12), formular.Kopftext, BriefFont(10), TLLLayer::First));
    project.Objects.push_back(BriefText(QRectF(BriefLinks, 20, BriefBreite, 6), {formular.Folgekopf}, BriefFont(9),
                                        TLLLayer::Following));
}

// Company, tax numbers and bank in the foot of every page.
void BriefFuss(TLLProject &project)
{
    project.Objects.push_back(BriefLinie(BriefLinks, 275, BriefBreite));
    project.Objects.push_back(BriefText(
        QRectF(BriefLinks, 277, 60, 14),
        {QStringLiteral("Firma_Name"), QStringLiteral("Firma_Strasse"), QStringLiteral("Firma_PLZ & \" \" & Firma_Ort")},
        BriefFont(7)));
    project.Objects.push_back(BriefText(QRectF(87, 277, 50, 14),
                                        {QStringLiteral("\"Telefon: \" & Firma_Telefon"),
                                         QStringLiteral("\"E-Mail: \" & Firma_EMail"),
                                         QStringLiteral("\"USt-IdNr.: \" & Firma_UstIdNr")},
                                        BriefFont(7)));
    project.Objects.push_back(BriefText(
        QRectF(139, 277, 51, 14),
        {QStringLiteral("Bank1"), QStringLiteral("\"IBAN: \" & IBAN1"), QStringLiteral("\"BIC: \" & BIC1")},
        BriefFont(7)));
}

} // namespace

QRectF BriefAnschriftfenster()
{
    return QRectF(20, 45, 85, 45);
}

TLLProject BriefProjekt(const TBriefFormular &formular)
{
    TLLProject project;
    project.Kind = 2;
    project.Description = formular.Bezeichnung;
    BriefMarken(project);
    BriefKopf(project, formular);
    BriefFuss(project);
    project.Objects.push_back(BriefTabelle(formular));
    return project;
}
