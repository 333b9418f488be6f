#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace lorven {

/// What a file holds at one moment, so that a later change can be told. A stamp is the contents:
/// the length and a digest. A touch, or a model that writes the same bytes again, is no change.
/// The time of the last change only spares reading the file again: while it is older than the
/// coarsest step of a file system's clock and hasn't moved, the file can't have been written.
class FileStamp {
public:
    /// Takes the stamp now. Take it before reading the file, so that a change made while it is
    /// read counts as one.
    explicit FileStamp(const QString& path);

    /// True when the file holds something else than when it was stamped, or has come or gone.
    bool Changed() const;
    const QString& Path() const { return path_; }

private:
    struct Look {
        bool Exists = false;
        qint64 Size = 0;
        QDateTime Time;
        QByteArray Digest;  ///< Empty when the file can't be read.
        /// The digest was read when the time was already older than a step of the clock, so any
        /// later write gives a later time.
        bool Settled = false;
    };
    static Look LookAt(const QString& path);

    QString path_;
    /// Its time and whether it settled are only a cache, which Changed() brings up to date.
    mutable Look look_;
};

using FileStamps = std::vector<FileStamp>;

/// The stamps of the files, taken now.
FileStamps StampFiles(const QStringList& paths);

/// True when any of the files holds something else than when it was stamped.
bool AnyChanged(FileStamps& files);

}  // namespace lorven
