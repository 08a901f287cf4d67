/*
 * Gives each test a database of its own and removes it afterwards. For SQLite that is a file in a
 * new temporary folder, for PostgreSQL a new schema on the test server. The constructor makes the
 * container and works out a location, which connect opens as often as asked; the destructor drops
 * the container with all it holds.
 */
#include "support/database.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace vorn {
namespace {

// Only a server that was started for the tests is ever touched, whatever else libpq could reach.
std::string serverAddress()
{
    const char* address = std::getenv("VORN_TEST_POSTGRESQL");
    if (!address)
        throw std::runtime_error("no PostgreSQL server: run this through ./test or scripts/with-postgresql");
    return address;
}

std::string uniqueName()
{
    // The random name keeps tests that run at the same time out of each other's folder or schema.
    std::random_device random;
    return fmt::format("vorn_test_{:08x}{:08x}", random(), random());
}

} // namespace

void PrintTo(Engine engine, std::ostream* out)
{
    *out << (engine == Engine::sqlite ? "sqlite" : "postgresql");
}

TestDatabase::TestDatabase(Engine engine) : engine_(engine), container_(uniqueName())
{
    if (engine == Engine::sqlite) {
        container_ = std::filesystem::temp_directory_path() / container_;
        std::filesystem::create_directory(container_);
        location_ = container_ + "/books.db";
    } else {
        vorn::connect(serverAddress())->execute("CREATE SCHEMA " + container_);
        // %3D is an encoded equals sign. With the new schema first in search_path, tables created
        // without a schema name land there. The address must not have a query part already, as
        // this one starts with a question mark.
        location_ = fmt::format("{}?options=-csearch_path%3D{},public", serverAddress(), container_);
    }
}

TestDatabase::~TestDatabase()
{
    // An exception that left a destructor would end the whole test program, so a failed removal
    // becomes a test failure instead.
    try {
        if (engine_ == Engine::sqlite)
            std::filesystem::remove_all(container_);
        else
            vorn::connect(serverAddress())->execute(fmt::format("DROP SCHEMA {} CASCADE", container_));
    } catch (const std::exception& error) {
        ADD_FAILURE() << "cannot remove " << container_ << ": " << error.what();
    }
}

std::unique_ptr<Connection> TestDatabase::connect() const
{
    return vorn::connect(location_, IfMissing::create);
}

} // namespace vorn
