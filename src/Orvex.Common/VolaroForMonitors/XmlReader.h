#pragma once

#include "base/Exception.h"

#include <cstddef>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Common::VolaroForMonitors {

/// The document is not well-formed, or has a document type declaration.
using XmlException = ExceptionKind<"XmlException", Exception, 0x80131940>;

/// A forward cursor over the elements of a document; text, comments and end tags are passed over.
///
/// The document is taken apart at once into a flat list, so nothing recurses however deep it nests. A fault in it is
/// raised only when the cursor gets there, as if it were read piece by piece.
class XmlReader {
public:
    /// Moves its reader through the elements inside one element, at any depth.
    class Subtree {
    public:
        bool Read() { return _reader._next < _end && _reader.Read(); }

    private:
        friend XmlReader;
        Subtree(XmlReader& reader, std::size_t end) : _reader(reader), _end(end) {}

        XmlReader& _reader;
        std::size_t _end;
    };

    explicit XmlReader(std::string_view document);

    /// Moves to the next element; false at the end.
    bool Read();

    /// False before the first element and after the last.
    bool IsElement() const { return _next > 0 && _next <= _elements.size(); }

    // These need an element. Their texts live as long as the reader.
    std::string_view Name() const;
    std::optional<std::string_view> GetAttribute(std::string_view name) const;
    Subtree ReadSubtree() { return {*this, _current().End}; }

private:
    class Builder;

    /// A piece of `_texts`.
    struct Text {
        std::size_t Offset;
        std::size_t Length;
    };

    struct Attribute {
        Text Name;
        Text Value;
    };

    struct Element {
        Text Name;
        std::size_t FirstAttribute;
        std::size_t AttributeCount = 0;
        /// The first element after its end tag. One that is never closed reaches to the fault.
        std::size_t End = std::numeric_limits<std::size_t>::max();
    };

    const Element& _current() const { return _elements.at(_next - 1); }
    std::string_view _view(Text text) const { return {_texts.data() + text.Offset, text.Length}; }

    std::string _texts;
    std::vector<Attribute> _attributes;
    std::vector<Element> _elements;
    std::exception_ptr _fault;
    std::size_t _next = 0;
};

} // namespace Orvex::Common::VolaroForMonitors
