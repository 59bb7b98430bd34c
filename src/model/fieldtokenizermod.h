#pragma once
// TTokenizer: expands a text template with the field values of table
// objects, line by line. In a template "#" and a field name stand for the
// field's value, a part in "[" "]" is kept only when one of the fields
// directly inside it has a value, and a line in "[[" "]]" is dropped when
// all of them are empty; brackets around text without fields stay as they
// are. The address windows copy an address to the clipboard with it.
//
//   TTokenizer tokenizer;
//   tokenizer.AddObjectFields(*adresse, QString());
//   const QString text = tokenizer.ProcessBlock(vorlage, true);
//
// Names match without regard to case and without a word boundary, longest
// first ("#NAME2" before "#NAME"; "#Namex" is NAME and an x). An empty
// BRIEFANREDE, and "#BRIEFANREDE" where no object has one, read as the
// company's default letter salutation. A line whose brackets do not match
// stays as it is, with one warning for it; the other lines are expanded.
// The objects must outlive the tokenizer's use: it keeps their fields.

#include <QList>
#include <QString>
#include <vector>

class TField;
class TZNDBObject;

class TTokenizer {
public:
    // Unmatched brackets are passed over silently (never set by the windows).
    bool Lenient = false;
    bool UseDefaultSalutation = true;

    // Every used field of the object's query model as prefix + its alias (or
    // column name), unless the name is there already; then its calculated
    // fields; then the short names documents and open items are known by
    // ("RGNR", "KDNR", "KDNNR", "KDKTO").
    void AddObjectFields(TZNDBObject &object, const QString &prefix);
    // One name (kept upper case) standing for the field's value.
    void AddField(const QString &name, TField *field);

    // The template expanded; each line followed by CR LF. With
    // dropEmptyLines an optional line ("[[ ]]") whose fields are all empty
    // is left out.
    QString ProcessBlock(const QString &vorlage, bool dropEmptyLines);

    // The steps of one line: split it into tokens, check its brackets (false
    // after the warning), put it together again.
    void Tokenize(const QString &line);
    bool Scann();
    QString Merge();
    // Set by Merge when the line was an optional line without values.
    bool DropLine() const { return FDropLine; }

    // The company's default letter salutation, read once.
    QString GetDefaultSalutation();

private:
    enum class TTokenKind { Text, Field, LeftBrace, RightBrace };
    struct TToken {
        TTokenKind Kind = TTokenKind::Text;
        int Position = 0; // 0-based in the line
        int Length = 0;
        QString Text;     // the literal text or the field's value
        // Braces: the partner's index, -1 without one; left braces also
        // their level, the fields directly inside and the empty ones among
        // them, and whether they open or continue a "[[".
        int Partner = -1;
        int Level = 0;
        int Fields = 0;
        int EmptyFields = 0;
        bool FirstOfDouble = false;
        bool SecondOfDouble = false;
    };
    struct TFieldEntry {
        QString Name;
        TField *Field = nullptr;
    };

    bool Contains(const QString &name) const;
    void SortFieldList();
    QString FieldValue(const TFieldEntry &entry);
    void FindFields(QString &work, std::vector<bool> &marked, const QString &name, const TFieldEntry *entry);
    void AddTextTokens(const QString &line, const std::vector<bool> &marked);
    bool CheckDoubleBrackets();
    bool Refuse(const QString &message);
    void MergeLeftBrace(int &index, QString &result);
    QString MergeRightBrace(const TToken &token) const;

    QList<TFieldEntry> FFields;
    bool FSorted = true;
    std::vector<TToken> FTokens;
    bool FDropLine = false;
    bool FHaveDefaultSalutation = false;
    QString FDefaultSalutation;
};
