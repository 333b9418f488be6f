/*
 * Turns doubles into text and back with to_chars and from_chars, which don't depend on a locale.
 * The writers share GeneralForm and differ in digits, sign and leading zero. The readers share
 * ScanNumber, which finds where a number ends before it converts it; each wrapper then decides
 * what blanks and trailing text mean.
 */
#include "project/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

namespace lorven {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;
/// From this scaled magnitude on, RoundToDecimals leaves a value as it is.
constexpr double kRoundingLimit = 1e8;
/// A larger number, rounded to kDoubleDigits when it is saved, could not be read back.
constexpr double kLargestNumber = 1.79769313486231e308;

// The buffer is ample: 15 digits with sign, point and a three-digit exponent take 22 characters.
QString GeneralForm(double value, int digits) {
    std::array<char, 32> buffer{};
    // -0.0 equals 0 but would be written as "-0".
    const double withoutNegativeZero = value == 0 ? 0 : value;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       withoutNegativeZero, std::chars_format::general, digits);
    return QString::fromLatin1(buffer.data(), written.ptr - buffer.data()).replace('e', 'E');
}

// A position past the end gives false, so ScanNumber can look ahead without checking the length.
bool IsOneOf(std::string_view text, std::size_t position, std::string_view characters) {
    return position < text.size() && characters.find(text[position]) != std::string_view::npos;
}

std::size_t SkipDigits(std::string_view text, std::size_t position) {
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
        ++position;
    }
    return position;
}

/// The value of a well-formed number without a sign.
double Magnitude(std::string_view number) {
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc()) {
        return value <= kLargestNumber ? value : std::numeric_limits<double>::infinity();
    }
    // Out of range. A stream, unlike from_chars, tells too large from too small.
    std::istringstream stream{std::string(number)};
    // The global locale might use another decimal separator than the point.
    stream.imbue(std::locale::classic());
    stream >> value;
    // On overflow the stream stores the largest double, on underflow a value near 0, so comparing
    // with 1 separates them.
    return value > 1 ? std::numeric_limits<double>::infinity() : 0;
}

}  // namespace

QString PlainText(double value) {
    return GeneralForm(value, kDoubleDigits);
}

QString SinglePlainText(float value) {
    return GeneralForm(value, kSingleDigits);
}

// Works on the absolute value so that the leading zero is found for either sign: -0.25 becomes
// "0.25", then ".25", then "-.25". A plain 0 has no point and stays " 0".
QString NumberText(double value) {
    QString text = PlainText(std::abs(value));
    if (text.startsWith("0.")) {
        text.remove(0, 1);
    }
    return (value < 0 ? '-' : ' ') + text;
}

QString JoinNumbers(std::initializer_list<double> values, const QString& separator) {
    QStringList texts;
    for (const double value : values) {
        texts << NumberText(value);
    }
    return texts.join(separator);
}

QString RoundToDecimals(double value, int decimals, const QLocale& locale) {
    const double scale = std::pow(10.0, decimals);
    // With 2 decimals, 0.125 scales to 12.5 and gives 0.12, while 1234567.891 scales beyond the
    // limit and isn't rounded.
    if (std::abs(value * scale) < kRoundingLimit) {
        value = std::nearbyint(value * scale) / scale;
    }
    return PlainText(value).replace('.', locale.decimalPoint());
}

// Accepts an optional sign, digits with an optional point, and an exponent. "1.5D+3" with D as a
// mark has its mark at 3 and ends at 6; it is respelled "1.5E+3" and gives 1500 with length 6. The
// sign is left out of the conversion because from_chars rejects a "+".
ScannedNumber ScanNumber(std::string_view text, std::string_view exponentMarks) {
    const std::size_t start = IsOneOf(text, 0, "+-") ? 1 : 0;
    std::size_t end = SkipDigits(text, start);
    const bool hasPoint = IsOneOf(text, end, ".");
    if (hasPoint) {
        end = SkipDigits(text, end + 1);
    }
    // No digit at all: either nothing or a lone point was passed. Beyond this check the text can't
    // be empty, which front() below relies on.
    if (end - start == (hasPoint ? 1U : 0U)) {
        return {};
    }

    const std::size_t mark = end;
    if (IsOneOf(text, mark, exponentMarks)) {
        const std::size_t digits = mark + (IsOneOf(text, mark + 1, "+-") ? 2 : 1);
        // A mark without digits isn't part of the number: "3Em" gives 3 with length 1.
        if (const std::size_t digitsEnd = SkipDigits(text, digits); digitsEnd > digits) {
            end = digitsEnd;
        }
    }

    std::string_view number = text.substr(start, end - start);
    // Declared outside the block because `number` may point into it until the conversion.
    std::string respelled;
    if (end > mark && !IsOneOf(text, mark, "Ee")) {
        respelled = number;
        respelled[mark - start] = 'E';
        number = respelled;
    }
    const double magnitude = Magnitude(number);
    return {text.front() == '-' ? -magnitude : magnitude, end};
}

ScannedNumber ScanFileNumber(QStringView field) {
    return ScanNumber(field.trimmed().toLatin1().toStdString(), "EeDd");
}

double LeadingNumber(QStringView text) {
    return ScanNumber(text.trimmed().toLatin1().toStdString()).Value;
}

// "1 000" is 1000 here, but 1 for LeadingNumber.
double BoxNumber(QString text) {
    return LeadingNumber(text.remove(' ').remove('\t'));
}

std::optional<double> StrictNumber(QStringView text) {
    const std::string bytes = text.trimmed().toLatin1().toStdString();
    const ScannedNumber number = ScanNumber(bytes);
    // An empty text scans to length 0, which equals its size, so it needs its own test. "12abc"
    // fails because only 2 of its 5 characters were used.
    if (bytes.empty() || number.Length != bytes.size() || !std::isfinite(number.Value)) {
        return std::nullopt;
    }
    return number.Value;
}

std::optional<int> WholeNumber(double value) {
    using Limits = std::numeric_limits<std::int16_t>;
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding: 32767.4 fits, 32767.5 becomes 32768 and doesn't. NaN and
    // infinity fail too, so the cast is defined.
    if (rounded >= Limits::min() && rounded <= Limits::max()) {
        return static_cast<int>(rounded);
    }
    return std::nullopt;
}

QString CommaToDecimalPoint(QString text) {
    if (const qsizetype comma = text.indexOf(','); comma >= 0) {
        text[comma] = '.';
    }
    return text;
}

}  // namespace lorven
