#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <optional>

// Every path goes through HostPath, and every failure is thrown as an Error that names the file.
namespace lorven {

enum class WriteMode {
    Safe,   ///< For the user's files: replaced whole or not at all.
    Plain,  ///< For working files that are rewritten on every run: no temporary copy, no sync.
};

/// One line of a file as text. A byte is a Latin-1 character, unless the line is UTF-8 for
/// characters that Latin-1 lacks. EncodeLine gives the same bytes back.
QString DecodeLine(QByteArrayView bytes);
QByteArray EncodeLine(const QString& line);

/// A file that is read from its start, a piece at a time.
class InputFile {
public:
    explicit InputFile(const QString& path);

    /// The next bytes; none at the end of the file.
    QByteArray Read(qint64 maxBytes) { return Checked(file_.read(maxBytes)); }
    QByteArray ReadRest() { return Checked(file_.readAll()); }

private:
    QByteArray Checked(QByteArray bytes) const;
    [[noreturn]] void Fail() const;

    QString path_;
    QFile file_;
};

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes, WriteMode mode = WriteMode::Safe);

/// Replaces the file by the lines, each ended by CR LF. A line end inside a line, which a pasted
/// text brings along, is written as blanks: the models find their values by counting lines.
void WriteLines(const QString& path, const QStringList& lines, WriteMode mode = WriteMode::Safe);
/// Adds the lines to the end of the file, which is created if need be and closed again. When they
/// can't all be written, the file is cut back to what it was.
void AppendLines(const QString& path, const QStringList& lines);

/// Removes the file if there is one, also when its name is in another letter case.
void RemoveFile(const QString& path);
/// Removes the files under every spelling of their names: in each letter case that is there. Each
/// folder is read through once, however many of the files it holds.
void RemoveEverySpelling(const QStringList& paths);

/// True for a file; false for a folder and for what can't be examined.
bool FileExists(const QString& path);
/// The length in bytes, or nothing when there is no such file.
std::optional<qint64> FileSize(const QString& path);

/// Makes the folder the program's current folder, if it can be entered.
void SetCurrentFolder(const QString& folder);

}  // namespace lorven
