// The small tables on which the storage tests work.
#pragma once

#include "platform/classes/file_manager.h"
#include "platform/sql/schema.h"
#include "support/database.h"

#include <gmock/gmock.h>

namespace vorn {

struct EntryRecord : Record {
    VORN_RECORD(EntryRecord, "ENTRY");
    VORN_TEXT(COMPANY, 2);
    VORN_INTEGER(ID);
    VORN_TEXT(NOTE, 12);
    VORN_TEXT(INDICE, 10);
    VORN_REAL(AMOUNT);
    VORN_DATE(DUE);
    VORN_MOMENT(STAMP);
    VORN_PRIMARY_KEY(BYID, COMPANY, ID);
    VORN_KEY(BYNOTE, COMPANY, NOTE);
    VORN_KEY(BYINDEX, INDICE);
    VORN_KEY(BYDUE, COMPANY, DUE, NOTE);
};

struct RateRecord : Record {
    VORN_RECORD(RateRecord, "RATE");
    VORN_TEXT(INDICE, 10);
    VORN_DATE(SINCE);
    VORN_REAL(PERCENT);
    VORN_PRIMARY_KEY(BYSINCE, INDICE, SINCE);
};

class StorageTest : public OnBothEngines {
protected:
    StorageTest() { createTables(db, {&EntryRecord::declaration(), &RateRecord::declaration()}); }

    static void add(Connection& through, int id, std::string_view note = "")
    {
        through.execute("INSERT INTO ENTRY (COMPANY, ID, NOTE) VALUES ('01', ?, ?)", {id, note});
    }

    // As another user sees them, and so only those committed.
    std::vector<std::int64_t> storedIds(
        const std::string& condition = "1 = 1", const Parameters& parameters = {})
    {
        std::vector<std::int64_t> ids;
        for (const Row& row :
            other->query("SELECT ID FROM ENTRY WHERE " + condition + " ORDER BY ID", parameters))
            ids.push_back(row[0].integer());
        return ids;
    }

    File<EntryRecord> entry{db};
    File<RateRecord> rate{db};
    std::unique_ptr<Connection> other = database.connect();
};

inline auto refusedAs(SqlError::Kind kind)
{
    return testing::Throws<SqlError>(testing::Property(&SqlError::kind, kind));
}

} // namespace vorn
