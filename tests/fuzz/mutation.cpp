/*
 * Damages a file in one random way: it cuts the end off, inserts a byte, removes or repeats a
 * line, or puts an extreme value in place of a number. The caller's generator makes the choices,
 * so the same seed gives the same damage.
 */
#include <array>

#include "fuzz/targets.h"

namespace lorven::fuzz {
namespace {

// The edges of the whole numbers, of single and double precision, and of the program's own limits.
constexpr std::array kNumbers = {"0",
                                 "-1",
                                 "1",
                                 "7",
                                 "101",
                                 "201",
                                 "32767",
                                 "-32769",
                                 "2147483648",
                                 "1e-45",
                                 "1e38",
                                 "-1e38",
                                 "4e38",
                                 "1e-160",
                                 "1e200",
                                 "-1e200",
                                 "5e-324",
                                 "1e-308",
                                 "1e308",
                                 "-1e308",
                                 "1e999",
                                 "1D3",
                                 "NaN",
                                 "inf",
                                 "*****",
                                 "",
                                 "1.0000000000001",
                                 "1,5",
                                 "1.7976931348623157e308"};

bool IsPartOfNumber(char c) {
    // "D" is not among them, so 1.5D-1 counts as two numbers, 1.5 and -1.
    return QByteArrayView("0123456789.+-Ee").contains(c);
}

}  // namespace

QByteArray Mutated(QByteArray bytes, std::minstd_rand& random) {
    const auto below = [&](qsizetype limit) { return static_cast<qsizetype>(random() % limit); };
    // The added 1 allows the very end, and keeps the limit above 0 for an empty file.
    qsizetype start = below(bytes.size() + 1);
    switch (below(8)) {
    case 0:
        return bytes.first(start);
    case 1:
        return bytes.insert(start, static_cast<char>(below(256)));
    case 2: {
        QByteArrayList lines = bytes.split('\n');
        const qsizetype index = below(lines.size());
        const QByteArray line = lines.takeAt(index);
        // Two of the five counts are 0, which drops the line.
        lines.insert(index, std::array{0, 0, 2, 3, 250}[below(5)], line);
        return lines.join('\n');
    }
    // Five of the eight draws come here.
    default: {
        // From the chosen place on, the first digit is sought and then widened to the whole
        // number. In "a 12.5 b" a start at the 2 replaces all of "12.5". Without a further digit,
        // the value goes to the end of the file.
        while (start < bytes.size() && (bytes[start] < '0' || bytes[start] > '9')) {
            ++start;
        }
        qsizetype end = start;
        while (start > 0 && IsPartOfNumber(bytes[start - 1])) {
            --start;
        }
        while (end < bytes.size() && IsPartOfNumber(bytes[end])) {
            ++end;
        }
        return bytes.replace(start, end - start, kNumbers[below(kNumbers.size())]);
    }
    }
}

}  // namespace lorven::fuzz
