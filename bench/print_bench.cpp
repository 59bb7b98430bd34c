// print_bench [rounds]: the standard invoice form (the one the catalogue
// brings) printed to PDF through the report engine, with its texts wrapped
// to their frames, next to a bare QPdfWriter that draws the same texts and
// lines at the same places on as many pages (both files written to a
// temporary name and put in place once the disk took them), in one run: an
// invoice of one page and one of 500 positions (long descriptions and long
// texts among them). Both sides give the pages of their PDF and the texts on each
// (benchrounds.h: turns rotated, medians, load, results compared). Goal:
// within 1.5 times the bare time.

#include "benchprint.h"
#include "benchrounds.h"
#include "benchsupport.h"

#include "base/zdfonts.h"
#include "printing/customdrucken.h"
#include "printing/llcompiledproject.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llenginehooks.h"
#include "printing/llitems.h"
#include "printing/llprojectfile.h"
#include "printwindows/standardformulare/standardformulare.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstdio>

namespace {

// The rows of an invoice: every other position with a long description,
// every fifth with a long text, every fourth with a discount, every third
// at the reduced rate; the running total as the document's print data
// keeps it. Every other name the form uses is a constant.
class TBenchRechnung : public TCustomDrucken {
public:
    TBenchRechnung(const TLLProject &form, int positions) : TCustomDrucken(QStringLiteral("L")), FPositions(positions)
    {
        SingleMaster = true;
        for (const char *name : {"MENGE", "EPreis_Netto", "GPreis_Netto", "RABATT", "PREISEINHEIT"})
            FNumbers[QLatin1String(name)] = Add<TLLNumericItem>(false, true, QLatin1String(name), TBcd(), LL_NUMERIC);
        FUebertrag = Add<TLLNumericItem>(true, true, QStringLiteral("Übertrag"), TBcd(), LL_NUMERIC);
        for (const char *name : {"PosDruck", "Artikelnr", "Bezeichnung", "Text", "STEUERSATZ", "MENGENEINHEIT"})
            FTexts[QLatin1String(name)] = Add<TLLConstItem>(false, true, QLatin1String(name), QString(), LL_TEXT);
        FTexts[QStringLiteral("TextPos")] =
            Add<TLLConstItem>(false, true, QStringLiteral("TextPos"), QStringLiteral("false"), LL_BOOLEAN);
        Add<TLLGrafikItem>(true, false, QStringLiteral("FirmenLogoBild"), nullptr);
        DefineConstants(form);
    }
    void OpenDetail() override
    {
        FRow = 0;
        FTotal = TBcd();
        FDefinedRow = -1;
    }
    void NextDetail() override { ++FRow; }
    bool EOFDetail() override { return FRow >= FPositions; }
    int RecordCountDetail() override { return FPositions; }
    void Define() override
    {
        const int pos = FRow + 1;
        const TBcd menge(pos % 4 + 1), preis = TBcd::Parse(QStringLiteral("123.45"));
        const TBcd rabatt(pos % 4 == 0 ? 10 : 0);
        const TBcd gesamt = (menge * preis * (TBcd(100) - rabatt) / TBcd(100)).Round(2);
        if (FRow != FDefinedRow) {
            FTotal = FTotal + gesamt;
            FDefinedRow = FRow;
        }
        FNumbers[QStringLiteral("MENGE")]->Value = menge;
        FNumbers[QStringLiteral("EPreis_Netto")]->Value = preis;
        FNumbers[QStringLiteral("GPreis_Netto")]->Value = gesamt;
        FNumbers[QStringLiteral("RABATT")]->Value = rabatt;
        FNumbers[QStringLiteral("PREISEINHEIT")]->Value = TBcd(1);
        FUebertrag->Value = FTotal;
        FTexts[QStringLiteral("PosDruck")]->Value = QString::number(pos);
        FTexts[QStringLiteral("Artikelnr")]->Value = QStringLiteral("KV-%1-XL").arg(pos);
        FTexts[QStringLiteral("Bezeichnung")]->Value =
            pos % 2 ? QStringLiteral("Kaffeevollautomat mit Milchaufschäumer, Edelstahl, 15 bar, inklusive Entkalkungsset")
                    : QStringLiteral("Kaffee, 1 kg");
        FTexts[QStringLiteral("Text")]->Value =
            pos % 5 == 1 ? QStringLiteral("Lieferung frei Haus; Aufstellung und Einweisung durch unseren Kundendienst "
                                          "nach Terminabsprache. Garantie 24 Monate ab Lieferdatum.")
                         : QString();
        FTexts[QStringLiteral("STEUERSATZ")]->Value = pos % 3 == 0 ? QStringLiteral(" 2") : QStringLiteral(" 1");
        FTexts[QStringLiteral("MENGENEINHEIT")]->Value = QStringLiteral("Stk");
        TCustomDrucken::Define();
    }
private:
    // The names of the document, the company and the totals.
    void DefineConstants(const TLLProject &form)
    {
        const QHash<QString, QString> values = {
            {"NAME", "Internationale Handelsgesellschaft für Büro- und Objekteinrichtungen"},
            {"STRASSE", "Mariahilfer Straße 120"}, {"PLZ", "1070"}, {"ORT", "Wien"}, {"LAND", "A"},
            {"LAND_NAME", "Österreich"}, {"AUFTRAGNR", "RG-2026-1001"}, {"KUNDENNR", "10001"},
            {"RGDATUM", "13.12.2026"}, {"LSDATUM", "10.12.2026"}, {"ZAHLBARBISDATUM", "27.12.2026"},
            {"KOPFTEXT_1", "Sehr geehrte Damen und Herren,¶wir berechnen Ihnen wie folgt:"},
            {"FIRMA_NAME", "Muster GmbH"}, {"FIRMA_STRASSE", "Hauptstr. 1"}, {"FIRMA_PLZ", "12345"},
            {"FIRMA_ORT", "Musterstadt"}, {"FIRMA_LAND", "D"}, {"FIRMENABSENDER", "Muster GmbH · Hauptstr. 1 · 12345 Musterstadt"},
            {"ZAHLFORMATMENGE", "--,---,--&.##"}, {"ZAHLFORMATPREIS", "--,---,--&.##"},
            {"ZAHLFORMATGPREIS", "--,---,--&.##"}, {"STEUERSATZ1", "19"}, {"STEUERSATZ2", "7"},
            {"STEUERBEZEICHNUNG", "USt."}, {"WÄHRUNG", "EUR"}, {"FUSSZEILE", "Vielen Dank für Ihren Auftrag."},
            {"FIRMA_TELEFON", "0123 4567"}, {"FIRMA_EMAIL", "info@muster.example"}, {"FIRMA_USTIDNR", "DE123456789"},
            {"BANK1", "Musterbank"}, {"IBAN1", "DE00 1234 5678 9012 3456 78"}, {"BIC1", "MUSTDEFF"},
        };
        // The totals are numbers: the form adds and compares them.
        const QHash<QString, QString> totals = {
            {"ENDBETRAG0NETTO", "0"}, {"ENDBETRAG1NETTO", "40000"}, {"ENDBETRAG2NETTO", "20000"},
            {"STEUER1", "7600"}, {"STEUER2", "1400"}, {"ENDBETRAG", "69000"},
        };
        for (auto it = totals.cbegin(); it != totals.cend(); ++it)
            Add<TLLNumericItem>(true, false, it.key(), TBcd::Parse(it.value()), LL_NUMERIC);
        TLLCompiledProject compiled(form);
        QSet<QString> names;
        for (const TLLObject &object : form.Objects) {
            QStringList texts{object.Condition, object.Expression};
            for (const TLLParagraph &paragraph : object.Paragraphs)
                texts << paragraph.Expression;
            for (const auto *lines : {&object.Table.Header, &object.Table.Data, &object.Table.Footer, &object.Table.End})
                for (const TLLTableLine &line : *lines) {
                    texts << line.Condition;
                    for (const TLLTableCell &cell : line.Cells)
                        texts << cell.Expression;
                }
            for (const QString &text : texts)
                names.unite(compiled.Expression(text).Names());
        }
        for (const QString &name : names)
            if (!Defined(name) && name != QLatin1String("FIRMENLOGOBILD"))
                Add<TLLConstItem>(true, true, name, values.value(name), LL_TEXT);
    }
    // The item of the name, or of the name without the prefix of its header
    // or footer copy, which the item defines itself.
    bool Defined(const QString &name) const
    {
        if (FindItem(true, true, name))
            return true;
        for (const QString &prefix : {QStringLiteral("KOPF_"), QStringLiteral("FUSS_")})
            if (name.startsWith(prefix, Qt::CaseInsensitive) && FindItem(true, true, name.mid(prefix.size())))
                return true;
        return false;
    }

    int FPositions, FRow = 0, FDefinedRow = -1;
    TBcd FTotal;
    TLLNumericItem *FUebertrag;
    QHash<QString, TLLNumericItem *> FNumbers;
    QHash<QString, TLLConstItem *> FTexts;
};

// The form printed through the engine; its pages.
TLLPages EnginePdf(const TLLProject &form, const QString &base, const QString &pdf, int positions)
{
    TLLComponent ll;
    TBenchRechnung drucken(form, positions);
    drucken.LLComponent = &ll;
    drucken.Formularname = base;
    drucken.AusgabeArt = 6;
    drucken.Print();
    if (drucken.LetzterFehler != 0 || !QFileInfo::exists(pdf))
        throw std::runtime_error("the engine wrote no PDF: " + drucken.Fehlertexte.toStdString());
    return ll.EngineJob().Pages();
}

// The same texts and lines at the same places, drawn directly, into a file
// that is put in place once complete, as the engine's export is: both sides
// wait alike for the disk to take the file.
void BarePdf(const QString &pdf, const TLLPages &pages)
{
    QSaveFile file(pdf);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("the bare PDF could not be opened");
    QPdfWriter writer(&file);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(600);
    QPainter painter(&writer);
    const double mm = writer.resolution() / 25.4;
    for (size_t p = 0; p < pages.size(); ++p) {
        TLLFont lastFont;
        lastFont.Family.clear(); // no font set yet on the page
        if (p > 0)
            writer.newPage();
        for (const TLLDisplayItem &item : pages[p].Items) {
            if (item.Kind == TLLDisplayItem::TKind::Line) {
                painter.drawLine(QLineF(item.LineMm.p1() * mm, item.LineMm.p2() * mm));
                continue;
            }
            if (item.Kind != TLLDisplayItem::TKind::Text)
                continue;
            // A font is set when it changes, as any program drawing texts does.
            if (!(item.Font == lastFont)) {
                QFont font(item.Font.Family);
                font.setPointSizeF(item.Font.SizePt);
                font.setBold(item.Font.Bold);
                painter.setFont(font);
                lastFont = item.Font;
            }
            painter.drawText(QPointF(item.RectMm.left() * mm, (item.RectMm.bottom() - 1) * mm), item.Text);
        }
    }
    painter.end();
    if (!file.commit())
        throw std::runtime_error("the bare PDF could not be written");
}

void Compare(TBench &bench, const char *what, const TLLProject &form, const QString &base, const QString &pdf,
             int positions)
{
    // The floor draws the pages of an engine run made before.
    const TLLPages pages = EnginePdf(form, base, pdf, positions);
    bench.Compare(QStringLiteral("%1, %2 pages:").arg(QLatin1String(what)).arg(pages.size()).toStdString(),
                  {{"bare QPdfWriter, the same texts and lines",
                    [&](TBenchRun &run) {
                        BarePdf(pdf, pages);
                        if (run.Digest)
                            DigestPages(pdf, pages, *run.Digest);
                    },
                    [&] { QFile::remove(pdf); }},
                   {"report engine",
                    [&](TBenchRun &run) {
                        const TLLPages printed = EnginePdf(form, base, pdf, positions);
                        if (run.Digest)
                            DigestPages(pdf, printed, *run.Digest);
                    },
                    [&] { QFile::remove(pdf); }, 1.5}});
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    SetUpBenchApplication("print_bench");
    LoadProgramFonts();
    return RunBench("print_bench", [&] {
        TBench bench(IntArgument(argc, argv, 1, 5));
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("form"));
        const QString pdf = dir.filePath(QStringLiteral("Export.pdf"));
        TLLProject form;
        for (const TBriefFormular &formular : StandardFormulare())
            if (formular.Modul == QLatin1String("AtrLRG"))
                form = BriefProjekt(formular);
        if (!SaveLLProject(base + QStringLiteral(".lld"), form))
            throw std::runtime_error("the form could not be written");
        // The file output's options dialog, answered with the export file.
        TLLEngineHooks hooks;
        hooks.Progress = [](QWidget *, const QString &) { return std::unique_ptr<ILLProgress>(); };
        hooks.OptionsDialog = [&](TLLOptionsRequest &request) {
            request.ExportFile = pdf;
            return LL_OK;
        };
        TLLEngineHooksGuard guard(hooks);
        Compare(bench, "invoice, 8 positions", form, base, pdf, 8);
        Compare(bench, "invoice, 500 positions", form, base, pdf, 500);
        return bench.ExitCode();
    });
}
