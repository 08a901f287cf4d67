// Books that last for one run of the benchmark: a temporary file, or a schema of their own on a server.
#pragma once

#include "platform/sql/connection.h"

namespace vorn {

class ScratchBooks {
public:
    // With an empty address they are a SQLite file. `fill` finds the tables made.
    ScratchBooks(std::string server, const std::function<void(Connection&)>& fill);

    const std::string& location() const { return location_; }

private:
    // Apart from the books, so that it is also removed when filling them fails.
    struct Container {
        std::string server;
        std::string name; // of the schema, or of the folder
        ~Container();
    };

    Container container_;
    std::string location_;
};

// Adds rows to a table, in batches.
class RowWriter {
public:
    RowWriter(Connection& db, std::string_view table, std::string_view columns);

    void add(Parameters row);
    void flush();

private:
    Connection& db_;
    std::string statement_;
    std::vector<Parameters> batch_;
};

// Adds the rows numbered from 0 to `count` - 1.
void addNumberedRows(Connection& db, std::string_view table, std::string_view columns, int count,
    const std::function<Parameters(int)>& row);

void setParameter(Connection& db, std::string_view name, std::string_view value);

} // namespace vorn
