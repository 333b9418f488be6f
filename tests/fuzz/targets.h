#pragma once

#include <QByteArray>
#include <QStringList>
#include <random>
#include <vector>

// Every reader of a file or a table, joined to what the program does next with the result.

namespace lorven::fuzz {

struct Target {
    const char* Name;
    QStringList Seeds;  ///< Sound files, relative to the source tree.
    /// Each reads the file, and may write beside it.
    std::vector<void (*)(const QString& path)> Readers;
};

const std::vector<Target>& Targets();

/// Writes the bytes into `folder`, gives them to each of the target's readers, and returns how
/// many took them without an Error. Any other exception that comes out is a fault.
int Feed(const Target& target, const QByteArray& bytes, const QString& folder);

/// The bytes with one change that suits text: an extreme number, a stray character, a line
/// repeated or lost, or the end cut off.
QByteArray Mutated(QByteArray bytes, std::minstd_rand& random);

}  // namespace lorven::fuzz
