/*
 * Frames a console model's run: the notice goes out first, then the work runs, and an Error ends
 * it with a message and a failing exit code. Checks throw instead of returning a status, so a
 * refused value stops the work where it is found. Values on their way into a report line are
 * rounded first, which also refuses one that isn't finite.
 */
#include "standins/common/standin.h"

#include <QFile>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/os/error.h"
#include "platform/os/files.h"
#include "project/numbers.h"

namespace lorven::standin {
namespace {

constexpr int kColumnWidth = 14;
constexpr int kReportDigits = 6;

// Text wider than the column isn't cut: it pushes the rest of the row to the right.
QString Cell(double value) {
    return PlainText(Rounded(value)).rightJustified(kColumnWidth);
}

}  // namespace

int Run(const QString& program, const std::function<void()>& work) {
    Say(Notice(program).join('\n'));
    try {
        work();
    } catch (const Error& error) {
        std::cerr << program.toStdString() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

QString ProjectArgument(int argc, char** argv) {
    Require(argc == 2, "Give the project file as the only argument");
    return QFile::decodeName(argv[1]);
}

void Say(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

QStringList Notice(const QString& program) {
    return {"*** STAND-IN for " + program + ": a few textbook formulas, not the real program.",
            "*** Not for engineering decisions.", ""};
}

void WriteReport(const QString& path, const QString& program, const QString& title,
                 const QStringList& lines) {
    WriteLines(path, Notice(program) + QStringList{title, ""} + lines, WriteMode::Plain);
}

QString ValueLine(double value, const char* unit, const char* label) {
    return Cell(value) + ' ' + QString(unit).leftJustified(3) + " = " + label;
}

QString TableLine(std::initializer_list<double> values) {
    QString line;
    for (const double value : values) {
        line += Cell(value);
    }
    return line;
}

QString TableHeading(std::initializer_list<const char*> names) {
    QString line;
    for (const char* name : names) {
        line += QString(name).rightJustified(kColumnWidth);
    }
    return line;
}

void Require(bool holds, const char* rule, const QString& file) {
    if (!holds) {
        throw Error(QString(rule) + '.', file);
    }
}

QString NamedFile(const QString& name, const char* key, const QString& project) {
    // Blanks alone count as no name, but a name is returned with any blanks around it.
    if (name.trimmed().isEmpty()) {
        throw Error(QString("The project names no %1 file.").arg(key), project);
    }
    return name;
}

double Rounded(double value) {
    Require(std::isfinite(value), "The inputs are too large or too small to give a result");
    // The digits are significant ones, not decimals: 1234567 becomes the text 1.23457e+06 and then
    // the number 1234570.
    return QString::number(value, 'g', kReportDigits).toDouble();
}

double Share(double part, double whole) {
    // A negative or NaN whole fails this test too, and gives 0.
    return whole > 0 ? part / whole : 0;
}

}  // namespace lorven::standin
