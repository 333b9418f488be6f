/*
 * Reads and writes the .ikw file, whose values are known only by their line and their place in it.
 * Reading fills the caller's record as it goes, in file order. Writing works on a copy: it
 * completes the segment table, settles the water-quality flag, writes the lines, and only then
 * hands the copy back. IkwLines and ReadIkwFile must therefore keep the same order of values.
 */
#include "project/overland_flow_file.h"

#include <algorithm>

#include "platform/os/error.h"
#include "platform/os/paths.h"
#include "project/numbers.h"
#include "project/text_file.h"

namespace lorven::fileio {
namespace {

void ReadSegments(TextFile& file, std::vector<Segment>& segments) {
    const int count = LineFields(file).WholeNumber();
    // Tested before the old table is cleared, so a bad count leaves the segments as they were.
    if (count < 0 || count > kMaxSegments) {
        throw Error(
            QString("A strip can't have %1 segments; the most is %2.").arg(count).arg(kMaxSegments),
            file.Path(), file.LineNumber());
    }
    segments.clear();
    for (int row = 0; row < count; ++row) {
        LineFields fields(file, LineFields::Comma::IsDecimalPoint);
        // A braced list is evaluated from left to right, so the fields go to distance, roughness
        // and slope in that order.
        segments.push_back({fields.Number(), fields.Number(), fields.Number()});
    }
}

// Makes the table reach the end of the strip by repeating the last roughness and slope. If the
// buffer is 10 m long and the last segment ends at 8, one ending at 10 is added. A table that ends
// at or beyond the buffer length stays as it is.
void ExtendSegmentsToBufferLength(OverlandFlowParams& flow, const QString& path) {
    if (flow.Segments.empty()) {
        throw Error("The strip has no segments. Enter at least one in the segment table.", path);
    }
    const Segment last = flow.Segments.back();
    if (flow.BufferLength < last.Distance || SegmentsEndAt(flow, flow.BufferLength)) {
        return;
    }
    // One more segment would exceed the count that ReadSegments accepts.
    if (flow.SegmentCount() >= kMaxSegments) {
        throw Error("The segment table is full and ends short of the buffer length.", path);
    }
    flow.Segments.push_back({flow.BufferLength, last.Roughness, last.Slope});
}

QStringList IkwLines(const OverlandFlowParams& flow, bool waterQualityFlag) {
    QStringList lines{
        TrimLeft(flow.SimulationTitle),
        NumberText(flow.StripWidth),
        QStringList{NumberText(flow.BufferLength), NumberText(flow.NodeCount),
                    NumberText(flow.TimeWeight), NumberText(flow.CourantNumber),
                    NumberText(flow.MaxIterations), NumberText(flow.ElementNodes),
                    NumberText(flow.ElementOutput), NumberText(flow.PetrovGalerkin)}
            .join("  "),
        NumberText(flow.SegmentCount()),
    };
    for (const Segment& segment : flow.Segments) {
        lines << JoinNumbers({segment.Distance, segment.Roughness, segment.Slope}, "  ");
    }
    // The flag is the last line that ReadIkwFile reads; the lines below it are a legend.
    return lines + QStringList{
                       waterQualityFlag ? " 1" : " 0",
                       QString(37, '-'),
                       " title",
                       " fwidth",
                       " vl n thetaw cr maxiter npol ielout kpg",
                       " nprop",
                       " sx(iprop), rna(iprop), soa(iprop), iprop=1,nprop",
                       "WQ flag=1 if Pesticides Talso Option has been chosen",
                   };
}

}  // namespace

void ReadIkwFile(const QString& path, OverlandFlowParams& flow) {
    TextFile file(path);
    flow.SimulationTitle = file.ReadTextLine();
    flow.SimulationTitle.chop(2);
    flow.StripWidth = LineFields(file).Number();

    // These eight values share one line, so one LineFields object has to serve them all.
    LineFields solution(file);
    flow.BufferLength = solution.Number();
    flow.NodeCount = solution.WholeNumber();
    flow.TimeWeight = solution.Number();
    flow.CourantNumber = solution.Number();
    flow.MaxIterations = solution.WholeNumber();
    flow.ElementNodes = solution.WholeNumber();
    flow.ElementOutput = solution.WholeNumber();
    flow.PetrovGalerkin = solution.WholeNumber();

    ReadSegments(file, flow.Segments);
    // A number outside the enum is brought to its nearest end: -1 becomes None, 7 becomes Other.
    flow.WqOption = static_cast<WaterQualityOption>(
        std::clamp(LineFields(file).WholeNumber(), 0, static_cast<int>(WaterQualityOption::Other)));
}

void WriteIkwFile(const QString& path, OverlandFlowParams& flow, bool waterQuality,
                  WriteMode mode) {
    // If the table can't be completed or the write throws, the caller's record is unchanged.
    OverlandFlowParams written = flow;
    ExtendSegmentsToBufferLength(written, path);
    // The model knows the pesticide option only.
    const bool flag = waterQuality && flow.WqOption <= WaterQualityOption::Pesticides;
    // The comparison relies on the order of the enum: Kelva and Other come after Pesticides, so
    // they give a 0 even with the tick set.
    if (!flag) {
        written.WqOption = WaterQualityOption::None;
    }
    WriteLines(path, IkwLines(written, flag), mode);
    flow = std::move(written);
}

bool SegmentsEndAt(const OverlandFlowParams& flow, double length) {
    // Compares the texts of 15 digits, because computed lengths may differ in the last bits: 0.1 +
    // 0.2 and 0.3 both read "0.3".
    return !flow.Segments.empty() && PlainText(flow.Segments.back().Distance) == PlainText(length);
}

}  // namespace lorven::fileio
