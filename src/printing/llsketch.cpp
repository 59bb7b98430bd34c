#include "printing/llsketch.h"

#include "printing/llcompiledproject.h"
#include "printing/llconsts.h"
#include "printing/lllayout.h"

#include <QSaveFile>

namespace {

// Every name of the project defined as itself, as variable and as field.
void DefineNamesAsThemselves(const TLLProject &project, TLLJobValues &values)
{
    TLLCompiledProject compiled(project);
    QSet<QString> names;
    auto collect = [&](const QString &text) { names.unite(compiled.Expression(text).Names()); };
    for (const TLLObject &object : project.Objects) {
        collect(object.Expression);
        for (const TLLParagraph &paragraph : object.Paragraphs)
            collect(paragraph.Expression);
        for (const auto *lines : {&object.Table.Header, &object.Table.Data, &object.Table.Footer, &object.Table.End})
            for (const TLLTableLine &line : *lines)
                for (const TLLTableCell &cell : line.Cells)
                    collect(cell.Expression);
    }
    for (const QString &name : names)
        for (bool asField : {false, true})
            values.Define(asField, name, TLLValue::FromText(u'<' + name + u'>'), LL_TEXT);
}

} // namespace

QImage LLSketchImage(const TLLProject &project, int widthPixels)
{
    TLLJobValues values;
    DefineNamesAsThemselves(project, values);
    TLLCompiledProject compiled(project);
    TLLLayout layout(compiled, values);
    layout.Print();
    if (project.IsList() && project.TableObject()) {
        layout.PrintFields();
        layout.PrintFieldsEnd();
    }
    layout.Finish();
    return layout.Pages().empty() ? QImage() : LLPageImage(layout.Pages().front(), widthPixels);
}

bool SaveLLSketch(const QString &fileName, const TLLProject &project, int widthPixels)
{
    const QImage image = LLSketchImage(project, widthPixels);
    QSaveFile file(fileName);
    if (image.isNull() || !file.open(QIODevice::WriteOnly))
        return false;
    return image.save(&file, "PNG") && file.commit();
}
