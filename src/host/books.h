// Where the books are, how they are opened and made, and who comes to them.
#pragma once

#include "host/options.h"
#include "platform/sql/connection.h"

namespace vorn {

using Connect = std::function<std::unique_ptr<Connection>(const std::string& location)>;

// A file or folder that is installed beside the programs' own folder: "sample", "formats".
std::string installedPath(std::string_view name);

// The file in the user's data folder, which is made from the sample company when it is not there yet.
std::string defaultBooks();

// Connects to books that exist and that this version can work with.
std::unique_ptr<Connection> openBooks(const std::string& location, const Connect& connect);
// Names the books without giving away a password.
std::string describeBooks(Connection& db, const std::string& location);

// On a file the user is `named`, or else ADMIN. On a server it is the connected role, and none may be named.
std::string userOf(Connection& db, const Options& options);

// Does what --create and --load ask for.
void createAndLoad(const Options& options);

} // namespace vorn
