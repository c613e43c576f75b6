#pragma once

#include "Orvex.Common/VolaroForMonitors/ValueForms.h"
#include "Orvex.Common/VolaroForMonitors/XmlReader.h"
#include "base/Format.h"

#include <algorithm>
#include <string_view>

namespace Orvex::Common::VolaroForMonitors {

/// One row of a table of the elements that carry a single value: the name, and what stores the value in the record.
template <class Record>
struct ValueElement {
    std::string_view Name;
    void (*Store)(Record& record, ValueForms::Attribute text);
};

/// Stores into an optional field, in the form that its type calls for.
template <auto Member, class Record>
void Into(Record& record, ValueForms::Attribute text) {
    auto& field = record.*Member;
    field = ValueForms::Parse<typename std::remove_reference_t<decltype(field)>::value_type>(text);
}

/// Stores a list of integers as a new block.
template <auto Member, auto List, class Record>
void IntoBlock(Record& record, ValueForms::Attribute text) {
    (record.*Member).emplace().*List = ValueForms::ParseIntArray(text);
}

/// Stores the value of the element that the reader stands on; false when the table has no row for it.
template <class Record, std::size_t Count>
bool ReadValueElement(const XmlReader& reader, const ValueElement<Record> (&table)[Count], Record& record) {
    const auto row = std::ranges::find(table, reader.Name(), &ValueElement<Record>::Name);
    if (row == std::end(table)) {
        return false;
    }
    row->Store(record, reader.GetAttribute("value"));
    return true;
}

/// Stores every element of the table that is inside the one that the reader stands on.
template <class Record, std::size_t Count>
void ReadValueElements(XmlReader& reader, const ValueElement<Record> (&table)[Count], Record& record) {
    for (auto subtree = reader.ReadSubtree(); subtree.Read();) {
        ReadValueElement(reader, table, record);
    }
}

inline void RequireElement(const XmlReader& reader, std::string_view name) {
    if (!reader.IsElement() || reader.Name() != name) {
        throw ArgumentException(Format("XML reader must be at <{}> element", name));
    }
}

inline void RequireAnyElement(const XmlReader& reader,
                              const char* complaint = "XML reader must be at an Element node") {
    if (!reader.IsElement()) {
        throw ArgumentException(complaint);
    }
}

/// The record that the table's elements inside the element `name` make; the reader must stand on that element.
template <class Record, std::size_t Count>
Record ReadValueRecord(XmlReader& reader, std::string_view name, const ValueElement<Record> (&table)[Count]) {
    RequireElement(reader, name);
    Record record;
    ReadValueElements(reader, table, record);
    return record;
}

} // namespace Orvex::Common::VolaroForMonitors
