/*
 * Saves the choices of an export to an INI file and loads them again. One template,
 * VisitExportFormats, names the sections and keys of the format options and is run with a writer
 * or a reader, so both directions stay in step. The columns have their own pair of functions,
 * since their keys are the item names of the pipe. Saving first tests that the file can be opened
 * for writing; loading checks the version before it touches the choice. Errors are shown to the
 * user and reported as false.
 */
#include "forms/znexportsettings.h"

#include "base/exceptionname.h"
#include "base/format.h"
#include "base/zdinifiles.h"
#include "base/zdmsgbox.h"
#include "forms/znexporthtml.h"
#include "forms/znexportpipe.h"
#include "forms/znexporttext.h"
#include "forms/znexportxml.h"

#include <QFile>
#include <algorithm>

namespace {

// Writes every option under its section and key.
struct TExportSettingsWriter {
    TzdCustomIniFile &Ini;
    // The value is a non-const reference although it is not changed here, because the visitor
    // passes the same arguments to the reader, which assigns to it.
    void Bool(const QString &section, const QString &key, bool &value) { Ini.WriteBool(section, key, value); }
    void Int(const QString &section, const QString &key, int &value) { Ini.WriteInteger(section, key, value); }
    void Text(const QString &section, const QString &key, QString &value)
    {
        // An INI value is one line: line breaks (the connection text) go in as "\r\n".
        Ini.WriteString(section, key, QString(value).replace(QLatin1String("\r\n"), QLatin1String("\\r\\n")));
    }
    // Emptying the section first removes keys that an earlier save left and this one no longer
    // writes.
    void Section(const QString &section) { Ini.EraseSection(section); }
};

// Reads every option; a missing key keeps the value held.
struct TExportSettingsReader {
    TzdCustomIniFile &Ini;
    // The value held goes in as the default, so a file lacking the key leaves the option as it
    // was.
    void Bool(const QString &section, const QString &key, bool &value) { value = Ini.ReadBool(section, key, value); }
    void Int(const QString &section, const QString &key, int &value) { value = Ini.ReadInteger(section, key, value); }
    void Text(const QString &section, const QString &key, QString &value)
    {
        // The check tells a missing key from an empty text: the first keeps the value held, the
        // second clears it. The replacement reverses the writer's, so a line break in the
        // connection text survives saving and loading.
        if (Ini.ValueExists(section, key))
            value = Ini.ReadString(section, key).replace(QLatin1String("\\r\\n"), QLatin1String("\r\n"));
    }
    void Section(const QString &) {}
};

// The one list of the format sections and their keys, in file order.
template <class Io>
void VisitExportFormats(Io &io, TZNExportChoice &c)
{
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    // Section has to come before the keys of its section: the writer empties it at this point, and
    // a later call would drop what was just written.
    io.Section(s("Format"));
    io.Int(s("Format"), s("Exportformat"), c.Exportformat);
    io.Bool(s("Format"), s("MachineReadable"), c.MachineReadable);
    io.Bool(s("Format"), s("Mark"), c.Mark);

    // ASCII, HTML and XML are reached through pointers without a check, so the choice has to hold
    // all three, whichever format is selected.
    TZNTextExport &a = *c.ASCII;
    const QString ascii = s("ASCII");
    io.Section(ascii);
    // Section and key names are the file format. After a rename, the reader no longer finds the
    // entry in existing files and silently keeps the value held. A new option needs one line here
    // to be both saved and loaded.
    io.Text(ascii, s("Filename"), a.FileName);
    io.Bool(ascii, s("Fixed"), a.Fixed);
    io.Int(ascii, s("FixedNumLen"), a.FixedNumLen);
    io.Bool(ascii, s("FixedMemo"), a.FixedMemo);
    io.Bool(ascii, s("WithTitle"), a.WithTitle);
    io.Bool(ascii, s("FixedTitle"), a.FixedTitle);
    io.Bool(ascii, s("InDQuote"), a.InDQuote);
    io.Bool(ascii, s("ConvertDQuote"), a.ConvertDQuote);
    io.Bool(ascii, s("MemoFilter"), a.MemoFilter);
    io.Bool(ascii, s("NoCRLF"), a.NoCRLF);
    io.Text(ascii, s("FeldTrenner"), a.FeldTrenner);
    io.Text(ascii, s("DatensatzTrenner"), a.DatensatzTrenner);

    io.Section(s("DBase"));
    io.Text(s("DBase"), s("Filename"), c.DBase.FileName);

    TZNHTMLExport &h = *c.HTML;
    const QString html = s("HTML");
    io.Section(html);
    io.Text(html, s("Filename"), h.FileName);
    io.Text(html, s("Title"), h.Title);
    io.Text(html, s("Author"), h.Author);
    io.Text(html, s("Description"), h.Description);
    io.Bool(html, s("Border"), h.Border);
    io.Bool(html, s("RowLine"), h.RowLine);
    io.Bool(html, s("ColLine"), h.ColLine);
    io.Int(html, s("BorderSize"), h.BorderSize);
    io.Int(html, s("LineSize"), h.LineSize);
    io.Int(html, s("CellPadding"), h.CellPadding);

    TZNXMLExport &x = *c.XML;
    io.Section(s("XML"));
    io.Text(s("XML"), s("Filename"), x.FileName);
    io.Text(s("XML"), s("Topname"), x.Topname);
    io.Text(s("XML"), s("Levelname"), x.Levelname);

    TZNADOOptions &d = c.ADO;
    const QString ado = s("ADO");
    io.Section(ado);
    io.Bool(ado, s("UseAccess"), d.UseAccess);
    io.Bool(ado, s("CreateAccessDB"), d.CreateAccessDB);
    io.Text(ado, s("AccessDB"), d.AccessDB);
    io.Bool(ado, s("Access2000"), d.Access2000);
    io.Text(ado, s("ConnectionString"), d.ConnectionString);
    io.Text(ado, s("TableName"), d.TableName);
    io.Bool(ado, s("CreateTable"), d.CreateTable);
    io.Bool(ado, s("DeleteTable"), d.DeleteTable);

    const QString excel = s("Excel");
    io.Section(excel);
    io.Bool(excel, s("NewSheet"), c.Excel.NewSheet);
    io.Bool(excel, s("WithTitle"), c.Excel.WithTitle);
    io.Text(excel, s("SheetName"), c.Excel.SheetName);
    io.Int(excel, s("StartRow"), c.Excel.StartRow);
    io.Int(excel, s("StartCol"), c.Excel.StartCol);

    // Shares the key names WithTitle, StartRow and StartCol with the Excel section; the section
    // name keeps the two sets of options apart.
    const QString fast = s("FastExcel");
    io.Section(fast);
    io.Text(fast, s("Filename"), c.FastExcel.FileName);
    io.Bool(fast, s("WithTitle"), c.FastExcel.WithTitle);
    io.Int(fast, s("StartRow"), c.FastExcel.StartRow);
    io.Int(fast, s("StartCol"), c.FastExcel.StartCol);

    const QString word = s("Word");
    io.Section(word);
    io.Bool(word, s("AsTable"), c.Word.AsTable);
    io.Bool(word, s("WithTitle"), c.Word.WithTitle);
    io.Bool(word, s("NoCRLF"), c.Word.NoCRLF);
    io.Bool(word, s("Trim"), c.Word.Trim);
}

const QString ExportSection = QStringLiteral("Export");
const QString AuswahlSection = QStringLiteral("Auswahl");
const QString SperreSection = QStringLiteral("DSSperre");
const QString TagsSection = QStringLiteral("XMLTags");
const QString IndexSection = QStringLiteral("Index");

void WriteExportColumns(TzdCustomIniFile &ini, const TZNExportPipe &pipe)
{
    // Flags are stored by the presence of a key, so entries of columns that are no longer
    // selected, locked or tagged have to disappear before the new ones are written.
    for (const QString &section : {AuswahlSection, QStringLiteral("Mark"), SperreSection, TagsSection, IndexSection})
        ini.EraseSection(section);
    // Section by section, so that the file lists them in this order.
    const auto each = [&pipe](const auto &write) {
        for (int i = 0; i < pipe.Count(); ++i)
            write(pipe.Items(i), i);
    };
    // With the columns A, B, C and B not selected, this section gets A=0 and C=2, while the index
    // section below gets A=0, B=1 and C=2. The position of an unselected column is therefore kept
    // too.
    each([&ini](const TZNExportBaseItem &item, int i) {
        if (item.Selected)
            ini.WriteInteger(AuswahlSection, item.Name, i);
    });
    each([&ini](const TZNExportBaseItem &item, int) {
        if (item.IsLock)
            ini.WriteInteger(SperreSection, item.Name, 1);
    });
    each([&ini](const TZNExportBaseItem &item, int) {
        if (item.IsXMLTag)
            ini.WriteInteger(TagsSection, item.Name, 1);
    });
    each([&ini](const TZNExportBaseItem &item, int i) { ini.WriteInteger(IndexSection, item.Name, i); });
}

void ReadExportColumns(TzdCustomIniFile &ini, TZNExportPipe &pipe)
{
    // Positions are collected first and applied after the loop, because moving items while walking
    // the pipe by index would skip some and read others twice. The item pointers stay valid
    // through the moves.
    std::vector<std::pair<int, TZNExportBaseItem *>> placed;
    bool everyColumnPlaced = true;
    for (int i = 0; i < pipe.Count(); ++i) {
        TZNExportBaseItem &item = pipe.Items(i);
        // The entry holds a position, and the first column has 0, so the test is for 0 or more; a
        // missing key gives -1 and deselects the column.
        item.Selected = ini.ReadInteger(AuswahlSection, item.Name, -1) >= 0;
        item.IsLock = ini.ReadBool(SperreSection, item.Name, false);
        item.IsXMLTag = ini.ReadBool(TagsSection, item.Name, false);
        const int position = ini.ReadInteger(IndexSection, item.Name, -1);
        everyColumnPlaced = everyColumnPlaced && position >= 0;
        placed.emplace_back(position, &item);
    }
    // One column without a stored position, such as one added to the pipe after the file was
    // saved, keeps the whole present order. The flags read above apply all the same.
    if (!everyColumnPlaced)
        return;
    // Gaps in the positions do no harm, as the rank after sorting counts. Columns with equal
    // positions keep their present order.
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Filling the places from the front leaves those already filled alone. For A=2, B=0, C=1 the
    // pipe goes from A B C to B A C and then to B C A.
    for (int i = 0; i < int(placed.size()); ++i)
        pipe.MoveItem(placed[size_t(i)].second, i);
}

int ExportSettingsMessage(QWidget *owner, const QString &text)
{
    return MsgBox(owner, text, MB_OK);
}

} // namespace

bool SaveExportSettings(QWidget *owner, const QString &fileName, const TZNExportChoice &choice)
{
    // Whether the file can be written at all is known before anything in it changes.
    if (QFile probe(fileName); !probe.open(QIODevice::ReadWrite)) {
        // Opening with ReadWrite keeps existing content and creates a missing file. The probe is
        // closed at the end of this if statement, before the INI object opens the same file.
        ExportSettingsMessage(owner, QStringLiteral("Fehler beim Erstellen der Datei") +
                                         Format(QStringLiteral("\r\n(%s: %s)"),
                                                {QStringLiteral("EFCreateError"), probe.errorString()}));
        return false;
    }
    try {
        TzdIniFile ini(fileName);
        ini.EraseSection(ExportSection);
        // Loading compares this text exactly, so changing it shuts out files between old and new
        // programs. Minor is not checked there.
        ini.WriteString(ExportSection, QStringLiteral("Version"), QStringLiteral("2"));
        ini.WriteString(ExportSection, QStringLiteral("Minor"), QStringLiteral("0"));
        WriteExportColumns(ini, *choice.Pipe);
        TExportSettingsWriter writer{ini};
        TZNExportChoice copy = choice; // the visitor takes references; saving changes nothing
        VisitExportFormats(writer, copy);
    } catch (const std::exception &) {
        ExportSettingsMessage(owner, QStringLiteral("Fehler beim Schreiben der Datei aufgetreten"));
        return false;
    }
    return true;
}

bool LoadExportSettings(QWidget *owner, const QString &fileName, TZNExportChoice &choice)
{
    std::unique_ptr<TzdIniFile> ini;
    QString version;
    try {
        // The object is declared outside the block because the second try block reads from it as
        // well. Up to the version check a false leaves the choice untouched.
        ini = std::make_unique<TzdIniFile>(fileName);
        version = ini->ReadString(ExportSection, QStringLiteral("Version"));
    } catch (const std::exception &) {
        ExportSettingsMessage(owner, QStringLiteral("Fehler beim Öffnen der Datei"));
        return false;
    }
    if (version != QLatin1String("2")) {
        ExportSettingsMessage(owner, fileName + QStringLiteral(" ist keine gültige Datei für die Exporteinstellungen!"));
        return false;
    }
    try {
        // Values go straight into the choice and its pipe, so after an exception from here on part
        // of the file may already be applied.
        ReadExportColumns(*ini, *choice.Pipe);
        TExportSettingsReader reader{*ini};
        VisitExportFormats(reader, choice);
    } catch (const std::exception &) {
        ExportSettingsMessage(owner, QStringLiteral("Fehler beim Lesen der Datei aufgetreten"));
        return false;
    }
    return true;
}
