/*
 * Feeds the report engine from code and records what it sends back, so tests can run prints
 * without a printer or a user. A test creates TPrintTestHooks first, saves a form with
 * WriteForm(), and prints it with TMemoryDrucken, whose item names are the ones the forms'
 * expressions use. The results end up in the hooks' public members and in TLogCapture. The hooks
 * and the log both install callbacks that point into the test's own objects, which must therefore
 * stay in place while installed. PDF output is read back through the external tool pdftotext and
 * compared with the pages it came from.
 */
#include "printtestsupport.h"

#include "base/diagnosissink.h"
#include "printing/llconsts.h"
#include "printing/llitems.h"
#include "printing/llprojectfile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

int TRecordingPrinters::PrintPages(const QString &printer, const TLLPages &pages, const QString &title)
{
    Jobs.push_back({printer, title, pages});
    return LL_OK;
}

namespace {

// Holds references into TPrintTestHooks, so the texts outlive the box and a limit set after the
// hooks were installed still counts.
class TScriptedProgress : public ILLProgress {
public:
    TScriptedProgress(QStringList &texts, const int &abortAt) : FTexts(texts), FAbortAt(abortAt) {}
    bool SetText(const QString &text, int /*percent*/) override
    {
        FTexts << text;
        // The list is shared by successive boxes and not cleared here, so the limit counts texts
        // across them. With 3, the first two texts return true, the third and later ones false; 0
        // lets every text pass.
        return FAbortAt <= 0 || FTexts.size() < FAbortAt;
    }

private:
    QStringList &FTexts;
    const int &FAbortAt;
};

TLLTableLine Line(const QStringList &expressions, double heightMm, double widthMm = 60)
{
    TLLTableLine line;
    line.HeightMm = heightMm;
    for (const QString &expression : expressions) {
        TLLTableCell cell;
        cell.Expression = expression;
        cell.WidthMm = widthMm;
        line.Cells.push_back(cell);
    }
    return line;
}

TLLObject TextObject(const QString &expression, const QRectF &rectMm)
{
    TLLObject text;
    text.Kind = TLLObject::TKind::Text;
    text.RectMm = rectMm;
    text.Paragraphs.push_back({expression});
    return text;
}

} // namespace

// The lambdas capture this and read the members when called, so a test may change the answers
// between prints, but must not move the object. FGuard is declared last and so destroyed first,
// while the members the lambdas use still exist.
TPrintTestHooks::TPrintTestHooks()
{
    TLLEngineHooks hooks;
    hooks.Printers = Printers;
    hooks.Progress = [this](QWidget *, const QString &) -> std::unique_ptr<ILLProgress> {
        return std::make_unique<TScriptedProgress>(BoxTexts, AbortAtBoxText);
    };
    hooks.OptionsDialog = [this](TLLOptionsRequest &request) {
        if (!ExportFile.isEmpty())
            request.ExportFile = ExportFile;
        return OptionsResult;
    };
    hooks.Preview = [this](const TLLPreviewRequest &request) {
        // Copies the pages, so they can be checked after the request is gone.
        Previews.push_back(*request.Pages);
        return LL_OK;
    };
    hooks.PrinterSetup = [](TLLPrinterSetupRequest &) { return LL_OK; };
    hooks.Designer = [this](const TLLDesignRequest &request) { return Designer ? Designer(request) : LL_OK; };
    FGuard = std::make_unique<TLLEngineHooksGuard>(hooks);
}

TLLProject ListForm(int rowsPerPage, double endHeightMm)
{
    TLLProject project;
    project.Kind = LL_PROJECT_LIST;
    project.Objects.push_back(TextObject(QStringLiteral("\"Seite \" & Seite & \" Exemplar \" & Exemplar"),
                                         QRectF(10, 2, 100, 6)));
    TLLObject table;
    table.Kind = TLLObject::TKind::Table;
    table.Name = QStringLiteral("Tabelle");
    const double top = 10;
    // Height is header 10, rows of 10 each, and footer 10: 25 rows give 270 mm. The end line gets
    // no room of its own in this sum, so it competes with the rows for space.
    table.RectMm = QRectF(10, top, 180, 10 + rowsPerPage * 10.0 + 10);
    table.Table.Header.push_back(Line({QStringLiteral("\"Übertrag \" & Kopf_Summe")}, 10));
    // Three cells of the default 60 mm fill the table's width of 180 mm.
    table.Table.Data.push_back(Line({QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Summe")}, 10));
    table.Table.Footer.push_back(Line({QStringLiteral("\"Übertrag \" & Fuss_Summe")}, 10));
    if (endHeightMm > 0)
        table.Table.End.push_back(Line({QStringLiteral("\"Summe \" & Summe")}, endHeightMm));
    project.Objects.push_back(table);
    return project;
}

// The default 3 x 8 labels of 70 x 37 mm cover 210 x 296 mm, which fits an A4 sheet.
TLLProject LabelForm(int columns, int rows)
{
    TLLProject project;
    project.Kind = LL_PROJECT_LABEL;
    project.Labels.Columns = columns;
    project.Labels.Rows = rows;
    project.Labels.WidthMm = 70;
    project.Labels.HeightMm = 37;
    project.Objects.push_back(TextObject(QStringLiteral("Name"), QRectF(2, 2, 60, 6)));
    return project;
}

// A failed ASSERT_TRUE leaves only this function; the calling test runs on with the failure
// recorded.
void WriteForm(const QString &base, const TLLProject &project)
{
    ASSERT_TRUE(SaveLLProject(base + QStringLiteral(".lld"), project));
}

TMemoryDrucken::TMemoryDrucken(const QString &druckTyp, const QStringList &names)
    : TCustomDrucken(druckTyp), Names(names)
{
    // Type "L" prints the names as detail rows under one master; other types make each name a
    // master. The two flags swap accordingly, while FSumme keeps the same ones in both cases.
    const bool list = druckTyp == QLatin1String("L");
    FNr = Add<TLLConstItem>(!list, list, QStringLiteral("Nr"), QString(), LL_NUMERIC);
    FName = Add<TLLConstItem>(!list, list, QStringLiteral("Name"), QString(), LL_TEXT);
    FSumme = Add<TLLNumericItem>(true, false, QStringLiteral("Summe"), TBcd(), LL_NUMERIC);
}

// Sets the items before the base class's Define() runs. For the third row (index 2), Nr is 3 and
// Summe is 3 * 4 / 2 = 6. Names.value() yields an empty text for an index past the end.
void TMemoryDrucken::Define()
{
    const bool list = DruckTyp == QLatin1String("L");
    const int row = list ? FDetail : FMaster;
    FNr->Value = QString::number(row + 1);
    FName->Value = Names.value(row);
    // The total over the rows up to this one.
    FSumme->Value = TBcd((row + 1) * (row + 2) / 2);
    TCustomDrucken::Define();
}

// Installing the sink returns the previous one, which is kept for the destructor. Lines is
// declared before FPrevious, so it already exists when the sink goes live.
TLogCapture::TLogCapture()
    : FPrevious(SetDiagnosisSink([this](const QString &tag, const QString &text) { Lines << tag + u':' + text; }))
{
}

// Nested captures must end in reverse order, or an outer sink would be put back wrongly.
TLogCapture::~TLogCapture()
{
    SetDiagnosisSink(FPrevious);
}

std::vector<QStringList> PageTexts(const TLLPages &pages)
{
    std::vector<QStringList> texts;
    for (const TLLPage &page : pages)
        texts.push_back(LLPageTextLines(page));
    return texts;
}

bool PdfToTextInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString PdfText(const QString &pdf)
{
    if (!PdfToTextInstalled())
        return {};
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // EXPECT, since ASSERT needs a void function. After a timeout or failed start, whatever output
    // arrived is still returned.
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The search runs on the raw line, before blanks are folded, so `enthaelt` must match the original
// spacing. Folding also drops the form feed that can precede a page's first line.
QString Zeile(const QString &text, const QString &enthaelt)
{
    for (const QString &line : text.split(u'\n'))
        if (line.contains(enthaelt))
            return line.simplified();
    return QString();
}

std::vector<std::vector<TPdfWord>> PdfWords(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Matches either a page's start or one word. Group 1 is filled only for a page, which opens a
    // new list; the words that follow go into the last list.
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([0-9.]+)\"|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // PDF units are 72 to the inch, so 72 points become 25.4 mm.
    constexpr double mmPerPoint = 25.4 / 72;
    std::vector<std::vector<TPdfWord>> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!match.captured(1).isEmpty()) {
            pages.emplace_back();
            continue;
        }
        const double x1 = match.captured(2).toDouble(), y1 = match.captured(3).toDouble();
        const double x2 = match.captured(4).toDouble(), y2 = match.captured(5).toDouble();
        QString text = match.captured(6);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        pages.back().push_back({text, QRectF(QPointF(x1, y1) * mmPerPoint, QPointF(x2, y2) * mmPerPoint)});
    }
    return pages;
}

QStringList PdfGlyphFaults(const TLLPages &pages, const std::vector<std::vector<TPdfWord>> &words)
{
    constexpr double tolerance = 0.15; // mm: the rounding of glyph positions and of pdftotext's boxes
    QStringList faults;
    // Both lists are indexed by the same page number below, so differing counts end the check with
    // this single fault.
    if (pages.size() != words.size())
        return {QStringLiteral("%1 Seiten im PDF, %2 gedruckt").arg(words.size()).arg(pages.size())};
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::vector<TPdfWord> &list = words[p];
        for (size_t i = 0; i < list.size(); ++i) {
            const TPdfWord &word = list[i];
            bool framed = false;
            // The item's own centre supplies x, so the RectMm test only asks whether the word's
            // mid-height lies on that item's line. Sideways overrun is caught by the frame test,
            // which needs the whole box inside.
            for (const TLLDisplayItem &item : pages[p].Items)
                framed = framed || (item.Kind == TLLDisplayItem::TKind::Text && item.Text.contains(word.Text) &&
                                    item.RectMm.contains(QPointF(item.RectMm.center().x(), word.BoxMm.center().y())) &&
                                    item.FrameMm.adjusted(-tolerance, -tolerance, tolerance, tolerance)
                                        .contains(word.BoxMm));
            if (!framed)
                faults << QStringLiteral("Seite %1: \"%2\" bei %3/%4 - %5/%6 mm steht in keinem Rahmen")
                              .arg(p + 1)
                              .arg(word.Text)
                              .arg(word.BoxMm.left(), 0, 'f', 1)
                              .arg(word.BoxMm.top(), 0, 'f', 1)
                              .arg(word.BoxMm.right(), 0, 'f', 1)
                              .arg(word.BoxMm.bottom(), 0, 'f', 1);
            // Both boxes shrink by 0.15 mm a side, so neighbours may overlap by up to 0.3 mm: an
            // overlap of 0.2 passes, 0.4 is reported. Starting at i + 1 reports each pair once.
            const QRectF inner = word.BoxMm.adjusted(tolerance, tolerance, -tolerance, -tolerance);
            for (size_t j = i + 1; j < list.size(); ++j)
                if (inner.intersects(list[j].BoxMm.adjusted(tolerance, tolerance, -tolerance, -tolerance)))
                    faults << QStringLiteral("Seite %1: \"%2\" überdeckt \"%3\"").arg(p + 1).arg(word.Text, list[j].Text);
        }
    }
    return faults;
}
