// The README's commands, run as a reader would copy them.
#include "host/program.h"
#include "support/database.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace vorn {
namespace {

using namespace testing;

// The first block of commands after the heading.
std::string commandsUnder(std::string_view heading)
{
    std::ifstream file(VORN_README);
    std::stringstream readme;
    readme << file.rdbuf();
    const std::string text = readme.str();
    const std::size_t section = text.find(heading);
    const std::size_t begin = text.find("```sh\n", section);
    const std::size_t end = text.find("```\n", begin + 6);
    if (section == std::string::npos || begin == std::string::npos || end == std::string::npos)
        return {};
    return text.substr(begin + 6, end - begin - 6);
}

void replaceAll(std::string& text, std::string_view what, std::string_view with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Every amount of the tables that hold them, to the last bit.
std::vector<Row> amounts(Connection& db)
{
    return db.query("SELECT 'SAC', SACCNS, SALDOINICIAL, DEBITOS, CREDITOS FROM SAC UNION ALL "
                    "SELECT 'MCH', NROASIENTO, VALOR, VALORBASE, TASA FROM MCH ORDER BY 1, 2");
}

TEST(Readme, BooksFromASqliteFileReachPostgresqlWithEveryAmountAsItWas)
{
    Program vorn;
    const std::string file = vorn.inHome("libros.db");
    ASSERT_EQ(vorn.run({"--db", file, "--create"}).code, 0);
    ASSERT_EQ(vorn.run({"--db", file, "--load", installedPath("sample")}).code, 0);
    {
        // Balances past ten trillion, and amounts that no 15 digits write back.
        const auto books = connect(file);
        books->execute("UPDATE SAC SET DEBITOS = 12345678901234.57 WHERE CUENTA = '1'");
        books->execute("UPDATE SAC SET SALDOINICIAL = 0.1 + 0.2 WHERE CUENTA = '11'");
        books->execute("UPDATE MCH SET VALOR = 9999999999999.99 WHERE CUENTA = '110505'");
    }

    const TestDatabase server(Engine::postgresql);
    ASSERT_EQ(vorn.run({"--db", server.location(), "--create"}).code, 0);
    std::string commands = commandsUnder("### Books from a SQLite file");
    ASSERT_THAT(commands, HasSubstr("./run --db postgresql:///libros --load libros-csv"));
    replaceAll(commands, "./run --db postgresql:///libros",
        fmt::format("'{}' --db '{}'", installedPath("bin/vorn"), server.location()));

    QProcess shell;
    shell.setProcessEnvironment(vorn.environment);
    shell.setWorkingDirectory(QString::fromStdString(vorn.inHome("")));
    shell.start("bash", {"-euo", "pipefail", "-c", QString::fromStdString(commands)});
    ASSERT_TRUE(shell.waitForFinished(120'000));
    ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();

    const auto copy = server.connect();
    const auto original = connect(file);
    const std::vector<Row> expected = amounts(*original);
    EXPECT_THAT(expected, Contains(Contains(Value(12345678901234.57))));
    const std::vector<Row> copied = amounts(*copy);
    ASSERT_EQ(copied.size(), expected.size());
    std::vector<std::pair<Row, Row>> differing;
    for (std::size_t row = 0; row < copied.size(); ++row)
        if (copied[row] != expected[row])
            differing.emplace_back(expected[row], copied[row]);
    EXPECT_THAT(differing, IsEmpty());
}

} // namespace
} // namespace vorn
