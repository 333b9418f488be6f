/*
 * Runs the calibrator on the sample project and checks the values that it fits, its exit codes and
 * the pictures that it draws. Each call of Calibrate turns a few row settings into a plan, writes
 * the plan to the project, runs pemtar.exe in the inverse folder and waits for its end, after
 * which Fitted can read the results from fittedparam.out.
 */
#include <QProcess>

#include "calibration/inverse_cfg.h"
#include "platform/os/metafile.h"
#include "project/numbers.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

class StandInCalibrator : public testing::Test {
protected:
    StandInCalibrator() { folder_.AddSample(); }

    /// Runs the calibrator on the sample, with the given rows set, and returns its exit code.
    int Calibrate(CalibrationKind kind, const std::map<int, RowSetting>& rows) {
        CalibrationPlan plan{kind, folder_.Path(), "sample.prj",
                             kind == CalibrationKind::Hydrograph ? "inverse\\sample-hydrograph.txt"
                                                                 : "inverse\\sample-sedigraph.txt",
                             std::vector<RowSetting>(CalibrationParameters(kind).size())};
        // Rows that aren't given keep the default setting. A row has to be below the number of
        // parameters of the kind, as the index isn't checked.
        for (const auto& [row, setting] : rows) {
            plan.Rows[row] = setting;
        }
        WriteInverseCfg(plan, directory_);
        QProcess process;
        process.setWorkingDirectory(folder_.Path("inverse"));
        process.start(folder_.Path("inverse/pemtar.exe"));
        EXPECT_TRUE(process.waitForFinished());
        return process.exitCode();
    }

    double Fitted(const QString& symbol) const {
        // Cuts off everything up to the first "VKS =", say, and reads the number that the rest
        // begins with.
        return LeadingNumber(
            QString(folder_.Read("inverse/fittedparam.out")).section(symbol + " =", 1));
    }

    TestFolder folder_;
    AppConfig config_{.ProjDir = folder_.Path()};
    ProjectDirectory directory_{config_, folder_.Path()};
};

RowSetting Between(const char* min, const char* max) {
    return {.Choice = RowChoice::Calibrate, .Min = min, .Max = max};
}

TEST_F(StandInCalibrator, FindsTheValuesThatTheSampleSeriesWereMadeWith) {
    ASSERT_EQ(Calibrate(CalibrationKind::Hydrograph,
                        {{0, Between("1E-6", "1E-4")}, {7, Between("2", "20")}}),
              0);
    // Dividing by the true value makes the tolerance relative: VKS may lie from 7.6e-6 to 8.4e-6.
    EXPECT_NEAR(Fitted("VKS") / 8e-6, 1, 0.05);
    EXPECT_NEAR(Fitted("VL") / 8, 1, 0.05);

    ASSERT_EQ(Calibrate(CalibrationKind::Sedigraph, {{kDiameterRow, Between(".0005", ".0037")}}),
              0);
    EXPECT_NEAR(Fitted("DP") / 0.003, 1, 0.05);
    EXPECT_THAT(folder_.Read("inverse/fittedparam.out"), HasText("STAND-IN"));
}

TEST_F(StandInCalibrator, UsesChangedValuesAndKeepsToItsLimits) {
    // Half the strip has to soak up the same water, which no conductivity in the range can.
    ASSERT_EQ(Calibrate(CalibrationKind::Hydrograph,
                        {{0, Between("1E-6", "1E-5")}, {7, {RowChoice::Change, "4"}}}),
              0);
    // The fit ends on the upper limit instead of passing it.
    EXPECT_DOUBLE_EQ(Fitted("VKS"), 1e-5);

    EXPECT_NE(Calibrate(CalibrationKind::Hydrograph, {{0, Between("1E-5", "1E-6")}}), 0);
    // The run above left results, which a refused range must not leave standing.
    EXPECT_EQ(folder_.Read("inverse/fittedparam.out"), "");
}

TEST_F(StandInCalibrator, DrawsPicturesThatConvertUnlessTheyAreDamaged) {
    ASSERT_EQ(Calibrate(CalibrationKind::Hydrograph, {}), 0);
    EXPECT_THAT(MetafileAsSvg(folder_.Path("inverse/optfig.emf")), HasText("Time (s)"));
    EXPECT_THAT(MetafileAsSvg(folder_.Path("inverse/GoFfig.emf")), HasText("One to one"));

    const QByteArray whole = folder_.Read("inverse/optfig.emf");
    // Keeps the first 200 bytes and the length, so that the damage shows only in what follows.
    const QByteArray scrambled = whole.left(200) + QByteArray(whole.size() - 200, '\x7f');
    for (const QByteArray& bytes : {QByteArray("EMF"), whole.left(whole.size() / 2), scrambled}) {
        EXPECT_THAT(ErrorOf([&] { MetafileAsSvg(folder_.Write("bad.emf", bytes)); }),
                    HasText("damaged"));
    }
}

}  // namespace
}  // namespace lorven::test
