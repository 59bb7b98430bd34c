// tessaro-modeller <output folder> <library folder> <subject>...
//
// Writes the table classes of the schema's declarations that belong to one
// library folder ("schema": users, versions, saved filters; "model": the
// table objects of addresses, articles, documents and open items) into the
// output folder: the build runs it before compiling that library. The
// subjects name the files the build expects (btobjmodell_<subject>.h/.cpp,
// btobj_<subject>.h/.cpp, btobj.h); any other set of files is an error, so
// that the build's list and the declarations cannot drift apart. A file
// whose text is unchanged is left alone, so nothing that includes it is
// compiled again.

#include "schema/modeller/modeller.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

Modeller::TModellerInput SchemaInput(const std::string &folder)
{
    using namespace SchemaData;
    Modeller::TModellerInput input;
    input.Tables = {AddressTables(),  ArticleTables(),  DocumentTables(), DocumentSettingTables(),
                    OpenItemTables(), SystemTables(),   MailTables(),     CalendarTables(),
                    LinkTables(),     MarketplaceTables(), BankingTables(), ExtraTables()};
    input.Subjects = {
        {"addresses", "address and contact", AddressModels(), "model"},
        {"articles", "article and stock", ArticleModels(), "model"},
        {"documents", "document", DocumentModels(), "model"},
        {"openitems", "open-item, payment and accounting", OpenItemModels(), "model"},
        {"system", "user, version and filter", SystemModels(), "schema"},
        {"mail", "mail, calendar and marketplace", MailModels(), "model"},
    };
    input.Folder = folder;
    input.Items = TableClassItems();
    input.Globals = GlobalColumns();
    return input;
}

std::set<std::string> ExpectedFiles(int argc, char *argv[])
{
    std::set<std::string> names{"btobj.h"};
    for (int i = 3; i < argc; ++i)
        for (const char *pattern : {"btobjmodell_%.h", "btobjmodell_%.cpp", "btobj_%.h", "btobj_%.cpp"}) {
            std::string name = pattern;
            name.replace(name.find('%'), 1, argv[i]);
            names.insert(name);
        }
    return names;
}

std::string Names(const std::set<std::string> &names)
{
    std::string text;
    for (const std::string &name : names)
        text += " " + name;
    return text;
}

std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteIfChanged(const std::filesystem::path &path, const std::string &text)
{
    if (std::filesystem::exists(path) && ReadFile(path) == text)
        return;
    const std::filesystem::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            throw std::runtime_error("kann " + temporary.string() + " nicht schreiben");
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::cerr << "Aufruf: tessaro-modeller <Ausgabeordner> <Bibliotheksordner> <Sachgebiet>...\n";
        return 2;
    }
    try {
        const std::vector<Modeller::TGeneratedFile> files = Modeller::GenerateTableClasses(SchemaInput(argv[2]));
        std::set<std::string> written;
        for (const Modeller::TGeneratedFile &file : files)
            written.insert(file.Name);
        const std::set<std::string> expected = ExpectedFiles(argc, argv);
        if (written != expected)
            throw std::runtime_error("der Build erwartet" + Names(expected) + ", geschrieben würden" + Names(written));
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const Modeller::TGeneratedFile &file : files)
            WriteIfChanged(folder / file.Name, file.Text);
    } catch (const std::exception &e) {
        std::cerr << "tessaro-modeller: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
