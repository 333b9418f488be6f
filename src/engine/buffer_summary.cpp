#include "engine/buffer_summary.h"

#include <algorithm>
#include <array>

#include "engine/result_reader.h"
#include "platform/os/files.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::ExecRun {
namespace {

/// A line of the block: how far it stands below the heading, and the text that ends its value.
struct BlockLine {
    int Offset;
    const char* Unit;
};

constexpr BlockLine kSourceArea{2, "m^2 "};
constexpr BlockLine kFilterLength{5, "m "};
constexpr BlockLine kFilterWidth{6, "m "};
constexpr BlockLine kRainfall{10, "mm "};
constexpr BlockLine kRunoffRatio{17, " ="};
constexpr BlockLine kSedimentRatio{24, " ="};
constexpr auto kOutputLines = std::to_array<BlockLine>({{12, "mm "},
                                                        {13, "m3 "},
                                                        {14, "mm "},
                                                        {15, "m3 "},
                                                        {16, "m3 "},
                                                        {19, "kg "},
                                                        {20, "g/L"},
                                                        {21, "kg "},
                                                        {22, "g/L"}});

/// The heading and the lines below it, as far as they are of use.
QStringList ReadBlock(const QString& path) {
    QStringList block;
    for (TextFile file(path); !file.AtEnd() && block.size() <= kSedimentRatio.Offset;) {
        const QString line = file.ReadPlainLine();
        if (!block.isEmpty() || line.contains(u"Summary of Buffer")) {
            block << line;
        }
    }
    return block;
}

/// A ratio that the model couldn't work out, such as "NaN" or "*****", must not pass for 0. Blanks
/// inside the number are read past, as for the other numbers of the block.
std::optional<double> RatioNumber(QString text) {
    return StrictNumber(text.remove(' ').remove('\t'));
}

/// The output texts are copied into the result files, whose readers split the columns at blanks
/// and commas: anything else would shift every column after it. A "NaN" stays, because a strip
/// that lets nothing out has no concentration.
bool IsOneColumn(const QString& text) {
    const QString word = text.trimmed();
    return !word.isEmpty() && std::ranges::none_of(word, [](QChar character) {
        return character.isSpace() || character == ',';
    });
}

}  // namespace

std::optional<BufferSummary> ReadBufferSummary(const QString& path) {
    if (!FileExists(path)) {
        return std::nullopt;
    }
    const QStringList block = ReadBlock(path);
    const auto holds = [&](BlockLine line) {
        return block.value(line.Offset).contains(QLatin1String(line.Unit));
    };
    if (!std::ranges::all_of(kOutputLines, holds) || !holds(kRunoffRatio) ||
        !holds(kSedimentRatio)) {
        return std::nullopt;
    }

    const auto text = [&](BlockLine line) {
        return block[line.Offset].section(QLatin1String(line.Unit), 0, 0);
    };
    const auto number = [&](BlockLine line) { return BoxNumber(text(line)); };
    const std::optional<double> sedimentRatio = RatioNumber(text(kSedimentRatio));
    const std::optional<double> runoffRatio = RatioNumber(text(kRunoffRatio));
    if (!sedimentRatio || !runoffRatio) {
        return std::nullopt;
    }
    BufferSummary summary{.SourceArea = number(kSourceArea),
                          .FilterArea = number(kFilterLength) * number(kFilterWidth),
                          .Rainfall = number(kRainfall),
                          .SedimentDeliveryRatio = *sedimentRatio,
                          .RunoffDeliveryRatio = *runoffRatio};
    const std::array numbers = {summary.SourceArea, summary.FilterArea, summary.Rainfall,
                                summary.SedimentDeliveryRatio, summary.RunoffDeliveryRatio};
    if (!std::ranges::all_of(numbers, IsUsableValue)) {
        return std::nullopt;
    }
    for (const BlockLine line : kOutputLines) {
        summary.OutputTexts << text(line);
    }
    if (!std::ranges::all_of(summary.OutputTexts, IsOneColumn)) {
        return std::nullopt;
    }
    return summary;
}

}  // namespace lorven::ExecRun
