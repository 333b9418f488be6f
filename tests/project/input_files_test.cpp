/*
 * Checks the readers and writers of eight kinds of input file against one set of values and the
 * exact bytes that stand for it. Complete files must pass both ways unchanged; after that come
 * short, damaged and handmade ones. The readers follow two policies: those for ikw, iso, igr, isd
 * and iwq throw an error that names the line, while those for irn, iro and inp return a warning
 * and keep what they could. They fill an existing model in place, so the fixture starts from the
 * known values and a test can see which ones a faulty file left alone.
 */
#include <QScopeGuard>

#include "project/overland_flow_file.h"
#include "project/parameter_files.h"
#include "project/project_model.h"
#include "project/series_files.h"
#include "project/source_area_file.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

using namespace fileio;

// The peaks, the width and the length of the two series are text, and so come back just as typed:
// 4,5 keeps its comma and 34.0 its last zero. The other numbers are formatted anew, as 0.5 becomes
// .5 and 1.2e-5 becomes 1.2E-05. The ñ in the title checks the encoding and the comma there checks
// that a title isn't split.
const ProjectModel kValues{
    .OverlandFlow = {"A\u00F1o 1, north",
                     3.87,
                     8.5,
                     57,
                     0.5,
                     0.8,
                     350,
                     3,
                     0,
                     1,
                     {{4, 0.4, 0.03}, {8.5, 0.25, 0.052}},
                     WaterQualityOption::Pesticides},
    .Soil = {1.2e-5, 0.37, 0.31, 0.125, 0, 1},
    .Vegetation = {2.2, 0.012, 15, 0.04, 1},
    .Sediment = {7, 0.5, 0.034, 0.43, 0.0013, 2.65},
    .WaterQuality = {1, 0, 500, 1.5, 20},
    .Rainfall = {".0001", {{0, 1e-4}, {600, 1.2e-5}}},
    .Runoff = {"4,5", "34.0", "2E-3", {{0, 0}, {90.5, 0.002}}},
    .Source = {25.4, 85, 0.5, 3, 6, 100, 0.02, "Clay loam", -1, 0.3, 1, 0.0023,
               RainfallFactorMethod::Gleams, 1.5},
};

/// A kind of input file, and kValues in that layout, typed by hand.
struct Format {
    const char* Name;
    // Both functions get the whole model, but each row touches only its own part of it, so all the
    // rows can work on one model in turn.
    void (*Read)(const QString&, ProjectModel&);
    void (*Write)(const QString&, ProjectModel&);
    QByteArray Bytes;
};

// The legends after the values belong to the layout and are compared too. The three lenient
// readers are wrapped in EXPECT_FALSE, since a complete file must give no warning. The lambdas
// capture nothing, which lets them convert to the plain function pointers of Format.
const Format kFormats[] = {
    {"ikw", [](const QString& p, ProjectModel& m) { ReadIkwFile(p, m.OverlandFlow); },
     [](const QString& p, ProjectModel& m) { WriteIkwFile(p, m.OverlandFlow, true); },
     "A\xF1o 1, north\r\n"
     " 3.87\r\n"
     " 8.5   57   .5   .8   350   3   0   1\r\n"
     " 2\r\n"
     " 4   .4   .03\r\n"
     " 8.5   .25   .052\r\n"
     " 1\r\n"
     "-------------------------------------\r\n"
     " title\r\n"
     " fwidth\r\n"
     " vl n thetaw cr maxiter npol ielout kpg\r\n"
     " nprop\r\n"
     " sx(iprop), rna(iprop), soa(iprop), iprop=1,nprop\r\n"
     "WQ flag=1 if Pesticides Talso Option has been chosen\r\n"},
    {"iso", [](const QString& p, ProjectModel& m) { ReadIsoFile(p, m.Soil); },
     [](const QString& p, ProjectModel& m) { WriteIsoFile(p, m.Soil); },
     "  1.2E-05   .37   .31   .125   0   1\r\n"
     " \r\n"
     "     -------------------------------------\r\n"
     " Ks(m/s)   Sav(m)  Theta-s   Theta-i   Sm(m)   Schk(ponding ck)\r\n"},
    {"igr", [](const QString& p, ProjectModel& m) { ReadIgrFile(p, m.Vegetation); },
     [](const QString& p, ProjectModel& m) { WriteIgrFile(p, m.Vegetation); },
     " 2.2   .012   15   .04   1\r\n"
     "--------------------------------------------\r\n"
     " SS(cm)  Vn(s/cm^1/3)  H(cm)  Vn2(s/m^1/3)  ICO(0 or 1)\r\n"},
    {"isd", [](const QString& p, ProjectModel& m) { ReadIsdFile(p, m.Sediment); },
     [](const QString& p, ProjectModel& m) { WriteIsdFile(p, m.Sediment); },
     "   7   .5   .034   .43     Npart, Coarse, Ci(g/cm3), Por\r\n"
     "   .0013   2.65           Dp(cm), SG(g/cm3)\r\n"},
    {"iwq", [](const QString& p, ProjectModel& m) { ReadIwqFile(p, m.WaterQuality); },
     [](const QString& p, ProjectModel& m) { WriteIwqFile(p, m.WaterQuality); },
     " 1                       ; Type of wq problem(>0); 1=pesticide (Talso)\r\n"
     "1       500      1.5      ; Kd proc.:0= Kd(L/Kg); 1=Koc (Koc L/Kg),%OC)\r\n"
     " 20                       %Clay content (in sediment?)\r\n"},
    {"irn", [](const QString& p, ProjectModel& m) { EXPECT_FALSE(ReadIrnFile(p, m.Rainfall)); },
     [](const QString& p, ProjectModel& m) { WriteIrnFile(p, m.Rainfall); },
     "   2  .0001       Nrain, rpeak (m/s)\r\n"
     "   0  .0001\r\n"
     "   600  1.2E-05\r\n"},
    {"iro", [](const QString& p, ProjectModel& m) { EXPECT_FALSE(ReadIroFile(p, m.Runoff)); },
     [](const QString& p, ProjectModel& m) { WriteIroFile(p, m.Runoff); },
     "  4,5  34.0       Swidth(m), Slength(m)\r\n"
     "   2  2E-3       nbcroff, bcropeak(m3/s)\r\n"
     "   0  0\r\n"
     "   90.5  .002\r\n"},
    {"inp", [](const QString& p, ProjectModel& m) { EXPECT_FALSE(ReadInpFile(p, m.Source)); },
     [](const QString& p, ProjectModel& m) { WriteInpFile(p, m.Source); },
     " 25.4  85  .5  3  6  100  .02       'P,CN,A,storm type,D,L,Y\r\n"
     "                                           'Note: Storm type I,IA,II,III (j=1,4)\r\n"
     "Clay loam                     'Soil Type\r\n"
     " -1  .3  1  .0023                           'K, C, P, Dp \r\n"
     "  2                                 'IREOTY\r\n"
     "  1.5                            'Soil Org Matter\r\n"},
};

class InputFiles : public testing::Test {
protected:
    // Each call overwrites the same file, so a path from an earlier call leads to the latest
    // bytes.
    QString File(const QByteArray& bytes) const { return folder.Write("file", bytes); }

    TestFolder folder;
    ProjectModel model = kValues;
};

TEST_F(InputFiles, AreWrittenByteForByteEvenWhereTheDecimalSignIsAComma) {
    // Under a German locale, code that formats through the default QLocale would write 3,87 for
    // 3.87. The guard sets the C locale again however the test ends, so that later tests don't
    // inherit the comma.
    QLocale::setDefault(QLocale::German);
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    for (const Format& format : kFormats) {
        format.Write(folder.Path(format.Name), model);
        EXPECT_EQ(folder.Read(format.Name), format.Bytes);
    }
}

TEST_F(InputFiles, ReadTheSameWithAnyLineEndAndWithoutTheLast) {
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        // One empty model collects the parts from all the formats, so the comparison after the
        // loop fails if any field is missed by its reader.
        ProjectModel read;
        for (const Format& format : kFormats) {
            // The last CR LF is cut off before the others are replaced. Every entry ends in those
            // two bytes, so exactly the final line end goes.
            format.Read(File(format.Bytes.chopped(2).replace("\r\n", lineEnd)), read);
        }
        EXPECT_TRUE(read == kValues) << testing::PrintToString(lineEnd);
    }
}

TEST_F(InputFiles, ACommaIsADecimalPointInTableRowsOnly) {
    // On the header lines the comma ends the number: 3,87 gives a width of 3. In the segment row
    // 9,5 is 9.5. The 2.5 goes into a whole number and gives 2, and the word after the last value
    // is ignored.
    ReadIkwFile(File("t\n3,87\n9\t57 .5 .8 350 2.5 1 1 comment\n1\n9,5 0,4 0,03\n0"),
                model.OverlandFlow);
    EXPECT_EQ(model.OverlandFlow.StripWidth, 3);
    EXPECT_EQ(model.OverlandFlow.ElementNodes, 2);
    EXPECT_EQ(model.OverlandFlow.Segments, (std::vector<Segment>{{9.5, 0.4, 0.03}}));

    // The comma in 0,5 stands between digits and is a decimal point. The one in 600, has a blank
    // after it and doesn't disturb the value.
    EXPECT_FALSE(ReadIrnFile(File("2 0\n0,5 0,25\n600, 1.2E-05\n"), model.Rainfall));
    EXPECT_EQ(model.Rainfall.Points, (Series{{0.5, 0.25}, {600, 1.2e-5}}));
}

TEST_F(InputFiles, MadeByHandOrElsewhereReadAsTheyWereMeant) {
    // The byte order mark is skipped, D is taken as the exponent sign of Fortran, and the byte 1A
    // ends the text, so the 7 is not read. The literals are split because a hex escape would
    // otherwise swallow the digit that follows it.
    ReadIsoFile(File("\xEF\xBB\xBF"
                     "2.4D-1 5.0d-2 1D2 4 5 6\x1A"
                     "7"),
                model.Soil);
    EXPECT_EQ(model.Soil, (SoilParams{0.24, 0.05, 100, 4, 5, 6}));

    EXPECT_FALSE(
        ReadIroFile(File("4 34\n2 .5\nTime Flow\n0 0\n\n10-year storm\n60 5D-1\n"), model.Runoff));
    EXPECT_EQ(model.Runoff.Points, (Series{{0, 0}, {60, 0.5}}));
    // Two points are promised, but the end mark comes after the first. The row behind it doesn't
    // count, so a warning is due.
    EXPECT_TRUE(ReadIrnFile(File("2 .5\n60 .5\nTime, rate\n\x1A"
                                 "1 1\n"),
                            model.Rainfall));
    EXPECT_EQ(model.Rainfall.Points, (Series{{60, 0.5}}));
}

TEST_F(InputFiles, AMissingValueIsReportedWithItsLineAndKeepsWhatCameBefore) {
    const std::pair<QByteArray, const char*> strips[] = {
        {"t\n4\n9 57 .5 .8 350 3 1\n", "Line: 3"},
        {"t\n4\n9 40000 .5 .8 350 3 1 1\n", "Line: 3"},
        {"t\n4\n9 57 .5 .8 350 3 1 1\n101\n", "Line: 4"},
        {"t\n4\n9 57 .5 .8 350 3 1 1\n1\n9 .4 .03\n", "Line: 6"},
    };
    for (const auto& strip : strips) {
        EXPECT_THAT(ErrorOf([&] { ReadIkwFile(File(strip.first), model.OverlandFlow); }),
                    HasText(strip.second));
    }
    EXPECT_THAT(ErrorOf([&] { ReadIsoFile(File("5 4 3 2 abc\n9"), model.Soil); }),
                HasText(folder.Path("file")));
    // Nothing is rolled back: the four values before the bad word are new, and 0 and 1 are still
    // those of kValues.
    EXPECT_EQ(model.Soil, (SoilParams{5, 4, 3, 2, 0, 1}));

    // The values of a blank line are never taken from the one below it.
    const struct {
        // The strict readers must stop at the blank line and name it. If they read on, the numbers
        // of the next line would fill the wrong fields without a sign. Blanks and tabs alone make
        // a line blank too.
        std::function<void(const QString&)> Read;
        QByteArray Bytes;
        const char* Line;
    } blanks[] = {
        {[&](const QString& p) { ReadIkwFile(p, model.OverlandFlow); }, "t\n\n4\n", "Line: 2"},
        {[&](const QString& p) { ReadIsoFile(p, model.Soil); }, "\n1 2 3 4 5 6\n", "Line: 1"},
        {[&](const QString& p) { ReadIgrFile(p, model.Vegetation); }, " \t \n1 2 3 4 5\n",
         "Line: 1"},
        {[&](const QString& p) { ReadIsdFile(p, model.Sediment); }, "1 2 3 4\n\n5 6\n", "Line: 2"},
        {[&](const QString& p) { ReadIwqFile(p, model.WaterQuality); }, "1\n\n0 2\n30\n",
         "Line: 2"},
    };
    for (const auto& blank : blanks) {
        const QString message = ErrorOf([&] { blank.Read(File(blank.Bytes)); });
        EXPECT_THAT(message, HasText("The line is blank"));
        EXPECT_THAT(message, HasText(blank.Line));
    }
}

TEST_F(InputFiles, ALenientReaderTakesAHeaderLineWhereItStandsAndTellsWhatItLacks) {
    // A blank header line keeps its place, so the lines after it are still read as what they are.
    // Fields that Change doesn't touch must keep their values from kValues. In the first row the
    // width and length stay, the peak becomes .5, and the points are read and happen to equal the
    // old ones.
    const struct {
        const char* Kind;
        QByteArray Bytes;
        void (*Change)(ProjectModel&);  ///< What the file changes in kValues.
        const char* Warning;
    } cases[] = {
        {"iro", "\n 2 .5\n0 0\n\n90.5 .002\n", [](ProjectModel& m) { m.Runoff.RunoffPeak = ".5"; },
         "Line 1 is blank, where SWIDTH and SLENGTH belong."},
        {"iro", "4 34\n\n2 .5\n0 0\n60 .5\n",
         [](ProjectModel& m) {
             // Without the number of points no row can be trusted as one, so the old points are
             // dropped and none are read, although two rows follow. The peak on the same blank
             // line stays as it was.
             m.Runoff = {"4", "34", m.Runoff.RunoffPeak, {}};
         },
         "Line 2 is blank, where NBCROFF and BCROPEAK belong. No point was read, as line 2 "},
        {"irn", "\n2 .5\n0 0\n60 .5\n", [](ProjectModel& m) { m.Rainfall.Points.clear(); },
         "Line 1 is blank, where NRAIN and RPEAK belong."},
        {"irn", "2\n0 .0001\n600 1.2E-05", [](ProjectModel&) {}, "Line 1 holds no RPEAK."},
        {"inp", "\n\nClay Soil Type\n.04 .3 1\n1\n2\n",
         [](ProjectModel& m) {
             m.Source.SoilType = "Clay";
             m.Source.Erodibility = 0.04;
             // The line gives K, C and P but no fourth value, and a diameter that is absent
             // becomes -1 instead of keeping the old one.
             m.Source.ParticleDiameter = -1;
             m.Source.ErosionMethod = RainfallFactorMethod::Williams;
             m.Source.OrganicMatterPct = 2;
         },
         "Line 1 is blank, where P, CN, A, storm type, D, L and Y belong."},
        {"inp", "30 80 .5 3 6 100 .02\n\n\n\n\n3\n",
         [](ProjectModel& m) {
             m.Source.RainDepth = 30;
             m.Source.CurveNumber = 80;
             // The diameter is reset here as well, though K, C and P on the same blank line are
             // kept. The blank fifth line leaves the erosion method unchanged.
             m.Source.ParticleDiameter = -1;
             m.Source.OrganicMatterPct = 3;
         },
         "Line 3 is blank, where the soil type belongs. Line 4 is blank, where K, C and P belong. "
         "Line 5 is blank, where IREOTY belongs."},
    };
    for (const auto& each : cases) {
        model = kValues;
        const QString path = File(each.Bytes);
        const QString kind = each.Kind;
        const std::optional<QString> warning = kind == "iro"   ? ReadIroFile(path, model.Runoff)
                                               : kind == "irn" ? ReadIrnFile(path, model.Rainfall)
                                                               : ReadInpFile(path, model.Source);
        ProjectModel expected = kValues;
        each.Change(expected);
        EXPECT_TRUE(model == expected) << each.Bytes.toStdString();
        EXPECT_THAT(warning.value_or(""),
                    HasText("The file " + path + " couldn't be read whole. " + each.Warning));
    }
}

TEST_F(InputFiles, TheSoilTypeEndsAtItsLegendWhateverWordsItHolds) {
    // No name means that the line yields no soil type: the old one stays and a warning is given.
    // The word Soil may be part of the name, so the first one found can't be taken as the start of
    // the legend. The legend may be cut short or lack its quote sign, but without any legend, as
    // in Silt, the line isn't accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"Organic Soil                     'Soil Type", "Organic Soil"},
        {"Soil with gravel 'Soil Type", "Soil with gravel"},
        {"Sandy loam Soil Type", "Sandy loam"},
        {"Peat'Soil Type (class)", "Peat"},
        {"Clay loam     'Soil", "Clay loam"},
        {"Soil with gravel 'Soil Ty", "Soil with gravel"},
        {"Silt", nullptr},
        {"  'Soil Type", nullptr},
    };
    for (const auto& [line, name] : cases) {
        model = kValues;
        const QByteArray written = std::ranges::find(kFormats, "inp", &Format::Name)->Bytes;
        const QByteArray bytes =
            QByteArray(written).replace("Clay loam                     'Soil Type", line);
        const QString path = File(bytes);
        const std::optional<QString> warning = ReadInpFile(path, model.Source);
        EXPECT_EQ(model.Source.SoilType, name ? name : kValues.Source.SoilType) << line;
        EXPECT_EQ(warning.has_value(), name == nullptr) << line;
        if (name) {
            WriteInpFile(path, model.Source);
            // Only a line that already has the writer's own spacing can come back byte for byte.
            // For the others it is enough that the name survives being written and read again.
            if (QString(line) == name + QString(21, ' ') + "'Soil Type") {
                EXPECT_EQ(ReadFile(path), bytes);
            }
            SourceAreaParams again = kValues.Source;
            EXPECT_FALSE(ReadInpFile(path, again));
            EXPECT_EQ(again.SoilType, name);
        }
    }
}

TEST_F(InputFiles, TheSegmentsAreExtendedToTheStripsEndButNeverCut) {
    OverlandFlowParams& flow = model.OverlandFlow;
    // The last segment ends at 8.5, beyond a strip of 6, and both segments are kept as they are.
    flow.BufferLength = 6;
    WriteIkwFile(File({}), flow, false);
    EXPECT_EQ(flow.SegmentCount(), 2);

    // The strip now ends at 10, past 8.5, so a third segment is added up to 10 with the other two
    // values of the last one, .25 and .052. It goes into the model as well as into the file.
    flow.BufferLength = 10;
    WriteIkwFile(File({}), flow, false);
    EXPECT_THAT(folder.Read("file"),
                HasText(" 3\r\n 4   .4   .03\r\n 8.5   .25   .052\r\n 10   .25   .052\r\n 0\r\n"));
    EXPECT_EQ(flow.SegmentCount(), 3);

    // With no segment there is none to extend. With kMaxSegments of them, all ending at 1, the
    // strip's end at 10 calls for one more than is allowed. Both must fail before the file is
    // touched, so its old contents remain.
    for (const int count : {0, kMaxSegments}) {
        flow.Segments.assign(count, {1, 0.4, 0.03});
        EXPECT_THAT(ErrorOf([&] { WriteIkwFile(File("old"), flow, false); }), HasText("segment"));
        EXPECT_EQ(folder.Read("file"), "old");
    }
}

TEST_F(InputFiles, TheWaterQualityFlagFollowsTheTickAndTheOption) {
    using enum WaterQualityOption;
    const struct {
        bool Tick;
        WaterQualityOption Option;
        const char* Flag;
    } cases[] = {
        {true, None, "\n 1\r\n-"}, {true, Kelva, "\n 0\r\n-"}, {false, Pesticides, "\n 0\r\n-"}};
    for (const auto& each : cases) {
        model.OverlandFlow.WqOption = each.Option;
        WriteIkwFile(File({}), model.OverlandFlow, each.Tick);
        EXPECT_THAT(folder.Read("file"), HasText(each.Flag));
        // Writing also sets the option in the model to None, whatever it was before, so each row
        // has to set it again.
        EXPECT_EQ(model.OverlandFlow.WqOption, None);
    }
}

TEST_F(InputFiles, OneSorptionMethodReplacesTheOther) {
    WaterQualityParams& quality = model.WaterQuality;
    // Method 0 brings one value, 2.5, and clears the two that belong to method 1. Reading method 1
    // afterwards clears the 2.5 in the same way, so values of both never stand side by side.
    ReadIwqFile(File("1\n0 2.5\n30\n"), quality);
    EXPECT_EQ(quality, (WaterQualityParams{1, 2.5, 0, 0, 30}));
    WriteIwqFile(File({}), quality);
    EXPECT_THAT(folder.Read("file"), HasText("\r\n0       2.5      ; Kd proc."));
    ReadIwqFile(File("1\n1 500 1.5\n20\n"), quality);
    EXPECT_EQ(quality, kValues.WaterQuality);
}

TEST_F(InputFiles, ASeriesHoldsOnlyTheRowsReallyReadAndSaysWhatIsAmiss) {
    // The promised count is only a claim. A row without its second value is no point, no more than
    // 200 are kept, and a first line without a number yields none, even when rows follow.
    const struct {
        QByteArray Bytes;
        std::size_t Points;
        const char* Warning;
    } cases[] = {
        {"3 0\n5 1\n", 1, "3 points, but 2"},
        {"2 0\n5\n6 1\n", 1, "2 points, but 1"},
        {"250 0\n" + QByteArray("5 1\n").repeated(250), 200, "after the first 200"},
        {"Storm of May\n1 .5\n5 1\n", 0, "as line 1 gives no number of points"},
    };
    for (const auto& each : cases) {
        // A reader that gives no warning yields an empty text here, which fails the match with a
        // readable message.
        EXPECT_THAT(ReadIrnFile(File(each.Bytes), model.Rainfall).value_or(""),
                    HasText(each.Warning));
        EXPECT_EQ(model.Rainfall.Points.size(), each.Points);
    }
}

TEST_F(InputFiles, AShortSourceAreaFileKeepsOldValuesApartFromTheOptionalOnes) {
    SourceAreaParams expected = kValues.Source;
    // These fields don't keep their old values when the file ends before them: the diameter and
    // the organic matter become -1 and the method becomes Williams. A line for the method that is
    // present but blank leaves the method alone.
    expected.ParticleDiameter = expected.OrganicMatterPct = -1;
    expected.ErosionMethod = RainfallFactorMethod::Williams;
    EXPECT_THAT(ReadInpFile(File({}), model.Source).value_or(""), HasText("Line 4 is blank"));
    EXPECT_EQ(model.Source, expected);

    model = kValues;
    expected.RainDepth = 30;
    expected.SoilType = "Sandy loam";
    expected.Erodibility = 0.04;
    const QString lacking = File("30\n\nSandy loam Soil Type\n.04 .3 1 0\n");
    EXPECT_THAT(ReadInpFile(lacking, model.Source).value_or(""),
                HasText("Line 1 holds no CN, A, storm type, D, L and Y."));
    EXPECT_EQ(model.Source, expected);
}

}  // namespace
}  // namespace lorven::test
