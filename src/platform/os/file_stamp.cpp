#include "platform/os/file_stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "platform/os/paths.h"

namespace lorven {
namespace {

/// The coarsest step in which a file system keeps the time of a change.
constexpr qint64 kTimeStepMs = 2000;

bool IsRecent(const QDateTime& time) {
    // A time ahead of our clock, as a network drive may give, counts as recent.
    return time.msecsTo(QDateTime::currentDateTime()) <= kTimeStepMs;
}

/// Empty when the file can't be read.
QByteArray Digest(const QString& path) {
    QFile file(path);
    QCryptographicHash digest(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file)) {
        return {};
    }
    return digest.result();
}

}  // namespace

FileStamp::FileStamp(const QString& path) : path_(AbsoluteHostPath(path)), look_(LookAt(path_)) {
    if (look_.Exists && IsRecent(look_.Time)) {
        digest_ = Digest(path_);
    }
}

bool FileStamp::Changed() {
    const Look now = LookAt(path_);
    if (now != look_) {
        return true;
    }
    if (digest_) {
        if (Digest(path_) != *digest_) {
            return true;
        }
        // From now on any write gives a later time.
        if (!IsRecent(now.Time)) {
            digest_.reset();
        }
    }
    return false;
}

FileStamp::Look FileStamp::LookAt(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) {
        return {};
    }
    return {true, file.size(), file.lastModified()};
}

FileStamps StampFiles(const QStringList& paths) {
    FileStamps stamps;
    for (const QString& path : paths) {
        stamps.emplace_back(path);
    }
    return stamps;
}

}  // namespace lorven
