#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lorven {

/// What a file holds at one moment, so that a later change can be told. It goes by the length and
/// the time of the last change. File systems keep that time in steps of a few milliseconds up to
/// two seconds, so while it is that recent a write in the same step could keep both; the stamp
/// then also keeps a digest of the contents.
class FileStamp {
public:
    /// Takes the stamp now. Take it before reading the file, so that a change made while it is
    /// read counts as one.
    explicit FileStamp(const QString& path);

    /// True when the file holds something else than when it was stamped, or has come or gone.
    bool Changed();
    const QString& Path() const { return path_; }

private:
    struct Look {
        bool Exists = false;
        qint64 Size = 0;
        QDateTime Time;
        bool operator==(const Look&) const = default;
    };
    static Look LookAt(const QString& path);

    QString path_;
    Look look_;
    std::optional<QByteArray> digest_;
};

using FileStamps = std::vector<FileStamp>;

/// The stamps of the files, taken now.
FileStamps StampFiles(const QStringList& paths);

}  // namespace lorven
