#pragma once

#include "editors/windows/input_editor.h"

namespace lorven {

/// What the editors of the two time series share: a table as text, and a dialog that offers an
/// existing file while the project has none.
class SeriesEditor : public InputEditor {
protected:
    struct OpenTexts {
        const char* Filter;
        const char* Cancelled;
        ReadMessages Read;
    };
    /// Reads the file into the project model and the form, and returns the reader's warning.
    using Reader = std::function<std::optional<QString>(const QString& path)>;

    SeriesEditor(Workbench& bench, const Description& description, const QString& tableName);

    void SetSeriesForm(const QString& tableHeading,
                       const QList<std::pair<QString, QLineEdit*>>& headerBoxes, QPushButton* plot);
    void OpenSeries(const OpenTexts& texts, const Reader& read);

    void FillTable(const Series& points);
    /// Throws, naming the line, when the text isn't a table.
    Series ParseTable() const;

private:
    /// The header boxes are written as they stand, each beside other values.
    void CheckForm() const override;
    bool PickExistingFile(const OpenTexts& texts);

    QPlainTextEdit* table_;
    QList<std::pair<QString, QLineEdit*>> headerBoxes_;
};

class RainfallEditor : public SeriesEditor {
public:
    static constexpr const char* kName = "frmEditIrn";

    explicit RainfallEditor(Workbench& bench);
    void ReadIntoForm() override;

private:
    void Write(const QString& path) override;

    QLineEdit* peak_ = MakeNumberBox("txtRpeak", RainfallTable().Rpeak, kDigitsOfAnyNumber);
};

class RunoffEditor : public SeriesEditor {
public:
    static constexpr const char* kName = "frmEditiro";

    explicit RunoffEditor(Workbench& bench);
    void ReadIntoForm() override;

private:
    RunoffTable WithTypedHeader(Series points) const;
    void Write(const QString& path) override;

    QLineEdit* width_ = MakeNumberBox("txtSwidth", RunoffTable().SourceWidth, kDigitsOfAnyNumber);
    QLineEdit* length_ =
        MakeNumberBox("txtSlength", RunoffTable().SourceLength, kDigitsOfAnyNumber);
    QLineEdit* peak_ = MakeNumberBox("txtBcropeak", RunoffTable().RunoffPeak, kDigitsOfAnyNumber);
};

}  // namespace lorven
