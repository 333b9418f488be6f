#include "platform/os/metafile.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/process.h"

namespace lorven {
namespace {

constexpr const char* kConverter = "emf2svg-conv";
/// A sound picture takes milliseconds; this only ends a converter that has lost its way.
constexpr int kConversionLimitMs = 10000;

constexpr qsizetype kSignatureOffset = 40;
constexpr qsizetype kFileLengthOffset = 48;

/// The converter draws what it can of a file that is cut short, such as one still being written.
bool IsWholeMetafile(const QByteArray& bytes) {
    return bytes.size() >= kFileLengthOffset + qsizetype{sizeof(quint32)} &&
           bytes.sliced(kSignatureOffset).startsWith(" EMF") &&
           qFromLittleEndian<quint32>(bytes.constData() + kFileLengthOffset) <= bytes.size();
}

}  // namespace

QByteArray MetafileAsSvg(const QString& path) {
    if (!FileExists(path)) {
        throw Error("There is no such picture.", path);
    }
    const QByteArray bytes = ReadFile(path);
    if (!IsWholeMetafile(bytes)) {
        throw Error("The picture is damaged.", path);
    }
    const QString converter = QStandardPaths::findExecutable(kConverter);
    if (converter.isEmpty()) {
        throw Error(QString("Showing the picture needs the program %1, which isn't installed.")
                        .arg(kConverter),
                    path);
    }
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        throw Error("Can't make a temporary folder for the picture: " + folder.errorString(), path);
    }

    // The converter gets the bytes that were checked, whatever happens to the file meanwhile.
    WriteFile(folder.filePath("picture.emf"), bytes, WriteMode::Plain);
    ChildProcess process;
    process.Start(converter, {"-i", "picture.emf", "-o", "picture.svg"}, folder.path());
    if (!process.waitForFinished(kConversionLimitMs) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw Error("The picture is damaged.", path);
    }
    return ReadFile(folder.filePath("picture.svg"));
}

}  // namespace lorven
