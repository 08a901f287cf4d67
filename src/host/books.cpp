/*
 * Creates books and loads rows into them, in one transaction for both. A new file is first made as
 * a draft in a temporary folder and then renamed, while a server or an existing file is worked on
 * in place. createAndLoad chooses between the two ways, and defaultBooks takes the first when the
 * user has no books yet.
 */
#include "host/books.h"

#include "dictionary/books.h"
#include "suite/saving.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <filesystem>

namespace vorn {
namespace {

namespace fs = std::filesystem;

void createAndLoadAt(const std::string& location, const Options& options)
{
    const auto db = connect(location, options.create ? IfMissing::create : IfMissing::fail);
    Transaction transaction = beginSave(*db, "");
    if (options.create)
        createBooks(*db);
    if (!options.load.empty())
        loadBooks(*db, options.load);
    transaction.commit();
}

// The file gets its name only when it is whole, and never replaces one that has appeared meanwhile: the
// answer is false then.
bool makeFile(const Options& options)
{
    // Being beside the target, the draft is on the same file system, so it can be renamed without
    // copying. The folder goes when this object does.
    const QTemporaryDir workshop(QString::fromStdString(options.db + ".XXXXXX"));
    const std::runtime_error cannotCreate("No se puede crear el archivo " + options.db);
    if (!workshop.isValid())
        throw cannotCreate;
    const QString draft = workshop.filePath("draft");
    createAndLoadAt(draft.toStdString(), options);
    // QFile::rename refuses to overwrite, which is what protects a file made meanwhile.
    if (QFile::rename(draft, QString::fromStdString(options.db)))
        return true;
    if (!fs::exists(options.db))
        throw cannotCreate;
    return false;
}

} // namespace

std::string installedPath(std::string_view name)
{
    // Two levels up from the program: /opt/vorn/bin/vorn gives /opt/vorn/sample for "sample".
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / name;
}

std::string defaultBooks()
{
    const fs::path folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/vorn";
    const std::string file = folder / "libros.db";
    std::error_code reportedBelow;
    if (!fs::exists(file, reportedBelow)) {
        // True only when the folder was made just now; one that was there keeps its permissions.
        if (fs::create_directories(folder, reportedBelow))
            fs::permissions(folder, fs::perms::owner_all);
        makeFile({.db = file, .load = installedPath("sample"), .create = true});
    }
    return file;
}

void createAndLoad(const Options& options)
{
    const bool newFile = options.create && !isServerAddress(options.db) && !fs::exists(options.db);
    // When another file took the name meanwhile, makeFile answers false and the work is done on
    // that file instead.
    if (!newFile || !makeFile(options))
        createAndLoadAt(options.db, options);
}

} // namespace vorn
