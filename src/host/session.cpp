/*
 * Signs a user in to the books and keeps the globals that procedures work on copies of. The
 * constructor's order matters: it checks the schema, signs in, reads the companies, chooses one,
 * and only then sets the warehouse asked for. Signing in saves the globals in signedIn_, and each
 * choice of company starts again from that copy, so a global set earlier is lost. takeBack later
 * merges what a procedure changed.
 */
#include "host/session.h"

#include "dictionary/inventory.h"
#include "dictionary/security.h"
#include "host/books.h"
#include "platform/classes/file_manager.h"
#include "platform/runtime/text.h"
#include "platform/sql/schema.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr std::string_view insufficientPrivilege = "42501"; // PostgreSQL's code

// An empty role means that the connection itself names no user, so --user decides, or else ADMIN.
std::string userOf(const Connection& db, const Options& options)
{
    if (db.role().empty())
        return options.user.empty() ? "ADMIN" : options.user;
    if (!options.user.empty())
        throw UsageError("En PostgreSQL el usuario es el rol que se conecta: no se admite --user");
    return db.role();
}

std::vector<Warehouse> readWarehouses(Connection& db, std::string_view company)
{
    std::vector<Warehouse> warehouses;
    File<BDGRecord> BDG(db);
    for (BDG.select("WHERE COMPANIA = ? ORDER BY BODEGA", {company}); BDG.nextRow();)
        warehouses.push_back({BDG.BODEGA, BDG.DESCRIPCION});
    return warehouses;
}

std::vector<Company> readCompanies(Connection& db)
{
    std::vector<Company> companies;
    File<CIARecord> CIA(db);
    // Sorted by code, because the first company, like the first warehouse of each, is the one
    // taken by default.
    for (CIA.select("ORDER BY COMPANIA"); CIA.nextRow();)
        companies.push_back({CIA.COMPANIA, CIA.EMPRESA, CIA.NIT, readWarehouses(db, CIA.COMPANIA)});
    return companies;
}

bool fits(const Column& column, std::string_view text)
{
    if (column.type == Type::text)
        return characterCount(clip(text)) <= column.width;
    if (column.type == Type::date)
        return text.empty() || !Date::parse(text).empty();
    // A result of zero may also come from text that is no number. It passes only when the text is
    // made of zeros and points: 0.00 fits, and so does an empty text.
    return toNumber(text) != 0 || text.find_first_not_of("0.") == std::string_view::npos;
}

} // namespace

Session::Session(const Options& options, Connect connect)
    : connect_(std::move(connect)), location_(options.db.empty() ? defaultBooks() : options.db)
{
    const auto db = this->connect();
    try {
        checkSchemaVersion(*db);
        signIn(*db, userOf(*db, options));
        companies_ = readCompanies(*db);
    } catch (const SqlError& error) {
        // Only a missing privilege gets the longer explanation; other SQL errors go on as they
        // are.
        if (error.code() != insufficientPrivilege)
            throw;
        throw std::runtime_error(fmt::format("El usuario {} no puede leer los libros en {} ({}). Quien los "
                                             "administra puede darle permiso sobre sus tablas con GRANT",
            db->role(), description(), error.what()));
    }
    chooseFirstCompany(options.company);
    if (!options.warehouse.empty())
        setGlobal("GLO:BODEGA", options.warehouse);
}

std::unique_ptr<Connection> Session::connect() const
{
    return connect_ ? connect_(location_) : vorn::connect(location_);
}

void Session::signIn(Connection& db, const std::string& user)
{
    setGlobal("GLO:USUARIO", user); // refuses a name that, cut short, might be somebody else's
    File<USRRecord> USR(db);
    USR.fetchByKey(USR.USRLLAVE, {user});

    auto& GLO = globals_.GLO;
    GLO.GRUPO = USR.GRUPO;
    GLO.IDSEDE = USR.IDSEDE;
    GLO.DRIVERPEGAR = concatenationOperator;
    GLO.PATHDLL = installedPath("formats") + "/";

    auto& WEX = globals_.WEX;
    WEX.USUARIO = user;
    WEX.GRUPO = USR.GRUPO;
    WEX.APLICACION = "VORN";
    WEX.CNFOPCION = VORN_VERSION;
    // Copied last, so that every later choice of company keeps the user, the group and the path
    // set above.
    signedIn_ = globals_;
}

void Session::chooseFirstCompany(const std::string& code)
{
    const auto found =
        code.empty() ? companies_.begin() : std::ranges::find(companies_, code, &Company::code);
    // Books without companies are no error when no code was given: the session then has none
    // chosen.
    if (found != companies_.end())
        chooseCompany(*found);
    else if (!code.empty())
        throw std::runtime_error(fmt::format("No existe la compañía {} en {}", code, description()));
}

void Session::chooseCompany(const Company& company)
{
    globals_ = signedIn_;
    globals_.GLO.CIAUSR = company.code;
    globals_.GLO.EMPRESA = company.name;
    globals_.GLO.NIT = company.NIT;
    globals_.GLO.BODEGA = company.warehouses.empty() ? "" : company.warehouses.front().code;
    globals_.WEX.COMPANIA = company.code;
}

void Session::setGlobal(std::string_view name, std::string_view text)
{
    Field* const global = globals_.find(name);
    if (!global)
        throw UsageError(fmt::format("No existe la variable global {}", name));
    if (!fits(global->column(), text))
        throw UsageError(fmt::format("\"{}\" no cabe en {}", text, global->name()));
    global->set(text);
}

void Session::takeBack(const Globals& before, const Globals& after)
{
    // A procedure started in company 01 may end after the user has moved to 02. Its changes are
    // then dropped, for they were made to the globals of 01.
    if (before.GLO.CIAUSR == globals_.GLO.CIAUSR)
        globals_.takeChanges(before, after);
}

} // namespace vorn
