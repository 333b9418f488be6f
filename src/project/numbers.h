#pragma once

#include <QLocale>
#include <QStringList>
#include <optional>
#include <string_view>

// Numbers as text. Only RoundToDecimals knows of the user's locale.
namespace lorven {

/// The plain form: 0.25, -3, 1.2E-05. At most 15 significant digits, with an exponent below 1E-4
/// and from 1E15 on.
QString PlainText(double value);
/// The plain form of a single-precision value: 7 digits, with an exponent from 1E7 on.
QString SinglePlainText(float value);

/// The blank-led form of the model files: " .25", "-3", " 1.2E-05".
QString NumberText(double value);
/// The blank-led forms of the values, with the separator between them.
QString JoinNumbers(std::initializer_list<double> values, const QString& separator);

/// The value rounded to `decimals` places (a half to the even neighbour), in the plain form with
/// the locale's decimal separator. Text for a file passes QLocale::c().
QString RoundToDecimals(double value, int decimals, const QLocale& locale = {});

struct ScannedNumber {
    double Value = 0;        ///< Infinite when the number is too large for a double.
    std::size_t Length = 0;  ///< 0 when the text doesn't begin with a number.
};
/// The number at the very start of the text; any of `exponentMarks` introduces an exponent.
ScannedNumber ScanNumber(std::string_view text, std::string_view exponentMarks = "Ee");

/// The number that a field of a file begins with. There D and d mark an exponent as E does.
ScannedNumber ScanFileNumber(QStringView field);

/// The number that the text begins with after its leading blanks; 0 when there is none.
double LeadingNumber(QStringView text);
/// LeadingNumber with blanks skipped wherever they stand, as the editors read their boxes.
double BoxNumber(QString text);
/// The finite number that the text consists of, blanks around it apart.
std::optional<double> StrictNumber(QStringView text);

/// The nearest integer (a half to the even neighbour), if it fits the models' 16-bit fields.
std::optional<int> WholeNumber(double value);

/// The text with its first comma replaced by a point.
QString CommaToDecimalPoint(QString text);

}  // namespace lorven
