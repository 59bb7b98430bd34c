// print_bench [rounds]: the report engine's way to a PDF next to a bare
// QPdfWriter that draws the same texts on as many pages, in one run: a
// one-page invoice (goal: within 3 times the bare time) and a 50-page list
// (goal: within 3 times per page). Prints the medians and the ratios.

#include "benchsupport.h"

#include "printing/customdrucken.h"
#include "printing/llcomponent.h"
#include "printing/llconsts.h"
#include "printing/llenginehooks.h"
#include "printing/llitems.h"
#include "printing/llprojectfile.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

namespace {

constexpr int kRowsPerPage = 25;

// Rows held in memory: one master, one table line per row.
class TBenchDrucken : public TCustomDrucken {
public:
    explicit TBenchDrucken(int rows) : TCustomDrucken(QStringLiteral("L")), FRows(rows)
    {
        SingleMaster = true;
        FArtikel = Add<TLLConstItem>(false, true, QStringLiteral("Artikel"), QString());
        FMenge = Add<TLLConstItem>(false, true, QStringLiteral("Menge"), QString(), LL_NUMERIC);
        FPreis = Add<TLLConstItem>(false, true, QStringLiteral("Preis"), QString(), LL_NUMERIC);
        Add<TLLConstItem>(true, false, QStringLiteral("Kunde"), QStringLiteral("Müller & Söhne GmbH"));
    }
    void OpenDetail() override { FRow = 0; }
    void NextDetail() override { ++FRow; }
    bool EOFDetail() override { return FRow >= FRows; }
    int RecordCountDetail() override { return FRows; }
    void Define() override
    {
        FArtikel->Value = QStringLiteral("Artikel Nr. %1 Größe M").arg(FRow + 1);
        FMenge->Value = QString::number(FRow % 7 + 1);
        FPreis->Value = QStringLiteral("%1,95").arg(FRow % 90 + 10);
        TCustomDrucken::Define();
    }

private:
    int FRows, FRow = 0;
    TLLConstItem *FArtikel, *FMenge, *FPreis;
};

TLLTableLine Line(const QStringList &expressions)
{
    TLLTableLine line;
    line.HeightMm = 10;
    for (const QString &e : expressions)
        line.Cells.push_back({e, 50, {}, TLLAlign::Left});
    return line;
}

TLLProject Form()
{
    TLLProject project;
    project.Kind = LL_PROJECT_LIST;
    TLLObject title;
    title.RectMm = QRectF(10, 2, 150, 6);
    title.Paragraphs.push_back({QStringLiteral("\"Rechnung an \" & Kunde & \" - Seite \" & Seite")});
    project.Objects.push_back(title);
    TLLObject table;
    table.Kind = TLLObject::TKind::Table;
    table.RectMm = QRectF(10, 10, 180, 10 + kRowsPerPage * 10.0 + 10);
    table.Table.Header.push_back(Line({QStringLiteral("\"Artikel\""), QStringLiteral("\"Menge\""),
                                       QStringLiteral("\"Preis\"")}));
    table.Table.Data.push_back(Line({QStringLiteral("Artikel"), QStringLiteral("Menge"),
                                     QStringLiteral("FStr$(Preis, \"--,---,--&.##\")")}));
    table.Table.Footer.push_back(Line({QStringLiteral("\"Übertrag\"")}));
    project.Objects.push_back(table);
    return project;
}

double EnginePdf(const QString &base, const QString &pdf, int rows)
{
    TLLComponent ll;
    TBenchDrucken drucken(rows);
    drucken.LLComponent = &ll;
    drucken.Formularname = base;
    drucken.AusgabeArt = 6;
    const double ms = Milliseconds([&] { drucken.Print(); });
    if (drucken.LetzterFehler != 0 || !QFileInfo::exists(pdf))
        throw std::runtime_error("the engine wrote no PDF");
    return ms;
}

// The same texts on as many pages, drawn directly.
double BarePdf(const QString &pdf, int rows)
{
    return Milliseconds([&] {
        QPdfWriter writer(pdf);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(1200);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Tahoma"), 10));
        const double mm = writer.resolution() / 25.4;
        for (int page = 0, row = 0; row < rows; ++page) {
            if (page > 0)
                writer.newPage();
            painter.drawText(QPointF(10 * mm, 6 * mm), QStringLiteral("Rechnung an Müller & Söhne GmbH - Seite %1").arg(page + 1));
            painter.drawText(QPointF(10 * mm, 16 * mm), QStringLiteral("Artikel"));
            for (int line = 0; line < kRowsPerPage && row < rows; ++line, ++row) {
                const double y = (26 + line * 10) * mm;
                painter.drawText(QPointF(10 * mm, y), QStringLiteral("Artikel Nr. %1 Größe M").arg(row + 1));
                painter.drawText(QPointF(60 * mm, y), QString::number(row % 7 + 1));
                painter.drawText(QPointF(110 * mm, y), QStringLiteral("%1,95").arg(row % 90 + 10));
            }
            painter.drawText(QPointF(10 * mm, 276 * mm), QStringLiteral("Übertrag"));
        }
    });
}

void Compare(const char *what, const QString &base, const QString &pdf, int rows, int rounds, int pages)
{
    std::vector<double> engine, bare;
    for (int i = 0; i < rounds; ++i) {
        engine.push_back(EnginePdf(base, pdf, rows));
        bare.push_back(BarePdf(pdf, rows));
    }
    const double e = Median(engine), b = Median(bare);
    std::printf("%-22s engine %8.1f ms (%6.2f ms/page)   bare QPdfWriter %8.1f ms (%6.2f ms/page)   ratio %.2f\n", what,
                e, e / pages, b, b / pages, e / b);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpBenchApplication("print_bench");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("form"));
    const QString pdf = dir.filePath(QStringLiteral("Export.pdf"));
    if (!SaveLLProject(base + QStringLiteral(".lld"), Form()))
        return 1;
    // The file output's options dialog, answered with the export file.
    TLLEngineHooks hooks;
    hooks.Progress = [](QWidget *, const QString &) { return std::unique_ptr<ILLProgress>(); };
    hooks.OptionsDialog = [&](TLLOptionsRequest &request) {
        request.ExportFile = pdf;
        return LL_OK;
    };
    TLLEngineHooksGuard guard(hooks);
    try {
        Compare("invoice, 1 page", base, pdf, 12, rounds, 1);
        Compare("list, 50 pages", base, pdf, 50 * kRowsPerPage, rounds, 50);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
