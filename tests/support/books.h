// Books with every table, for a test to fill with the sample company or with a few rows of its own.
//
//     class Posting : public Books {};
//     VORN_ON_BOTH_ENGINES(Posting);
//     TEST_P(Posting, FeedsTheParentAccounts)
//     {
//         add("CUE", "COMPANIA,CUENTA,TIPO", {{"01", "11", "Mayor"}, {"01", "1105", "Detalle"}});
//         EXPECT_THAT(rows("SELECT CUENTA, DEBITOS FROM SAC ORDER BY 1"), ElementsAre("11|5", "1105|5"));
//     }
#pragma once

#include "support/database.h"

namespace vorn {

// What `vorn --create` leaves, and on either engine the user ADMIN.
void createTestBooks(Connection& db);
std::string sampleFolder();

// The rows as they are given: nothing is derived, but a balance without SACCNS gets one. Values are converted
// to their columns' types, so a date may be "2025-03-05".
void insertRows(
    Connection& db, std::string_view table, std::string_view columns, const std::vector<Row>& rows);
// Each row as one text, its values separated by |.
std::vector<std::string> rowTexts(Connection& db, std::string_view statement);

class Books : public OnBothEngines {
protected:
    Books() { createTestBooks(db); }

    // See sample/README.md for what it holds.
    void loadSample();
    void add(std::string_view table, std::string_view columns, const std::vector<Row>& rows)
    {
        insertRows(db, table, columns, rows);
    }
    std::vector<std::string> rows(std::string_view statement) { return rowTexts(db, statement); }
};

} // namespace vorn
