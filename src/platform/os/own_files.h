#pragma once

#include <QString>

namespace lorven {

/// The file that an editor's values were read from and the one that they were last written to:
/// the only two that its save may replace without a question.
class OwnFiles {
public:
    /// Forgets the files of the values before.
    void NoteRead(const QString& path);
    void NoteWritten(const QString& path);

    bool Include(const QString& path) const;
    /// The full path of the later of the two; empty for values that have no file.
    const QString& Latest() const { return written_.isEmpty() ? read_ : written_; }

private:
    QString read_;
    QString written_;
};

}  // namespace lorven
