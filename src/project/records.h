#pragma once

#include <QString>
#include <array>
#include <vector>

// What the input files of the two models hold. The capitals in the comments are the models' own
// names for the values.
namespace lorven {

inline constexpr int kMaxSegments = 100;
inline constexpr int kMaxSeriesPoints = 200;

/// A stretch of the strip with one roughness and one slope.
struct Segment {
    double Distance = 0;   ///< SX: from the strip's upper edge to the segment's end, m.
    double Roughness = 0;  ///< RNA: Manning's n.
    double Slope = 0;      ///< SOA: m/m.

    bool operator==(const Segment&) const = default;
};

enum class WaterQualityOption { None, Pesticides, Kelva, Other };

/// The .ikw file: the strip and the settings of the kinematic-wave solution.
struct OverlandFlowParams {
    QString SimulationTitle;
    double StripWidth = 0;     ///< FWIDTH, m.
    double BufferLength = 0;   ///< VL, m.
    int NodeCount = 0;         ///< N
    double TimeWeight = 0;     ///< THETAW
    double CourantNumber = 0;  ///< CR
    int MaxIterations = 0;     ///< MAXITER
    int ElementNodes = 0;      ///< NPOL
    int ElementOutput = 0;     ///< IELOUT
    int PetrovGalerkin = 0;    ///< KPG
    std::vector<Segment> Segments;
    WaterQualityOption WqOption = WaterQualityOption::None;

    int SegmentCount() const { return static_cast<int>(Segments.size()); }
    bool operator==(const OverlandFlowParams&) const = default;
};

/// Turns a conductivity in m/s, as the files hold it, into cm/h.
inline constexpr double kCmPerHourPerMeterPerSecond = 360000;

/// The .iso file: Green-Ampt infiltration.
struct SoilParams {
    double SatConductivity = 0;       ///< VKS, m/s.
    double WettingFrontSuction = 0;   ///< Sav, m.
    double SatWaterContent = 0;       ///< OS, cm³/cm³.
    double InitWaterContent = 0;      ///< OI, cm³/cm³.
    double MaxSurfaceStorage = 0;     ///< SM, m.
    double PondingCheckFraction = 0;  ///< SCHK, 0 to 1.

    bool operator==(const SoilParams&) const = default;
};

/// The .igr file: the vegetation of the strip.
struct VegetationParams {
    double StemSpacing = 0;    ///< SS, cm.
    double GrassManningN = 0;  ///< VN, s/cm^1/3.
    double GrassHeight = 0;    ///< H, cm.
    double BareManningN = 0;   ///< VN2, s/m^1/3.
    int WedgeFeedback = 0;     ///< ICO: 1 feeds the sediment wedge back into the flow.

    bool operator==(const VegetationParams&) const = default;
};

/// The particle class for which the model takes diameter and density from the file.
inline constexpr int kUserParticleClass = 7;
/// Particles above this diameter are coarse.
inline constexpr double kCoarseDiameterCm = 0.0037;
/// Above this share of coarse particles, the median particle is coarse too.
inline constexpr double kCoarseMajority = 0.5;

/// The .isd file: the sediment that enters the strip.
struct SedimentParams {
    int ParticleClass = 0;       ///< NPART
    double CoarseFraction = 0;   ///< COARSE, 0 to 1.
    double SedimentConc = 0;     ///< CI, g/cm³.
    double DepositPorosity = 0;  ///< POR, 0 to 1.
    double MedianDiameter = 0;   ///< DP, cm.
    double ParticleDensity = 0;  ///< SG, g/cm³.

    bool operator==(const SedimentParams&) const = default;
};

/// The .iwq file: sorption of a pesticide. A Kd above 0 is used directly, else Koc and %OC.
struct WaterQualityParams {
    double IwqProblemType = 0;    ///< IWQPRO: 1 is a pesticide.
    double Kd = 0;                ///< L/kg.
    double Koc = 0;               ///< L/kg.
    double OrganicCarbonPct = 0;  ///< %OC
    double ClayPct = 0;           ///< Clay in the sediment, %.

    bool operator==(const WaterQualityParams&) const = default;
};

struct SeriesPoint {
    double Time = 0;  ///< s.
    double Rate = 0;  ///< Rainfall in m/s, runoff in m³/s.

    bool operator==(const SeriesPoint&) const = default;
};
using Series = std::vector<SeriesPoint>;

/// The .irn file. Its header value is a text, because it goes into the file exactly as typed.
struct RainfallTable {
    QString Rpeak = "0";  ///< RPEAK, m/s.
    Series Points;

    bool operator==(const RainfallTable&) const = default;
};

/// The .iro file. Its header values are texts too.
struct RunoffTable {
    QString SourceWidth = "4.0";    ///< SWIDTH, m.
    QString SourceLength = "34.0";  ///< SLENGTH, m.
    QString RunoffPeak = "0";       ///< BCROPEAK, m³/s.
    Series Points;

    bool operator==(const RunoffTable&) const = default;
};

/// As erodibility, particle diameter or organic matter: the source-area model picks the value.
inline constexpr double kModelChooses = -1;

/// The storm types 1 to 4.
inline constexpr std::array StormTypeNames = {"I ", "IA", "II", "III"};

inline constexpr std::array SoilTextureNames = {"Clay",
                                                "Silty clay",
                                                "Sandy clay",
                                                "Silty clay loam",
                                                "Clay loam",
                                                "Sandy clay loam",
                                                "Silt",
                                                "Silt loam",
                                                "Loam",
                                                "Very fine sandy loam",
                                                "Fine sandy loam",
                                                "Sandy loam",
                                                "Coarse sandy loam",
                                                "Loamy very fine sand",
                                                "Loamy fine sandy",
                                                "Loamy sand",
                                                "Loamy coarse sand",
                                                "Very fine sandy",
                                                "Fine sand",
                                                "Sand",
                                                "Coarse sand"};

/// How the rainfall factor is found. A file may hold other numbers, and they are kept.
enum class RainfallFactorMethod { Williams = 1, Gleams = 2, Foster = 3 };

/// The .inp file: the storm and the field above the strip.
struct SourceAreaParams {
    double RainDepth = 0;       ///< P, mm.
    double CurveNumber = 0;     ///< CN
    double SourceArea = 0;      ///< A, ha.
    int StormType = 0;          ///< 1 to 4, see StormTypeNames.
    double StormDuration = 0;   ///< D, h.
    double SlopeLength = 0;     ///< L, m.
    double SlopeSteepness = 0;  ///< Y, m/m.
    QString SoilType;
    double Erodibility = 0;       ///< K, (t.ha.h)/(ha.MJ.mm).
    double CropFactor = 0;        ///< C
    double PracticeFactor = 0;    ///< P
    double ParticleDiameter = 0;  ///< Dp, cm.
    RainfallFactorMethod ErosionMethod = RainfallFactorMethod::Williams;  ///< IREOTY
    double OrganicMatterPct = 0;

    bool operator==(const SourceAreaParams&) const = default;
};

}  // namespace lorven
