/*
 * Provides the temporary project directory that tests work in, with helpers to write, read and run
 * files there, and a way to make writes fail. Paths are given relative to the folder, and Path
 * turns them into full ones for the other methods. FullDisk acts on the whole process, not on one
 * folder, for as long as it lives.
 */
#include "support/test_folder.h"

#include <QDirIterator>
#include <csignal>

#include <sys/resource.h>

#include "platform/os/error.h"
#include "platform/os/files.h"

// It stands in the global namespace, as QString does, because GoogleTest finds PrintTo by the
// namespace of its argument.
void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

namespace lorven::test {
namespace {

// Changes the soft limit alone. The hard limit stays as it was, which is what lets an ordinary
// process raise the soft one again, and a higher request is clipped to it.
void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

QString BuiltFile(const QString& name) {
    return LORVEN_BIN_DIR "/" + name;
}

QString SourceFile(const QString& name) {
    return LORVEN_SOURCE_DIR "/" + name;
}

QByteArray CrLf(std::initializer_list<const char*> lines) {
    QByteArray bytes;
    for (const char* line : lines) {
        bytes.append(line).append("\r\n");
    }
    return bytes;
}

// Exceptions of other types pass through to the caller.
QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.Message();
    }
    return {};
}

TestFolder::TestFolder() : previousCurrentFolder_(QDir::currentPath()) {
    for (const char* folder : {"inputs", "output", "inverse"}) {
        QDir().mkpath(Path(folder));
    }
}

TestFolder::~TestFolder() {
    // A program under test may have moved into the folder. The process leaves it here, before
    // root_ is destroyed and deletes the directory.
    QDir::setCurrent(previousCurrentFolder_);
}

QString TestFolder::Path(const QString& name) const {
    return root_.filePath("río field") + (name.isEmpty() ? name : '/' + name);
}

bool TestFolder::Has(const QString& name) const {
    return QFileInfo::exists(Path(name));
}

QByteArray TestFolder::Read(const QString& name) const {
    QFile file(Path(name));
    // A failed open is recorded but doesn't stop the test, which then goes on with empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QString TestFolder::Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    // Opening a file creates it but not its folders. The file is closed on return, so its bytes
    // have been handed over when the caller gets the path.
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
    return Path(name);
}

QString TestFolder::WriteScript(const QString& name, const QByteArray& commands) const {
    const QString path = Write(name, "#!/bin/sh\n" + commands + '\n');
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

void TestFolder::AddSample() const {
    const QDir examples(SourceFile("examples"));
    QDirIterator files(examples.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        Write(examples.relativeFilePath(path), ReadFile(path));
    }
    // Copies, not links: a test that goes wrong and saves a project named "lorv" must not write
    // over the built program.
    for (const char* name : {"kz", "lorv", "inverse/pemtar.exe"}) {
        // The built programs lie side by side, so the folder part is stripped from the source but
        // kept in the target. A file that is already there is not overwritten.
        QFile::copy(BuiltFile(QFileInfo(name).fileName()), Path(name));
    }
}

FullDisk::FullDisk() {
    // By default this signal kills a process that writes past the limit. Ignored, it lets the
    // write fail with an error that the program can report.
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(8);
}

FullDisk::~FullDisk() {
    LimitFileSize(RLIM_INFINITY);
}

}  // namespace lorven::test
