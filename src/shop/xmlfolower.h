#pragma once
// TXMLFolower: walks an order document and its definition side by side.
//
// The definition mirrors the order document's element tree: the two roots
// pair whatever their names; below them a definition element serves every
// order element of its name (any case) at the same place, repeated ones
// included, and same-named definition siblings each serve in turn. At each
// pair the engine (TXMLAtrImport) applies the definition element's
// attributes, then the pairs below are walked in document order; the
// order element's text nodes meet the definition element's own text.
//
// Parsing: a document that is not well-formed is reported in the error
// sink as "XML-Fehler in Zeile .., Spalte ..:" with a German text, and the
// user is asked whether to go on with what was read up to the error ("Ja",
// "Alle Ja": no further question in this run) or to stop the run ("Nein",
// "Abbrechen"). A document without any element stops the run at once.
// Going on walks what was read before the error; the elements that were
// still open there (the last one read and those around it) are the broken
// part, and the engine marks what it writes from them (WalkingBrokenPart).
// The parser does not say where it stood, so an element that closed just
// before the error may count as broken too: that errs on the side of
// taking less. ReadWhole() says whether both documents were read whole.
//
// The formats of dates and decimals start as the user's (FormatSettings())
// and are changed by the definition's defines DATEFORMAT, DATESEPARATOR,
// TIMESEPARATOR and DECIMALSEPARATOR; a later run keeps them until its
// definition sets them again.

#include "base/bcd.h"
#include "base/exceptions.h"
#include "base/formatsettings.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

class TStringList;
#include <pugixml.hpp>

TESSARO_EXCEPTION(EXMLParseError, Exception)

// One element of the definition, read once per run.
struct TXMLDefElement {
    struct TAttribute {
        QString Name;
        QByteArray Key; // the name as UTF-8, as the order element's attributes are looked up
        QString Value;
    };
    QByteArray Name; // as written (UTF-8)
    // Names and values trimmed, entities in values decoded; attributes
    // with an empty value are left out.
    std::vector<TAttribute> Attributes;
    // The value of the first child node, entities decoded, trimmed.
    QString Text;
    std::vector<TXMLDefElement> Children;
};

class TXMLFolower {
public:
    TXMLFolower();
    virtual ~TXMLFolower();
    TXMLFolower(const TXMLFolower &) = delete;
    TXMLFolower &operator=(const TXMLFolower &) = delete;

    // Optional text lists the run writes to: the trace only while the
    // diagnosis switch "Active" is on; the errors always.
    void SetTraceSink(TStringList *sink) { FTraceSink = sink; }
    void SetErrorSink(TStringList *sink) { FErrorSink = sink; }
    // What a malformed document does: the user is asked (Ask), the run
    // ends (Stop), or it goes on with what was read (GoOn: for documents read
    // again after the user chose that once).
    enum class TParseErrorMode { Ask, Stop, GoOn };
    TParseErrorMode OnParseError = TParseErrorMode::Ask;

    const TFormatSettings &Formats() const { return FFormats; }

    // A decimal text of the order document: the definition's separator is
    // replaced by the user's (so either of them reads), then the text must be
    // a plain number (sign, digits, separator, exponent) with nothing but
    // blanks or line breaks around it. False leaves value as it was;
    // converted is the text after the replacement.
    bool TextToBcd(const QString &text, TBcd &value, QString &converted) const;
    // Up to six decimals with the definition's separator; "0" for zero.
    QString BcdToText(const TBcd &value) const;
    // A date text, letters taken as blanks ("2006-05-12T10:20:30Z"), read by
    // the definition's date format; the day without its time. converted is
    // the text without letters.
    bool TextToDate(const QString &text, QDate &date, QString &converted) const;

    // Parses both texts and walks them; false when a document could not be
    // read or the walk failed, with the reason in the error sink. Raises
    // nothing.
    virtual bool Start(const QString &orderText, const QString &definitionText);
    // Whether the last run read both documents whole: false after it went
    // on past a parse error.
    bool ReadWhole() const { return FOrderWhole && FDefinitionWhole; }
    bool DefinitionReadWhole() const { return FDefinitionWhole; }

protected:
    // Reads the defines, then walks the roots.
    virtual void StartDefinition(const pugi::xml_node &orderRoot, const pugi::xml_node &definitionRoot);
    virtual void FolowedElement(const pugi::xml_node &orderElement, const TXMLDefElement &definitionElement);
    virtual void DefAttributes(const pugi::xml_node &orderElement, const TXMLDefElement &definitionElement) = 0;
    // A text node of the order element that is not blank.
    virtual void XMLTextNode(const pugi::xml_node &orderText, const TXMLDefElement &definitionElement) = 0;
    // The first child element named "Defines" (any case): each child
    // element with a child node is one define (name upper-cased, the first
    // child's value).
    virtual void DefinesElement(const pugi::xml_node &definitionRoot);
    // The four format defines; the engine adds its own.
    virtual void SetDefines(const QString &name, const QString &value);

    bool Tracing() const { return FTracing; }
    // While attributes or texts of an element that was still open at a
    // parse error are handed to the engine: what they give may be cut off.
    bool WalkingBrokenPart() const { return FWalkingBrokenPart; }
    // Only while tracing: the trace sink and the diagnosis log.
    void Trace(const QString &line);
    // The error sink, and the diagnosis log while tracing.
    void ErrorLine(const QString &line);
    // "Beim Einlesen der XML-Daten ist ein Fehler aufgetreten:" with the
    // exception's class and text.
    void ExceptionLine(const std::exception &e);
    // An order node's text or attribute value with its HTML entities decoded.
    static QString DecodedValue(const char *value);

private:
    // False when the parse broke off and the run goes on with what was read.
    bool Parse(const QString &text, pugi::xml_document &document);
    bool GoOnAfter(const QString &error);
    bool StatusAnswer(const pugi::xml_node &orderRoot);
    bool IsBroken(const pugi::xml_node &orderElement) const;

    bool FAskOnParseError = true;
    bool FOrderWhole = true;
    bool FDefinitionWhole = true;
    bool FWalkingBrokenPart = false;
    // The order document's elements open at its parse error, innermost last.
    std::vector<pugi::xml_node> FBrokenElements;
    bool FTracing = false;
    TStringList *FTraceSink = nullptr;
    TStringList *FErrorSink = nullptr;
    TFormatSettings FFormats;
};
