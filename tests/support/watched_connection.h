// A connection that shows each statement to the test first, which may count it, keep it or make it fail.
#pragma once

#include "platform/sql/connection.h"

namespace vorn {

class WatchedConnection : public Connection {
public:
    explicit WatchedConnection(Connection& real) : real_(real) {}

    // Also sees "BEGIN" and "COMMIT". When it throws, the statement does not run.
    std::function<void(std::string_view statement, const Parameters&)> watch = [](auto, auto&) {};
    // Hears of the statements that the database itself refuses.
    std::function<void(const SqlError&)> onRefusal = [](auto&) {};
    // Hears how many sets of parameters a batch has, once `watch` has seen it.
    std::function<void(std::size_t)> onBatch = [](std::size_t) {};

    // Refuses the nth statement from now, counted from 1, and no other.
    void failStatement(int nth)
    {
        watch = [nth](std::string_view statement, const Parameters&) mutable {
            if (--nth == 0)
                throw SqlError(SqlError::Kind::other, "10", "disk I/O error", std::string(statement));
        };
    }

    std::int64_t execute(std::string_view statement, const Parameters& parameters = {}) override
    {
        see(statement, parameters);
        return overhear([&] { return real_.execute(statement, parameters); });
    }

    void executeMany(std::string_view statement, const std::vector<Parameters>& batch) override
    {
        watch(statement, {});
        onBatch(batch.size());
        overhear([&] { real_.executeMany(statement, batch); });
    }

    void executeEach(std::string_view statement, std::size_t count, const NextParameters& next) override
    {
        watch(statement, {});
        onBatch(count);
        overhear([&] { real_.executeEach(statement, count, next); });
    }

    void stream(std::string_view statement, const Parameters& parameters,
        const std::function<void(const RowReader&)>& take) override
    {
        see(statement, parameters);
        overhear([&] { real_.stream(statement, parameters, take); });
    }

    void begin(std::string_view company, std::chrono::milliseconds wait) override
    {
        watch("BEGIN", {});
        real_.begin(company, wait);
    }

    void commit() override
    {
        watch("COMMIT", {});
        real_.commit();
    }

    void rollback() noexcept override { real_.rollback(); }
    const Dialect& dialect() const override { return real_.dialect(); }
    std::string role() const override { return real_.role(); }

private:
    // A refusal of the watch's names the values, as the database's do.
    void see(std::string_view statement, const Parameters& parameters)
    {
        try {
            watch(statement, parameters);
        } catch (const SqlError& refusal) {
            throw refusal.values().empty() ? refusal.withValues(parameters) : refusal;
        }
    }

    template <class Statement>
    std::invoke_result_t<Statement> overhear(const Statement& statement)
    {
        try {
            return statement();
        } catch (const SqlError& error) {
            onRefusal(error);
            throw;
        }
    }

    Connection& real_;
};

} // namespace vorn
