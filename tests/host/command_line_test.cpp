#include "host/program.h"
#include "support/database.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr int failure = 1;
constexpr int misuse = 2;

void write(const fs::path& file, std::string_view content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << content;
}

void expectOneLine(const Program::Ending& ending, int code, const std::string& words)
{
    EXPECT_EQ(ending.code, code) << words;
    EXPECT_THAT(
        ending.errors, AllOf(MatchesRegex("vorn: [^\n]*\n"), HasSubstr(words), Not(HasSubstr("secreto"))));
    EXPECT_EQ(ending.output, "");
}

TEST(CommandLine, HelpExplainsEveryOption)
{
    const auto ending = Program().run({"--help"});
    EXPECT_EQ(ending.code, 0);
    for (const char* option : {"--db", "--company", "--user", "--warehouse", "--create", "--load"})
        EXPECT_THAT(ending.output, HasSubstr(std::string("\n  ") + option));
}

TEST(CommandLine, BadInputGetsOneLineAndLeavesNoFileBehind)
{
    Program vorn;
    write(vorn.inHome("carta.txt"), "Estimados señores: esto no es una base de datos.");
    write(vorn.inHome("mal/CIA.csv"), "COMPANIA,COLOR\n01,azul\n");
    ASSERT_EQ(vorn.run({"--db=libros.db", "--create"}).code, 0);

    const struct {
        std::vector<std::string> arguments;
        int code;
        std::string words;
    } cases[] = {
        {{"--colour"}, misuse, "--colour"},
        {{"--db"}, misuse, "--db"},
        {{"--db", "--create"}, misuse, "--db"},
        {{"--create"}, misuse, "--db"},
        {{"BrwNada"}, misuse, "BrwNada"},
        {{"--db", "libros.db", "--warehouse", "001"}, misuse, "001"},
        {{"--db", "libros.db", "--company", "77"}, failure, "compañía 77"},
        {{"--db", "libros.db"}, failure, "DISPLAY"},
        {{"--db", "libros.db", "--load", "nada"}, failure, "nada"},
        {{"--db", "carta.txt"}, failure, "carta.txt"},
        {{"--db", "carta.txt", "--create"}, failure, "carta.txt"},
        {{"--db", "otros.db"}, failure, "otros.db"},
        {{"--db", "otros.db", "--load", "mal"}, failure, "otros.db"},
        {{"--db", "otros.db", "--create", "--load", "mal"}, failure, "CIA.csv:1"},
        {{"--db", "nada/otros.db", "--create"}, failure, "nada/otros.db"},
        {{"--db", "postgresql://ana:secreto@127.0.0.1:1/libros"}, failure, "127.0.0.1"},
    };
    for (const auto& [arguments, code, words] : cases)
        expectOneLine(vorn.run(arguments), code, words);

    std::vector<std::string> left;
    for (const fs::path& file : fs::directory_iterator(vorn.inHome("")))
        left.push_back(file.filename());
    EXPECT_THAT(left, UnorderedElementsAre("carta.txt", "mal", "libros.db"));
}

// Qt itself would abort there, in English and with a dump.
TEST(CommandLine, ADisplayThatNoServerAnswersIsToldInOneLine)
{
    Program vorn;
    ASSERT_EQ(vorn.run({"--db=libros.db", "--create"}).code, 0);
    vorn.environment.insert("DISPLAY", ":97");
    expectOneLine(vorn.run({"--db", "libros.db"}), failure, "DISPLAY=:97");
}

TEST(CommandLine, TheDefaultBooksAreMadeFromTheSampleOnlyOnce)
{
    Program vorn;
    const std::string books = vorn.inHome(".local/share/vorn/libros.db");
    vorn.run({});
    ASSERT_GT(connect(books)->execute("UPDATE CIA SET EMPRESA = 'Mía'"), 0);
    vorn.run({});
    EXPECT_EQ(connect(books)->scalar("SELECT EMPRESA FROM CIA").text(), "Mía");
}

class CreateAndLoad : public OnBothEngines {};
VORN_ON_BOTH_ENGINES(CreateAndLoad);

TEST_P(CreateAndLoad, ChangeAllOrNothing)
{
    Program vorn;
    const std::string& books = database.location();
    write(vorn.inHome("bien/CIA.csv"), "COMPANIA,EMPRESA\n01,Ñandú\n");
    write(vorn.inHome("mal/CIA.csv"), "COMPANIA\n02\n01\n");

    expectOneLine(vorn.run({"--db", books}), failure, "--create");
    ASSERT_THAT(vorn.run({"--db", books, "--create"}), FieldsAre(0, "", ""));
    ASSERT_THAT(vorn.run({"--db", books, "--load", "bien"}), FieldsAre(0, "", ""));
    expectOneLine(vorn.run({"--db", books, "--create"}), failure, "tablas");
    expectOneLine(vorn.run({"--db", books, "--load", "mal"}), failure, "mal/CIA.csv:3");
    EXPECT_THAT(db.query("SELECT EMPRESA FROM CIA"), ElementsAre(Row{"Ñandú"}));

    if (GetParam() == Engine::postgresql)
        expectOneLine(vorn.run({"--db", books, "--user", "ADMIN"}), misuse, "--user");

    db.execute("UPDATE VORN_SCHEMA SET VERSION = VERSION + 1");
    expectOneLine(vorn.run({"--db", books}), failure, "más reciente");
}

} // namespace
} // namespace vorn
