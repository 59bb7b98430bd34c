/*
 * Lays the titles and the chart picture out on one page in millimetres and passes that page to the
 * report layer's Preview hook. StatistikChartSeite only computes positions; PrintStatistikChart
 * rejects a null picture before calling it, and turns a std::exception or any result other than
 * LL_OK into one message box and false.
 */
#include "statistics/statistikchartdruck.h"

#include "base/zdmsgbox.h"
#include "printing/llconsts.h"
#include "printing/llenginehooks.h"
#include "statistics/statistikanzeige.h"

TLLPage StatistikChartSeite(const QStringList &titel, const QImage &chart)
{
    TLLPage page;
    page.WidthMm = 297;
    page.HeightMm = 210;
    // Margins of 3 percent on every side, as the chart's print margins.
    const double rand = page.WidthMm * 0.03, oben = page.HeightMm * 0.03;
    double y = oben;
    for (int i = 0; i < titel.size(); ++i) {
        TLLDisplayItem text;
        text.Font.SizePt = i == 0 ? 14 : 11;
        text.Font.Bold = i == 0;
        text.Text = titel[i];
        text.RectMm = QRectF(rand, y, page.WidthMm - 2 * rand, text.Font.LineHeightMm());
        text.FrameMm = text.RectMm;
        y += text.Font.LineHeightMm() + 1;
        page.Items.push_back(text);
    }
    const QRectF frei(rand, y + 2, page.WidthMm - 2 * rand, page.HeightMm - oben - y - 2);
    // With the aspect ratio kept, the picture fills either the width or the height of the free
    // area, and what is left over stays empty at the right or the bottom.
    QSizeF groesse = QSizeF(chart.size()).scaled(frei.size(), Qt::KeepAspectRatio);
    TLLDisplayItem bild;
    bild.Kind = TLLDisplayItem::TKind::Image;
    bild.Picture = chart;
    bild.RectMm = QRectF(frei.topLeft(), groesse);
    page.Items.push_back(bild);
    return page;
}

bool PrintStatistikChart(QWidget *parent, const QStringList &titel, const QImage &chart)
{
    int result = LL_OK;
    try {
        if (chart.isNull())
            throw std::runtime_error("no chart picture");
        // The request holds only a pointer to the pages, so they must live until Preview has
        // returned.
        const TLLPages pages{StatistikChartSeite(titel, chart)};
        TLLPreviewRequest request;
        request.Parent = parent;
        request.Title = titel.value(0);
        request.Pages = &pages;
        request.Printers = LLEngineHooks().Printers;
        result = LLEngineHooks().Preview(request);
    } catch (const std::exception &) {
        result = -1;
    }
    if (result == LL_OK)
        return true;
    MsgBox(parent, QString::fromUtf8(ChartDruckFehler), MB_OK);
    return false;
}
