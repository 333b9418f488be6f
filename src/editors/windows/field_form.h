#pragma once

#include <cmath>
#include <variant>

#include "platform/os/error.h"
#include "platform/ui/controls.h"
#include "project/numbers.h"

namespace lorven {

/// Wide enough for " 1.23456789012345E-05": an exponent out of view would mislead.
inline constexpr int kDigitsOfAnyNumber = 19;

namespace FillInputForms {

/// One number of a record, as an editor shows it.
template <class Record>
struct Field {
    const char* Label;
    const char* Name;
    std::variant<double Record::*, int Record::*> Member;
    const char* InitialText = "";
};

/// The number boxes of an editor. Building, filling and reading back all follow from its fields.
template <class Record>
class FieldForm {
public:
    explicit FieldForm(int digits = kDigitsOfAnyNumber) : digits_(digits) {}

    /// Makes the box of a field, for a caller that lays it out itself.
    QLineEdit* AddBox(const Field<Record>& field) {
        QLineEdit* box = MakeNumberBox(field.Name, field.InitialText, digits_);
        boxes_.append({field, box});
        return box;
    }

    /// Makes one row of label and box for each field.
    QGridLayout* AddRows(std::initializer_list<Field<Record>> fields) {
        auto* grid = new QGridLayout;
        grid->setColumnStretch(0, 1);
        for (const Field<Record>& field : fields) {
            AddRow(grid, {MakeWrappedLabel(field.Label), AddBox(field)});
        }
        return grid;
    }

    /// The box of a field; asking for one that wasn't added is a programming error.
    QLineEdit* Box(double Record::*member) const {
        for (const auto& [field, box] : boxes_) {
            if (field.Member == decltype(field.Member)(member)) {
                return box;
            }
        }
        qFatal("The form has no box for that field.");
    }

    void Fill(const Record& record) const {
        for (const auto& [field, box] : boxes_) {
            const auto valueOf = [&record](auto member) -> double { return record.*member; };
            SetBoxText(box, NumberText(std::visit(valueOf, field.Member)));
        }
    }

    /// Text that isn't a number reads as 0. A number too large for its field is refused with an
    /// Error that names the box, and the record stays as it was.
    void Read(Record& record) const {
        Record edited = record;
        for (const auto& [field, box] : boxes_) {
            const double value = BoxNumber(box->text());
            const auto store = [&](auto member) { return Store(value, edited.*member); };
            if (!std::visit(store, field.Member)) {
                throw Error(QString("The number is too large in the box \"%1\".").arg(field.Label));
            }
        }
        record = std::move(edited);
    }

private:
    static bool Store(double value, double& target) {
        target = value;
        return std::isfinite(value);
    }

    static bool Store(double value, int& target) {
        const std::optional<int> whole = WholeNumber(value);
        target = whole.value_or(0);
        return whole.has_value();
    }

    int digits_;
    QList<std::pair<Field<Record>, QLineEdit*>> boxes_;
};

}  // namespace FillInputForms
}  // namespace lorven
