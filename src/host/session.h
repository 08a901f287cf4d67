// Who works on which books, in which company: the globals that every procedure starts from.
#pragma once

#include "dictionary/globals.h"
#include "host/options.h"
#include "platform/sql/connection.h"

namespace vorn {

struct Warehouse {
    std::string code;
    std::string name;
};

struct Company {
    std::string code;
    std::string name;
    std::string NIT;
    std::vector<Warehouse> warehouses;
};

// Belongs to the GUI thread, so that the globals need no lock: procedures only ever see copies.
class Session {
public:
    using Connect = std::function<std::unique_ptr<Connection>(const std::string& location)>;

    // Opens and checks the books. What it throws says what is wrong in one line. A test may
    // make the connections itself.
    explicit Session(const Options& options, Connect connect = {});

    // A new connection to the books. May be called on any thread.
    std::unique_ptr<Connection> connect() const;
    // Names the books without giving away a password.
    std::string description() const { return describeLocation(location_); }

    const std::vector<Company>& companies() const { return companies_; }
    // Takes its first warehouse, and forgets the period and all else that belonged to the company before.
    void chooseCompany(const Company& company);

    const Globals& globals() const { return globals_; }
    // Takes a name such as GLO:BODEGA, and a date as yyyy-mm-dd. Throws UsageError when there is no such
    // global or the text does not fit it.
    void setGlobal(std::string_view name, std::string_view text);
    // Takes over what a procedure changed in its copy, unless the company is another by now.
    void takeBack(const Globals& before, const Globals& after);

private:
    void signIn(Connection& db, const std::string& user);
    void chooseFirstCompany(const std::string& code);

    Connect connect_;
    std::string location_;
    std::vector<Company> companies_;
    Globals signedIn_; // as they are before any company is chosen
    Globals globals_;
};

} // namespace vorn
