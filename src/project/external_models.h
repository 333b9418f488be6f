#pragma once

// The two models, which are programs beside the projects that they run.
namespace lorven {

enum class ExternalModel { Lorv, Kz };

constexpr const char* ProgramName(ExternalModel model) {
    return model == ExternalModel::Lorv ? "lorv" : "kz";
}

/// The command file that runs a model, in the model's folder.
inline constexpr const char* kCommandFileName = "tempbat.bat";

}  // namespace lorven
