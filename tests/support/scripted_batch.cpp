/*
 * Gives a test a complete batch whose two models are shell scripts in a temporary folder. The
 * constructor ties the batch to the fixture's folder, control and random source, stores a fixed
 * summary and installs both scripts. A test then changes what lorv does, or cancels the run from a
 * timer, and reads the written files back by line or by column.
 */
#include "support/scripted_batch.h"

#include <QTimer>

#include "project/project_names.h"
#include "project/text_file.h"

namespace lorven::test {

ProjectModel SmallProject() {
    // The last segment's first number has to equal BufferLength, here 8.
    return {.ProjectFiles = FilesNamedAfterPrj("strip.prj"),
            .KzProjectFiles = FilesNamedAfterLis("field.lis"),
            .OverlandFlow = {.SimulationTitle = "Strip",
                             .BufferLength = 8,
                             .Segments = {{2, 0.2, 0.01}, {8, 0.4, 0.03}}},
            .Soil = {.SatConductivity = 1e-6, .SatWaterContent = 0.4, .InitWaterContent = 0.25},
            .Vegetation = {.StemSpacing = 2.2, .WedgeFeedback = 1},
            .Sediment = {.ParticleClass = 2, .MedianDiameter = 0.003},
            .Source = {.RainDepth = 55,
                       .CurveNumber = 75,
                       .StormDuration = 3,
                       .Erodibility = 0.2,
                       .CropFactor = 0.5,
                       .PracticeFactor = 1,
                       .ParticleDiameter = kModelChooses}};
}

QByteArray FixedSummary() {
    return "Heading\n  Summary of Buffer Performance\n\n"
           "  5000.0 m^2 = Source area\n\n\n"
           "  5.0 m = Length\n  50.0 m = Width\n\n\n\n"
           "  55.0 mm = Rainfall\n\n"
           "     1.0 mm = \n 2.0 m3 = \n 3.0 mm = \n 4.0 m3 = \n 5.0 m3 = \n 0.600 = RDR\n\n"
           " 6.0 kg = \n 7.0 g/L\n 8.0 kg = \n 9.0 g/L\n\n 0.450 = SDR\n";
}

// Members are built in the order of their declaration, so the folder, the control and the random
// source exist before the batch that is given them.
ScriptedBatch::ScriptedBatch()
    : batch{.Base = {folder.Path(), "field.lis", "strip.prj", SmallProject()},
            .Control = control,
            .Random = random,
            .ChooseResultFile = [this](QString& name, const QString&) {
                // The proposed name comes in through the reference and leaves through it as a full
                // path.
                name = folder.Path("output/" + name);
                return true;
            }} {
    folder.Write("summary", FixedSummary());
    // The exit status of test becomes the model's own, so a run fails when its first argument
    // doesn't name an existing file.
    folder.WriteScript("kz", "test -f \"$1\"");
    AfterLorv("test -f \"$1\"");
}

void ScriptedBatch::AfterLorv(const QByteArray& commands) const {
    // Both paths are relative, so the script counts on being started in the project directory. The
    // last of the commands decides whether the run succeeds.
    folder.WriteScript("lorv", "cp summary output/uncert.osp\n" + commands);
}

void ScriptedBatch::CancelOnceThereIs(const QString& name) {
    // The control owns the timer, which therefore ends with the fixture. It ticks while an event
    // loop runs, and a file that exists beforehand cancels at the first tick.
    auto* timer = new QTimer(&control);
    timer->callOnTimeout([this, name] {
        if (folder.Has(name)) {
            control.Cancel();
        }
    });
    timer->start(5);
}

QStringList ScriptedBatch::Lines(const QString& name) const {
    return ReadLines(folder.Path(name));
}

QString ScriptedBatch::Column(const QString& name, int firstLine, int field) const {
    QStringList values;
    for (const QString& line : Lines(name).mid(firstLine)) {
        // A line with too few fields adds an empty entry instead of failing. For the lines "h", "1
        // 2" and "3 4", firstLine 1 and field 1 give "2 4".
        values << line.split(' ', Qt::SkipEmptyParts).value(field);
    }
    return values.join(' ');
}

}  // namespace lorven::test
