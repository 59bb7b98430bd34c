/*
 * Renders a form's first page without real data and saves it as a PNG. LLSketchImage gathers the
 * names used in the project's expressions, defines each as a placeholder text and passes these
 * values to LLFirstPage, which runs the layout once. A form without a page gives a null image, and
 * SaveLLSketch turns that into false.
 */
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
        collect(object.Table.GroupBy);
        for (const auto *lines : {&object.Table.Header, &object.Table.Data, &object.Table.Subtotal,
                                  &object.Table.Footer, &object.Table.End})
            for (const TLLTableLine &line : *lines)
                for (const TLLTableCell &cell : line.Cells)
                    collect(cell.Expression);
    }
    // The set doesn't tell how a name is used, so each is defined both ways; a name Total prints
    // as "<Total>" in either role.
    for (const QString &name : names)
        for (bool asField : {false, true})
            values.Define(asField, name, TLLValue::FromText(u'<' + name + u'>'), LL_TEXT);
}

} // namespace

bool LLFirstPage(const TLLProject &project, const TLLJobValues &values, TLLPage &page, QString *errorText)
{
    // The layout keeps carry-over values in what it is given: it works on a copy.
    TLLJobValues record = values;
    TLLCompiledProject compiled(project);
    TLLLayout layout(compiled, record);
    layout.Print();
    // Only a list with a table object gets a row, and its fields must be closed before Finish.
    if (project.IsList() && project.TableObject()) {
        layout.PrintFields();
        layout.PrintFieldsEnd();
    }
    layout.Finish();
    // Set before the page check, so the caller gets the text even when the result is false.
    if (errorText)
        *errorText = layout.ErrorText();
    if (layout.Pages().empty())
        return false;
    page = layout.Pages().front();
    return true;
}

QImage LLSketchImage(const TLLProject &project, int widthPixels)
{
    TLLJobValues values;
    DefineNamesAsThemselves(project, values);
    TLLPage page;
    return LLFirstPage(project, values, page) ? LLPageImage(page, widthPixels) : QImage();
}

bool SaveLLSketch(const QString &fileName, const TLLProject &project, int widthPixels)
{
    const QImage image = LLSketchImage(project, widthPixels);
    QSaveFile file(fileName);
    if (image.isNull() || !file.open(QIODevice::WriteOnly))
        return false;
    // A failed encoding skips the commit, and QSaveFile then leaves an existing file of that name
    // untouched.
    return image.save(&file, "PNG") && file.commit();
}
