#pragma once

#include <QStringList>
#include <optional>

#include "project/numbers.h"

namespace lorven {

/// The viewers, the plots and the pickers pass over files longer than this.
inline constexpr qint64 kMaxPickedFileBytes = 65000;

/// True for a file that exists and is longer than kMaxPickedFileBytes.
bool ExceedsSizeLimit(const QString& path);

/// Hands out the lines of a text file. CR LF, a lone CR and a lone LF each end a line. A
/// byte-order mark is skipped, and Ctrl-Z ends the file.
class TextFile {
public:
    /// Reads the file whole; throws when it can't.
    explicit TextFile(const QString& path);

    bool AtEnd() const { return position_ == bytes_.size(); }
    const QString& Path() const { return path_; }
    /// The number of the line handed out last, counted from 1.
    int LineNumber() const { return lineNumber_; }

    /// The next line as it stands; empty at the end of the file.
    QString ReadPlainLine();
    /// The next line with tabs as blanks, two blanks appended and no leading blanks.
    QString ReadTextLine();

private:
    QString path_;
    QByteArray bytes_;
    qsizetype position_ = 0;
    int lineNumber_ = 0;
};

/// All lines of a file as they stand. Throws when it can't be read.
QStringList ReadLines(const QString& path);

/// The blank-separated fields of the next line of a file, taken one after another. A field that
/// doesn't begin with a number reads as 0.
class LineFields {
public:
    enum class Comma { EndsNumber, IsDecimalPoint };

    explicit LineFields(TextFile& file, Comma comma = Comma::EndsNumber);

    bool IsBlank() const { return fields_.isEmpty(); }
    qsizetype Count() const { return fields_.size(); }
    int LineNumber() const { return lineNumber_; }
    /// Tells a line of values from a heading or a legend.
    bool BeginWithNumbers(qsizetype count) const;

    /// For lenient readers: nothing when the field is missing or its number doesn't fit.
    std::optional<QString> TryText();
    std::optional<double> TryNumber();
    std::optional<int> TryWholeNumber();

    /// For strict readers: throws, naming the file and the line, in the same cases.
    double Number();
    int WholeNumber();

private:
    ScannedNumber Scan(const QString& field) const;
    [[noreturn]] void Fail() const;

    QString path_;
    QStringList fields_;
    int lineNumber_;
    Comma comma_;
    qsizetype taken_ = 0;
};

/// For a text that a file holds beside other values: unless it is one word, the values after it
/// would shift when the file is read. Throws, naming the box by `box`, otherwise.
void RequireOneField(const QString& text, const QString& box);

/// What a lenient reader couldn't take from its file, gathered into one warning for the user.
///
/// A header line is the line in its place, whatever it holds. Blank lines may stand among the rows
/// of a table, but a blank header line is a fault of the file and never a reason to read the next
/// line in its place: that line holds other values, and the file would be read shifted.
class ReadFaults {
public:
    explicit ReadFaults(const TextFile& file) : path_(file.Path().trimmed()) {}

    /// Notes a header line that lacks any of `values`, the names of what it holds in order. False
    /// when it lacks some; the reader leaves those as they were.
    bool CheckHeader(const LineFields& line, const QStringList& values);
    /// A sentence of the warning.
    void Add(const QString& fault) { faults_ << fault; }
    /// A sentence about a value that the file lacks, which the reader leaves as it was.
    void AddLack(const QString& fault);

    /// Nothing when the file was read whole.
    std::optional<QString> Warning() const;

private:
    QString path_;
    QStringList faults_;
    bool lacksValues_ = false;
};

}  // namespace lorven
