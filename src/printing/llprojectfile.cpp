/*
 * Turns a form into the bytes of its project file and back. Parsing checks the magic line, the
 * version and the JSON syntax, then walks down the tree and takes the values through one shared
 * TJsonReader. A bad value does not stop the walk: the reader clears its flag and still returns
 * something usable, so the flag is looked at once, at the end. The writing half mirrors the
 * reading half key by key, so a key renamed or added on one side needs the same change on the
 * other.
 */
#include "printing/llprojectfile.h"

#include "printing/llbarcode.h"
#include "printing/llconsts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// Ends in a space; the version number follows it, up to the line break.
const QByteArray kProjectFileMagic = QByteArrayLiteral("TESSARO-LLD ");

// ---- reading ----------------------------------------------------------------------------------

// Reads the values of a JSON object and remembers whether any was missing
// in a required place, of the wrong type or outside its range.
class TJsonReader {
public:
    // Starts true and is only ever cleared, so one fault anywhere condemns the whole file, however
    // many good values follow it.
    bool Ok = true;

    // A missing key gives def without an error, and def itself is not held against the range.
    // ReadProject relies on that for the kind, whose default lies outside its limits.
    double Number(const QJsonObject &o, const char *key, double def, double min, double max)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return def;
        // A JSON null is not undefined, so "width": null ends up here as a wrong type and does not
        // count as missing.
        if (!v.isDouble() || v.toDouble() < min || v.toDouble() > max) {
            Ok = false;
            return def;
        }
        return v.toDouble();
    }
    // Reads through Number, so that the range is checked before the cast: min and max are ints,
    // which keeps the cast to int within what an int can hold.
    int Integer(const QJsonObject &o, const char *key, int def, int min, int max)
    {
        const double d = Number(o, key, def, min, max);
        // Refuses fractions: 2.5 becomes 2, which differs from 2.5, while 2.0 passes.
        if (d != double(int(d)))
            Ok = false;
        return int(d);
    }
    // A missing text is the empty text and no error. Choice builds on this to treat missing and
    // empty alike.
    QString Text(const QJsonObject &o, const char *key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return {};
        if (!v.isString())
            Ok = false;
        return v.toString();
    }
    bool Bool(const QJsonObject &o, const char *key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return false;
        if (!v.isBool())
            Ok = false;
        return v.toBool();
    }
    // A missing object comes back empty, so the caller can go on reading from it and gets the
    // default of every key. That is how a file without "page" or "labels" still loads.
    QJsonObject Object(const QJsonObject &o, const char *key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isObject())
            Ok = false;
        return v.toObject();
    }
    QJsonArray Array(const QJsonObject &o, const char *key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isUndefined() && !v.isArray())
            Ok = false;
        return v.toArray();
    }
    // For the entries of an array. Unlike a key, an entry has no default: anything but an object
    // is an error, and the empty object returned only lets the walk continue.
    QJsonObject Element(const QJsonValue &v)
    {
        if (!v.isObject())
            Ok = false;
        return v.toObject();
    }
    // Tells three cases apart: a missing key gives def, an empty string gives the invalid colour
    // (for a fill: not filled), and a text that names no colour is an error.
    QColor Color(const QJsonObject &o, const char *key, const QColor &def)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return def;
        const QColor c = QColor::fromString(v.toString());
        if (!v.isString() || (!v.toString().isEmpty() && !c.isValid()))
            Ok = false;
        return c;
    }
    template <class T>
    T Choice(const QJsonObject &o, const char *key, std::initializer_list<std::pair<const char *, T>> choices)
    {
        // The first choice is the default for a missing or empty text. An unknown word gives the
        // first choice too, but clears Ok, so "centre" for an alignment makes the file bad instead
        // of quietly printing to the left.
        const QString text = Text(o, key);
        if (text.isEmpty())
            return choices.begin()->second;
        for (const auto &[name, value] : choices)
            if (text == QLatin1String(name))
                return value;
        Ok = false;
        return choices.begin()->second;
    }
};

// The upper limit for lengths, ten metres. It also bounds positions on the negative side.
constexpr double kMaxMm = 10000;

// The first entry is what Choice takes when the key is missing, so it must stay the default of
// TLLObject and TLLTableCell.
const std::initializer_list<std::pair<const char *, TLLAlign>> kAligns = {
    {"left", TLLAlign::Left}, {"center", TLLAlign::Center}, {"right", TLLAlign::Right}};
// Here too the first entry is the default: an object without a layer appears on all pages.
const std::initializer_list<std::pair<const char *, TLLLayer>> kLayers = {
    {"all", TLLLayer::All}, {"first", TLLLayer::First}, {"following", TLLLayer::Following}};
// Used in both directions: Choice reads with it and Name looks the word up in it for writing. A
// new kind needs its entry here, and its own fields in ObjectJson.
const std::initializer_list<std::pair<const char *, TLLObject::TKind>> kKinds = {
    {"text", TLLObject::TKind::Text},       {"line", TLLObject::TKind::Line},       {"rectangle", TLLObject::TKind::Rectangle},
    {"picture", TLLObject::TKind::Picture}, {"barcode", TLLObject::TKind::Barcode}, {"table", TLLObject::TKind::Table}};

// A missing or empty "font" gives the default font. Inside a font that is there, each missing key
// falls back on its own, so {"bold": true} is Tahoma 10 in bold.
TLLFont ReadFont(TJsonReader &r, const QJsonObject &o)
{
    TLLFont font;
    const QJsonObject f = r.Object(o, "font");
    if (f.isEmpty())
        return font;
    const QString family = r.Text(f, "family");
    if (!family.isEmpty())
        font.Family = family;
    font.SizePt = r.Number(f, "size", font.SizePt, 1, 500);
    font.Bold = r.Bool(f, "bold");
    font.Italic = r.Bool(f, "italic");
    return font;
}

// Reads one of a table's line lists. A missing key gives an empty list, which is how a table goes
// without a header or subtotal.
std::vector<TLLTableLine> ReadLines(TJsonReader &r, const QJsonObject &o, const char *key)
{
    std::vector<TLLTableLine> lines;
    for (const QJsonValue &lv : r.Array(o, key)) {
        const QJsonObject l = r.Element(lv);
        TLLTableLine line;
        line.Condition = r.Text(l, "condition");
        line.HeightMm = r.Number(l, "height", 0, 0, kMaxMm);
        for (const QJsonValue &cv : r.Array(l, "cells")) {
            const QJsonObject c = r.Element(cv);
            TLLTableCell cell;
            cell.Expression = r.Text(c, "expression");
            // The cell's own initial value serves as the default, so the 30 mm stand in one place,
            // the struct.
            cell.WidthMm = r.Number(c, "width", cell.WidthMm, 0, kMaxMm);
            cell.Font = ReadFont(r, c);
            cell.Align = r.Choice(c, "align", kAligns);
            cell.ShrinkToFit = r.Bool(c, "shrink");
            line.Cells.push_back(cell);
        }
        lines.push_back(line);
    }
    return lines;
}

QRectF ReadRect(TJsonReader &r, const QJsonObject &o)
{
    // Width and height may be negative, because a line runs from one corner to the other: y 50
    // with height -20 makes it rise to y 30.
    return QRectF(r.Number(o, "x", 0, -kMaxMm, kMaxMm), r.Number(o, "y", 0, -kMaxMm, kMaxMm),
                  r.Number(o, "width", 0, -kMaxMm, kMaxMm), r.Number(o, "height", 0, -kMaxMm, kMaxMm));
}

// Asks for the fields of every kind, whatever the object is. ObjectJson writes only those that
// belong to the kind, so the others are missing in a saved file and take their defaults here.
TLLObject ReadObject(TJsonReader &r, const QJsonObject &o)
{
    TLLObject object;
    object.Kind = r.Choice(o, "kind", kKinds);
    object.Name = r.Text(o, "name");
    object.RectMm = ReadRect(r, o);
    object.Layer = r.Choice(o, "layer", kLayers);
    object.Condition = r.Text(o, "condition");
    for (const QJsonValue &pv : r.Array(o, "paragraphs"))
        object.Paragraphs.push_back({r.Text(r.Element(pv), "expression")});
    object.Font = ReadFont(r, o);
    object.Align = r.Choice(o, "align", kAligns);
    object.SkipEmptyParagraphs = r.Bool(o, "skipEmpty");
    object.ShrinkToFit = r.Bool(o, "shrink");
    object.GrowHeight = r.Bool(o, "grow");
    object.PenWidthMm = r.Number(o, "penWidth", object.PenWidthMm, 0, 100);
    object.PenColor = r.Color(o, "penColor", object.PenColor);
    // The default is an invalid colour, so a shape without the key is not filled.
    object.FillColor = r.Color(o, "fillColor", QColor());
    object.Expression = r.Text(o, "expression");
    // -1 is a valid value and not an error: it leaves the choice to the variable's type
    // (BarcodeKind in llrender.cpp). The upper limit leaves one byte for the symbology above
    // LLBarcodeZint.
    object.BarcodeKind = r.Integer(o, "barcodeKind", -1, -1, LLBarcodeZint + 0xFF);
    // Empty for an object without a table, which turns the reads below into empty lists and a
    // zero.
    const QJsonObject table = r.Object(o, "table");
    object.Table.Header = ReadLines(r, table, "header");
    object.Table.Data = ReadLines(r, table, "data");
    object.Table.Subtotal = ReadLines(r, table, "subtotal");
    object.Table.GroupBy = r.Text(table, "groupBy");
    object.Table.Footer = ReadLines(r, table, "footer");
    object.Table.End = ReadLines(r, table, "end");
    object.Table.FollowingTopMm = r.Number(table, "topFollowing", 0, 0, 10000);
    return object;
}

// Fills the project as it goes, even after a fault. Whoever calls it must check r.Ok before using
// the result.
void ReadProject(TJsonReader &r, const QJsonObject &root, TLLProject &project)
{
    project.Kind = r.Integer(root, "kind", 0, 1, 3);
    // The kind is the one key that must be there. Integer lets its default 0 through when the key
    // is missing, so the absence is caught here.
    if (!root.contains(QLatin1String("kind")))
        r.Ok = false;
    project.Description = r.Text(root, "description");
    const QJsonObject page = r.Object(root, "page");
    // At least 1 mm, so that a page cannot vanish. Margins may be zero, and are not compared with
    // the page size.
    project.Page.WidthMm = r.Number(page, "width", 210, 1, kMaxMm);
    project.Page.HeightMm = r.Number(page, "height", 297, 1, kMaxMm);
    project.Page.Landscape = r.Bool(page, "landscape");
    project.Page.MarginLeftMm = r.Number(page, "marginLeft", 0, 0, kMaxMm);
    project.Page.MarginTopMm = r.Number(page, "marginTop", 0, 0, kMaxMm);
    project.Page.MarginRightMm = r.Number(page, "marginRight", 0, 0, kMaxMm);
    project.Page.MarginBottomMm = r.Number(page, "marginBottom", 0, 0, kMaxMm);
    const QJsonObject labels = r.Object(root, "labels");
    // A reference into the project, so the assignments below land there directly.
    TLLLabelGrid &grid = project.Labels;
    grid.OffsetLeftMm = r.Number(labels, "offsetLeft", 0, 0, kMaxMm);
    grid.OffsetTopMm = r.Number(labels, "offsetTop", 0, 0, kMaxMm);
    grid.WidthMm = r.Number(labels, "width", grid.WidthMm, 1, kMaxMm);
    grid.HeightMm = r.Number(labels, "height", grid.HeightMm, 1, kMaxMm);
    grid.GapHorizontalMm = r.Number(labels, "gapHorizontal", 0, 0, kMaxMm);
    grid.GapVerticalMm = r.Number(labels, "gapVertical", 0, 0, kMaxMm);
    // Not below 1, since the grid divides a label's index by the columns to find its row.
    grid.Columns = r.Integer(labels, "columns", 1, 1, 1000);
    grid.Rows = r.Integer(labels, "rows", 1, 1, 1000);
    // The order in the array becomes the order of Objects, and TableObject takes the first table
    // it meets in that order.
    for (const QJsonValue &ov : r.Array(root, "objects"))
        project.Objects.push_back(ReadObject(r, r.Element(ov)));
}

// ---- writing ----------------------------------------------------------------------------------

QString Name(TLLAlign align)
{
    // What is neither centre nor right is written as "left". A new alignment needs a branch here
    // as well as an entry in kAligns, or it would come back as left.
    return align == TLLAlign::Center ? QStringLiteral("center")
                                     : (align == TLLAlign::Right ? QStringLiteral("right") : QStringLiteral("left"));
}

// As for the alignment: a layer without a branch here would be saved as "all".
QString Name(TLLLayer layer)
{
    return layer == TLLLayer::First ? QStringLiteral("first")
                                    : (layer == TLLLayer::Following ? QStringLiteral("following") : QStringLiteral("all"));
}

// Searches kKinds backwards, from value to word. A kind without an entry gives an empty text,
// which Choice would read back as a text object.
QString Name(TLLObject::TKind kind)
{
    for (const auto &[name, value] : kKinds)
        if (value == kind)
            return QLatin1String(name);
    return {};
}

// Writes all four values, defaults included, so a saved form keeps its look even if the defaults
// of TLLFont change.
QJsonObject FontJson(const TLLFont &font)
{
    return {{QStringLiteral("family"), font.Family},
            {QStringLiteral("size"), font.SizePt},
            {QStringLiteral("bold"), font.Bold},
            {QStringLiteral("italic"), font.Italic}};
}

// The counterpart of ReadLines. An empty list becomes an empty array, which reads back the same.
QJsonArray LinesJson(const std::vector<TLLTableLine> &lines)
{
    QJsonArray array;
    for (const TLLTableLine &line : lines) {
        QJsonArray cells;
        for (const TLLTableCell &cell : line.Cells)
            cells.append(QJsonObject{{QStringLiteral("expression"), cell.Expression},
                                     {QStringLiteral("width"), cell.WidthMm},
                                     {QStringLiteral("font"), FontJson(cell.Font)},
                                     {QStringLiteral("align"), Name(cell.Align)},
                                     {QStringLiteral("shrink"), cell.ShrinkToFit}});
        array.append(QJsonObject{{QStringLiteral("condition"), line.Condition},
                                 {QStringLiteral("height"), line.HeightMm},
                                 {QStringLiteral("cells"), cells}});
    }
    return array;
}

// Writes the common fields first, then those of the kind. Values set in fields of another kind do
// not survive saving: the font of a picture, for example, comes back as the default font.
QJsonObject ObjectJson(const TLLObject &object)
{
    QJsonObject o{{QStringLiteral("kind"), Name(object.Kind)},
                  {QStringLiteral("name"), object.Name},
                  {QStringLiteral("x"), object.RectMm.x()},
                  {QStringLiteral("y"), object.RectMm.y()},
                  {QStringLiteral("width"), object.RectMm.width()},
                  {QStringLiteral("height"), object.RectMm.height()},
                  {QStringLiteral("layer"), Name(object.Layer)},
                  {QStringLiteral("condition"), object.Condition}};
    switch (object.Kind) {
    case TLLObject::TKind::Text: {
        QJsonArray paragraphs;
        for (const TLLParagraph &p : object.Paragraphs)
            paragraphs.append(QJsonObject{{QStringLiteral("expression"), p.Expression}});
        o.insert(QStringLiteral("paragraphs"), paragraphs);
        o.insert(QStringLiteral("font"), FontJson(object.Font));
        o.insert(QStringLiteral("align"), Name(object.Align));
        o.insert(QStringLiteral("skipEmpty"), object.SkipEmptyParagraphs);
        o.insert(QStringLiteral("shrink"), object.ShrinkToFit);
        o.insert(QStringLiteral("grow"), object.GrowHeight);
        break;
    }
    case TLLObject::TKind::Line:
    case TLLObject::TKind::Rectangle:
        o.insert(QStringLiteral("penWidth"), object.PenWidthMm);
        o.insert(QStringLiteral("penColor"), object.PenColor.name());
        // An invalid colour must become the empty text: name() would give "#000000" for it, and an
        // unfilled rectangle would come back filled with black.
        o.insert(QStringLiteral("fillColor"), object.FillColor.isValid() ? object.FillColor.name() : QString());
        break;
    case TLLObject::TKind::Picture:
        o.insert(QStringLiteral("expression"), object.Expression);
        o.insert(QStringLiteral("align"), Name(object.Align));
        break;
    case TLLObject::TKind::Barcode:
        o.insert(QStringLiteral("expression"), object.Expression);
        o.insert(QStringLiteral("barcodeKind"), object.BarcodeKind);
        o.insert(QStringLiteral("penWidth"), object.PenWidthMm);
        break;
    case TLLObject::TKind::Table:
        o.insert(QStringLiteral("table"), QJsonObject{{QStringLiteral("header"), LinesJson(object.Table.Header)},
                                                      {QStringLiteral("data"), LinesJson(object.Table.Data)},
                                                      {QStringLiteral("subtotal"), LinesJson(object.Table.Subtotal)},
                                                      {QStringLiteral("groupBy"), object.Table.GroupBy},
                                                      {QStringLiteral("footer"), LinesJson(object.Table.Footer)},
                                                      {QStringLiteral("end"), LinesJson(object.Table.End)},
                                                      {QStringLiteral("topFollowing"), object.Table.FollowingTopMm}});
        break;
    }
    return o;
}

} // namespace

// On any error the project is left in its default state, never half filled, so a caller must not
// pass in a project it still needs.
int ParseLLProject(const QByteArray &bytes, TLLProject &project)
{
    project = TLLProject();
    const qsizetype lineEnd = bytes.indexOf('\n');
    // The line break is required as well, because it marks where the version ends and the JSON
    // begins.
    if (!bytes.startsWith(kProjectFileMagic) || lineEnd < 0)
        return LL_ERR_BAD_PROJECT;
    bool isNumber = false;
    // Takes what stands between the magic and the line break, "1" in "TESSARO-LLD 1". Trimming
    // also removes a carriage return, so a first line with a Windows line end is read too.
    const int version = bytes.mid(kProjectFileMagic.size(), lineEnd - kProjectFileMagic.size()).trimmed().toInt(&isNumber);
    // Lower versions than the current one are let through, so ReadProject must keep understanding
    // them when the number goes up.
    if (!isNumber || version < 1 || version > LLProjectFormatVersion)
        return LL_ERR_BAD_PROJECT;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.mid(lineEnd + 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return LL_ERR_BAD_PROJECT;
    TJsonReader reader;
    ReadProject(reader, document.object(), project);
    // By now the project may hold a mix of good values and defaults, so it is emptied again.
    if (!reader.Ok) {
        project = TLLProject();
        return LL_ERR_BAD_PROJECT;
    }
    return LL_OK;
}

int LoadLLProject(const QString &fileName, TLLProject &project)
{
    QFile file(fileName);
    // Asked separately because a file that is not there has its own answer, while one that exists
    // but cannot be opened counts as bad.
    if (!file.exists())
        return LL_ERR_NOTFOUND;
    if (!file.open(QIODevice::ReadOnly))
        return LL_ERR_BAD_PROJECT;
    return ParseLLProject(file.readAll(), project);
}

// The inverse of ParseLLProject. The label grid is written for lists too, so it is kept whatever
// the kind.
QByteArray LLProjectBytes(const TLLProject &project)
{
    QJsonArray objects;
    for (const TLLObject &object : project.Objects)
        objects.append(ObjectJson(object));
    const TLLPageSetup &page = project.Page;
    const TLLLabelGrid &grid = project.Labels;
    const QJsonObject root{
        {QStringLiteral("kind"), project.Kind},
        {QStringLiteral("description"), project.Description},
        {QStringLiteral("page"),
         QJsonObject{{QStringLiteral("width"), page.WidthMm},
                     {QStringLiteral("height"), page.HeightMm},
                     {QStringLiteral("landscape"), page.Landscape},
                     {QStringLiteral("marginLeft"), page.MarginLeftMm},
                     {QStringLiteral("marginTop"), page.MarginTopMm},
                     {QStringLiteral("marginRight"), page.MarginRightMm},
                     {QStringLiteral("marginBottom"), page.MarginBottomMm}}},
        {QStringLiteral("labels"),
         QJsonObject{{QStringLiteral("offsetLeft"), grid.OffsetLeftMm},
                     {QStringLiteral("offsetTop"), grid.OffsetTopMm},
                     {QStringLiteral("width"), grid.WidthMm},
                     {QStringLiteral("height"), grid.HeightMm},
                     {QStringLiteral("gapHorizontal"), grid.GapHorizontalMm},
                     {QStringLiteral("gapVertical"), grid.GapVerticalMm},
                     {QStringLiteral("columns"), grid.Columns},
                     {QStringLiteral("rows"), grid.Rows}}},
        {QStringLiteral("objects"), objects}};
    // Always writes the current version, also for a project that was read from an older one.
    // QJsonObject keeps its keys sorted, so the order in which they are listed above does not show
    // in the file.
    return kProjectFileMagic + QByteArray::number(LLProjectFormatVersion) + '\n' + QJsonDocument(root).toJson();
}

bool SaveLLProject(const QString &fileName, const TLLProject &project)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(LLProjectBytes(project));
    // QSaveFile remembers a failed write, so commit reports it too and leaves the old file in
    // place; the result of write needs no check of its own.
    return file.commit();
}
