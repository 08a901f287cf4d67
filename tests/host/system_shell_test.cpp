#include "host/system_shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vorn {
namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(content);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(SystemShell, HandsOverTheNameAsOneArgumentAndSaysWhatCameOfIt)
{
    const QTemporaryDir folder;
    const QByteArray pathBefore = qgetenv("PATH");
    qputenv("PATH", folder.path().toUtf8());
    const QString log = folder.filePath("a b; $(touch x) 'ñ.txt");
    write(log, "");
    SystemShell shell;

    EXPECT_EQ(shell.open(log.toStdString()), Shell::noAssociatedProgram);
    write(folder.filePath("xdg-open"), "#!/bin/sh\nexit 3\n");
    EXPECT_EQ(shell.open(log.toStdString()), Shell::noAssociatedProgram);

    write(folder.filePath("xdg-open"), "#!/bin/sh\n[ $# = 1 ] && echo seen > \"$1\"\n");
    EXPECT_EQ(shell.open(log.toStdString()), Shell::opened);
    EXPECT_GT(QFile(log).size(), 0);
    EXPECT_EQ(shell.open(folder.filePath("missing.txt").toStdString()), Shell::fileNotFound);
    EXPECT_EQ(shell.open(folder.filePath("missing/log.txt").toStdString()), Shell::pathNotFound);
    qputenv("PATH", pathBefore);
}

} // namespace
} // namespace vorn
