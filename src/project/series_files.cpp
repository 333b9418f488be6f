/*
 * Reads and writes files in which a line with a count and a peak stands above rows of time and
 * rate. A reader opens the file, binds a ReadFaults to it and takes the header lines in file
 * order, since building a LineFields uses up a line. ReadCountAndPoints then fills the series and
 * returns the gathered warning. The writers build their header lines, and WriteSeries adds the
 * rows.
 */
#include "project/series_files.h"

#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::fileio {
namespace {

/// A heading in the count's place would read as 0, and the file as one without points.
std::optional<int> TakeCount(LineFields& header) {
    // This must come before a field is taken, as it looks at the start of the line. The count's
    // field is used up even when it is no number, so that the next TryText gives the peak.
    const bool isNumber = header.BeginWithNumbers(1);
    const std::optional<int> count = header.TryWholeNumber();
    return isNumber ? count : std::nullopt;
}

/// Lines that aren't a time and a rate, such as blank lines and headings, are passed over.
void ReadPoints(TextFile& file, int announced, Series& points, ReadFaults& faults) {
    // Only lines that begin with two numbers raise `row`, so headings and blank lines don't use up
    // the announced count.
    for (int row = 0; row < announced && !file.AtEnd();) {
        LineFields fields(file, LineFields::Comma::IsDecimalPoint);
        if (!fields.BeginWithNumbers(2)) {
            continue;
        }
        // A row counts before its numbers are known to fit. If 3 rows are announced and the second
        // holds a number that is too large, the loop stops after 3 rows with 2 points, and 1 is
        // reported missing.
        ++row;
        const std::optional<double> time = fields.TryNumber();
        const std::optional<double> rate = fields.TryNumber();
        if (time && rate) {
            points.push_back({*time, *rate});
        }
    }

    // The caller has emptied `points`, so its size is what was read here.
    const auto found = static_cast<int>(points.size());
    if (found < announced) {
        faults.Add(QString("It announces %1 points, but %2 of them are missing.")
                       .arg(announced)
                       .arg(announced - found));
    }
    // The cut comes after the count of missing points, so rows left out here aren't called
    // missing. Both sentences can appear for one file.
    if (found > kMaxSeriesPoints) {
        points.resize(kMaxSeriesPoints);
        faults.Add(QString("It holds %1 points, and all after the first %2 were left out.")
                       .arg(found)
                       .arg(kMaxSeriesPoints));
    }
}

/// Reads the points that the count line announces.
std::optional<QString> ReadCountAndPoints(TextFile& file, LineFields& header, ReadFaults& faults,
                                          QString& peak, Series& points) {
    const std::optional<int> count = TakeCount(header);
    peak = header.TryText().value_or(peak);
    // Emptied before the count is judged, so a file without a usable count leaves no points of an
    // earlier one behind.
    points.clear();
    // A count of 0 is valid and reads nothing, while a negative one is treated like a missing one.
    if (count && *count >= 0) {
        ReadPoints(file, *count, points, faults);
    } else {
        faults.Add(QString("No point was read, as line %1 gives no number of points.")
                       .arg(header.LineNumber()));
    }
    return faults.Warning();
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
    ReadFaults faults(file);
    LineFields header(file);
    faults.CheckHeader(header, {"NRAIN", "RPEAK"});
    return ReadCountAndPoints(file, header, faults, rainfall.Rpeak, rainfall.Points);
}

void WriteIrnFile(const QString& path, const RainfallTable& rainfall, WriteMode mode) {
    // The count comes from the points themselves, so it matches the rows below. Rpeak is written
    // as it stands and must be one word, because the reader takes just the second field.
    WriteSeries(
        path,
        {"  " + CountText(rainfall.Points) + "  " + rainfall.Rpeak + "       Nrain, rpeak (m/s)"},
        rainfall.Points, mode);
}

std::optional<QString> ReadIroFile(const QString& path, RunoffTable& runoff) {
    TextFile file(path);
    ReadFaults faults(file);
    LineFields source(file);
    faults.CheckHeader(source, {"SWIDTH", "SLENGTH"});
    runoff.SourceWidth = source.TryText().value_or(runoff.SourceWidth);
    runoff.SourceLength = source.TryText().value_or(runoff.SourceLength);
    LineFields header(file);
    faults.CheckHeader(header, {"NBCROFF", "BCROPEAK"});
    return ReadCountAndPoints(file, header, faults, runoff.RunoffPeak, runoff.Points);
}

void WriteIroFile(const QString& path, const RunoffTable& runoff, WriteMode mode) {
    WriteSeries(
        path,
        {"  " + runoff.SourceWidth + "  " + runoff.SourceLength + "       Swidth(m), Slength(m)",
         "  " + CountText(runoff.Points) + "  " + runoff.RunoffPeak +
             "       nbcroff, bcropeak(m3/s)"},
        runoff.Points, mode);
}

std::optional<QString> ReadIrnPoints(const QString& path, Series& points) {
    TextFile file(path);
    ReadFaults faults(file);
    LineFields header(file);
    // Takes the peak that the caller has no use for.
    QString peak;
    return ReadCountAndPoints(file, header, faults, peak, points);
}

std::optional<QString> ReadIroPoints(const QString& path, Series& points) {
    TextFile file(path);
    ReadFaults faults(file);
    // The source area's width and length.
    file.ReadPlainLine();
    LineFields header(file);
    QString peak;
    return ReadCountAndPoints(file, header, faults, peak, points);
}

}  // namespace lorven::fileio
