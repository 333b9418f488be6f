/*
 * Takes text files apart for the lenient and the strict readers. TextFile holds the whole file and
 * moves position_ on line by line; LineFields takes one line when it is built and counts the
 * fields handed out in taken_. The strict calls rest on the lenient ones and throw where those
 * give nothing. Lenient readers collect sentences in ReadFaults and ask for the warning at the
 * end.
 */
#include "project/text_file.h"

#include <cmath>

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace lorven {
namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kControlZ = '\x1A';

}  // namespace

bool ExceedsSizeLimit(const QString& path) {
    // A file whose size can't be had counts as 0 bytes long, and so as within the limit.
    return FileSize(path).value_or(0) > kMaxPickedFileBytes;
}

TextFile::TextFile(const QString& path) : path_(path), bytes_(ReadFile(path)) {
    if (bytes_.startsWith(kByteOrderMark)) {
        position_ = kByteOrderMark.size();
    }
    // The byte-order mark holds no Ctrl-Z, so the cut can't fall before position_. AtEnd tests for
    // equality and needs that.
    if (const qsizetype end = bytes_.indexOf(kControlZ); end >= 0) {
        bytes_.truncate(end);
    }
}

QString TextFile::ReadPlainLine() {
    // Rises even at the end of the file, so a warning about a missing line names the place where
    // it would stand.
    ++lineNumber_;
    const QByteArrayView rest = QByteArrayView(bytes_).sliced(position_);
    qsizetype length = 0;
    while (length < rest.size() && rest[length] != '\r' && rest[length] != '\n') {
        ++length;
    }
    // The last line may have no line end, hence the limit below: for "ab" the sum is 2 + 1 = 3,
    // and position_ stops at 2.
    const qsizetype lineEnd = rest.sliced(length).startsWith("\r\n") ? 2 : 1;
    position_ = std::min(position_ + length + lineEnd, bytes_.size());
    return DecodeLine(rest.first(length));
}

QString TextFile::ReadTextLine() {
    // Trimming comes last, so a blank line loses the appended blanks as well and comes back empty.
    return TrimLeft(ReadPlainLine().replace('\t', ' ').append("  "));
}

QStringList ReadLines(const QString& path) {
    QStringList lines;
    for (TextFile file(path); !file.AtEnd();) {
        lines << file.ReadPlainLine();
    }
    return lines;
}

// Members are initialised in the order of their declaration. fields_ must stay ahead of
// lineNumber_ there, because reading the line is what raises the number.
LineFields::LineFields(TextFile& file, Comma comma)
    : path_(file.Path()),
      fields_(file.ReadTextLine().split(' ', Qt::SkipEmptyParts)),
      lineNumber_(file.LineNumber()),
      comma_(comma) {}

// Looks from the start of the line, however many fields have been taken.
bool LineFields::BeginWithNumbers(qsizetype count) const {
    return fields_.size() >= count &&
           std::all_of(fields_.begin(), fields_.begin() + count,
                       [this](const QString& field) { return Scan(field).Length > 0; });
}

std::optional<QString> LineFields::TryText() {
    // Counts on past the last field, which is how Fail tells a missing value from one that doesn't
    // fit.
    const qsizetype index = taken_++;
    return index < fields_.size() ? std::optional(fields_[index]) : std::nullopt;
}

std::optional<double> LineFields::TryNumber() {
    const std::optional<QString> text = TryText();
    if (!text) {
        return std::nullopt;
    }
    const double value = Scan(*text).Value;
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> LineFields::TryWholeNumber() {
    const std::optional<double> value = TryNumber();
    // The namespace is needed, as the member WholeNumber hides the function of that name.
    return value ? lorven::WholeNumber(*value) : std::nullopt;
}

double LineFields::Number() {
    if (const std::optional<double> value = TryNumber()) {
        return *value;
    }
    Fail();
}

int LineFields::WholeNumber() {
    if (const std::optional<int> value = TryWholeNumber()) {
        return *value;
    }
    Fail();
}

ScannedNumber LineFields::Scan(const QString& field) const {
    return ScanFileNumber(comma_ == Comma::IsDecimalPoint ? CommaToDecimalPoint(field) : field);
}

void LineFields::Fail() const {
    if (fields_.isEmpty()) {
        throw Error("The line is blank, but the file needs values there.", path_, lineNumber_);
    }
    // taken_ already includes the value that failed. On a line of 3 fields, a fourth take makes it
    // 4 and the value is missing; a failure at 3 means that the number was there.
    const char* fault = taken_ > fields_.size() ? "missing" : "too large";
    throw Error(QString("Value %1 of the line is %2.").arg(taken_).arg(fault), path_, lineNumber_);
}

void RequireOneField(const QString& text, const QString& box) {
    if (text.trimmed().isEmpty()) {
        throw Error(box + " is empty, but the file needs a value there.");
    }
    // Blanks at the ends are allowed, since they don't add a field.
    if (std::ranges::any_of(text.trimmed(), [](QChar c) { return c.isSpace(); })) {
        throw Error(box + " must hold one value without blanks or line breaks, but holds \"" +
                    text.simplified() + "\".");
    }
}

bool ReadFaults::CheckHeader(const LineFields& line, const QStringList& values) {
    if (line.Count() >= values.size()) {
        return true;
    }
    // Needs at least one name, which holds for both calls below because `values` is longer than
    // the line's count.
    const auto list = [](QStringList names) {
        const QString last = names.takeLast();
        return names.isEmpty() ? last : names.join(", ") + " and " + last;
    };
    // Fields fill the names from the left, so the lacking ones start at Count(). With K, C and P
    // wanted and one field there, the text is "holds no C and P".
    AddLack(line.IsBlank() ? QString("Line %1 is blank, where %2 %3.")
                                 .arg(line.LineNumber())
                                 .arg(list(values), values.size() > 1 ? "belong" : "belongs")
                           : QString("Line %1 holds no %2.")
                                 .arg(line.LineNumber())
                                 .arg(list(values.mid(line.Count()))));
    return false;
}

void ReadFaults::AddLack(const QString& fault) {
    Add(fault);
    lacksValues_ = true;
}

std::optional<QString> ReadFaults::Warning() const {
    if (faults_.isEmpty()) {
        return std::nullopt;
    }
    QString warning = "The file " + path_ + " couldn't be read whole. " + faults_.join(' ');
    // Only AddLack sets this. Faults about points don't, as the series has been replaced by then.
    if (lacksValues_) {
        warning += " The values that it lacks keep what they were before.";
    }
    return warning;
}

}  // namespace lorven
