#include "project/series_files.h"

#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::fileio {
namespace {

LineFields NextFilledLine(TextFile& file) {
    LineFields fields(file);
    while (fields.IsBlank() && !file.AtEnd()) {
        fields = LineFields(file);
    }
    return fields;
}

/// A heading in the count's place would read as 0, and the file as one without points.
std::optional<int> TakeCount(LineFields& header) {
    const bool isNumber = header.BeginWithNumbers(1);
    const std::optional<int> count = header.TryWholeNumber();
    return isNumber ? count : std::nullopt;
}

std::optional<QString> ReadPoints(TextFile& file, std::optional<int> announced, Series& points) {
    points.clear();
    const QString path = file.Path().trimmed();
    if (!announced || *announced < 0) {
        return "The file " + path + " doesn't say how many points it holds, so none were read.";
    }
    for (int row = 0; row < *announced && !file.AtEnd();) {
        LineFields fields(file, LineFields::Comma::IsDecimalPoint);
        if (!fields.BeginWithNumbers(2)) {
            continue;
        }
        ++row;
        const std::optional<double> time = fields.TryNumber();
        const std::optional<double> rate = fields.TryNumber();
        if (time && rate) {
            points.push_back({*time, *rate});
        }
    }

    const auto found = static_cast<int>(points.size());
    QStringList faults;
    if (found < *announced) {
        faults << QString("announces %1 points, but %2 of them are missing")
                      .arg(*announced)
                      .arg(*announced - found);
    }
    if (found > kMaxSeriesPoints) {
        points.resize(kMaxSeriesPoints);
        faults << QString("holds %1 points, and all after the first %2 were left out")
                      .arg(found)
                      .arg(kMaxSeriesPoints);
    }
    if (faults.isEmpty()) {
        return std::nullopt;
    }
    return "The file " + path + ' ' + faults.join("; it ") + '.';
}

QString CountText(const Series& points) {
    return NumberText(static_cast<double>(points.size()));
}

void WriteSeries(const QString& path, QStringList lines, const Series& points, WriteMode mode) {
    for (const SeriesPoint& point : points) {
        lines << "  " + JoinNumbers({point.Time, point.Rate}, " ");
    }
    WriteLines(path, lines, mode);
}

}  // namespace

std::optional<QString> ReadIrnFile(const QString& path, RainfallTable& rainfall) {
    TextFile file(path);
    LineFields header = NextFilledLine(file);
    const std::optional<int> count = TakeCount(header);
    rainfall.Rpeak = header.TryText().value_or(rainfall.Rpeak);
    return ReadPoints(file, count, rainfall.Points);
}

void WriteIrnFile(const QString& path, const RainfallTable& rainfall, WriteMode mode) {
    WriteSeries(
        path,
        {"  " + CountText(rainfall.Points) + "  " + rainfall.Rpeak + "       Nrain, rpeak (m/s)"},
        rainfall.Points, mode);
}

std::optional<QString> ReadIroFile(const QString& path, RunoffTable& runoff) {
    TextFile file(path);
    LineFields source = NextFilledLine(file);
    runoff.SourceWidth = source.TryText().value_or(runoff.SourceWidth);
    runoff.SourceLength = source.TryText().value_or(runoff.SourceLength);
    LineFields header = NextFilledLine(file);
    const std::optional<int> count = TakeCount(header);
    runoff.RunoffPeak = header.TryText().value_or(runoff.RunoffPeak);
    return ReadPoints(file, count, runoff.Points);
}

void WriteIroFile(const QString& path, const RunoffTable& runoff, WriteMode mode) {
    WriteSeries(
        path,
        {"  " + runoff.SourceWidth + "  " + runoff.SourceLength + "       Swidth(m), Slength(m)",
         "  " + CountText(runoff.Points) + "  " + runoff.RunoffPeak +
             "       nbcroff, bcropeak(m3/s)"},
        runoff.Points, mode);
}

}  // namespace lorven::fileio
