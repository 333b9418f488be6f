#pragma once

#include <QStringList>
#include <functional>

// What all stand-ins share: how they run, refuse bad input, and say what they are.
namespace lorven::standin {

/// The body of a stand-in's main(): prints the notice, does the work, and turns an Error into a
/// message and an exit code other than 0.
int Run(const QString& program, const std::function<void()>& work);

/// The project file that is a model's only argument. Throws a usage line without one.
QString ProjectArgument(int argc, char** argv);

/// Prints a line to the console at once.
void Say(const QString& line);

/// The lines that open the console output and every report.
QStringList Notice(const QString& program);

/// Writes the notice, the title and the lines.
void WriteReport(const QString& path, const QString& program, const QString& title,
                 const QStringList& lines);

/// A value with its unit and its label: "      12.5 m3  = Total Rainfall".
QString ValueLine(double value, const char* unit, const char* label);
/// One row of a table, or its heading, in columns of equal width.
QString TableLine(std::initializer_list<double> values);
QString TableHeading(std::initializer_list<const char*> names);

/// Throws "<rule>." with the file's name unless the rule holds.
void Require(bool holds, const char* rule, const QString& file = {});
/// The name that a project gives under `key`; throws when it gives none.
QString NamedFile(const QString& name, const char* key, const QString& project);

/// The value to the six digits that a stand-in writes. Throws when it isn't finite.
double Rounded(double value);
/// part / whole, and 0 when there is no whole.
double Share(double part, double whole);

}  // namespace lorven::standin
