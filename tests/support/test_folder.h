#pragma once

#include <QTemporaryDir>
#include <functional>
#include <ostream>

#include <gmock/gmock.h>

/// Lets GoogleTest show Qt's texts.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace lorven::test {

/// A file of build/bin, such as a stand-in.
QString BuiltFile(const QString& name);
/// A file of the source tree, such as the sample project.
QString SourceFile(const QString& name);

/// The lines, each ended by CR LF.
QByteArray CrLf(std::initializer_list<const char*> lines);

/// The message of the Error that the action throws; empty when it throws none.
QString ErrorOf(const std::function<void()>& action);

MATCHER_P(HasText, part, "holds " + testing::PrintToString(part)) {
    return arg.contains(part);
}

/// An empty project directory with inputs/, output/ and inverse/. Its name holds a blank and an
/// accented letter, as a user's may.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();

    QString Path(const QString& name = {}) const;
    bool Has(const QString& name) const;
    QByteArray Read(const QString& name) const;
    /// Writes the file, with the folders that lead to it, and returns its path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    /// Writes a shell script that takes the place of an external program.
    QString WriteScript(const QString& name, const QByteArray& commands) const;
    /// Lays in all of examples/ (sample.lis, sample.prj, sample-wq.prj and their inputs) and links
    /// to the stand-ins, so that every project can be run.
    void AddSample() const;

private:
    QTemporaryDir root_;
    QString previousCurrentFolder_;
};

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
};

}  // namespace lorven::test
