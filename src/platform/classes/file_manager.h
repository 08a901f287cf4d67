// A table's record buffer together with the operations that read and write its rows.
#pragma once

#include "platform/runtime/record.h"
#include "platform/runtime/screen.h"
#include "platform/sql/connection.h"

namespace vorn {

// A change that must not be kept, for a reason that `what()` gives in the user's words. A reason that has a
// caption of its own is told as it stands, as it is wherever else it is found; any other as a save that
// failed.
class SaveRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    SaveRefused(const std::string& text, std::string caption, MessageIcon icon)
        : std::runtime_error(text), caption_(std::move(caption)), icon_(icon)
    {
    }

    const std::string& caption() const { return caption_; }
    MessageIcon icon() const { return icon_; }

private:
    std::string caption_;
    MessageIcon icon_ = MessageIcon::none;
};

// Somebody else changed or deleted the row since it was read.
class RowConflict : public SaveRefused {
public:
    using SaveRefused::SaveRefused;
};

// Every operation throws SqlError when the database refuses it.
class FileManager {
public:
    FileManager(Connection& db, Record& buffer) : db_(db), buffer_(buffer) {}
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;
    virtual ~FileManager() = default;

    Connection& connection() const { return db_; }
    Record& buffer() const { return buffer_; }

    // Reads the first row whose key has these leading values; clears the buffer when there is none.
    bool fetchByKey(const Key& key, const Parameters& values);
    // Reads the row whose key stands in the buffer; leaves the buffer as it is when there is none.
    bool lookupByKey(const Key& key);
    // Reads the buffer's row again, by its primary key; leaves the buffer as it is when the row is gone.
    bool refetch();

    // Selects the whole rows that `clauses` describe ("WHERE ... ORDER BY ..."), for `nextRow` to read one by
    // one. Other statements may run in between.
    void select(std::string_view clauses, const Parameters& parameters = {});
    bool nextRow();

    void addRow();
    // Writes the columns in which the buffer differs from `asRead`, the row's values when it was read. Both
    // throw RowConflict when the stored row no longer has those values.
    void rewriteRow(const Row& asRead);
    void deleteRow(const Row& asRead);

private:
    const std::string& selectAll();
    bool readFirst(const KeyDefinition& key, const Parameters& values);
    Parameters valuesOf(const KeyDefinition& key) const;

    Connection& db_;
    Record& buffer_;
    std::string selectAll_;
    std::vector<Row> selected_;
    std::size_t nextSelected_ = 0;
};

// Adds whole rows to a table, all or none, without a round trip for each.
void addRows(Connection& db, const Layout& table, const std::vector<Row>& rows);

// `MCH.CUENTA` is the buffer's column and `MCH.addRow()` writes the buffer.
template <class Declared>
class File final : public Declared, public FileManager {
public:
    explicit File(Connection& db) : FileManager(db, *this) {}
    using Declared::operator=;
};

} // namespace vorn
