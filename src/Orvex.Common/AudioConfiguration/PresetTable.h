#pragma once

#include "Orvex.Common/AudioConfiguration/ProfileType.h"
#include "parameter-records/FALO/InitTimeParams.h"
#include "parameter-records/FALO/RunTimeParams.h"

#include <array>
#include <optional>
#include <tuple>
#include <type_traits>

namespace Orvex::Common::AudioConfiguration::PresetTable {

/// Dynamic, Movie, Music, Game, Voice, and one for all custom profiles.
inline constexpr std::size_t COLUMN_COUNT = 6;

/// Raises `KeyNotFoundException` for a type that has no preset.
std::size_t ColumnOf(ProfileType profile);

/// A block is given as the function that builds it, or as null where a profile has none.
template <class Value>
using Cell = std::conditional_t<std::is_class_v<Value>, Value (*)(), std::optional<Value>>;

/// One field of the run-time record, with its value in each column.
template <class Value>
struct Row {
    constexpr Row(std::optional<Value> FALO::RunTimeParams::* field, const std::array<Cell<Value>, COLUMN_COUNT>& cells)
        : Field(field), Cells(cells) {}

    void Apply(FALO::RunTimeParams& record, std::size_t column) const {
        if constexpr (!std::is_class_v<Value>) {
            record.*Field = Cells[column];
        } else if (Cells[column]) {
            record.*Field = Cells[column]();
        }
    }

    std::optional<Value> FALO::RunTimeParams::* Field;
    std::array<Cell<Value>, COLUMN_COUNT> Cells;
};

/// A row with the same value for every profile.
template <class Value>
constexpr Row<Value> Always(std::optional<Value> FALO::RunTimeParams::* field, Cell<Value> cell) {
    return {field, {cell, cell, cell, cell, cell, cell}};
}

FALO::IeqConfig BalancedCurve();

/// What the two renderers' presets have in common.
FALO::InitTimeParams CommonInitTimeParams();
FALO::RunTimeParams CommonRunTimeParams(std::size_t column);

template <class... Values>
void Apply(const std::tuple<Row<Values>...>& rows, FALO::RunTimeParams& record, std::size_t column) {
    std::apply([&](const auto&... row) { (row.Apply(record, column), ...); }, rows);
}

/// A profile's preset: what is common, and then a renderer's own rows.
FALO::RunTimeParams Build(const auto& rows, ProfileType profile) {
    const auto column = ColumnOf(profile);
    auto record = CommonRunTimeParams(column);
    Apply(rows, record, column);
    return record;
}

} // namespace Orvex::Common::AudioConfiguration::PresetTable
