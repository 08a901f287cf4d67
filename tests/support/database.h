// A fresh, empty database for one test, and the means to run that test on both engines.
//
//     class Posting : public OnBothEngines {};
//     VORN_ON_BOTH_ENGINES(Posting);
//     TEST_P(Posting, FeedsTheParentAccounts) { db.execute(...); }
#pragma once

#include "platform/sql/connection.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vorn {

enum class Engine { sqlite, postgresql };

void PrintTo(Engine engine, std::ostream* out);

// A file in a temporary folder, or a schema on the server that scripts/with-postgresql starts.
class TestDatabase {
public:
    explicit TestDatabase(Engine engine);
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase();

    Engine engine() const { return engine_; }
    // What --db takes. The SQLite file is not there until the first `connect`.
    const std::string& location() const { return location_; }
    std::unique_ptr<Connection> connect() const;

private:
    Engine engine_;
    std::string container_; // the folder or the schema
    std::string location_;
};

class OnBothEngines : public testing::TestWithParam<Engine> {
protected:
    TestDatabase database{GetParam()};

private:
    std::unique_ptr<Connection> connection_ = database.connect();

protected:
    Connection& db = *connection_;
};

} // namespace vorn

#define VORN_ON_BOTH_ENGINES(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(::vorn::Engine::sqlite, ::vorn::Engine::postgresql),   \
        testing::PrintToStringParamName())
