/*
 * Converts RTF to HTML in a single pass over the bytes. A reader hands out characters and control
 * words to a group loop, or to a second loop while a table lasts. Format words mostly just change
 * the current format and raise a flag; the tags follow when the next character is written. Output
 * runs through a buffer in which superfluous tag pairs are removed before lines are cut off.
 * Fonts, colors and styles are looked up at the moment they are used, so their tables must come
 * before the text. A converter object holds the state of one run and serves for one document.
 */
#include "importtool/textconvert/zdrtftohtml.h"

#include "base/codepage.h"
#include "base/exceptions.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// These tests take an int and know ASCII only, so the -1 that the reader gives at the end of the
// input fails each of them and ends the loops built on them.
bool IsLower(int c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsHex(int c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// The argument must have passed IsHex. Setting bit 0x20 folds upper case to lower: "B" is 0x42,
// becomes 0x62 ("b") and gives 1 + 10 = 11.
int HexValue(int c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

// The format in effect: character attributes and the paragraph's alignment.
struct Tr2hFormat {
    bool Hidden = false, Caps = false, Bold = false, Italic = false, Underline = false;
    bool Superscript = false, Subscript = false, Strike = false;
    // -1 means that no font was given, and OpenTags then writes no FACE; the size uses the same
    // mark. Color has the word "none" for this.
    int FontNumber = -1;
    QByteArray Color = "none";
    // In whole points; "\fs" counts half points and is halved before it is stored here.
    int FontSize = -1;
    bool AlignRight = false, AlignCenter = false;
    // How many characters after "\uN" stand in for readers without Unicode
    // ("\ucN"): a setting of the group, but no format of the text.
    int UnicodeFallback = 1;

    void ResetText()
    {
        *this = Tr2hFormat{.AlignRight = AlignRight, .AlignCenter = AlignCenter, .UnicodeFallback = UnicodeFallback};
    }
    void ResetPar() { AlignRight = AlignCenter = false; }
    void ResetAll() { *this = Tr2hFormat{}; }
    bool operator==(const Tr2hFormat &other) const
    {
        Tr2hFormat same = other;
        same.UnicodeFallback = UnicodeFallback;
        return std::tie(Hidden, Caps, Bold, Italic, Underline, Superscript, Subscript, Strike, FontNumber, Color,
                        FontSize, AlignRight, AlignCenter) ==
               std::tie(same.Hidden, same.Caps, same.Bold, same.Italic, same.Underline, same.Superscript,
                        same.Subscript, same.Strike, same.FontNumber, same.Color, same.FontSize, same.AlignRight,
                        same.AlignCenter);
    }
};

// One control word: the lower-case letters and the optional signed number.
struct TWord {
    QByteArray Name;
    bool HasParam = false;
    int Param = 0;
    // "\b0" switches off; "\b" without a number and "\b1" switch on.
    bool Off() const { return HasParam && Param == 0; }
};

// The RTF text with a place to read from. Text put in front (a style's
// control words) is read before the rest; a mark remembers a place to come
// back to (the look-ahead at a table's end).
class TRtfReader {
public:
    explicit TRtfReader(const QByteArray &text) : FMain(text) {}

    // The mark holds its own copy of the text in front, so it stays valid when Insert or Rewind
    // changes that text later.
    struct TMark {
        QByteArray Front;
        qsizetype FrontPos = 0, Pos = 0;
    };

    // Gives a byte as 0 to 255 or -1 at the end; without the unsigned cast a byte 0xFF would look
    // like the end. With 3 bytes left in front, ahead = 5 reads the main text at FPos + 2.
    int Peek(qsizetype ahead = 0) const
    {
        const qsizetype inFront = FFront.size() - FFrontPos;
        if (ahead < inFront)
            return static_cast<unsigned char>(FFront[FFrontPos + ahead]);
        const qsizetype at = FPos + ahead - inFront;
        return at < FMain.size() ? static_cast<unsigned char>(FMain[at]) : -1;
    }
    // At the end of the input this returns -1 and moves nothing, so it can be called there again
    // and again.
    int Get()
    {
        const int c = Peek();
        if (FFrontPos < FFront.size())
            ++FFrontPos;
        else if (FPos < FMain.size())
            ++FPos;
        return c;
    }
    bool AtEnd() const { return Peek() < 0; }
    // Skips raw bytes ("\bin"): as many as there are, at most n.
    void Skip(qint64 n)
    {
        // The text in front is used up first and the remainder counts against the main text. A
        // count larger than what is left stops at the end; n must not be negative.
        const qint64 inFront = std::min<qint64>(n, FFront.size() - FFrontPos);
        FFrontPos += inFront;
        FPos = std::min<qint64>(FMain.size(), FPos + (n - inFront));
    }
    void Insert(const QByteArray &text)
    {
        // What is still unread in front stays behind the new text, and what was already read is
        // dropped, so the front does not grow with each style.
        FFront = text + FFront.mid(FFrontPos);
        FFrontPos = 0;
    }
    TMark Mark() const { return {FFront, FFrontPos, FPos}; }
    void Rewind(const TMark &mark)
    {
        FFront = mark.Front;
        FFrontPos = mark.FrontPos;
        FPos = mark.Pos;
    }
    // Reads the control word whose first letter is next. A blank after it
    // belongs to it; any other delimiter stays.
    TWord ReadWord()
    {
        TWord word;
        // All letters are consumed but at most 32 are kept, so an overlong word is still passed
        // over as one word and simply matches no known name.
        while (IsLower(Peek())) {
            const int c = Get();
            if (word.Name.size() < 32)
                word.Name += char(c);
        }
        bool negative = false;
        // A minus without a digit after it is not part of the word and stays in the text.
        if (Peek() == '-' && IsDigit(Peek(1))) {
            Get();
            negative = true;
        }
        if (IsDigit(Peek())) {
            word.HasParam = true;
            qint64 value = 0;
            while (IsDigit(Peek())) {
                const int d = Get() - '0';
                // Once the value exceeds INT_MAX further digits are read but no longer counted, so
                // the 64-bit value cannot overflow however long the number is. The clamp below
                // then keeps the parameter between -INT_MAX and INT_MAX.
                if (value <= INT_MAX)
                    value = value * 10 + d;
            }
            value = std::min<qint64>(value, INT_MAX);
            word.Param = int(negative ? -value : value);
        }
        // One blank at most is taken: of two blanks after "\b" the second is text.
        if (Peek() == ' ')
            Get();
        return word;
    }
    // Skips the rest of the current group up to its closing brace, which
    // stays as the next character. Escaped braces do not count; "\bin"
    // skips its raw bytes.
    void SkipGroup()
    {
        int depth = 0;
        for (int c = Peek(); c >= 0; c = Peek()) {
            // The brace stays unread because the caller's loop has to see it: it restores the
            // format saved at the group's "{".
            if (c == '}' && depth == 0)
                return;
            Get();
            if (c == '{')
                ++depth;
            else if (c == '}')
                --depth;
            else if (c == '\\') {
                // A word is read whole so that "\bin" is recognized and braces among its raw bytes
                // are not counted. Any other escaped character is taken together with its
                // backslash, which is why "\}" leaves the depth alone.
                if (IsLower(Peek())) {
                    const TWord word = ReadWord();
                    if (word.Name == "bin" && word.Param > 0)
                        Skip(word.Param);
                } else
                    Get();
            }
        }
    }
    // Skips a whole group whose "{" was just read, its "}" included.
    void SkipWholeGroup()
    {
        SkipGroup();
        Get();
    }

private:
    QByteArray FMain;
    qsizetype FPos = 0;
    QByteArray FFront;
    qsizetype FFrontPos = 0;
};

// Text between double quotes of an attribute, and a name read from the
// document's tables, carry no markup.
QByteArray EscapeHtml(const QByteArray &text)
{
    QByteArray out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

QByteArray HtmlColor(int red, int green, int blue)
{
    // The clamp keeps each part at two digits, so the result has seven characters in all: 255, 0,
    // 10 gives "#FF000A".
    const auto part = [](int v) { return QByteArray::number(std::clamp(v, 0, 255), 16).toUpper().rightJustified(2, '0'); };
    return "#" + part(red) + part(green) + part(blue);
}

QByteArray HtmlFontSize(int points)
{
    // 12 points is tested first because it would otherwise fall into the range up to 15. "\fs20"
    // arrives as 10 points and gives "-1". A further step here needs its text in the constructor's
    // list of sizes too, or its empty tags are not cleaned.
    if (points == 12)
        return "+0";
    if (points <= 8)
        return "-2";
    if (points <= 11)
        return "-1";
    if (points <= 15)
        return "+1";
    if (points <= 20)
        return "+2";
    if (points <= 28)
        return "+3";
    return "+4";
}

// The text the table gives for key; nullptr when it has none.
const char *Lookup(const QByteArray &key, std::initializer_list<std::pair<const char *, const char *>> table)
{
    for (const auto &[from, to] : table)
        if (key == from)
            return to;
    return nullptr;
}

bool OneOf(const QByteArray &name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *n) { return name == n; });
}

// Destinations without visible text, skipped whole.
bool IsSkippedDestination(const QByteArray &name, bool inTable)
{
    // In a table the whole "{\*\pn ...}" group is skipped, so the ready-made number in "\pntext"
    // is kept there. Outside, ReadNumbering builds the number and "\pntext" would show it twice.
    if (inTable && (name == "pntxtb" || name == "pntxta"))
        return true;
    if (!inTable && (name == "info" || name == "pntext"))
        return true;
    return OneOf(name, {"bkmkstart", "bkmkend", "filetbl", "footer", "footerf", "footerl", "footerr", "footnote",
                        "header", "headerf", "headerl", "headerr", "levelnumbers", "leveltext", "list", "listlevel",
                        "listname", "listoverridetable", "listtable", "pict", "revtbl", "sp", "template"});
}

// Style control words that say nothing the converter shows, and those that
// would make a style call itself.
bool IsDroppedStyleWord(const QByteArray &name)
{
    // A kept "\s3" in style 3 would be read again as soon as the style's words are inserted, call
    // the style once more and so on without end.
    return OneOf(name, {"widctlpar", "adjustright", "nowidctlpar", "keepn", "cgrid", "widctl", "sbasedon", "snext",
                        "sa", "sb", "lang", "slmult", "sl", "outlinelevel", "kerning", "expndtw", "expnd", "tx", "s",
                        "cs", "ds", "ts"});
}

// The highest digit 1 to 9 last in text from the given place on; 0 for none.
int LastLevelDigit(const QByteArray &text, qsizetype from)
{
    // The search runs backwards from the end of the name. "heading 2" with from = 7 gives 2, "toc
    // 3" with from = 3 gives 3; from skips the length of the keyword.
    for (qsizetype i = text.size() - 1; i >= from; --i)
        if (text[i] >= '1' && text[i] <= '9')
            return text[i] - '0';
    return 0;
}

// A paragraph style as a list of control words. Applying it means putting these words in front of
// the unread input, so a style needs no format logic of its own.
struct TStyle {
    bool Defined = false;
    std::vector<QByteArray> Words; // "\b", "\fs32", ...
    QByteArray Text() const
    {
        QByteArray text;
        for (const QByteArray &w : Words)
            text += w;
        // The closing blank ends the last word: without it "\b" before the text "old" would be
        // read as the word "\bold". ReadWord swallows the blank, so it never shows.
        return text.isEmpty() ? text : text + ' ';
    }
    bool SetsIndent() const
    {
        return std::any_of(Words.begin(), Words.end(),
                           [](const QByteArray &w) { return w.startsWith("\\fi") || w.startsWith("\\li"); });
    }
};

constexpr int MaxFonts = 201;
// The highest style number that is accepted, not a count; the style array therefore has one place
// more.
constexpr int MaxStyle = 300;
// Bounds the open "<UL>" tags, whatever indents or bullets the document asks for.
constexpr int MaxListLevel = 21;
constexpr int ListIndentStep = 285; // twips of indent per list level

class TRtfToHtml {
public:
    TRtfToHtml(const QByteArray &rtf, const QStringList &options)
        : FIn(rtf),
          FNoFonts(options.contains(QStringLiteral("noFonts"))),
          FOptimize(options.contains(QStringLiteral("optimize"))),
          FOnlyDefinite(options.contains(QStringLiteral("onlyDefiniteOpt")))
    {
        // -1 means that no style is known for a level. Levels run from 1 to 9 and serve directly
        // as index, so place 0 stays unused.
        FTocStyle.fill(-1);
        FHeadStyle.fill(-1);
        FTocCount.fill(0);
        FHeadCount.fill(0);
        if (FOptimize) {
            // There are two kinds of pairs: an element without content, and an end directly
            // followed by the same start. Removing "</B><B>" joins two bold runs into one.
            for (const char *pair : {"<B></B>", "<I></I>", "<U></U>", "</B><B>", "</I><I>", "</U><U>",
                                     "<SUP></SUP>", "<SUB></SUB>", "<S></S>", "</SUP><SUP>", "</SUB><SUB>",
                                     "</S><S>", "<CENTER></CENTER>", "</CENTER><CENTER>",
                                     "<DIV ALIGN=right></DIV>", "</DIV><DIV ALIGN=right>"})
                AddCleaning(pair);
            // These are the values HtmlFontSize can return.
            for (const char *size : {"-2", "-1", "+0", "+1", "+2", "+3", "+4"})
                AddCleaning(QByteArray("<FONT SIZE=") + size + "></FONT>");
        }
        // Both apply without "optimize" too. "\pard" closes the lists and the next bullet opens
        // one again; with "</UL><UL>" removed, neighboring items stay in one list.
        AddCleaning("<UL></UL>");
        AddCleaning("</UL><UL>");
    }

    QByteArray Run()
    {
        WriteLine("<HTML>");
        WriteLine("<HEAD>");
        WriteLine("</HEAD>");
        WriteLine(R"(<BODY TEXT="#000000" BGCOLOR="#FFFFFF" LINK="#3333FF" VLINK="#999999" ALINK="#FF0000">)");
        ProcessText();
        // Closing goes from the inside out: a link lies within the character tags, these within
        // the alignment, and that within the lists. The buffer is written last because it still
        // holds the end of the text.
        CloseLink();
        CloseTags();
        CloseAlignment();
        CloseLists();
        WriteLine(FBuffer);
        WriteLine("</BODY>");
        WriteLine("</HTML>");
        return FOut;
    }

private:
    TRtfReader FIn;
    const bool FNoFonts, FOptimize, FOnlyDefinite;

    QByteArray FOut;    // the lines written
    QByteArray FBuffer; // output not yet written as a line
    std::vector<QByteArray> FCleaning; // texts removed from the output
    // Tells Clean how far back a removable text may begin before the newly added part.
    qsizetype FLongestCleaning = 0;

    struct TFont {
        int Number;
        QByteArray Name; // escaped for an attribute
    };
    std::vector<TFont> FFonts;
    std::vector<QByteArray> FColors;
    std::array<TStyle, MaxStyle + 1> FStyles;
    // FTocStyle and FHeadStyle give the style number for each level. The two counters run side by
    // side: the second contents entry of level 1 links to "#1-2" and the second heading of level 1
    // is named "1-2", so entries and headings must come in the same order.
    std::array<int, 10> FTocStyle, FHeadStyle, FTocCount, FHeadCount;

    Tr2hFormat FFmt;
    std::vector<Tr2hFormat> FGroups; // the formats saved by the open groups
    char32_t FHighSurrogate = 0;     // the first half of a letter beyond 16 bits
    std::vector<QByteArray> FTagStack; // closing tags, most recent last
    QByteArray FAlignOpen;             // closing tag of the paragraph's alignment

    int FListLevel = 0;
    // Twips of "\fi" and "\li" since the last "\pard"; FNewIndent turns false at the first "\li",
    // and later indents are then ignored.
    int FIndentSum = 0;
    bool FNewIndent = true;
    QByteArray FNumBefore, FNumAfter, FNumText;
    // -1 means that no number has been given yet.
    int FNumber = -1;
    bool FNumbering = false;
    // FFormatChanged says that the open tags no longer match FFmt, FParStart that the paragraph
    // has no character yet. Both are settled in HtmlChar when the next character comes.
    bool FFormatChanged = false, FParStart = true, FNumBody = false, FBulletOpen = false, FItemPending = false;
    bool FBookmarkPar = false, FTocPar = false, FLinkPending = false, FLinkOpen = false, FAnchorPending = false;
    int FTocLevel = 0, FAnchorLevel = 0;

    // Tables: 0 outside, 1 in a cell (output written), 2 after a cell and
    // 3 after a row (output kept in FPending).
    int FTableState = 0;
    // Whether text after a cell is the start of another cell shows only later: "\cell" writes it
    // out as one, "\row" discards it.
    QByteArray FPending;

    // ---- output ----

    void AddCleaning(const QByteArray &text)
    {
        // Two fonts of the same name would otherwise add the same texts twice and slow down each
        // search.
        if (std::find(FCleaning.begin(), FCleaning.end(), text) != FCleaning.end())
            return;
        FCleaning.push_back(text);
        FLongestCleaning = std::max(FLongestCleaning, text.size());
    }

    void Emit(const QByteArray &text)
    {
        // The table code calls WriteHtml directly for its own tags, as these must not end up in
        // the pending text.
        if (FTableState >= 2)
            FPending += text;
        else
            WriteHtml(text);
    }

    // Appends to the output buffer, removes what the cleaning list names and
    // writes the complete lines: up to each "<P>" (else "<BR>"), and a long
    // rest that ends with a tag. The buffer was clean before, so only what
    // touches the new text is searched.
    void WriteHtml(const QByteArray &text)
    {
        if (text.isEmpty())
            return;
        const qsizetype changed = Clean(FBuffer.size(), text);
        // The search goes back four characters because a "<BR>" can begin in the older text and be
        // completed by the new one.
        for (qsizetype from = std::max<qsizetype>(0, changed - 4);;) {
            // "<P>" takes precedence even when a "<BR>" stands before it; that "<BR>" then lies
            // within the written line.
            qsizetype at = FBuffer.indexOf("<P>", from), length = 3;
            if (at < 0) {
                at = FBuffer.indexOf("<BR>", from);
                length = 4;
            }
            if (at < 0)
                break;
            WriteLine(FBuffer.left(at + length));
            FBuffer.remove(0, at + length);
            from = 0;
        }
        // Text that has been written out can no longer be cleaned. A rest that ends with "<UL>" or
        // "</UL>" therefore waits in the buffer, so that the list tag that follows can still form
        // a removable pair with it.
        if (FBuffer.size() > 100 && FBuffer.endsWith('>') && !FBuffer.endsWith("L>") && !FBuffer.endsWith("A>")) {
            WriteLine(FBuffer);
            FBuffer.clear();
        }
    }

    // Appends text and removes the cleaning texts, the earliest first, until
    // none is left. Answers the lowest place that changed.
    qsizetype Clean(qsizetype oldSize, const QByteArray &text)
    {
        FBuffer += text;
        qsizetype lowest = oldSize;
        // A match that reaches the new text begins at most the longest length minus one before it.
        // With a longest text of 9 and an old size of 20 the search starts at 12: nine characters
        // from there end at 20, the first new one.
        qsizetype from = std::max<qsizetype>(0, oldSize - FLongestCleaning + 1);
        for (;;) {
            qsizetype found = -1, length = 0;
            // Each cleaning text begins with "<", so no other place needs to be compared.
            for (qsizetype at = FBuffer.indexOf('<', from); at >= 0 && found < 0; at = FBuffer.indexOf('<', at + 1))
                for (const QByteArray &c : FCleaning)
                    if (FBuffer.size() - at >= c.size() &&
                        QByteArrayView(FBuffer).sliced(at, c.size()).compare(c, Qt::CaseInsensitive) == 0) {
                        found = at;
                        length = c.size();
                        break;
                    }
            if (found < 0)
                return lowest;
            FBuffer.remove(found, length);
            lowest = std::min(lowest, found);
            // A removal can bring a new pair together, so the search steps back. "<B><I>" plus
            // "</I></B>" first loses "<I></I>" at place 3, and the "<B></B>" that is left begins
            // at 0.
            from = std::max<qsizetype>(0, found - FLongestCleaning + 1);
        }
    }

    void WriteLine(const QByteArray &line)
    {
        // Links are made here and not in Emit, because an address arrives there one character at a
        // time and is complete only in the line.
        FOut += WithLinks(line);
        FOut += "\r\n";
    }

    // Every "http://" address, up to a "<", blank, comma or double quote,
    // becomes a link.
    static QByteArray WithLinks(const QByteArray &line)
    {
        qsizetype at = line.indexOf("http://");
        if (at < 0)
            return line;
        QByteArray out;
        qsizetype done = 0;
        while (at >= 0) {
            qsizetype end = at + 7;
            while (end < line.size() && line[end] != '<' && line[end] != ' ' && line[end] != ',' && line[end] != '"')
                ++end;
            out += line.mid(done, at - done);
            const QByteArray address = line.mid(at, end - at);
            if (address.size() > 7)
                out += "<A HREF=\"" + address + "\">" + address + "</A>";
            else
                out += address;
            done = end;
            at = line.indexOf("http://", end);
        }
        return out + line.mid(done);
    }

    // ---- tags ----

    void PushTag(const QByteArray &open, const QByteArray &close)
    {
        // The opening tag goes out at once and its end tag is remembered; since TakeClosingTags
        // reads the stack backwards, the elements nest properly.
        Emit(open);
        FTagStack.push_back(close);
    }

    void OpenTags()
    {
        const std::pair<bool, QByteArray> plainTags[] = {{FFmt.Bold, "B"},      {FFmt.Italic, "I"},
                                                         {FFmt.Underline, "U"}, {FFmt.Subscript, "SUB"},
                                                         {FFmt.Superscript, "SUP"}, {FFmt.Strike, "S"}};
        for (const auto &[on, tag] : plainTags)
            if (on)
                PushTag("<" + tag + ">", "</" + tag + ">");
        if (FFmt.Color != "none")
            PushTag("<FONT COLOR=\"" + FFmt.Color + "\">", "</FONT>");
        if (FFmt.FontNumber >= 0) {
            // A number that is not in the font table gives an empty name and thus no tag. Pushing
            // an end tag without a start would unbalance the output.
            const QByteArray name = FontName(FFmt.FontNumber);
            if (!name.isEmpty())
                PushTag("<FONT FACE=\"" + name + "\">", "</FONT>");
        }
        if (FFmt.FontSize >= 0)
            PushTag("<FONT SIZE=" + HtmlFontSize(FFmt.FontSize) + ">", "</FONT>");
    }

    QByteArray FontName(int number) const
    {
        // The first entry wins when a number occurs twice in the font table.
        for (const TFont &font : FFonts)
            if (font.Number == number)
                return font.Name;
        return {};
    }

    QByteArray TakeClosingTags()
    {
        // The tags are returned and not written, because the table code has to place them right
        // before "</TD>" or in the pending text. The stack is empty afterwards, so a second call
        // adds nothing.
        QByteArray text;
        for (auto it = FTagStack.rbegin(); it != FTagStack.rend(); ++it)
            text += *it;
        FTagStack.clear();
        return text;
    }
    void CloseTags() { Emit(TakeClosingTags()); }

    QByteArray TakeAlignment() { return std::exchange(FAlignOpen, {}); }
    void CloseAlignment() { Emit(TakeAlignment()); }

    void CloseLists()
    {
        for (; FListLevel > 0; --FListLevel)
            Emit("</UL>");
    }

    void CloseLink()
    {
        // The group loop calls this at each brace and control word, so a contents link covers the
        // text up to the next of these.
        if (FLinkOpen) {
            Emit("</A>");
            FLinkOpen = false;
        }
    }

    void SetFlag(bool &flag, bool on)
    {
        // Only a real change raises the flag. A repeated "\b" within bold text would otherwise
        // close all tags and open them again.
        if (flag != on) {
            flag = on;
            FFormatChanged = true;
        }
    }
    template <typename T> void SetValue(T &field, const T &value)
    {
        if (field != value) {
            field = value;
            FFormatChanged = true;
        }
    }

    // ---- characters ----

    // One character's HTML: a byte, "'" and two hex digits from "\'", a
    // symbol "&name;", or "&&" and text that is written as it is.
    QByteArray PlainChar(const QByteArray &token) const
    {
        // A "&" typed in the text arrives as a single byte, so the double "&&" cannot be confused
        // with it.
        if (token.startsWith("&&"))
            return token.mid(2);
        // The length is tested before the quote: a lone "'" is a character of the text, while
        // "'e4" is a hex code.
        if (token.size() == 1)
            return ByteChar(static_cast<unsigned char>(token[0]));
        if (token.startsWith('\''))
            return HexChar(token.mid(1));
        if (const char *html = Lookup(token, {{"&tab;", "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"},
                                              {"&quote;", "'"}, {"&dblquote;", "\""}, {"&emspace;", "&nbsp;&nbsp;"},
                                              {"&emdash;", "--"}, {"&endash;", "-"},
                                              {"&pict;", "<P>[*** picture ***]<P>"}}))
            return html;
        return "&nbsp;"; // "&enspace;", "&nbsp;"
    }

    QByteArray ByteChar(unsigned char c) const
    {
        switch (c) {
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '&': return "&amp;";
        }
        // Control characters below the blank give nothing, except the tab.
        if (c < 0x20 && c != '\t')
            return {};
        // Only a to z are raised here; the umlauts under "\caps" are handled by HexChar.
        if (FFmt.Caps && IsLower(c))
            c = c - 'a' + 'A';
        return QByteArray(1, char(c));
    }

    // Only the lower-case codes of the umlauts get entities; any other code
    // is its character, escaped like a character of the text.
    QByteArray HexChar(const QByteArray &code) const
    {
        // With "\caps" in effect "e4" is looked up as "c4" and gives "&Auml;" instead of "&auml;".
        const QByteArray lower = FFmt.Caps ? code == "e4" ? "c4" : code == "f6" ? "d6" : code == "fc" ? "dc" : code : code;
        if (const char *html = Lookup(lower, {{"c4", "&Auml;"}, {"d6", "&Ouml;"}, {"dc", "&Uuml;"}, {"e4", "&auml;"},
                                              {"f6", "&ouml;"}, {"fc", "&uuml;"}, {"df", "&szlig;"}, {"b7", "&middot;"}}))
            return html;
        // The way through ByteChar keeps the markup intact: "\'3c" is the byte 0x3C and comes out
        // as "&lt;".
        return ByteChar(static_cast<unsigned char>(HexValue(code[0]) * 16 + HexValue(code[1])));
    }

    // What comes before each character of the text: a pending list item, the
    // number of a numbered paragraph.
    void BeforeChar()
    {
        // The item is opened only when text arrives, so the last paragraph end of a list leaves no
        // empty item behind.
        if (FItemPending) {
            Emit("<LI type=disc>");
            FItemPending = false;
        }
        // The number goes to HtmlChar directly, since TextChar would come back here. Taking it
        // with exchange makes sure that it appears once.
        if (FParStart && FNumBody && !FNumText.isEmpty())
            HtmlChar("&&" + std::exchange(FNumText, {}));
    }

    void HtmlChar(const QByteArray &token)
    {
        bool open = false;
        if (FFormatChanged) {
            // The old tags end before the alignment starts and the new ones begin after it, so the
            // character tags always lie inside the paragraph's alignment.
            CloseTags();
            open = true;
        }
        if (FParStart) {
            if (FAlignOpen.isEmpty() && FFmt.AlignCenter) {
                Emit("<CENTER>");
                FAlignOpen = "</CENTER>";
            } else if (FAlignOpen.isEmpty() && FFmt.AlignRight) {
                Emit("<DIV ALIGN=right>");
                FAlignOpen = "</DIV>";
            }
            // The paragraph end closed the tags, so they are opened again here even if the format
            // is the same as before.
            open = true;
        }
        if (open)
            OpenTags();
        FFormatChanged = FParStart = false;
        if (FTocPar && FLinkPending) {
            const int count = ++FTocCount[FTocLevel];
            Emit("<A HREF=\"#" + QByteArray::number(FTocLevel) + "-" + QByteArray::number(count) + "\">");
            FLinkPending = false;
            FLinkOpen = true;
        }
        // Hidden text still takes all the steps above and below and merely contributes no
        // characters.
        const QByteArray text = FFmt.Hidden ? QByteArray() : PlainChar(token);
        if (FAnchorPending) {
            const int count = ++FHeadCount[FAnchorLevel];
            // The anchor encloses just the first character of the heading; as a jump target that
            // is enough.
            Emit("<A NAME=\"" + QByteArray::number(FAnchorLevel) + "-" + QByteArray::number(count) + "\">" + text +
                 "</A>");
            FAnchorPending = false;
        } else
            Emit(text);
    }

    void TextChar(const QByteArray &token)
    {
        BeforeChar();
        HtmlChar(token);
    }

    // After a backslash that is not followed by a letter: the control
    // symbols. Answers false for "\*", which the caller handles.
    bool ControlSymbol(bool inTable)
    {
        const int c = FIn.Get();
        switch (c) {
        case '\\': case '{': case '}': TextChar(QByteArray(1, char(c))); break;
        case '~': TextChar("&nbsp;"); break;
        case '_': TextChar("-"); break;
        case '\'':
            // Two hex digits give a character; anything else is dropped.
            if (IsHex(FIn.Peek()) && IsHex(FIn.Peek(1))) {
                // The quote in front marks the token as a hex code for PlainChar.
                QByteArray token("'");
                token += char(FIn.Get());
                token += char(FIn.Get());
                TextChar(token);
            }
            break;
        case '*': return false;
        case '\r': case '\n':
            // The escaped line end is a paragraph end in RTF.
            if (inTable)
                TableWord(TWord{"par"});
            else
                Html(TWord{"par"});
            break;
        default: break; // "\-", unknown symbols and the end of the input
        }
        return true;
    }

    // ---- the group loop ----

    void ProcessText()
    {
        while (!FIn.AtEnd()) {
            const int c = FIn.Get();
            switch (c) {
            case '{':
                CloseLink();
                FGroups.push_back(FFmt);
                break;
            case '}':
                CloseLink();
                // A surplus closing brace has no saved format and is ignored.
                if (!FGroups.empty()) {
                    RestoreFormat(FGroups.back());
                    FGroups.pop_back();
                }
                break;
            case '\\':
                if (IsLower(FIn.Peek()))
                    ControlWord(FIn.ReadWord());
                else if (!ControlSymbol(false))
                    Starred();
                break;
            // Plain line ends in RTF only break up the source; paragraphs come from "\par".
            case '\r': case '\n': break;
            default: TextChar(QByteArray(1, char(c)));
            }
        }
    }

    void RestoreFormat(const Tr2hFormat &saved)
    {
        if (!(FFmt == saved)) {
            CloseTags();
            FFormatChanged = true;
        }
        FFmt = saved;
    }

    void ControlWord(const TWord &word)
    {
        CloseLink();
        const QByteArray &name = word.Name;
        if (name == "fonttbl")
            ReadFontTable();
        else if (name == "colortbl")
            ReadColorTable();
        else if (name == "stylesheet")
            ReadStyleSheet();
        else if (name == "s" && word.HasParam)
            ApplyStyle(word.Param);
        else if (name == "trowd") {
            // A table must not begin inside character tags or lists. "\trowd" itself is already
            // read, so ProcessTable starts with the first row open.
            CloseTags();
            CloseLists();
            ProcessTable();
        } else if (!Skipped(word, false))
            Html(word);
    }

    // Skips a destination without visible text (a picture leaves its
    // placeholder) or the raw bytes of "\bin"; false for any other word.
    bool Skipped(const TWord &word, bool inTable)
    {
        if (IsSkippedDestination(word.Name, inTable)) {
            // The closing brace is left for the running loop, which restores the format saved at
            // the opening one.
            FIn.SkipGroup();
            if (word.Name == "pict")
                TextChar("&pict;");
            return true;
        }
        if (word.Name == "bin") {
            // The parameter can be negative or absent, and Skip needs a count from 0 up.
            FIn.Skip(std::max(0, word.Param));
            return true;
        }
        return false;
    }

    // "\*": paragraph numbering, a bookmark (a paragraph mark), or a
    // destination this converter does not know and skips.
    void Starred()
    {
        while (FIn.Peek() == ' ' || FIn.Peek() == '\r' || FIn.Peek() == '\n')
            FIn.Get();
        if (FIn.Peek() == '\\' && IsLower(FIn.Peek(1))) {
            FIn.Get();
            const TWord word = FIn.ReadWord();
            if (word.Name == "pn" && !word.HasParam) {
                ReadNumbering();
                return;
            }
            // Several bookmarks in one paragraph give a single "<P>"; the next "\par" allows
            // another.
            if (word.Name.startsWith("bkmk") && !FBookmarkPar) {
                Emit("<P>");
                FBookmarkPar = true;
            }
        }
        // Whether the word after "\*" was read or not, the rest of its group goes, up to the brace
        // that the group loop needs.
        FIn.SkipGroup();
    }

    void ApplyStyle(int number)
    {
        if (number < 0 || number > MaxStyle)
            return;
        for (int level = 1; level <= 9; ++level) {
            // A contents entry becomes a link only when a heading style of the same level is
            // known; otherwise the link would have no target.
            if (FTocStyle[level] == number && FHeadStyle[level] >= 0) {
                FTocPar = FLinkPending = true;
                FTocLevel = level;
                break;
            }
            if (FHeadStyle[level] == number) {
                FAnchorPending = true;
                FAnchorLevel = level;
            }
        }
        // The style's words are now read as if they stood in the document. Those that follow "\s"
        // in the text come after them and so override the style.
        if (FStyles[number].Defined)
            FIn.Insert(FStyles[number].Text());
    }

    // The format and text commands.
    void Html(const TWord &word)
    {
        const QByteArray &n = word.Name;
        const bool on = !word.Off();
        if (n == "plain") {
            FFmt.ResetText();
            FFormatChanged = true;
            CloseTags();
        } else if (n == "pard" || n == "sectd") {
            // A new paragraph setting ends numbering, contents entry, bullets and lists, while the
            // character format stays as it is.
            FFmt.ResetPar();
            FNumBefore.clear();
            FNumAfter.clear();
            FNumText.clear();
            FTocPar = false;
            FIndentSum = 0;
            FNewIndent = true;
            FItemPending = false;
            FNumbering = FNumBody = false;
            FNumber = -1;
            CloseLists();
            FBulletOpen = false;
        } else if (n == "v")
            FFmt.Hidden = on;
        else if (n == "caps")
            FFmt.Caps = on;
        else if (n == "b")
            SetFlag(FFmt.Bold, on);
        else if (n == "i")
            SetFlag(FFmt.Italic, on);
        else if (OneOf(n, {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulth", "ulwave"}))
            SetFlag(FFmt.Underline, on);
        else if (n == "ulnone")
            SetFlag(FFmt.Underline, false);
        else if (n == "super" || n.startsWith("up"))
            SetFlag(FFmt.Superscript, true);
        else if (n == "sub" || n.startsWith("dn"))
            SetFlag(FFmt.Subscript, true);
        else if (n == "nosupersub") {
            // "\super" and "\sub" do not clear each other, so both flags are switched off here.
            SetFlag(FFmt.Superscript, false);
            SetFlag(FFmt.Subscript, false);
        } else if (n == "strike" || n == "strikedl")
            SetFlag(FFmt.Strike, on);
        else if (n == "f" && word.HasParam) {
            if (!FNoFonts)
                SetValue(FFmt.FontNumber, word.Param);
        } else if (n == "fs" && word.HasParam)
            SetValue(FFmt.FontSize, word.Param / 2);
        else if (n == "cf" && word.HasParam) {
            // A color number outside the table gets the first entry. Before any color table has
            // been read, "\cf" has no effect.
            if (!FColors.empty())
                SetValue(FFmt.Color, word.Param >= 0 && size_t(word.Param) < FColors.size() ? FColors[word.Param]
                                                                                              : FColors[0]);
        } else if (n == "li" && word.HasParam && word.Param >= 0) {
            // Indent is shown by nested lists, one for each begun step of 285 twips. "\li720"
            // opens three, as 0, 285 and 570 lie below 720; "\fi-360\li720" adds up to 360 and
            // opens two.
            if (FNewIndent) {
                FIndentSum += word.Param;
                FNewIndent = false;
                while (FListLevel < MaxListLevel && FListLevel * ListIndentStep < FIndentSum) {
                    Emit("<UL>");
                    ++FListLevel;
                }
            }
        } else if (n == "fi" && word.HasParam) {
            // The first-line indent counts only when it comes before "\li", as it is added to the
            // sum that "\li" evaluates.
            if (FNewIndent)
                FIndentSum += word.Param;
        } else if (n == "qc")
            FFmt.AlignCenter = true;
        else if (n == "qr")
            FFmt.AlignRight = true;
        else if (n == "par" || n == "sect") {
            // The tags go first because they lie inside the alignment. With both flags set, the
            // next character opens everything anew.
            CloseTags();
            CloseAlignment();
            FFormatChanged = FParStart = true;
            if (FBulletOpen) {
                // In a bullet list the paragraph end is the item's end, and the next item waits
                // for its first character.
                Emit("</LI>");
                FItemPending = true;
            } else {
                Emit("<BR>");
                // ReadNumbering wrote the current number, so the next one is prepared here: after
                // 1, with "(" before and ")" behind, it is "(2)". BeforeChar writes it when the
                // paragraph gets text.
                if (FNumbering && FNumber >= 0)
                    FNumText = FNumBefore + QByteArray::number(++FNumber) + FNumAfter;
            }
            FBookmarkPar = false;
        } else if (n == "line")
            Emit("<BR>");
        else if (n == "page")
            Emit("<BR><HR><BR>");
        else if (n == "tab")
            TextChar("&tab;");
        else if (n == "emdash" || n == "endash" || n == "emspace" || n == "enspace")
            TextChar("&" + n + ";");
        else if (n == "lquote" || n == "rquote")
            TextChar("&quote;");
        else if (n == "ldblquote" || n == "rdblquote")
            TextChar("&dblquote;");
        else if (n == "uc" && word.HasParam)
            FFmt.UnicodeFallback = std::max(0, word.Param);
        else if (n == "u" && word.HasParam)
            UnicodeLetter(word.Param);
    }

    // "\uN": the letter N (above 32767 written negative), then the
    // characters that stand in for it are passed over. A letter the body's
    // code page holds is written as its byte, any other as its HTML
    // reference, a pair of surrogates as one.
    void UnicodeLetter(int param)
    {
        // The parameter is a signed 16-bit value: -10179 becomes 65536 - 10179 = 55357, the first
        // half of a pair.
        const char32_t code = char32_t(param < 0 ? param + 0x10000 : param);
        SkipUnicodeFallback();
        if (QChar::isHighSurrogate(code)) {
            FHighSurrogate = code;
            return;
        }
        char32_t letter = code;
        // The halves 55357 and 56832 combine to the letter 128512, which is written as
        // "&#128512;".
        if (QChar::isLowSurrogate(code) && FHighSurrogate)
            letter = QChar::surrogateToUcs4(char16_t(FHighSurrogate), char16_t(code));
        FHighSurrogate = 0;
        const QString text = QString::fromUcs4(&letter, 1);
        // The byte goes through TextChar like typed text, so it is escaped and follows "\caps".
        // The reference below carries the "&&" prefix, or its own "&" would be escaped.
        if (letter >= 0x20 && letter < 0x10000 && IsAnsiText(text))
            TextChar(ToAnsi(text));
        else
            TextChar("&&&#" + QByteArray::number(quint32(letter)) + ';');
    }

    // The stand-ins: characters of the text or "\'" codes; a group or a
    // control word ends them early, line ends do not count.
    void SkipUnicodeFallback()
    {
        for (int left = FFmt.UnicodeFallback; left > 0;) {
            const int c = FIn.Peek();
            if (c < 0 || c == '{' || c == '}' || (c == '\\' && FIn.Peek(1) != '\''))
                return;
            FIn.Get();
            if (c == '\\') {
                FIn.Get();
                // At most two hex digits belong to the code; a digit after them is the next
                // character.
                for (int digit = 0; digit < 2 && IsHex(FIn.Peek()); ++digit)
                    FIn.Get();
            }
            if (c != '\r' && c != '\n')
                --left;
        }
    }

    // ---- the document's tables ----

    // A name in a table: its text with "\'" codes as their characters.
    QByteArray ReadTableText(QByteArray &text, int c)
    {
        // c has already been read; what belongs to an escape is taken from the reader here. The
        // result is appended to text, so the caller can call this once per character.
        if (c == '\\') {
            const int next = FIn.Get();
            if (next == '\'' && IsHex(FIn.Peek()) && IsHex(FIn.Peek(1))) {
                const int high = HexValue(FIn.Get());
                text += char(high * 16 + HexValue(FIn.Get()));
            } else if (next >= 0 && next != '\'')
                text += char(next);
        } else if (c != '\r' && c != '\n')
            text += char(c);
        return text;
    }

    void ReadFontTable()
    {
        // The depth is 0 between entries and 1 inside one; deeper groups are consumed whole by
        // ReadFontSubgroup. The table can also list its fonts without inner groups.
        int depth = 0;
        int number = -1;
        QByteArray name, alternative;
        bool named = false; // the name ended at ";"
        const auto finish = [&] {
            // A number of -1 means that no entry is open, so a second call for the same entry, say
            // after ";" and at the end, adds nothing.
            if (number >= 0) {
                // The alternative name is preferred to the font's own name when there is one.
                AddFont(number, alternative.isEmpty() ? name.trimmed() : alternative.trimmed());
                number = -1;
            }
            name.clear();
            alternative.clear();
            named = false;
        };
        for (int c = FIn.Peek(); c >= 0; c = FIn.Peek()) {
            if (c == '}') {
                // The table's own closing brace stays for the group loop.
                if (depth == 0)
                    break;
                FIn.Get();
                if (--depth == 0)
                    finish();
                continue;
            }
            FIn.Get();
            if (c == '{') {
                if (depth == 0) {
                    depth = 1;
                    continue;
                }
                ReadFontSubgroup(alternative);
            } else if (c == '\\' && IsLower(FIn.Peek())) {
                const TWord word = FIn.ReadWord();
                if (word.Name == "f" && word.HasParam) {
                    // In a table without inner groups the next "\f" may be what ends the entry
                    // before it.
                    finish();
                    number = word.Param;
                }
            } else if (c == ';') {
                // Text between the ";" and the closing brace is no longer part of the name.
                if (number >= 0 && !named)
                    named = true;
                if (depth == 0)
                    finish();
            } else if (number >= 0 && !named)
                ReadTableText(name, c);
        }
        finish();
    }

    // A group inside a font entry: "{\*\falt name}" gives the alternative
    // name, any other (a panose number) is skipped.
    void ReadFontSubgroup(QByteArray &alternative)
    {
        // The test for the alternative name may read any number of characters, even a closing
        // brace. The mark allows a return to the start so that the group can be skipped with its
        // braces counted correctly.
        const TRtfReader::TMark start = FIn.Mark();
        if (FIn.Get() == '\\' && FIn.Get() == '*') {
            while (FIn.Peek() == ' ')
                FIn.Get();
            if (FIn.Get() == '\\' && FIn.ReadWord().Name == "falt") {
                alternative.clear();
                for (int c = FIn.Get(); c >= 0 && c != '}'; c = FIn.Get())
                    ReadTableText(alternative, c);
                return;
            }
        }
        FIn.Rewind(start);
        FIn.SkipWholeGroup();
    }

    void AddFont(int number, const QByteArray &name)
    {
        if (FNoFonts || FFonts.size() >= size_t(MaxFonts))
            return;
        // Escaped once here, so that the tag written by OpenTags and the cleaning texts below are
        // the same character for character.
        const QByteArray escaped = EscapeHtml(name);
        FFonts.push_back({number, escaped});
        // Clean compares each cleaning text at each "<", so the list is kept short: only the first
        // three fonts are entered.
        if (FOptimize && FFonts.size() <= 3) {
            AddCleaning("<FONT FACE=\"" + escaped + "\"></FONT>");
            // The end tag in this pair does not tell whether it closes a face, a color or a size.
            // With "onlyDefiniteOpt" the pair is therefore not removed.
            if (!FOnlyDefinite)
                AddCleaning("</FONT><FONT FACE=\"" + escaped + "\">");
        }
    }

    void ReadColorTable()
    {
        int red = 0, green = 0, blue = 0;
        bool given = false;
        for (int c = FIn.Peek(); c >= 0 && c != '}'; c = FIn.Peek()) {
            FIn.Get();
            if (c == '{')
                FIn.SkipWholeGroup();
            else if (c == '\\' && IsLower(FIn.Peek())) {
                const TWord word = FIn.ReadWord();
                int *part = word.Name == "red" ? &red : word.Name == "green" ? &green : word.Name == "blue" ? &blue : nullptr;
                if (part) {
                    *part = word.Param;
                    given = true;
                }
            } else if (c == ';') {
                // An entry without values, such as the leading ";", is stored as "#000000" too.
                // Without it the numbers of "\cf" would be off by one.
                FColors.push_back(HtmlColor(red, green, blue));
                // A color without values gets no cleaning text.
                if (FOptimize && given)
                    AddCleaning("<FONT COLOR=\"" + FColors.back() + "\"></FONT>");
                red = green = blue = 0;
                given = false;
            }
        }
    }

    void ReadStyleSheet()
    {
        // Only groups define styles; control words between them are read and ignored, and the
        // closing brace stays for the group loop.
        for (int c = FIn.Peek(); c >= 0 && c != '}'; c = FIn.Peek()) {
            FIn.Get();
            if (c == '{')
                ReadStyle();
            else if (c == '\\' && IsLower(FIn.Peek()))
                FIn.ReadWord();
        }
    }

    // One style group, its "{" read: number, control words and name.
    void ReadStyle()
    {
        std::vector<QByteArray> words;
        QByteArray name;
        // A style group that does not begin with "\s" defines style 0.
        int number = 0, basedOn = -1;
        bool first = true, skip = false, named = false;
        for (int c = FIn.Get(); c >= 0 && c != '}'; c = FIn.Get()) {
            if (c == '{') {
                FIn.SkipWholeGroup();
                continue;
            }
            if (c == '\\' && IsLower(FIn.Peek())) {
                const TWord word = FIn.ReadWord();
                // Only the first word can name the kind of style: "\s" is a paragraph style,
                // "\ds", "\ts" and "\cs" are sections, tables and characters, which are not kept.
                if (first && word.Name == "s")
                    number = word.HasParam ? word.Param : 0;
                else if (first && (word.Name == "ds" || word.Name == "ts" || word.Name == "cs"))
                    skip = true;
                first = false;
                if (word.Name == "sbasedon")
                    basedOn = word.Param;
                if (!IsDroppedStyleWord(word.Name))
                    words.push_back("\\" + word.Name + (word.HasParam ? QByteArray::number(word.Param) : QByteArray()));
                // The name is what follows the last control word, so anything collected before
                // this word is dropped.
                name.clear();
                named = false;
                continue;
            }
            // The group is still read to its end, so the reader stands behind its brace although
            // nothing is stored.
            if (c == '\\' && FIn.Peek() == '*') {
                skip = true;
                continue;
            }
            first = false;
            if (c == ';')
                named = true;
            else if (!named)
                ReadTableText(name, c);
        }
        if (skip || number < 0 || number > MaxStyle)
            return;
        name = name.trimmed();
        const QByteArray lower = name.toLower();
        // "toc 1" with number 20 sets FTocStyle[1] to 20, which ApplyStyle compares later. A later
        // style of the same level replaces the earlier one.
        if (lower.contains("toc"))
            if (const int level = LastLevelDigit(name, 3))
                FTocStyle[level] = number;
        if (lower.contains("heading"))
            if (const int level = LastLevelDigit(name, 7))
                FHeadStyle[level] = number;
        TStyle style;
        style.Defined = true;
        style.Words = words;
        // A base counts only if its number is lower and it is already defined; its words then
        // include those of its own base. The condition also keeps a style from being based on
        // itself.
        if (basedOn >= 0 && basedOn < number && FStyles[basedOn].Defined)
            MergeBase(style, FStyles[basedOn]);
        FStyles[number] = style;
    }

    // The base style's words go in front, unless the style already holds
    // them; where both indent, the style's own indent counts.
    static void MergeBase(TStyle &style, const TStyle &base)
    {
        // Trimmed because Text() ends with a blank, which would make the search below fail in the
        // middle of a longer text.
        const QByteArray baseText = base.Text().trimmed();
        if (baseText.isEmpty() || style.Text().contains(baseText))
            return;
        std::vector<QByteArray> words = base.Words;
        // Html uses the first "\li" after "\pard" and ignores the following ones. The base's words
        // stand in front, so its indent would win if it were not taken out.
        if (style.SetsIndent() && base.SetsIndent())
            std::erase_if(words, [](const QByteArray &w) { return w.startsWith("\\fi") || w.startsWith("\\li"); });
        words.insert(words.end(), style.Words.begin(), style.Words.end());
        style.Words = words;
    }

    // "{\*\pn ...}": bullets and paragraph numbers, up to the group's end.
    void ReadNumbering()
    {
        bool bullet = false;
        int depth = 0;
        for (int c = FIn.Peek(); c >= 0; c = FIn.Peek()) {
            if (c == '}') {
                // The "}" at depth 0 ends the numbering group and is left for the group loop;
                // braces further in belong to the texts before and after the number.
                if (depth == 0)
                    break;
                --depth;
            } else if (c == '{')
                ++depth;
            FIn.Get();
            if (c == '\\' && IsLower(FIn.Peek()))
                NumberingWord(FIn.ReadWord(), bullet);
            else if (c == '\\')
                FIn.Get();
        }
        if (FNumBody && !bullet) {
            const QByteArray text =
                FNumBefore + (FNumbering && FNumber >= 0 ? QByteArray::number(FNumber) : QByteArray()) + FNumAfter;
            // The current number is written at once: "\pnlvlbody\pndec{\pntxta .}" gives "1.". The
            // "&&" prefix fits because the texts around the number are already HTML.
            if (!text.isEmpty())
                HtmlChar("&&" + text);
        }
    }

    void NumberingWord(const TWord &word, bool &bullet)
    {
        const QByteArray &n = word.Name;
        if (n == "pnlvlblt" || (n == "pnlvl" && word.Param >= 5 && word.Param <= 9)) {
            FNumBody = false;
            // FBulletOpen outlives this group and makes each following "\par" end an item, until
            // "\pard" or "\sectd" clears it.
            bullet = FBulletOpen = true;
            if (FListLevel < MaxListLevel) {
                // The level is counted so that CloseLists writes the matching "</UL>"; at the
                // limit only another item is added.
                ++FListLevel;
                Emit("<UL><LI type=disc>");
            } else
                Emit("<LI type=disc>");
        } else if (n == "pnlvl" || n == "pnlvlcont") {
            bullet = false;
            FNumBody = false;
        } else if (n == "pnlvlbody")
            FNumBody = true;
        else if (OneOf(n, {"pndec", "pncard", "pnucltr", "pnucrm", "pnlcltr", "pnlcrm", "pnord", "pnordt"})) {
            // Letters, roman numerals and ordinals are all shown as plain digits. A number that is
            // already running is not reset by a repeated format word.
            FNumbering = true;
            if (FNumber < 0)
                FNumber = 1;
        } else if (n == "pnstart") {
            // The start value counts only after the number format and "\pnlvlbody".
            if (FNumbering && FNumBody)
                FNumber = word.HasParam ? word.Param : 1;
        } else if ((n == "pntxtb" || n == "pntxta") && FNumBody) {
            QByteArray text;
            // The text ends at its closing brace, which is left unread for the depth count in
            // ReadNumbering.
            for (int c = FIn.Peek(); c >= 0 && c != '}'; c = FIn.Peek()) {
                FIn.Get();
                if (c == '\\' && FIn.Peek() == '\'' && IsHex(FIn.Peek(1)) && IsHex(FIn.Peek(2))) {
                    FIn.Get();
                    QByteArray code;
                    code += char(FIn.Get());
                    code += char(FIn.Get());
                    // The pieces are turned into HTML already here, so they must not be escaped
                    // again when the number is written.
                    text += HexChar(code);
                } else if (c == '\\' && IsLower(FIn.Peek()))
                    FIn.ReadWord();
                else if (c != '\r' && c != '\n')
                    text += ByteChar(static_cast<unsigned char>(c));
            }
            (n == "pntxtb" ? FNumBefore : FNumAfter) = text;
        }
    }

    // ---- tables ----

    void ProcessTable()
    {
        // "\trowd" has been read, so row and cell are opened right away, and state 1 means that
        // the cell's "<TD>" is already out.
        WriteHtml("<BR><TABLE BORDER=2><TR><TD>");
        const Tr2hFormat outer = FFmt;
        FFmt.ResetAll();
        FTableState = 1;
        FPending.clear();
        // Groups opened within the table are kept apart from FGroups, so an empty list shows that
        // the next "}" closes the group around the table.
        std::vector<Tr2hFormat> groups;
        // The look-ahead after a row: where it started, and the state to
        // go back to when the table turns out to have ended there.
        struct TLook {
            TRtfReader::TMark Mark;
            std::vector<QByteArray> Tags;
            QByteArray Align;
        };
        std::optional<TLook> look;
        for (int c = FIn.Peek(); c >= 0; c = FIn.Peek()) {
            if (c == '}' && groups.empty())
                break; // the group that holds the table ends
            if (c == '\\' && IsLower(FIn.Peek(1))) {
                // Taken before the word is read, so that after a rewind the group loop meets the
                // same "\pard" again.
                const TRtfReader::TMark before = FIn.Mark();
                FIn.Get();
                const TWord word = FIn.ReadWord();
                if (word.Name == "pard" || (word.Name == "widctlpar" && !IntblFollows())) {
                    // A second paragraph reset after a row, with no table word in between, means
                    // that the table has ended at the first one.
                    if (FTableState == 3 && look)
                        break;
                    // The first reset after a row proves nothing yet. The position and open tags
                    // are saved, and the text that follows is collected in FPending until it is
                    // clear where it belongs.
                    if (FTableState == 3)
                        look = TLook{before, FTagStack, FAlignOpen};
                    if (word.Name == "pard")
                        Html(word);
                    continue;
                }
                // One of these words shows that the table goes on, so the look-ahead is abandoned.
                if (OneOf(word.Name, {"intbl", "trowd", "cell", "row"}))
                    look.reset();
                TableWord(word);
                continue;
            }
            FIn.Get();
            if (c == '{')
                groups.push_back(FFmt);
            else if (c == '}') {
                RestoreFormat(groups.back());
                groups.pop_back();
            } else if (c == '\\') {
                // Starred is not used here: numbering, bookmarks and unknown destinations in a
                // table are all skipped.
                if (!ControlSymbol(true))
                    FIn.SkipGroup();
            } else if (c != '\r' && c != '\n')
                TextChar(QByteArray(1, char(c)));
        }
        // A look-ahead that met the table's end gives its text back to the
        // group loop.
        if (look) {
            // The collected text is discarded because the group loop reads it a second time as
            // body text. The tags opened for it went with it, so their end tags must go too.
            FIn.Rewind(look->Mark);
            FPending.clear();
            FTagStack = look->Tags;
            FAlignOpen = look->Align;
        }
        // A table cut off keeps the text of its last cell.
        const QByteArray closing = TakeClosingTags() + TakeAlignment();
        // State 1 closes the open cell. Pending text gets a cell of its own, after a complete row
        // in a new row as well. In state 2 without pending text just the row is open, and in state
        // 3 nothing is.
        QByteArray tail;
        if (FTableState == 1)
            tail = closing + "</TD></TR>";
        else if (!FPending.isEmpty())
            tail = (FTableState == 2 ? "<TD>" : "<TR><TD>") + FPending + closing + "</TD></TR>";
        else if (FTableState == 2)
            tail = "</TR>";
        // Back to 0 before the group loop goes on, otherwise Emit would keep storing the body text
        // as pending.
        FTableState = 0;
        FPending.clear();
        WriteHtml(tail + "</TABLE><BR>");
        // The body continues with the format it had before the table. The flags make the next
        // character open its tags again.
        FFmt = outer;
        FFormatChanged = FParStart = true;
    }

    bool IntblFollows() const
    {
        const char *intbl = "\\intbl";
        // Peeks without reading, so the word is still there for the loop to process.
        for (int i = 0; intbl[i]; ++i)
            if (FIn.Peek(i) != intbl[i])
                return false;
        // "\intbl" has six characters, so place 6 is the one after it; a lower-case letter there
        // makes it a longer, different word.
        return !IsLower(FIn.Peek(6));
    }

    void TableWord(const TWord &word)
    {
        const QByteArray &n = word.Name;
        if (n == "cell") {
            // Taken before the state is tested because the end tags belong in the cell in each
            // case. In state 1 its "<TD>" is already written, in state 2 only the cell is missing,
            // and in state 3 a new row begins without "\trowd".
            const QByteArray closing = TakeClosingTags() + TakeAlignment();
            if (FTableState == 2)
                WriteHtml("<TD>" + FPending + closing + "</TD>");
            else if (FTableState == 3)
                WriteHtml("<TR><TD>" + FPending + closing + "</TD>");
            else
                WriteHtml(closing + "</TD>");
            // Each cell starts with the default format, not with that of the cell before.
            FFmt.ResetAll();
            FFormatChanged = FParStart = true;
            FTableState = 2;
            FPending.clear();
        } else if (n == "row") {
            FFmt.ResetAll();
            // Text after the last "\cell" of a row belongs to no cell and is dropped.
            FPending.clear();
            FTagStack.clear(); // their opening tags went with the pending text
            FAlignOpen.clear();
            WriteHtml("</TR>");
            FTableState = 3;
        } else if (n == "trowd") {
            // A "\trowd" within a row merely repeats the row's definition; only after "\row" does
            // it open the next one.
            if (FTableState == 3) {
                FPending.clear();
                WriteHtml("<TR><TD>");
                FFmt.ResetAll();
                FFormatChanged = FParStart = true;
                FTableState = 1;
            }
        } else if (n == "par" || n == "sect") {
            // The break lies outside the character tags and the alignment, which the next
            // character opens again. Between rows, in state 3, it is not written.
            const QByteArray text = TakeClosingTags() + TakeAlignment() + "<BR>";
            if (FTableState == 2)
                FPending += text;
            else if (FTableState == 1)
                WriteHtml(text);
            FFormatChanged = FParStart = true;
        } else if (!Skipped(word, true) && !OneOf(n, {"fonttbl", "colortbl", "stylesheet", "s"}))
            Html(word);
    }
};

} // namespace

QByteArray Rtf2HtmlText(const QByteArray &rtf, const QStringList &options)
{
    // A new converter for each call, since its formats, counters and tables are not reset after a
    // run.
    return TRtfToHtml(rtf, options).Run();
}

void Rtf2Html(const QString &rtfFile, const QString &htmlFile, const QStringList &options)
{
    QFile in(rtfFile);
    if (!in.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.").arg(rtfFile));
    const QByteArray rtf = in.readAll();
    // readAll returns what it could read even after a failure, so the error has to be asked for
    // separately.
    if (in.error() != QFileDevice::NoError)
        throw EFOpenError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(rtfFile));
    const QByteArray html = Rtf2HtmlText(rtf, options);
    QSaveFile out(htmlFile);
    // QSaveFile replaces the target only on a successful commit, so an existing HTML file survives
    // a failed write. The size comparison also catches a partial write.
    if (!out.open(QIODevice::WriteOnly) || out.write(html) != html.size() || !out.commit())
        throw EFCreateError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(htmlFile));
}
