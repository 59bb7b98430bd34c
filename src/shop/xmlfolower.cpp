/*
 * Walks an order document and an import definition side by side and hands the attributes and texts
 * of matching elements to DefAttributes and XMLTextNode. Start runs the steps in order: parse both
 * texts, stop at a status answer, check the depth, take over the formats, compile the definition,
 * walk. The formats set from the definition also steer the number and date conversions. When the
 * order's parse broke off, the elements left open are remembered, and FWalkingBrokenPart tells
 * during the walk whether the current piece belongs to one of them. Standard exceptions end in
 * Start as error lines.
 */
#include "shop/xmlfolower.h"

#include "base/exceptionname.h"
#include "base/stringlist.h"
#include "base/strtodatetime.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "base/znhtml.h"
#include "db/vavoraror.h"
#include "shop/xmldocumenttext.h"

#include <algorithm>
#include <pugixml.hpp>

namespace {

// A definition nested deeper than this is no mirror of an order document;
// the limit keeps the walk's recursion within the stack. No order document
// is nested deeper either: one that is is refused, not read as a document
// without orders.
constexpr int kMaxDefinitionDepth = 500;
constexpr int kMaxOrderDepth = kMaxDefinitionDepth;

// How deep the elements below root go (root itself is 1), walked without
// recursion; stops counting past limit.
int OrderDocumentDepth(const pugi::xml_node &root, int limit)
{
    // Nodes of other kinds count as levels too: in <a><b>x</b></a> the element a is 1, b is 2 and
    // the text 3. A text inside an element at level 500 therefore already exceeds a limit of 500.
    int deepest = 0;
    int depth = 1;
    pugi::xml_node node = root;
    while (node) {
        deepest = std::max(deepest, depth);
        if (deepest > limit)
            return deepest;
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        // Climbs to the nearest node that has a sibling still to visit, but not past root, so that
        // nothing beside root is counted.
        while (node && node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (!node || node == root)
            break;
        node = node.next_sibling();
    }
    return deepest;
}

bool IsAsciiText(const char *text)
{
    // Where char is signed, a byte such as C3 would be negative and pass as ASCII without the
    // cast.
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) >= 0x80)
            return false;
    return true;
}

// Element names in any case; the bytes compared directly while both are
// ASCII (asciiA: whether a is).
bool SameName(const char *a, bool asciiA, const QByteArray &b)
{
    // qstricmp folds only ASCII letters; "MENÜ" and "menü" match only through the Unicode
    // comparison.
    if (!asciiA || !IsAsciiText(b.constData()))
        return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
    return qstricmp(a, b.constData()) == 0;
}

// Blank as Trim counts it: codes up to 32 and the non-breaking space.
bool IsBlank(const char *text)
{
    for (const char *c = text; *c; ++c) {
        // The byte may begin a non-breaking space (C2 A0), so Trim decides on the whole text.
        if (static_cast<unsigned char>(*c) >= 0x80)
            return Trim(QString::fromUtf8(text)).isEmpty();
        if (static_cast<unsigned char>(*c) > 32)
            return false;
    }
    return true;
}

// The child elements of a node, without its texts, comments and the like.
QList<pugi::xml_node> ChildElements(const pugi::xml_node &node)
{
    // The nodes are handles into the document, which must outlive the list.
    QList<pugi::xml_node> elements;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            elements.append(child);
    return elements;
}

// Copies the definition into plain structures before the walk, with entities converted and texts
// trimmed once, since one definition element can be applied to many order elements. Children keep
// their order and their duplicates, because the walk applies them one after another.
TXMLDefElement CompileDefinition(const pugi::xml_node &element, int depth)
{
    // Checked before descending, as this function and the walk both recurse once for each level.
    if (depth > kMaxDefinitionDepth)
        throw EXMLParseError(QStringLiteral("Die Importdefinition ist zu tief verschachtelt"));
    TXMLDefElement out;
    out.Name = QByteArray(element.name());
    for (const pugi::xml_attribute &attribute : element.attributes()) {
        const QString value = Trim(SimpleHtmlToText(QString::fromUtf8(attribute.value())));
        if (value.isEmpty())
            continue;
        const QString name = Trim(QString::fromUtf8(attribute.name()));
        out.Attributes.push_back({name, name.toUtf8(), value});
    }
    // Only the first child node supplies the text: <a>x<b/>y</a> gives "x", and a definition
    // element that starts with a child element gives an empty text.
    if (const pugi::xml_node first = element.first_child())
        out.Text = Trim(SimpleHtmlToText(QString::fromUtf8(first.value())));
    for (const pugi::xml_node &child : ChildElements(element))
        out.Children.push_back(CompileDefinition(child, depth + 1));
    return out;
}

// The elements a parse that broke off left open: the parser gives no
// position, so the last element read and every element around it count.
std::vector<pugi::xml_node> LastElementAndAncestors(const pugi::xml_document &document)
{
    // Follows the last child element downwards: for <a><b/><c><d> it goes from a to c to d,
    // passing over texts and comments that come later.
    pugi::xml_node last = document.document_element();
    while (last) {
        pugi::xml_node child = last.last_child();
        while (child && child.type() != pugi::node_element)
            child = child.previous_sibling();
        if (!child)
            break;
        last = child;
    }
    std::vector<pugi::xml_node> open;
    // Climbing stops at the document node, which is no element. Inserting at the front puts the
    // root first; without a root the list stays empty.
    for (pugi::xml_node node = last; node && node.type() == pugi::node_element; node = node.parent())
        open.insert(open.begin(), node);
    return open;
}

// What the parser reads: the umlaut entities of HTML made numeric, which XML
// knows without a document type.
QByteArray PreparedText(const QString &text)
{
    // Trimmed first, and replaced in the bytes the parser reads: no entity
    // starts or ends with a blank, and the bytes are half the text.
    return SimpleHtmlToXML(Trim(text).toUtf8());
}

} // namespace

// The formats begin as the program's own settings; SetDefines replaces those a definition names.
TXMLFolower::TXMLFolower() : FFormats(FormatSettings()) {}

TXMLFolower::~TXMLFolower() = default;

// ---- conversions ----------------------------------------------------------------

bool TXMLFolower::TextToBcd(const QString &text, TBcd &value, QString &converted) const
{
    // The definition's separator is exchanged for the system's, with which TryParse then reads:
    // with a comma in the definition and a point in the system, "12,50" becomes "12.50". The
    // result is left in converted, blanks included, even when parsing fails.
    const QChar system = FormatSettings().DecimalSeparator;
    converted = text;
    if (FFormats.DecimalSeparator != system)
        converted.replace(FFormats.DecimalSeparator, system);
    // Blanks and line breaks around a number are the layout of its document.
    const QString number = Trim(converted);
    // An empty text is reported as no number, not as zero.
    if (number.isEmpty())
        return false;
    return TBcd::TryParse(number, value, system);
}

QString TXMLFolower::BcdToText(const TBcd &value) const
{
    // Rounding comes before the test for zero, so 0.0000004 gives "0" as well.
    const TBcd rounded = value.Round(6);
    return rounded.IsZero() ? QStringLiteral("0") : rounded.ToString(-1, FFormats.DecimalSeparator);
}

bool TXMLFolower::TextToDate(const QString &text, QDate &date, QString &converted) const
{
    // Letters become blanks, so the T and Z of an ISO timestamp do not disturb the parser. The
    // caller gets this altered text in converted; the time of day is read but dropped.
    converted = text;
    for (QChar &c : converted)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            c = u' ';
    QTime time;
    return TryStrToDateTime(converted, FFormats, date, time);
}

// ---- the run --------------------------------------------------------------------

bool TXMLFolower::Start(const QString &orderText, const QString &definitionText)
{
    // Reset for each run: a "yes to all" covers the order and the definition of this run, not the
    // next one.
    FAskOnParseError = true;
    FTracing = DGS().dbgActive;
    FOrderWhole = FDefinitionWhole = true;
    FWalkingBrokenPart = false;
    FBrokenElements.clear();
    try {
        pugi::xml_document order, definition;
        FOrderWhole = Parse(orderText, order);
        // These handles point into the local document and mean nothing once Start has returned.
        if (!FOrderWhole)
            FBrokenElements = LastElementAndAncestors(order);
        FDefinitionWhole = Parse(definitionText, definition);
        const pugi::xml_node orderRoot = order.document_element();
        const pugi::xml_node definitionRoot = definition.document_element();
        // The status test comes first, so that a shop's message reaches the error sink even when
        // the definition has no root.
        if (StatusAnswer(orderRoot) || !orderRoot || !definitionRoot)
            return false;
        // Must come before the walk, which recurses along the order's nesting.
        if (OrderDocumentDepth(orderRoot, kMaxOrderDepth) > kMaxOrderDepth)
            throw EXMLParseError(
                QStringLiteral("Das Auftragsdokument ist mehr als %1 Ebenen tief verschachtelt und wird nicht gelesen")
                    .arg(kMaxOrderDepth));
        StartDefinition(orderRoot, definitionRoot);
        return true;
    } catch (const std::exception &e) {
        ExceptionLine(e);
        return false;
    }
}

// True means the document was read whole, false that it broke off and the part read so far is to
// be used; an exception means it must not be used.
bool TXMLFolower::Parse(const QString &text, pugi::xml_document &document)
{
    const QByteArray utf8 = PreparedText(text);
    // The encoding is given explicitly, because the text has already been decoded and its
    // declaration may name another one. The parser works on its own copy, so utf8 may go at the
    // end of this function.
    const pugi::xml_parse_result result =
        document.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    if (result)
        return true;
    int line = 0, column = 0;
    // The offset belongs to the prepared bytes, not to text, so the position must be counted in
    // utf8.
    XMLLineAndColumn(utf8, result.offset, line, column);
    const QString reason = XMLParseErrorText(result.status);
    const QString error = QStringLiteral("XML-Fehler in Zeile %1, Spalte %2:\r\n%3\r\n").arg(line).arg(column).arg(reason);
    ErrorLine(error);
    // Without any element there is nothing to go on with.
    if (result.status == pugi::status_no_document_element || !GoOnAfter(error))
        throw EXMLParseError(QStringLiteral("XML-Fehler in Zeile %1, Spalte %2: %3").arg(line).arg(column).arg(reason));
    return false;
}

bool TXMLFolower::GoOnAfter(const QString &error)
{
    // A preset mode answers without a dialog, and so does an earlier "yes to all"; only then is
    // the user asked. Any answer but the two kinds of yes stops the run.
    if (OnParseError != TParseErrorMode::Ask)
        return OnParseError == TParseErrorMode::GoOn;
    if (!FAskOnParseError)
        return true;
    switch (MsgBox(error + QStringLiteral("\r\nSoll das Einlesen fortgesetzt werden?"),
                   MB_YESALLNOCANCEL | MB_ICONQUESTION)) {
    case mrYes:
        return true;
    case mrYesToAll:
        FAskOnParseError = false;
        return true;
    default:
        return false;
    }
}

// A shop that cannot answer sends <STATUS><STATUS_DATA>...</STATUS_DATA>:
// its lines go to the error sink and nothing is walked.
bool TXMLFolower::StatusAnswer(const pugi::xml_node &orderRoot)
{
    // The root's name is compared in any case, STATUS_DATA exactly, and it must be the first child
    // element; otherwise the document is walked as an order.
    if (!orderRoot || qstricmp(orderRoot.name(), "STATUS") != 0)
        return false;
    const QList<pugi::xml_node> children = ChildElements(orderRoot);
    if (children.isEmpty() || qstrcmp(children.front().name(), "STATUS_DATA") != 0)
        return false;
    ErrorLine(QStringLiteral("Fehler:"));
    // <CODE>5</CODE> gives the line "CODE: 5"; an element without content gives none.
    for (const pugi::xml_node &child : ChildElements(children.front()))
        if (const pugi::xml_node first = child.first_child())
            ErrorLine(QString::fromUtf8(child.name()) + QStringLiteral(": ") + QString::fromUtf8(first.value()));
    ErrorLine(QStringLiteral(" "));
    return true;
}

// ---- the walk -------------------------------------------------------------------

void TXMLFolower::StartDefinition(const pugi::xml_node &orderRoot, const pugi::xml_node &definitionRoot)
{
    // The formats must be set before the walk starts, since values are converted by them. The
    // names of the two roots are not compared: they are taken to match.
    DefinesElement(definitionRoot);
    FolowedElement(orderRoot, CompileDefinition(definitionRoot, 0));
}

bool TXMLFolower::IsBroken(const pugi::xml_node &orderElement) const
{
    // Nodes compare equal only when they are the same node of the tree, so a sibling of the same
    // name and content is not mistaken for a broken one.
    return std::find(FBrokenElements.begin(), FBrokenElements.end(), orderElement) != FBrokenElements.end();
}

// Handles one matched pair: the attributes first, then texts and child elements in the order of
// the document. An order element that no definition child names is skipped with everything below
// it.
void TXMLFolower::FolowedElement(const pugi::xml_node &orderElement, const TXMLDefElement &definitionElement)
{
    if (FTracing)
        Trace(QStringLiteral("Gleiches Element: ") + QString::fromUtf8(orderElement.name()));
    const bool broken = !FBrokenElements.empty() && IsBroken(orderElement);
    if (!definitionElement.Attributes.empty()) {
        FWalkingBrokenPart = broken;
        DefAttributes(orderElement, definitionElement);
    }
    for (pugi::xml_node child = orderElement.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_pcdata) {
            // Set again for each text, because walking a child element before it may have changed
            // the flag.
            FWalkingBrokenPart = broken;
            if (!IsBlank(child.value()))
                XMLTextNode(child, definitionElement);
        } else if (child.type() == pugi::node_element) {
            const char *name = child.name();
            const bool ascii = IsAsciiText(name);
            // The loop does not stop at the first match: two definition children of the same name
            // both receive the order element, in the definition's order.
            for (const TXMLDefElement &definitionChild : definitionElement.Children)
                if (SameName(name, ascii, definitionChild.Name))
                    FolowedElement(child, definitionChild);
        }
    }
}

void TXMLFolower::DefinesElement(const pugi::xml_node &definitionRoot)
{
    for (const pugi::xml_node &element : ChildElements(definitionRoot)) {
        if (qstricmp(element.name(), "Defines") != 0)
            continue;
        // The name is upper-cased for the exact comparisons in SetDefines; the value is passed on
        // untrimmed. Only the first Defines element below the root is used.
        for (const pugi::xml_node &define : ChildElements(element))
            if (const pugi::xml_node value = define.first_child())
                SetDefines(QString::fromUtf8(define.name()).toUpper(), QString::fromUtf8(value.value()));
        return;
    }
}

void TXMLFolower::SetDefines(const QString &name, const QString &value)
{
    // The date format is tested before the check for an empty value and so may be set empty. The
    // separators take the first character, which needs a value that is not empty. Unknown names
    // are ignored.
    if (name == u"DATEFORMAT")
        FFormats.ShortDateFormat = value;
    else if (value.isEmpty())
        return;
    else if (name == u"DATESEPARATOR")
        FFormats.DateSeparator = value[0];
    else if (name == u"TIMESEPARATOR")
        FFormats.TimeSeparator = value[0];
    else if (name == u"DECIMALSEPARATOR")
        FFormats.DecimalSeparator = value[0];
}

// ---- output ---------------------------------------------------------------------

void TXMLFolower::Trace(const QString &line)
{
    // Callers may test FTracing themselves to spare building the line, but need not.
    if (!FTracing)
        return;
    if (FTraceSink)
        FTraceSink->Add(line);
    DGS().LogXML(QStringLiteral("XMLAtrImport"), QString(), XMLLogText(line));
}

void TXMLFolower::ErrorLine(const QString &line)
{
    // The sink receives errors whether or not tracing is on; the log only gets them while tracing.
    if (FErrorSink)
        FErrorSink->Add(line);
    if (FTracing)
        DGS().LogXML(QStringLiteral("XMLAtrImportError"), QString(), XMLLogText(line));
}

void TXMLFolower::ExceptionLine(const std::exception &e)
{
    ErrorLine(QStringLiteral("Beim Einlesen der XML-Daten ist ein Fehler aufgetreten:\r\n%1.%2")
                  .arg(ExceptionClassName(e), ExceptionText(e)));
}

QString TXMLFolower::DecodedValue(const char *value)
{
    // The same conversion that CompileDefinition applies to the definition's values, but without
    // trimming.
    return SimpleHtmlToText(QString::fromUtf8(value));
}
