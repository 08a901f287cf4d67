// Reads a table in key order, a page at a time from a position, within ranges and a filter.
#pragma once

#include "platform/classes/file_manager.h"

#include <functional>
#include <optional>

namespace vorn {

class Condition;

// A field of the view's table, or of a joined one, and the variable whose value it must have.
struct Link {
    const Field& field;
    const Field& equals;
};

// A row of a view is the table's columns in order, then the joined and computed fields in the order added. It
// is also a position: reading goes on from any row, even one that has since been deleted.
class ViewManager {
public:
    enum class Direction { forwards, backwards };
    enum class Start { afterRow, atRow };

    explicit ViewManager(FileManager& file);
    virtual ~ViewManager() = default;

    FileManager& file() const { return file_; }

    // The primary key until another is set.
    void setOrder(const Key& key);
    // Limits the view to the rows whose column has the value that the variable holds at each reading.
    void addRange(const Link& range);
    // The present values of the ranges' variables, by which a list notices that it must be read again.
    Row rangeValues() const;
    // Puts those values into the buffer, for a new row.
    void primeRanges();
    // A condition in SQL, without WHERE, that holds together with the ranges. Empty for none. The order's
    // leading columns are better fixed by ranges: behind a filter, a page may walk all the rows before it.
    void setFilter(std::string condition);
    // The same for a condition that follows from other things: it is asked for anew at each reading.
    void filterBy(std::function<std::string()> condition) { filter_ = std::move(condition); }
    std::string filter() const { return filter_ ? filter_() : ""; }

    // Reads `field` of another table with each row, inside the view's own statement: blank when no row of
    // that table satisfies the links, whose `equals` are columns of the view's table.
    void join(Field& field, std::initializer_list<Link> links);
    // Reads an SQL expression over the view's table into `field` with each row.
    void compute(Field& field, std::string expression);

    // Up to `limit` rows from the first or the last; rows read backwards come last one first.
    std::vector<Row> read(Direction direction, std::size_t limit) const;
    std::vector<Row> read(Direction direction, std::size_t limit, const Row& from, Start start) const;
    // Forwards from the first row whose `field`, a column of the order, is at or after `sought`. Columns of
    // the order before it are those of the ranges, else those in the buffer.
    std::vector<Row> locate(const Field& field, const Value& sought, std::size_t limit) const;
    // The row with this one's primary key as it is now, if it is still in the view.
    std::optional<Row> reread(const Row& row) const;
    std::int64_t count() const;

    // Puts a row into the buffer and into the joined and computed fields.
    void load(const Row& row) const;
    Row blankRow() const { return Row(table().columns.size() + extras_.size()); }

    // Whether two rows stand at the same place in the present order.
    bool samePosition(const Row& a, const Row& b) const;

private:
    struct Extra {
        Field* field;
        std::string expression;
    };

    const Layout& table() const { return file_.buffer().layout(); }
    std::string expressionOf(const Field& field) const;
    std::optional<Value> rangeValueOf(std::size_t column) const;
    Condition limits() const;
    std::vector<Row> select(const Condition& condition, Direction direction, std::size_t limit) const;
    std::vector<Row> readFrom(const Row& place, Direction direction, Start start, std::size_t limit) const;
    std::vector<Row> fetch(std::string_view clauses, const Parameters& parameters) const;

    FileManager& file_;
    std::vector<std::size_t> order_; // columns of the table, which together tell every row from the rest
    std::vector<Link> ranges_;
    std::vector<Extra> extras_;
    std::function<std::string()> filter_;
};

} // namespace vorn
