#include <QRegularExpression>
#include <map>

#include "platform/ui/controls.h"
#include "project/text_file.h"
#include "support/analysis_fixture.h"

namespace lorven::test {
namespace {

/// A base file as another program leaves it: the sample's file with one text replaced, or cut off
/// before it, as while that program is still writing.
struct Edit {
    const char* File;
    const char* From;
    const char* To = nullptr;
};

/// A number of a result file, counted from 0 in lines and in fields.
struct Field {
    int Line;
    int Column;
};

/// Where a set-up shows the new value, if it shows it at all, where its result file holds it, and
/// what the run's working copy of the file then holds, where the run keeps one.
struct Seen {
    const char* Box;
    double Value;
    std::vector<Field> Results;
    const char* Ran;
};

/// A base input rewritten outside while a set-up shows it.
struct Rewrite {
    const char* Name;
    const char* Project;
    /// The files are looked at after each step, as before any button that the user presses.
    std::vector<std::vector<Edit>> Steps;
    const char* Extension;
    /// The sensitivity's row that is varied, and the design's.
    const char* Varied;
    const char* DesignVaried;
    Seen Sensitivity;
    Seen Design;
};

// The sensitivity's results: the range of the varied row, rainfall and length, and the base run.
constexpr int kRangeLine = 2;
constexpr int kLengthLine = 4;
constexpr int kBaseRunLine = 6;
// The design's: the ranges of length and spacing, the base storm and length, and the one run.
constexpr int kLengthRangeLine = 2;
constexpr int kSpacingRangeLine = 3;
constexpr int kBaseLine = 6;
constexpr int kRunLine = 8;

constexpr Field BaseRun(AnalysisParam param) {
    return {kBaseRunLine, 1 + param};
}

const Rewrite kRewrites[] = {
    {"Soil",
     "sample.prj",
     {{{"inputs/sample.iso", "1.2E-05", "2.4E-05"}}},
     "iso",
     "VKS",
     "VFSLen",
     {"txtBaseVKS(0)", 8.64, {{kRangeLine, 1}, BaseRun(kSatConductivity)}, "2.4E-05"},
     {nullptr, 0, {}, "2.4E-05"}},
    // The design runs both models, and the source area's makes the sediment that enters the strip:
    // it neither shows nor runs this file.
    {"Sediment",
     "sample.prj",
     {{{"inputs/sample.isd", ".002   2.65", ".003   2.65"}}},
     "isd",
     "Dp",
     "VFSLen",
     {"txtBaseDp(0)", .003, {{kRangeLine, 1}, BaseRun(kParticleDiameter)}, ".003   2.65"},
     {}},
    {"Vegetation",
     "sample.prj",
     {{{"inputs/sample.igr", " 2   .015", " 3   .015"}}},
     "igr",
     "SS",
     "VFSLen",
     {"txtBaseSS(0)", 3, {{kRangeLine, 1}, BaseRun(kStemSpacing)}, " 3   .015"},
     {"txtBaseSpace", 3, {{kSpacingRangeLine, 0}, {kSpacingRangeLine, 1}}, " 3   .015"}},
    // The sensitivity shows no value of this file, but its results name the strip's length.
    {"OverlandFlow",
     "sample.prj",
     {{{"inputs/sample.ikw", " 8   41", " 12   41"}}},
     "ikw",
     "VKS",
     "Space",
     {nullptr, 12, {{kLengthLine, 1}}, "\n 12   41"},
     {"txtBaseVFSLen",
      12,
      {{kLengthRangeLine, 0}, {kLengthRangeLine, 1}, {kBaseLine, 1}},
      "\n 12   41"}},
    // Nothing that a set-up shows comes from the pesticide's file, and the sensitivity doesn't run
    // it. But while it can't be read, the set-up can't show the vegetation that changed meanwhile
    // either, until it is mended.
    {"WaterQuality",
     "sample-wq.prj",
     {{{"inputs/sample-wq.iwq", " 20"}, {"inputs/sample.igr", " 2   .015", " 3   .015"}},
      {{"inputs/sample-wq.iwq", "400", "500"}}},
     "iwq",
     "SS",
     "VFSLen",
     {"txtBaseSS(0)", 3, {{kRangeLine, 1}, BaseRun(kStemSpacing)}, nullptr},
     {"txtBaseSpace", 3, {{kSpacingRangeLine, 0}, {kSpacingRangeLine, 1}}, "500"}},
    // The sensitivity deletes its copy; its base run shows what ran.
    {"SourceArea",
     "sample.prj",
     {{{"inputs/sample.inp", " 55  80", " 60  85"}}},
     "inp",
     "CN",
     "VFSLen",
     {"txtBaseCN(0)", 85, {{kRangeLine, 1}, BaseRun(kCurveNumber)}, nullptr},
     {nullptr, 60, {{kBaseLine, 0}, {kRunLine, 1}}, " 60  85"}},
};

void PrintTo(const Rewrite& rewrite, std::ostream* out) {
    *out << rewrite.Name;
}

class BaseFileRewrites : public AnalysisTest, public testing::WithParamInterface<Rewrite> {
protected:
    bool OfSourceArea() const { return QString(GetParam().Varied) == "CN"; }

    void MakeTheRewrite() {
        for (const std::vector<Edit>& step : GetParam().Steps) {
            for (const Edit& edit : step) {
                QByteArray bytes = sample_.at(edit.File);
                folder.Write(edit.File, edit.To ? bytes.replace(edit.From, edit.To)
                                                : bytes.left(bytes.indexOf(edit.From)));
            }
            bench.Desk().LookAtShownFiles();
        }
    }

    /// The new value in the window before the run and after it, and in the result file, whose
    /// header takes the base from the window and whose rows from the files.
    void ExpectSeen(const QString& window, const Seen& seen, const QString& results,
                    const std::function<void()>& run) const {
        const auto expectShown = [&](const char* when) {
            if (seen.Box) {
                EXPECT_EQ(Window(window).Text(seen.Box).toDouble(), seen.Value) << when;
            }
        };
        expectShown("before the run");
        run();
        expectShown("after the run");
        const QStringList lines = ReadLines(folder.Path(results));
        std::vector<double> held;
        for (const auto [line, column] : seen.Results) {
            held.push_back(lines.value(line)
                               .split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts)
                               .value(column)
                               .toDouble());
        }
        EXPECT_THAT(held, testing::Each(seen.Value)) << results.toStdString();
    }

    void ExpectRan(const Seen& seen, const QString& workingName) const {
        if (seen.Ran) {
            EXPECT_THAT(folder.Read("inputs/" + workingName + '.' + GetParam().Extension),
                        HasText(seen.Ran));
        }
    }

private:
    std::map<QString, QByteArray> sample_ = [this] {
        std::map<QString, QByteArray> files;
        for (const auto& step : GetParam().Steps) {
            for (const Edit& edit : step) {
                files.emplace(edit.File, folder.Read(edit.File));
            }
        }
        return files;
    }();
};

class TheSensitivitySetUp : public BaseFileRewrites {};
class TheDesignSetUp : public BaseFileRewrites {};

TEST_P(TheSensitivitySetUp, ShowsTheNewBaseAsItsResultsAndRunsTakeIt) {
    const Rewrite& rewrite = GetParam();
    const QString window = OfSourceArea() ? "frmSenKZParams" : "frmSenVFSParams";
    if (OfSourceArea()) {
        ExpectProjectQuestion("sample.lis");
    }
    ExpectProjectQuestion(rewrite.Project);
    Menu(OfSourceArea() ? "mnuSensParam" : "mnuLorvSensParam");
    const QString row = QString("txtBase") + rewrite.Varied;
    Window(window).Click(QString("chk") + rewrite.Varied);
    Window(window).Type(IndexedName(row, 3), "1");

    MakeTheRewrite();
    ExpectSeen(window, rewrite.Sensitivity, "output/base.sen",
               [&] { DoSimulations(window, {"output/base.sen"}); });
    ExpectRan(rewrite.Sensitivity, "uncert");
}

TEST_P(TheDesignSetUp, ShowsTheNewBaseAsItsResultsAndRunsTakeIt) {
    const Rewrite& rewrite = GetParam();
    ExpectProjectQuestion("sample.lis");
    ExpectProjectQuestion(rewrite.Project);
    Menu("mnuSetVFSDesign");

    const WindowDriver setup = Window("frmDesVFS");
    setup.Click(QString("chk") + rewrite.DesignVaried);
    for (const char* box : {"txtLower", "txtUpper", "txtInc"}) {
        setup.Type(box + QString(rewrite.DesignVaried), "1");
    }

    MakeTheRewrite();
    ExpectSeen("frmDesVFS", rewrite.Design, "output/DesignRes.csv",
               [&] { setup.Click("cmdDone"); });
    ExpectRan(rewrite.Design, "design");
}

std::vector<Rewrite> OfTheDesign() {
    std::vector<Rewrite> rewrites;
    std::ranges::copy_if(kRewrites, std::back_inserter(rewrites), [](const Rewrite& rewrite) {
        const Seen& seen = rewrite.Design;
        return seen.Box || !seen.Results.empty() || seen.Ran;
    });
    return rewrites;
}

std::string NameOf(const testing::TestParamInfo<Rewrite>& rewrite) {
    return rewrite.param.Name;
}

INSTANTIATE_TEST_SUITE_P(EachFile, TheSensitivitySetUp, testing::ValuesIn(kRewrites), NameOf);
INSTANTIATE_TEST_SUITE_P(EachFile, TheDesignSetUp, testing::ValuesIn(OfTheDesign()), NameOf);

}  // namespace
}  // namespace lorven::test
