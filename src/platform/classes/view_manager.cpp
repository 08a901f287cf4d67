#include "platform/classes/view_manager.h"

#include "platform/runtime/text.h"
#include "platform/sql/table_sql.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <span>

namespace vorn {
namespace {

using Direction = ViewManager::Direction;
using Start = ViewManager::Start;

// A column of the order, and its value at the place where reading starts.
struct Bound {
    const Column* column;
    Value value;
};

bool nullable(const Bound& bound)
{
    return mayBeNull(bound.column->type);
}

Condition equalTo(std::span<const Bound> bounds)
{
    Condition condition;
    for (const auto& [column, value] : bounds)
        condition.addEquals(*column, value);
    return condition;
}

// (A, B) > (?, ?), which both engines answer by seeking in the index.
Condition beyond(std::span<const Bound> bounds, Direction direction, Start start)
{
    std::vector<std::string> names;
    Parameters values;
    for (const auto& [column, value] : bounds) {
        names.push_back(qualifiedName(*column));
        values.push_back(value);
    }
    return Condition().add(
        fmt::format("({}) {}{} ({})", join(names, ", "), direction == Direction::forwards ? ">" : "<",
            start == Start::atRow ? "=" : "", parameterMarks(values.size())),
        values);
}

// The same for one date, nearest rows first. No comparison finds a NULL, so those are asked for by name.
std::vector<Condition> beyondDate(const Bound& bound, Direction direction, Start start)
{
    const std::string name = qualifiedName(*bound.column);
    const bool forwards = direction == Direction::forwards;
    const bool fromEmpty = isNull(bound.value);

    std::vector<Condition> stretches;
    if (!fromEmpty)
        stretches.push_back(beyond({&bound, 1}, direction, start));
    if (fromEmpty ? start == Start::atRow : !forwards)
        stretches.push_back(Condition().add(name + " IS NULL"));
    if (fromEmpty && forwards)
        stretches.push_back(Condition().add(name + " IS NOT NULL"));
    return stretches;
}

// The rows beyond a place, as unbroken stretches of the index, nearest first. Without dates it is a single
// one. With them, (A, D, B) gives "A and D the same, B beyond", then "A the same, D beyond", then "A beyond".
std::vector<Condition> stretchesBeyond(std::span<const Bound> place, Direction direction, Start start)
{
    std::vector<Condition> stretches;
    while (!place.empty()) {
        const auto undated = std::find_if(place.rbegin(), place.rend(), nullable) - place.rbegin();
        const auto tails = undated > 0 ? std::vector{beyond(place.last(undated), direction, start)}
                                       : beyondDate(place.back(), direction, start);
        place = place.first(place.size() - std::max<std::size_t>(undated, 1));
        for (const Condition& tail : tails)
            stretches.push_back(equalTo(place).add(tail));
        start = Start::afterRow;
    }
    return stretches;
}

Value valueOf(const Link& range)
{
    return comparableForm(range.field.column(), range.equals.value());
}

} // namespace

ViewManager::ViewManager(FileManager& file) : file_(file), order_(table().primaryKey().columns) {}

void ViewManager::setOrder(const Key& key)
{
    order_ = fullOrder(table(), key.definition());
}

void ViewManager::addRange(const Link& range)
{
    ranges_.push_back(range);
}

Row ViewManager::rangeValues() const
{
    Row values;
    for (const Link& range : ranges_)
        values.push_back(range.equals.value());
    return values;
}

void ViewManager::primeRanges()
{
    for (std::size_t column = 0; column < table().columns.size(); ++column) {
        if (const auto value = rangeValueOf(column))
            file_.buffer().field(column).set(*value);
    }
}

void ViewManager::setFilter(std::string condition)
{
    filterBy([condition = std::move(condition)] { return condition; });
}

void ViewManager::join(Field& field, std::initializer_list<Link> links)
{
    // The alias lets a table be joined to itself.
    std::vector<std::string> terms;
    for (const Link& link : links)
        terms.push_back(fmt::format("JOINED.{} = {}", link.field.column().name, expressionOf(link.equals)));
    compute(field,
        fmt::format("SELECT JOINED.{} FROM {} JOINED WHERE {} LIMIT 1", field.column().name,
            field.column().table, vorn::join(terms, " AND ")));
}

void ViewManager::compute(Field& field, std::string expression)
{
    extras_.push_back({&field, fmt::format("({})", expression)});
}

std::vector<Row> ViewManager::read(Direction direction, std::size_t limit) const
{
    return select(limits(), direction, limit);
}

std::vector<Row> ViewManager::read(Direction direction, std::size_t limit, const Row& from, Start start) const
{
    Row place;
    for (const std::size_t column : order_)
        place.push_back(from[column].as(table().columns[column]->type));
    return readFrom(place, direction, start, limit);
}

std::vector<Row> ViewManager::locate(const Field& field, const Value& sought, std::size_t limit) const
{
    Row place;
    for (const std::size_t column : order_) {
        if (table().columns[column]->name == field.column().name)
            break;
        place.push_back(rangeValueOf(column).value_or(file_.buffer().field(column).value()));
    }
    assert(place.size() < order_.size() && "a locator's field is a column of the order");
    place.push_back(comparableForm(field.column(), sought));
    return readFrom(place, Direction::forwards, Start::atRow, limit);
}

std::optional<Row> ViewManager::reread(const Row& row) const
{
    Condition condition = limits();
    for (const std::size_t position : table().primaryKey().columns) {
        const Column& column = *table().columns[position];
        condition.addEquals(column, row[position].as(column.type));
    }
    std::vector<Row> rows = fetch(condition.where(), condition.parameters());
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::int64_t ViewManager::count() const
{
    const Condition condition = limits();
    const std::string statement = fmt::format("SELECT COUNT(*) FROM {}{}", table().name, condition.where());
    return file_.connection().scalar(statement, condition.parameters()).integer();
}

void ViewManager::load(const Row& row) const
{
    file_.buffer().setValues(row);
    std::size_t position = table().columns.size();
    for (const Extra& extra : extras_)
        extra.field->set(row.at(position++));
}

bool ViewManager::samePosition(const Row& a, const Row& b) const
{
    return std::ranges::all_of(order_, [&](std::size_t column) { return a[column] == b[column]; });
}

std::string ViewManager::expressionOf(const Field& field) const
{
    const auto extra = std::ranges::find(extras_, &field, &Extra::field);
    return extra == extras_.end() ? field.sqlName() : extra->expression;
}

std::optional<Value> ViewManager::rangeValueOf(std::size_t column) const
{
    const Column& sought = *table().columns[column];
    for (const Link& range : ranges_) {
        if (range.field.column().table == sought.table && range.field.column().name == sought.name)
            return valueOf(range);
    }
    return {};
}

Condition ViewManager::limits() const
{
    Condition condition;
    for (const Link& range : ranges_)
        condition.addEquals(expressionOf(range.field), valueOf(range));
    if (const std::string text = filter(); !trim(text).empty())
        condition.add(fmt::format("({})", text));
    return condition;
}

// `place` has the values of the order's first columns, or of all of them.
std::vector<Row> ViewManager::readFrom(
    const Row& place, Direction direction, Start start, std::size_t limit) const
{
    // Leading columns that a range fixes stay out of the comparison, or the engines would seek by the range
    // alone and walk from there.
    std::size_t first = 0;
    while (first + 1 < place.size() && rangeValueOf(order_[first]) == place[first])
        ++first;
    std::vector<Bound> bounds;
    for (std::size_t index = first; index < place.size(); ++index)
        bounds.push_back({table().columns[order_[index]], place[index]});

    std::vector<Row> rows;
    for (const Condition& stretch : stretchesBeyond(bounds, direction, start)) {
        if (rows.size() == limit)
            break;
        std::ranges::move(
            select(limits().add(stretch), direction, limit - rows.size()), std::back_inserter(rows));
    }
    return rows;
}

std::vector<Row> ViewManager::select(const Condition& condition, Direction direction, std::size_t limit) const
{
    // The limit is spelt out, so that a plan kept for the statement is a plan for that many rows.
    return fetch(fmt::format("{} ORDER BY {} LIMIT {}", condition.where(),
                     orderBy(table(), order_, direction == Direction::backwards),
                     std::min<std::size_t>(limit, std::numeric_limits<std::int64_t>::max())),
        condition.parameters());
}

std::vector<Row> ViewManager::fetch(std::string_view clauses, const Parameters& parameters) const
{
    std::string selected = qualifiedNames(table());
    std::vector<const Column*> columns = table().columns;
    for (const Extra& extra : extras_) {
        selected.append(", ").append(extra.expression);
        columns.push_back(&extra.field->column());
    }

    std::vector<Row> rows = file_.connection().query(
        fmt::format("SELECT {} FROM {}{}", selected, table().name, clauses), parameters);
    for (Row& row : rows) {
        for (std::size_t position = 0; position < row.size(); ++position) {
            if (row[position].type() != columns[position]->type)
                row[position] = row[position].as(columns[position]->type);
        }
    }
    return rows;
}

} // namespace vorn
