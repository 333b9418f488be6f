#include "platform/os/file_stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/os/paths.h"

namespace lorven {
namespace {

/// The coarsest step in which a file system keeps the time of a change.
constexpr qint64 kTimeStepMs = 2000;

bool IsRecent(const QDateTime& time) {
    // A time ahead of our clock, as a network drive may give, counts as recent.
    return time.msecsTo(QDateTime::currentDateTime()) <= kTimeStepMs;
}

QByteArray Digest(const QString& path) {
    QFile file(path);
    QCryptographicHash digest(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file)) {
        return {};
    }
    return digest.result();
}

}  // namespace

FileStamp::FileStamp(const QString& path) : path_(AbsoluteHostPath(path)), look_(LookAt(path_)) {}

bool FileStamp::Changed() const {
    const QFileInfo file(path_);
    if (file.isFile() != look_.Exists) {
        return true;
    }
    if (!look_.Exists) {
        return false;
    }
    if (file.size() != look_.Size) {
        return true;
    }
    const QDateTime time = file.lastModified();
    // A write in the same step of the clock may keep the time, so only a settled one proves that
    // nothing was written.
    if (time == look_.Time && look_.Settled) {
        return false;
    }
    if (Digest(path_) != look_.Digest) {
        return true;
    }
    look_.Time = time;
    look_.Settled = !IsRecent(time);
    return false;
}

FileStamp::Look FileStamp::LookAt(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) {
        return {};
    }
    const QDateTime time = file.lastModified();
    return {true, file.size(), time, Digest(path), !IsRecent(time)};
}

FileStamps StampFiles(const QStringList& paths) {
    FileStamps stamps;
    for (const QString& path : paths) {
        stamps.emplace_back(path);
    }
    return stamps;
}

bool AnyChanged(FileStamps& files) {
    return std::ranges::any_of(files, [](const FileStamp& file) { return file.Changed(); });
}

}  // namespace lorven
