#include "forms/zngridexportdialog.h"

#include "base/zdfiledialogs.h"

#include <QStringList>
#include <array>

namespace {

struct TGridExportFilter {
    unsigned Format;
    const char16_t *Filter;
};

// Excel files are written in the format of today's spreadsheets (.xlsx).
constexpr std::array<TGridExportFilter, 4> GridExportFilters{{
    {gefHTML, u"Html-Dateien (*.html; *.htm)|*.html;*.htm"},
    {gefExcel, u"MS Excel-Dateien (*.xlsx)|*.xlsx"},
    {gefText, u"Textdateien|*.txt"},
    {gefXML, u"XML-Dateien (*.xml)|*.xml"},
}};

} // namespace

TzdSaveDialog &GetExportGridDialog(unsigned formats, int defaultFormat)
{
    static TzdSaveDialog *dialog = [] {
        auto *made = new TzdSaveDialog();
        made->setObjectName(QStringLiteral("sdlgExport"));
        made->Title = QStringLiteral("Exportieren nach...");
        // The user is asked before an existing file is replaced: a list
        // saved over a file chosen by mistake would lose it.
        made->Options = ofHideReadOnly | ofEnableSizing | ofOverwritePrompt;
        return made;
    }();
    QStringList filters;
    int defaultIndex = 1;
    for (size_t i = 0; i < GridExportFilters.size(); ++i)
        if ((formats & GridExportFilters[i].Format) != 0 || int(i) == defaultFormat) {
            filters << QString::fromUtf16(GridExportFilters[i].Filter);
            if (int(i) == defaultFormat)
                defaultIndex = int(filters.size());
        }
    dialog->Filter = filters.join(u'|');
    dialog->SetFilterIndex(defaultIndex);
    dialog->SetFileName(QString());
    return *dialog;
}
