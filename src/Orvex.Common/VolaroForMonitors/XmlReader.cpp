/*
 * Parses a whole document with expat when the reader is constructed and then serves its elements
 * from flat lists. The nested Builder receives the callbacks, copies names and values into one
 * string, and notes where each element's content ends. A fault is stored, not thrown, and Read
 * raises it once the elements before it are used up.
 */
#include "Orvex.Common/VolaroForMonitors/XmlReader.h"

#include "base/Format.h"

#include <expat.h>

#include <exception>
#include <memory>
#include <span>
#include <utility>

namespace Orvex::Common::VolaroForMonitors {

/// Fills a reader from expat's callbacks.
class XmlReader::Builder {
public:
    explicit Builder(XmlReader& reader) : _reader(reader) {
        if (!_parser) {
            throw std::bad_alloc();
        }
        XML_SetUserData(_parser.get(), this);
        XML_SetElementHandler(_parser.get(), _callback<&Builder::_startElement>, _callback<&Builder::_endElement>);
        XML_SetStartDoctypeDeclHandler(_parser.get(), _callback<&Builder::_refuseDoctype>);
    }

    /// Takes as much of the document as is sound; answers the fault that ended it, if any.
    std::exception_ptr Parse(std::string_view document) {
        // XML_Parse takes the length as an int, so a larger size would be cut by the cast.
        if (!std::in_range<int>(document.size())) {
            return _faultHere("the document is too long");
        }
        const auto status = XML_Parse(_parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE);
        // A stored failure goes first: stopping the parser makes expat report an abort, which
        // would hide the real cause.
        if (_failure || status == XML_STATUS_OK) {
            return _failure;
        }
        return _faultHere(XML_ErrorString(XML_GetErrorCode(_parser.get())));
    }

private:
    // No exception may pass through expat, which is C.
    template <auto Handler, class... Args>
    static void _callback(void* userData, Args... args) noexcept {
        auto& builder = *static_cast<Builder*>(userData);
        try {
            // Expat may still deliver some callbacks after it has been stopped; these must not
            // change the lists.
            if (!builder._failure) {
                (builder.*Handler)(args...);
            }
        } catch (...) {
            builder._failure = std::current_exception();
            XML_StopParser(builder._parser.get(), XML_FALSE);
        }
    }

    void _startElement(const XML_Char* name, const XML_Char** attributes) {
        Element element{.Name = _keep(name), .FirstAttribute = _reader._attributes.size()};
        // Expat passes names and values alternately and ends the array with a null pointer.
        for (; *attributes != nullptr; attributes += 2) {
            _reader._attributes.push_back({_keep(attributes[0]), _keep(attributes[1])});
            ++element.AttributeCount;
        }
        _openElements.push_back(_reader._elements.size());
        _reader._elements.push_back(element);
    }

    void _endElement(const XML_Char* /*name*/) {
        // An element at index 0 with two descendants closes when the list holds three, so its End
        // is 3.
        _reader._elements[_openElements.back()].End = _reader._elements.size();
        _openElements.pop_back();
    }

    // Before its first declaration is read, so that no entity is ever defined.
    void _refuseDoctype(const XML_Char* /*name*/, const XML_Char* /*systemId*/, const XML_Char* /*publicId*/,
                        int /*hasInternalSubset*/) {
        std::rethrow_exception(_faultHere("a document type declaration is not allowed"));
    }

    // Keeps an offset and not a pointer, since the string may move in memory as it grows.
    Text _keep(std::string_view text) {
        const Text kept{_reader._texts.size(), text.size()};
        _reader._texts.append(text);
        return kept;
    }

    // Expat counts columns from 0, while the message counts positions from 1.
    std::exception_ptr _faultHere(std::string_view problem) const {
        return std::make_exception_ptr(
            XmlException(Format("{}. Line {}, position {}.", problem, XML_GetCurrentLineNumber(_parser.get()),
                                XML_GetCurrentColumnNumber(_parser.get()) + 1)));
    }

    XmlReader& _reader;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> _parser{XML_ParserCreate(nullptr), XML_ParserFree};
    std::vector<std::size_t> _openElements;
    std::exception_ptr _failure;
};

XmlReader::XmlReader(std::string_view document) {
    _texts.reserve(document.size());
    _fault = Builder(*this).Parse(document);
}

bool XmlReader::Read() {
    // The clamp stops the cursor one past the end: with three elements it goes from 3 to 4 and
    // stays at 4. Further calls then return false, or raise the stored fault again.
    _next = std::min(_next, _elements.size()) + 1;
    if (!IsElement() && _fault) {
        std::rethrow_exception(_fault);
    }
    return IsElement();
}

std::string_view XmlReader::Name() const {
    return _view(_current().Name);
}

std::optional<std::string_view> XmlReader::GetAttribute(std::string_view name) const {
    // Looks only at this element's slice of the shared attribute list. Expat refuses duplicate
    // attribute names, so the first match is the only one.
    for (const auto& attribute : std::span(_attributes).subspan(_current().FirstAttribute, _current().AttributeCount)) {
        if (_view(attribute.Name) == name) {
            return _view(attribute.Value);
        }
    }
    return std::nullopt;
}

} // namespace Orvex::Common::VolaroForMonitors
